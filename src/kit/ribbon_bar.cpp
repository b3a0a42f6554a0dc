// The ribbon widget's rendering of the model and its bindings to the registry's actions. UI thread only.
#include "kit/ribbon_bar.h"

#include "i18n/ui_text.h"
#include "kit/line_entry.h"
#include "kit/ribbon_key_tips.h"
#include "kit/visual_style.h"
#include "kit/wheel_guard.h"
#include "platform/profile_file.h"
#include "res/string_ids.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vx {

namespace {

// Seven small elements in a row give columns of 3, 3 and 1.
constexpr int kSmallPerColumn = 3;
// The page keeps this height whichever category is active, and also when it is empty, so the
// window below the ribbon doesn't move on a tab change.
constexpr int kPageHeight = 92;

// Indexed by a category's contextColor, so the order of the entries matters. A number outside the
// table is drawn with entry 0.
const QColor kContextColors[] = {
    QColor(0, 0, 0),       // 0: none
    QColor(200, 40, 40),   // 1: red
    QColor(225, 120, 20),  // 2: orange
    QColor(190, 160, 20),  // 3: yellow
    QColor(40, 150, 60),   // 4: green
    QColor(40, 90, 200),   // 5: blue
};

// Takes one square tile from a horizontal strip. Index 2 at size 16 covers x 32 to 47, so the
// strip must be at least 48 wide. Anything outside the strip gives a null pixmap, which the
// callers turn into a missing icon; a strip lower than the tile gives a tile of the strip's
// height.
QPixmap Cut(const QPixmap& strip, int index, int size)
{
    if (strip.isNull() || index < 0 || (index + 1) * size > strip.width())
        return {};
    return strip.copy(index * size, 0, size, std::min(size, strip.height()));
}

// A rebuild may run inside the click of one of the widgets it replaces (a login from the ribbon), so old
// widgets go at the next turn of the event loop instead of under their own feet.
void Retire(QWidget* widget)
{
    // Null is normal here: buildPage passes the widget of each layout item, and a stretch has
    // none.
    if (!widget)
        return;
    // Hidden at once because the deletion waits; otherwise the old widget would stay on screen
    // beside its replacement until then.
    widget->hide();
    widget->deleteLater();
}

} // namespace

// Builds only the empty frame of the ribbon: application button, tab bar, context caption, tab row
// and page. Nothing of the model shows until RecalcLayout fills them.
RibbonBar::RibbonBar(CommandRegistry& registry, QWidget* parent) : QWidget(parent), m_registry(registry)
{
    setObjectName(QStringLiteral("vxRibbon"));
    VisualStyle::dress(this);
    // A QWidget subclass doesn't paint a style sheet background by itself; this attribute makes it
    // do so.
    setAttribute(Qt::WA_StyledBackground);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 0);
    outer->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    m_appButton = new QToolButton(this);
    m_appButton->setObjectName(QStringLiteral("vxRibbonAppButton"));
    m_appButton->setIconSize(QSize(kAppButtonSize, kAppButtonSize));
    m_appButton->setFixedSize(kAppButtonSize + 4, kAppButtonSize + 4);
    m_appButton->setPopupMode(QToolButton::InstantPopup);
    m_appMenu = new QMenu(m_appButton);
    m_appButton->setMenu(m_appMenu);
    top->addWidget(m_appButton, 0, Qt::AlignBottom);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("vxRibbonTabs"));
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setContextMenuPolicy(Qt::NoContextMenu);
    // Reached when the user picks a tab. buildTabs also makes the tab bar emit this signal, and
    // m_building keeps those changes from altering the model. The index is -1 when the last tab
    // goes.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (m_building || index < 0 || index >= int(m_tabCategories.size()))
            return;
        // The model changes first because buildPage reads the active category from it; the signal
        // comes last, so listeners find the new page in place. The tabs themselves stay as they
        // are.
        m_model.setActiveCategory(m_tabCategories[index]);
        buildPage();
        emit activeCategoryChanged();
    });
    top->addWidget(m_tabs, 0, Qt::AlignBottom);
    m_contextCaption = new QLabel(this);
    m_contextCaption->setTextFormat(Qt::PlainText);
    m_contextCaption->hide();
    top->addWidget(m_contextCaption, 0, Qt::AlignBottom);
    top->addStretch(1);
    m_tabRow = new QHBoxLayout;
    m_tabRow->setSpacing(2);
    top->addLayout(m_tabRow);
    outer->addLayout(top);

    m_page = new QWidget(this);
    m_page->setObjectName(QStringLiteral("vxRibbonPage"));
    m_page->setAttribute(Qt::WA_StyledBackground);
    m_page->setFixedHeight(kPageHeight);
    auto* pageLayout = new QHBoxLayout(m_page);
    pageLayout->setContentsMargins(2, 2, 2, 2);
    pageLayout->setSpacing(0);
    outer->addWidget(m_page);

    // Made last, as it receives the ribbon itself and the widgets above exist by now.
    m_keyTips = new RibbonKeyTips(*this);
}

