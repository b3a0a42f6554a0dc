// The extension bar's tab window: page creation, tab order and labels, the one visible tab. UI thread
// only.
#include "workspace/workspace_bar2.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/control_id.h"
#include "res/command_ids.h"
#include "workspace/workspace_bar1.h"

#include <QResizeEvent>
#include <QTabBar>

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
    m_wndTabs.setGeometry(0, 0, width(), height());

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

void CWorkspaceBar2::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_bPagesCreated)
        m_wndTabs.setGeometry(0, 0, event->size().width(), event->size().height());
}
