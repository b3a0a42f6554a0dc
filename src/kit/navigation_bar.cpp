// The navigation bar's page window: caption, stacked panes, page buttons, hiding and the page slide.
// UI thread only.
#include "kit/navigation_bar.h"

#include "kit/control_id.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vx {

// Stacks three rows from top to bottom: the caption, the panes and the page buttons. Only the
// stack has a stretch factor, so it takes the spare height; the button row starts empty and AddTab
// fills it.
NavigationPages::NavigationPages(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("vxNavigationPages"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(1);

    auto* captionRow = new QHBoxLayout;
    captionRow->setContentsMargins(4, 2, 4, 2);
    captionRow->setSpacing(4);
    m_captionIcon = new QLabel(this);
    m_captionIcon->setFixedSize(kSmallImage, kSmallImage);
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("vxNavigationCaption"));
    // A label that happens to contain markup is shown literally.
    m_caption->setTextFormat(Qt::PlainText);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    captionRow->addWidget(m_captionIcon);
    captionRow->addWidget(m_caption, 1);
    outer->addLayout(captionRow);

    m_stack = new QStackedWidget(this);
    outer->addWidget(m_stack, 1);

    m_buttons = new QVBoxLayout;
    m_buttons->setContentsMargins(0, 0, 0, 0);
    m_buttons->setSpacing(1);
    outer->addLayout(m_buttons);
}

// This body runs before QWidget's destructor deletes the child widgets, so the panes are detached
// while the stack still exists. Each surviving pane ends up hidden and without a parent, and
// deleting it is then its maker's task.
NavigationPages::~NavigationPages()
{
    // The panes belong to whoever made them: give them back rather than delete them with the stack.
    for (Page& page : m_pages) {
        if (page.pane) {
            page.pane->hide();
            page.pane->setParent(nullptr);
        }
    }
}

void NavigationPages::AddTab(QWidget* pane, const QString& label, int image)
{
    // The new page's position in m_pages, taken before the push_back below. The click handler
    // keeps this number, so pages must not be reordered or removed from the middle.
    const int index = GetTabsNum();
    Page page;
    page.pane = pane;
    page.label = label;
    page.image = image;
    page.button = new QToolButton(this);
    page.button->setObjectName(QStringLiteral("vxNavigationPage%1").arg(index));
    page.button->setText(label);
    page.button->setToolTip(label);
    page.button->setCheckable(true);
    page.button->setAutoRaise(true);
    page.button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    page.button->setIconSize(QSize(kLargeImage, kLargeImage));
    page.button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(page.button, &QToolButton::clicked, this, [this, index] {
        SetActiveTab(index);
        // A click on the active page's button would uncheck it: the marks follow the active page only.
        updateButtons();
    });
    m_buttons->addWidget(page.button);
    // The stack becomes the pane's parent here. Both this and the push_back have to come before
    // SetActiveTab, which checks the index against m_pages and switches the stack to the pane.
    m_stack->addWidget(pane);
    m_pages.push_back(page);
    if (m_nActive < 0)
        SetActiveTab(index);
    else
        updateButtons();
}

// Ids count from one: index 0 gives 1, index 2 gives 3, and an index outside the pages gives -1.
int NavigationPages::GetTabID(int index) const
{
    return index >= 0 && index < GetTabsNum() ? index + 1 : -1;
}

QWidget* NavigationPages::GetTabWnd(int index) const
{
    return index >= 0 && index < GetTabsNum() ? m_pages[index].pane.data() : nullptr;
}

QString NavigationPages::GetTabLabel(int index) const
{
    return index >= 0 && index < GetTabsNum() ? m_pages[index].label : QString();
}