RibbonBar::~RibbonBar() = default;

// Only stores the strips. Icons are cut when bindAction next runs, and an action that already has
// an icon keeps it, so the strips belong in place before the first RecalcLayout. Later strips fill
// only the icons still missing.
void RibbonBar::setCategoryImages(const QPixmap& small, const QPixmap& large)
{
    m_small = small;
    m_large = large;
}

void RibbonBar::setPanelImages(const QPixmap& panel)
{
    m_panel = panel;
}

void RibbonBar::setApplicationButtonImage(const QPixmap& image)
{
    m_appButton->setIcon(QIcon(image.scaled(kAppButtonSize, kAppButtonSize, Qt::KeepAspectRatio,
                                            Qt::SmoothTransformation)));
}

// Puts both sizes into one icon, so that a small and a large button can share an action and each
// draw its own size. Image 3 is cut at x 48 from the small strip and x 96 from the large one. If
// one strip lacks the image, the icon holds the other size alone; if both do, it is null.
QIcon RibbonBar::categoryIcon(int image) const
{
    QIcon icon;
    const QPixmap small = Cut(m_small, image, kSmallImage);
    const QPixmap large = Cut(m_large, image, kLargeImage);
    if (!small.isNull())
        icon.addPixmap(small);
    if (!large.isNull())
        icon.addPixmap(large);
    return icon;
}

QIcon RibbonBar::panelIcon(int image) const
{
    const QPixmap pm = Cut(m_panel, image, kSmallImage);
    return pm.isNull() ? QIcon() : QIcon(pm);
}

// Elements with the same command id share one action, so the first one bound supplies the text and
// icon, and later ones change neither unless it is still empty.
QAction* RibbonBar::bindAction(const RibbonElement& element)
{
    QAction* act = m_registry.action(element.id);
    // The label is the element's until an update rule sets another text.
    if (act->text().isEmpty())
        act->setText(element.text);
    if (act->icon().isNull() && element.image >= 0)
        act->setIcon(categoryIcon(element.image));
    return act;
}

// For widgets that can't take the action as their default action. The state is copied once at the
// start because the signal reports only later changes. The widget is the connection's context, so
// the connection ends when a rebuild deletes it.
void RibbonBar::followEnabled(QWidget* widget, CommandId id)
{
    QAction* act = m_registry.action(id);
    widget->setEnabled(act->isEnabled());
    connect(act, &QAction::changed, widget, [widget, act] { widget->setEnabled(act->isEnabled()); });
}

// Replaces the tab row's buttons and the page's widgets, so pointers got earlier from tabRowButton
// or elementWidget must be fetched again afterwards. buildPage has to be called here because
// buildTabs silences the tab handler that would otherwise do it. Listeners are told last, once
// everything is in place.
void RibbonBar::RecalcLayout()
{
    // Keys for what was added since the last layout; the others keep theirs.
    m_model.assignKeyTips(GetEnglishUiText);
    buildApplicationMenu();
    buildTabs();
    buildTabRow();
    buildPage();
    emit layoutRecalculated();
}

// Renders everything rather than the page alone, so the tab bar moves to the new category too. The
// tab handler is silent during that, which is why the change is announced here.
void RibbonBar::ActivateCategory(const RibbonCategory* category)
{
    m_model.setActiveCategory(category);
    RecalcLayout();
    emit activeCategoryChanged();
}

