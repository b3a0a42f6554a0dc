// The extension bar's tab window: page creation, tab order and labels, the one visible tab. UI thread
// only.
#include "workspace/workspace_bar2.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/control_id.h"
#include "res/command_ids.h"
#include "workspace/workspace_bar1.h"

#include <QApplication>
#include <QResizeEvent>
#include <QStyle>
#include <QTabBar>
#include <QWheelEvent>

#include <algorithm>


const std::array<uint32_t, CWorkspaceBar2::kTabCount> CWorkspaceBar2::kTabCommands = {
    ID_PAGE_DIAL,  ID_PAGE_SUBTITLE, ID_PAGE_SCENE, ID_PAGE_FRAME,       ID_PAGE_OTHER,
    ID_PAGE_TIMER, ID_PAGE_UPGRADE,  ID_PAGE_PANEL, ID_PAGE_TEMPERATURE, ID_PAGE_KEYPAD,
};

namespace {

struct LevelDefaultPage {
    uint8_t level;
    uint32_t command;
};

// Levels missing here (0, 1, 5, 9 and above) start on the scene page.
constexpr LevelDefaultPage kLevelDefaultPages[] = {
    {2, ID_PAGE_TEMPERATURE},
    {3, ID_PAGE_PANEL},
    {4, ID_PAGE_DIAL},
    {6, ID_PAGE_KEYPAD},
    {7, ID_PAGE_PANEL},
    {8, ID_PAGE_DIAL},
};

} // namespace

CWorkspaceBar2::CWorkspaceBar2(QWidget* parent) : QWidget(parent), m_wndTabs(this)
{
    vx::SetDlgCtrlID(&m_wndTabs, kTabsId);
    m_wndScroll.hide();
    connect(&m_wndScroll, &QScrollBar::valueChanged, this, [this](int value) { m_wndTabs.move(0, -value); });
    // A control reached with the keyboard is scrolled into sight, as the mouse could not reach it
    // otherwise either.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ScrollIntoView(now); });
}

CWorkspaceBar2::~CWorkspaceBar2() = default;

bool CWorkspaceBar2::CreatePane(const QRect& rect, QWidget* parent, uint32_t id)
{
    vx::CreatePaneWindow(this, rect, parent, id);
    CreatePages();
    return true;
}

void CWorkspaceBar2::CreatePages()
{
    if (m_bPagesCreated)
        return;
    m_wndTabs.setTabPosition(QTabWidget::North);
    m_wndTabs.setTabsClosable(false);
    m_wndTabs.setMovable(false);
    LayoutTabs();

    // Pages open (and start their timers) in this order, which is not the tab order.
    vx::KitFormPage* const creationOrder[] = {
        &m_subtitlePage, &m_scenePage, &m_framePage, &m_otherPage, &m_timerPage,
        &m_updatePage,   &m_tempPage,  &m_panelPage, &m_dialPage,  &m_keypadPage,
    };
    for (vx::KitFormPage* page : creationOrder)
        page->Create(&m_wndTabs);

    for (int tab = 0; tab < kTabCount; ++tab)
        m_wndTabs.addTab(TabPage(tab), GetUiText(kTabCommands[tab]));
    m_wndTabs.show();
    m_bPagesCreated = true;
    ShowPages(0);
}

void CWorkspaceBar2::ShowPages(uint32_t nCommand)
{
    if (!m_bPagesCreated)
        return;
    if (nCommand == 0)
        nCommand = theApp.m_nUserLevel == 0 ? ID_PAGE_SCENE : GetDefaultPageForLevel();
    int chosen = kSceneTab;
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (kTabCommands[tab] == nCommand)
            chosen = tab;
    }
    // Show the chosen tab before hiding the others, so the tab bar never stands without a tab.
    m_wndTabs.setTabVisible(chosen, true);
    m_wndTabs.setTabEnabled(chosen, true);
    m_wndTabs.setCurrentIndex(chosen);
    for (int tab = 0; tab < kTabCount; ++tab) {
        if (tab == chosen)
            continue;
        // A hidden tab is disabled too, so no key or wheel on the tab bar reaches it.
        m_wndTabs.setTabEnabled(tab, false);
        m_wndTabs.setTabVisible(tab, false);
    }
    m_wndTabs.tabBar()->updateGeometry();
    LayoutTabs();
}