// Hiding the active page hands over to another one, and `activate` matters only when showing. A
// page shown while none is active becomes active even without it.
void NavigationPages::ShowTab(int index, bool show, bool recalcLayout, bool activate)
{
    if (index < 0 || index >= GetTabsNum())
        return;
    Page& page = m_pages[index];
    // Set before anything below: the search for a successor must skip the page being hidden, and
    // SetActiveTab refuses a page that is not yet marked visible.
    page.visible = show;
    page.button->setVisible(show);
    if (!show && index == m_nActive) {
        int next = -1;
        // Takes the lowest visible index, not the nearest: with pages 0 to 3 all visible, hiding
        // active page 2 activates page 0.
        for (int i = 0; i < GetTabsNum() && next < 0; ++i) {
            if (m_pages[i].visible)
                next = i;
        }
        if (next >= 0) {
            SetActiveTab(next);
        } else {
            // Nothing left to show: the bar stands empty until a page comes back.
            m_nActive = -1;
            m_stack->setCurrentIndex(-1);
            updateCaption();
            emit activeTabChanged(-1);
        }
    } else if (show && (activate || m_nActive < 0)) {
        SetActiveTab(index);
    }
    updateButtons();
    if (recalcLayout)
        RecalcLayout();
}

bool NavigationPages::IsTabVisible(int index) const
{
    return index >= 0 && index < GetTabsNum() && m_pages[index].visible;
}

bool NavigationPages::SetActiveTab(int index)
{
    if (!IsTabVisible(index))
        return false;
    // Choosing the active page again succeeds without a slide or a signal.
    if (index == m_nActive)
        return true;
    // Changed first, because updateCaption and updateButtons read it.
    m_nActive = index;
    QWidget* pane = m_pages[index].pane;
    if (pane)
        m_stack->setCurrentWidget(pane);
    updateCaption();
    updateButtons();
    if (pane && m_bAnimation && isVisible())
        slideIn(pane);
    // Emitted last, so a slot that queries the bar finds the new page already in place.
    emit activeTabChanged(index);
    return true;
}

void NavigationPages::SetImageLists(const ImageList& large, const ImageList& small)
{
    m_large = large;
    m_small = small;
    // Buttons draw from the large list and the caption from the small one, so both are refreshed;
    // pages added before the lists were set get their images here.
    updateButtons();
    updateCaption();
}

void NavigationPages::RecalcLayout()
{
    // A layout is worked out again when its window is shown, so before then laying it out at each
    // change (the start changes the pages twice) would size every control of every page again for
    // nothing.
    if (layout() && isVisible())
        layout()->activate();
    update();
}

QToolButton* NavigationPages::pageButton(int index) const
{
    return index >= 0 && index < GetTabsNum() ? m_pages[index].button : nullptr;
}

void NavigationPages::updateCaption()
{
    if (m_nActive < 0) {
        m_caption->clear();
        m_captionIcon->clear();
        return;
    }
    const Page& page = m_pages[m_nActive];
    m_caption->setText(page.label);
    // An image number outside the list yields a null pixmap, which leaves the caption without an
    // icon.
    m_captionIcon->setPixmap(m_small.image(page.image));
}

void NavigationPages::updateButtons()
{
    for (int i = 0; i < GetTabsNum(); ++i) {
        Page& page = m_pages[i];
        // setChecked does not emit clicked, so this refresh cannot re-enter the handler from
        // AddTab.
        page.button->setChecked(i == m_nActive);
        page.button->setIcon(m_large.icon(page.image));
    }
}

// Positions are relative to the stack: in one 400 pixels high the pane moves from (0, 400) up to
// (0, 0), slowing towards the end. The animation is the pane's child, so it cannot outlive it, and
// otherwise deletes itself when it stops.
void NavigationPages::slideIn(QWidget* pane)
{
    auto* slide = new QPropertyAnimation(pane, "pos", pane);
    slide->setDuration(kSlideMs);
    slide->setStartValue(QPoint(0, m_stack->height()));
    slide->setEndValue(QPoint(0, 0));
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

// ---- NavigationBar ----

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("vxNavigationBar"));
}

NavigationBar::~NavigationBar() = default;

bool NavigationBar::Create(const QString& title, QWidget* parent, const QRect& rect, uint32_t id)
{
    // The page window is made once; a second call returns false before it changes title, parent,
    // id or geometry.
    if (m_pages)
        return false;
    // Skipped for an unchanged parent, since setParent hides the widget even then.
    if (parent != parentWidget())
        setParent(parent);
    setWindowTitle(title);
    SetDlgCtrlID(this, id);
    setGeometry(rect);
    // Owned by the bar as its child, so destroying the bar also runs the page window's destructor,
    // which releases the panes.
    m_pages = new NavigationPages(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    return true;
}

} // namespace vx