void RibbonBar::buildApplicationMenu()
{
    // Deletes only the actions the menu itself owns, such as its separators; the registry's
    // actions are merely taken out and can be added again.
    m_appMenu->clear();
    for (const RibbonPanel& panel : m_model.mainCategory().panels) {
        for (const RibbonElement& e : panel.elements) {
            if (e.kind == RibbonElementKind::Button)
                m_appMenu->addAction(bindAction(e));
            else if (e.kind == RibbonElementKind::Separator)
                m_appMenu->addSeparator();
        }
    }
}

// Fills the tab bar from the model's visible categories. m_tabCategories is kept in step with it:
// entry i is the category of tab i, which the tab handler and the colouring rely on.
void RibbonBar::buildTabs()
{
    // Removing and adding tabs changes the current tab. Without this flag the first tab added
    // would become current and the handler would make its category the active one, overriding the
    // model's choice.
    m_building = true;
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    m_tabCategories = m_model.visibleCategories();
    int current = -1;
    m_contextCaption->hide();
    for (size_t i = 0; i < m_tabCategories.size(); ++i) {
        const RibbonCategory* cat = m_tabCategories[i];
        const int index = m_tabs->addTab(cat->name);
        if (cat->isContext) {
            m_tabs->setTabToolTip(index, cat->contextCaption);
            // There is one caption for all context categories, so with several shown the last one
            // names it; each tab still has its own tool tip.
            m_contextCaption->setText(cat->contextCaption);
            m_contextCaption->show();
        }
        if (cat == m_model.activeCategory())
            current = index;
    }
    if (current >= 0)
        m_tabs->setCurrentIndex(current);
    colorContextCategory();
    m_building = false;
}

void RibbonBar::colorContextCategory()
{
    // The list is tested before the tab bar: a change event can come while the constructor has not
    // made m_tabs yet, and the empty list then ends the loop before the null pointer is used.
    for (size_t i = 0; i < m_tabCategories.size() && int(i) < m_tabs->count(); ++i) {
        const RibbonCategory* cat = m_tabCategories[i];
        if (!cat->isContext)
            continue;
        const int color = cat->contextColor;
        // Colour 4 gives green; -1 or 6 falls back to entry 0.
        const QColor hue = kContextColors[color >= 0 && color < int(std::size(kContextColors)) ? color : 0];
        // The category's hue, as far as it reads on the ribbon of the style in use.
        const QColor c = VisualStyle::contextCaptionColor(VisualStyle::current(), hue);
        m_tabs->setTabTextColor(int(i), c);
        const QString sheet = QStringLiteral("color: %1; font-weight: bold; padding: 0px 6px 4px 6px;").arg(c.name());
        // Setting a style sheet makes Qt polish the label again even if the text is the same, so
        // an unchanged one is skipped.
        if (m_contextCaption->styleSheet() != sheet)
            m_contextCaption->setStyleSheet(sheet);
    }
}

void RibbonBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new look brings a new ribbon background.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        colorContextCategory();
}

