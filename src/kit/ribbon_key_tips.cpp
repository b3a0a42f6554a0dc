// The ribbon's key tips: the tips themselves are small labels over the ribbon's window, placed anew
// at each level; the keys come from the ribbon's model. UI thread only.
#include "kit/ribbon_key_tips.h"

#include "kit/ribbon_bar.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace vx {

namespace {

// A pale yellow box with dark text and border, readable over the ribbon in every style.
const QColor kTipBackground(255, 252, 220);
const QColor kTipText(20, 20, 20);

// What an element's key does: a button is clicked (one with a menu opens it), an edit takes the focus
// with its text selected, a combo takes the focus and opens its list.
void Press(QWidget* target)
{
    if (auto* button = qobject_cast<QToolButton*>(target)) {
        if (button->menu() && button->popupMode() == QToolButton::InstantPopup)
            button->showMenu();
        else
            button->click();
        return;
    }
    if (auto* edit = target->findChild<QLineEdit*>(); edit || qobject_cast<QLineEdit*>(target)) {
        if (!edit)
            edit = static_cast<QLineEdit*>(target);
        edit->setFocus(Qt::ShortcutFocusReason);
        edit->selectAll();
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(target);
    if (!combo)
        combo = target->findChild<QComboBox*>();
    if (combo) {
        combo->setFocus(Qt::ShortcutFocusReason);
        combo->showPopup();
    }
}

} // namespace

RibbonKeyTips::RibbonKeyTips(RibbonBar& ribbon) : QObject(&ribbon), m_ribbon(ribbon)
{
    qApp->installEventFilter(this);
    // A rebuild replaces the widgets the tips stand on.
    connect(&m_ribbon, &RibbonBar::layoutRecalculated, this, [this] {
        if (m_level != Hidden)
            hide();
    });
}

RibbonKeyTips::~RibbonKeyTips()
{
    clearTips();
}

std::vector<QLabel*> RibbonKeyTips::tips() const
{
    std::vector<QLabel*> labels;
    for (const Tip& tip : m_tips)
        labels.push_back(tip.label);
    return labels;
}

QString RibbonKeyTips::keyOn(const QWidget* target) const
{
    for (const Tip& tip : m_tips) {
        if (tip.target == target)
            return tip.key;
    }
    return QString();
}

void RibbonKeyTips::clearTips()
{
    for (Tip& tip : m_tips)
        delete tip.label;
    m_tips.clear();
}

void RibbonKeyTips::hide()
{
    clearTips();
    m_level = Hidden;
}

void RibbonKeyTips::place(QWidget* target, const QRect& area, const QString& key, std::function<void()> act)
{
    if (!target || key.isEmpty() || !target->isVisible())
        return;
    QWidget* window = m_ribbon.window();
    auto* label = new QLabel(key, window);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, kTipBackground);
    pal.setColor(QPalette::WindowText, kTipText);
    label->setPalette(pal);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->adjustSize();
    label->resize(std::max(label->width() + 4, label->height()), label->height());
    // Centred under what it names, overlapping its lower edge a little so it reads as its own, and
    // leaving the element's text readable; inside the window.
    const QPoint bottom = target->mapTo(window, QPoint(area.center().x(), area.bottom()));
    QPoint at(bottom.x() - label->width() / 2, bottom.y() - 3);
    at.setX(std::clamp(at.x(), 0, std::max(0, window->width() - label->width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, window->height() - label->height())));
    label->move(at);
    label->show();
    label->raise();
    m_tips.push_back(Tip{key, target, std::move(act), label});
}