uint32_t CWorkspaceBar2::GetDefaultPageForLevel() const
{
    for (const LevelDefaultPage& row : kLevelDefaultPages) {
        if (row.level == theApp.m_nUserLevel)
            return row.command;
    }
    return ID_PAGE_SCENE;
}

vx::KitFormPage* CWorkspaceBar2::TabPage(int tab)
{
    vx::KitFormPage* const tabOrder[kTabCount] = {
        &m_dialPage,  &m_subtitlePage, &m_scenePage, &m_framePage, &m_otherPage,
        &m_timerPage, &m_updatePage,   &m_panelPage, &m_tempPage,  &m_keypadPage,
    };
    return tab >= 0 && tab < kTabCount ? tabOrder[tab] : nullptr;
}

int CWorkspaceBar2::NeededTabsHeight() const
{
    const QWidget* page = m_bPagesCreated ? m_wndTabs.currentWidget() : nullptr;
    if (page == nullptr)
        return 0;
    // The pages place their controls by hand, so the page's height is where its lowest control
    // ends, below the tab row and inside the tab window's frame.
    constexpr int kBottomMargin = 6;
    const int frame = m_wndTabs.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &m_wndTabs);
    const QRect controls = page->childrenRect();
    const int contentBottom = controls.isEmpty() ? 0 : controls.bottom() + 1;
    return m_wndTabs.tabBar()->sizeHint().height() + 2 * frame + contentBottom + kBottomMargin;
}

void CWorkspaceBar2::LayoutTabs()
{
    if (!m_bPagesCreated)
        return;
    const int needed = NeededTabsHeight();
    if (needed <= height()) {
        m_wndScroll.hide();
        m_wndScroll.setValue(0);
        m_wndTabs.setGeometry(0, 0, width(), height());
        return;
    }
    // The pages are drawn for the bar's width: the scroll bar takes no more of it than the page
    // leaves free, down to a width a pointer still hits.
    constexpr int kMinScrollWidth = 8;
    const int frame = m_wndTabs.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &m_wndTabs);
    const QRect controls = m_wndTabs.currentWidget()->childrenRect();
    const int neededWidth = (controls.isEmpty() ? 0 : controls.right() + 1) + 2 * frame + 2;
    const int barWidth = std::clamp(width() - neededWidth, kMinScrollWidth, m_wndScroll.sizeHint().width());
    m_wndScroll.setRange(0, needed - height());
    m_wndScroll.setPageStep(height());
    m_wndScroll.setSingleStep(20);
    m_wndScroll.setGeometry(width() - barWidth, 0, barWidth, height());
    m_wndScroll.show();
    m_wndScroll.raise();
    m_wndTabs.setGeometry(0, -m_wndScroll.value(), width() - barWidth, needed);
}

void CWorkspaceBar2::ScrollIntoView(QWidget* control)
{
    if (control == nullptr || !m_wndScroll.isVisible() || !m_wndTabs.isAncestorOf(control))
        return;
    const int top = control->mapTo(&m_wndTabs, QPoint(0, 0)).y();
    const int bottom = top + control->height();
    if (top < m_wndScroll.value())
        m_wndScroll.setValue(top);
    else if (bottom > m_wndScroll.value() + height())
        m_wndScroll.setValue(bottom - height());
}

void CWorkspaceBar2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutTabs();
}

void CWorkspaceBar2::wheelEvent(QWheelEvent* event)
{
    // The wheel over a part of a page that takes none scrolls a page taller than the bar.
    if (m_wndScroll.isVisible())
        QApplication::sendEvent(&m_wndScroll, event);
    else
        QWidget::wheelEvent(event);
}