void RibbonBar::buildTabRow()
{
    for (QToolButton* b : m_tabRowButtons)
        Retire(b);
    // These are plain pointers and would dangle once the deferred deletion has run.
    m_tabRowButtons.clear();
    for (const RibbonTabButton& tb : m_model.tabButtons()) {
        auto* button = new QToolButton(this);
        button->setAutoRaise(true);
        button->setToolTip(tb.toolTip);
        button->setStatusTip(tb.description);
        if (!tb.text.isEmpty())
            button->setText(tb.text);
        if (tb.panelImage >= 0)
            button->setIcon(panelIcon(tb.panelImage));
        // A button with a text shows the text alone, even if it was given an icon above.
        button->setToolButtonStyle(tb.text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
        // An icon-only button reads as its tool tip.
        button->setAccessibleName(tb.text.isEmpty() ? tb.toolTip : tb.text);
        if (!tb.menu.empty()) {
            auto* menu = new QMenu(button);
            // One choice among the items: the menu marks it with a radio mark.
            QActionGroup* group = tb.exclusiveMenu ? new QActionGroup(menu) : nullptr;
            for (const RibbonElement& e : tb.menu) {
                QAction* act = bindAction(e);
                if (group) {
                    // An exclusive group acts only on checkable actions. An action belongs to one
                    // group at a time, so joining this one takes it out of the group made by the
                    // previous rebuild.
                    act->setCheckable(true);
                    group->addAction(act);
                }
                menu->addAction(act);
            }
            button->setMenu(menu);
            button->setPopupMode(QToolButton::InstantPopup);
        }
        // Id 0 means the button has no command and serves only its menu.
        if (tb.id != 0) {
            // A command of its own, drawn with the panel image rather than the action's icon.
            const CommandId id = tb.id;
            // The id is captured by value, since the model's entry may change while the button
            // lives.
            connect(button, &QToolButton::clicked, this, [this, id] { m_registry.action(id)->trigger(); });
            followEnabled(button, id);
        }
        m_tabRow->addWidget(button);
        m_tabRowButtons.push_back(button);
    }
}

// The index follows the order of the model's tab buttons, as buildTabRow makes one button for
// each.
QToolButton* RibbonBar::tabRowButton(int index) const
{
    return index >= 0 && index < int(m_tabRowButtons.size()) ? m_tabRowButtons[index] : nullptr;
}

void RibbonBar::buildPage()
{
    // The lookups are emptied before anything else, so that none of them can return a retired
    // widget, even when there is no active category and the function ends early.
    m_elementWidgets.clear();
    m_edits.clear();
    m_combos.clear();
    auto* layout = static_cast<QHBoxLayout*>(m_page->layout());
    // takeAt hands the item over to the caller, so it is deleted here, while its widget goes later
    // through Retire.
    while (QLayoutItem* item = layout->takeAt(0)) {
        Retire(item->widget());
        delete item;
    }
    // The model gives out a const pointer, but makePanel and the edit and combo builders take
    // their elements by non-const reference.
    auto* cat = const_cast<RibbonCategory*>(m_model.activeCategory());
    if (!cat)
        return;
    for (RibbonPanel& panel : cat->panels)
        layout->addWidget(makePanel(panel));
    // Takes up the spare width so the panels stay together at the left.
    layout->addStretch(1);
}

QWidget* RibbonBar::makePanel(RibbonPanel& panel)
{
    auto* frame = new QFrame(m_page);
    frame->setObjectName(QStringLiteral("vxRibbonPanel"));
    auto* v = new QVBoxLayout(frame);
    v->setContentsMargins(3, 1, 3, 1);
    v->setSpacing(1);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    v->addLayout(row, 1);
    auto* caption = new QLabel(panel.name, frame);
    caption->setObjectName(QStringLiteral("vxRibbonPanelCaption"));
    caption->setTextFormat(Qt::PlainText);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    v->addWidget(caption);

    // Large buttons take a column each; small elements fill columns of three; a separator ends a column
    // and draws a line.
    QVBoxLayout* column = nullptr;
    int inColumn = 0;
    // The stretch packs a short column towards the top instead of spreading its elements over the
    // height. Calling this with no open column does nothing harmful to the row, so each case may
    // call it freely.
    auto endColumn = [&] {
        if (column)
            column->addStretch(1);
        column = nullptr;
        inColumn = 0;
    };
    // Opens a column only when an element needs one. Four small buttons, a large one and another
    // small one give a column of three, a column of one, the large button and a new column of one.
    auto addSmall = [&](QWidget* w) {
        if (!column || inColumn == kSmallPerColumn) {
            endColumn();
            column = new QVBoxLayout;
            column->setSpacing(1);
            row->addLayout(column);
        }
        column->addWidget(w, 0, Qt::AlignLeft);
        ++inColumn;
    };
    for (RibbonElement& e : panel.elements) {
        switch (e.kind) {
        case RibbonElementKind::Button:
            if (e.isLarge()) {
                endColumn();
                row->addWidget(makeButton(e, true), 0, Qt::AlignTop);
            } else {
                addSmall(makeButton(e, false));
            }
            break;
        case RibbonElementKind::Edit:
            addSmall(makeEdit(e));
            break;
        case RibbonElementKind::Combo:
            addSmall(makeCombo(e));
            break;
        case RibbonElementKind::Label: {
            auto* label = new QLabel(e.text, frame);
            label->setTextFormat(Qt::PlainText);
            addSmall(label);
            break;
        }
        case RibbonElementKind::Separator: {
            endColumn();
            auto* line = new QFrame(frame);
            line->setFrameShape(QFrame::VLine);
            line->setFrameShadow(QFrame::Sunken);
            row->addWidget(line);
            break;
        }
        }
    }
    endColumn();
    // A panel without elements gets some width, so that it still shows as a panel.
    if (panel.elements.empty())
        row->addSpacing(24);
    return frame;
}

QWidget* RibbonBar::makeButton(const RibbonElement& element, bool large)
{
    auto* button = new QToolButton(m_page);
    // The default action gives the button its text, icon, enabled and checked state and its click,
    // so no connection or followEnabled is needed as for edits and combos.
    button->setDefaultAction(bindAction(element));
    button->setAutoRaise(true);
    if (large) {
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(kLargeImage, kLargeImage));
        button->setMinimumWidth(48);
    } else {
        button->setToolButtonStyle(element.image >= 0 ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonTextOnly);
        button->setIconSize(QSize(kSmallImage, kSmallImage));
    }
    // A multimap, so an id that stands twice on the page keeps both widgets.
    m_elementWidgets.emplace(element.id, button);
    return button;
}