void RibbonKeyTips::showTabs()
{
    clearTips();
    m_level = Tabs;
    RibbonModel& model = m_ribbon.model();
    if (QToolButton* app = m_ribbon.applicationButton())
        place(app, app->rect(), model.mainCategory().keyTip, [app] { Press(app); });
    QTabBar* tabs = m_ribbon.tabBar();
    const std::vector<const RibbonCategory*> visible = model.visibleCategories();
    for (int i = 0; i < tabs->count() && i < int(visible.size()); ++i) {
        const RibbonCategory* category = visible[size_t(i)];
        place(tabs, tabs->tabRect(i), category->keyTip, [this, category] {
            m_ribbon.ActivateCategory(category);
            showElements();
        });
    }
    for (size_t i = 0; i < model.tabButtons().size(); ++i) {
        QToolButton* button = m_ribbon.tabRowButton(int(i));
        place(button, button ? button->rect() : QRect(), model.tabButtons()[i].keyTip, [button] { Press(button); });
    }
}

void RibbonKeyTips::showElements()
{
    clearTips();
    m_level = Elements;
    // A tab just chosen has its page built but not yet shown: its widgets show at the next turn of the
    // event loop, and the tips go on them then.
    QTimer::singleShot(0, this, [this] {
        if (m_level == Elements && m_tips.empty())
            placeElementTips();
    });
}

void RibbonKeyTips::placeElementTips()
{
    const RibbonCategory* category = m_ribbon.model().activeCategory();
    if (!category)
        return;
    for (QWidget* w : m_ribbon.findChildren<QWidget*>()) {
        if (w->layout())
            w->layout()->activate();
    }
    for (const RibbonPanel& panel : category->panels) {
        for (const RibbonElement& e : panel.elements) {
            QWidget* target = m_ribbon.elementWidget(e.id);
            if (e.keyTip.isEmpty() || !target || !keyOn(target).isEmpty())
                continue;
            place(target, target->rect(), e.keyTip, [target] { Press(target); });
        }
    }
}

void RibbonKeyTips::activate(const Tip& tip)
{
    // The tips go first: the act may open a dialog or a menu and run it modally.
    const QPointer<QWidget> target = tip.target;
    const std::function<void()> act = tip.act;
    hide();
    if (target && target->isEnabled())
        act();
}

bool RibbonKeyTips::inRibbonWindow(QObject* watched) const
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    return widget->window() == m_ribbon.window() && m_ribbon.isVisible();
}

bool RibbonKeyTips::onKeyPress(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        if (m_level == Elements)
            showTabs();
        else
            hide();
        return true;
    }
    if (key == Qt::Key_Alt || key == Qt::Key_F10) {
        hide();
        return true;
    }
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta)
        return false;
    const QString text = event->text().toUpper();
    if (text.size() == 1 && text[0].unicode() < 128 && text[0].isLetterOrNumber()) {
        for (const Tip& tip : m_tips) {
            if (tip.key.compare(text, Qt::CaseInsensitive) == 0) {
                activate(tip);
                return true;
            }
        }
        return true; // a key no tip carries does nothing while the tips are shown
    }
    // Any other key leaves the tips and goes where it was going.
    hide();
    return false;
}

bool RibbonKeyTips::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!inRibbonWindow(watched))
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat())
            return m_level != Hidden;
        if (m_level != Hidden) {
            m_altAlone = false;
            return onKeyPress(key);
        }
        m_altAlone = key->key() == Qt::Key_Alt;
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
            showTabs();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        if (!inRibbonWindow(watched))
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt && !key->isAutoRepeat() && m_altAlone) {
            m_altAlone = false;
            if (m_level == Hidden)
                showTabs();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        m_altAlone = false;
        if (m_level != Hidden)
            hide();
        break;
    case QEvent::WindowDeactivate:
        // Alt+Tab leaves with Alt down and comes back with the Alt release of the way back: that
        // release is no Alt pressed alone here.
        if (watched == m_ribbon.window())
            m_altAlone = false;
        [[fallthrough]];
    case QEvent::Resize:
        if (m_level != Hidden && watched == m_ribbon.window())
            hide();
        break;
    default:
        break;
    }
    return false;
}

} // namespace vx