// Builds label, edit and optional arrows in one box. Each change of text goes to the model at
// once; the command is dispatched only when an entry is finished or an arrow is clicked.
QWidget* RibbonBar::makeEdit(RibbonElement& element)
{
    auto* box = new QWidget(m_page);
    auto* h = new QHBoxLayout(box);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    auto* label = new QLabel(element.text, box);
    label->setTextFormat(Qt::PlainText);
    h->addWidget(label);
    auto* edit = new QLineEdit(element.value, box);
    edit->setAccessibleName(element.text);
    label->setBuddy(edit);
    edit->setFixedWidth(element.width);
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    // The edits' texts are settings kept in Setting.ini as typed.
    InstallLineEntry(edit, ProfileFile::kMaxValueBytes);
    h->addWidget(edit);

    const CommandId id = element.id;
    const int lo = element.spinMin;
    const int hi = element.spinMax;
    // The model keeps the text, so a relayout or a hidden category never loses what was typed.
    connect(edit, &QLineEdit::textChanged, this, [this, id](const QString& text) {
        // The element is looked up on each change instead of being captured, because the model can
        // change while the edit lives.
        if (RibbonElement* e = m_model.findVisibleElement(id))
            e->value = text;
    });
    connect(edit, &QLineEdit::editingFinished, this, [this, id, edit] {
        // editingFinished also comes when the focus merely passes through. The modified flag is
        // set by typing and not by setText, so only a real entry runs the command.
        if (!edit->isModified())
            return;
        // Cleared before the dispatch: if the command takes the focus away, editingFinished comes
        // again and must not run it a second time.
        edit->setModified(false);
        m_registry.dispatch(id);
    });
    // A range with spinMax equal to or below spinMin means an edit without arrows.
    if (hi > lo) {
        auto* spin = new QWidget(box);
        auto* sv = new QVBoxLayout(spin);
        sv->setContentsMargins(0, 0, 0, 0);
        sv->setSpacing(0);
        for (int step : {+1, -1}) {
            auto* arrow = new QToolButton(spin);
            arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
            // Several edits have arrows: each reads with its edit's label.
            arrow->setAccessibleName(element.text + QLatin1Char(' ') + GetUiText(step > 0 ? IDS_SPIN_UP : IDS_SPIN_DOWN));
            arrow->setAccessibleDescription(element.text);
            arrow->setFixedSize(14, 10);
            // Holding an arrow down repeats the click, so the command is dispatched at every step.
            arrow->setAutoRepeat(true);
            connect(arrow, &QToolButton::clicked, this, [this, id, edit, step, lo, hi] {
                bool ok = false;
                int v = edit->text().trimmed().toInt(&ok);
                // With a range of 1 to 10, up from 10 stays at 10, down from 5 gives 4, and an
                // empty or non-numeric text gives 1.
                v = ok ? std::clamp(v + step, lo, hi) : lo;
                // setText triggers textChanged, so the model has the new number before the command
                // reads it. It also clears the modified flag, so leaving the edit afterwards
                // doesn't dispatch again.
                edit->setText(QString::number(v));
                m_registry.dispatch(id);
            });
            sv->addWidget(arrow);
        }
        h->addWidget(spin);
    }
    // Follows on the box, so label, edit and arrows are disabled together.
    followEnabled(box, id);
    // The lookups hold the edit itself, not the box that is returned for the layout.
    m_elementWidgets.emplace(id, edit);
    m_edits[id] = edit;
    return box;
}

QWidget* RibbonBar::makeCombo(RibbonElement& element)
{
    auto* combo = new QComboBox(m_page);
    // The items go in before the width is set below, since the size hint is measured from them.
    combo->addItems(element.items);
    combo->setCurrentIndex(element.selected);
    // At least the given width, and wide enough for the longest item in either language.
    combo->setFixedWidth(std::max(element.width, combo->sizeHint().width()));
    combo->setContextMenuPolicy(Qt::NoContextMenu);
    // The mode it picks is stored at once; a wheel passing over it must not pick one.
    GuardWheel(combo);
    const CommandId id = element.id;
    // activated comes only from a choice by the user, so setting the index in code dispatches
    // nothing. Picking the current item again does dispatch.
    connect(combo, qOverload<int>(&QComboBox::activated), this, [this, id](int index) {
        if (RibbonElement* e = m_model.findVisibleElement(id))
            e->selected = index;
        m_registry.dispatch(id);
    });
    followEnabled(combo, id);
    m_elementWidgets.emplace(id, combo);
    m_combos[id] = combo;
    return combo;
}

// Reads the model and not the widget, so it also answers for a visible category whose page isn't
// shown. An edit left blank gives an empty string; nullopt means there is no such edit.
std::optional<QString> RibbonBar::editText(CommandId id) const
{
    const RibbonElement* e = m_model.findVisibleElement(id);
    if (!e || e->kind != RibbonElementKind::Edit)
        return std::nullopt;
    return e->value;
}

bool RibbonBar::setEditText(CommandId id, const QString& text)
{
    RibbonElement* e = m_model.findVisibleElement(id);
    if (!e || e->kind != RibbonElementKind::Edit)
        return false;
    e->value = text;
    const auto it = m_edits.find(id);
    // The edit exists only while its category's page is shown. An equal text is not set again, as
    // that would move the cursor and clear the modified flag of an entry in progress. Setting a
    // text here doesn't dispatch the command.
    if (it != m_edits.end() && it->second && it->second->text() != text)
        it->second->setText(text);
    return true;
}

std::optional<QString> RibbonBar::comboText(CommandId id) const
{
    const RibbonElement* e = m_model.findVisibleElement(id);
    // A selection of -1, or one past the end of the items, counts as no text.
    if (!e || e->kind != RibbonElementKind::Combo || e->selected < 0 || e->selected >= e->items.size())
        return std::nullopt;
    return e->items[e->selected];
}

int RibbonBar::comboSelection(CommandId id) const
{
    const RibbonElement* e = m_model.findVisibleElement(id);
    // -1 stands both for a missing combo and for one with nothing selected.
    return e && e->kind == RibbonElementKind::Combo ? e->selected : -1;
}

// Knows only the page now shown: an element of another category gives nullptr even if that
// category's tab is visible. The stored pointer turns null if its widget is deleted.
QWidget* RibbonBar::elementWidget(CommandId id) const
{
    const auto it = m_elementWidgets.find(id);
    return it == m_elementWidgets.end() ? nullptr : it->second.data();
}

bool RibbonBar::OnShowContextMenu(const QPoint&)
{
    return false;
}

void RibbonBar::contextMenuEvent(QContextMenuEvent* event)
{
    // Swallowed either way: nothing behind the ribbon may open a menu for a click on it.
    OnShowContextMenu(event->globalPos());
    event->accept();
}

} // namespace vx
