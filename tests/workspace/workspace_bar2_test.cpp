// The extension bar: its tabs in order with their pages and labels, exactly one tab shown (the page
// command's or the access level's default), and hidden tabs out of reach.
#include "workspace/workspace_bar2.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/control_id.h"
#include "res/command_ids.h"
#include "res/control_ids.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>
#include <memory>

namespace {

struct LevelGuard {
    uint8_t saved = theApp.m_nUserLevel;
    uint8_t language = g_language;
    ~LevelGuard()
    {
        theApp.m_nUserLevel = saved;
        g_language = language;
    }
};

class WorkspaceBar2Test : public ::testing::Test {
protected:
    // A bar as the navigation bar makes it: a pane window that builds its pages when created.
    void Open(uint8_t level)
    {
        theApp.m_nUserLevel = level;
        m_host = std::make_unique<QWidget>();
        m_host->resize(260, 600);
        m_bar = std::make_unique<CWorkspaceBar2>();
        ASSERT_TRUE(m_bar->CreatePane(QRect(0, 0, 260, 600), m_host.get(), 10002));
        m_host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.get()));
    }
    void TearDown() override
    {
        m_bar.reset();
        if (m_host)
            m_host->close();
        m_host.reset();
    }
    // The one tab that is shown, or -1 when there is not exactly one.
    int OnlyVisibleTab() const
    {
        int shown = -1;
        for (int tab = 0; tab < m_bar->m_wndTabs.count(); ++tab) {
            if (m_bar->m_wndTabs.isTabVisible(tab)) {
                if (shown >= 0)
                    return -1;
                shown = tab;
            }
        }
        return shown;
    }
    void ExpectOnlyTab(int tab)
    {
        EXPECT_EQ(OnlyVisibleTab(), tab);
        EXPECT_EQ(m_bar->m_wndTabs.currentIndex(), tab);
        EXPECT_TRUE(m_bar->TabPage(tab)->isVisible());
        for (int other = 0; other < CWorkspaceBar2::kTabCount; ++other) {
            EXPECT_EQ(m_bar->m_wndTabs.isTabEnabled(other), other == tab) << other;
            if (other != tab) {
                EXPECT_FALSE(m_bar->TabPage(other)->isVisible()) << other;
            }
        }
    }

    LevelGuard m_guard;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<CWorkspaceBar2> m_bar;
};

TEST_F(WorkspaceBar2Test, TabsStandInOrderWithTheirPagesAndLabels)
{
    struct Tab {
        uint32_t command;
        uint32_t templateId;
        const char* zh;
        const char* en;
    };
    const Tab tabs[] = {
        {40079, 355, "软拔码", "Dial"},     {40072, 348, "字幕", "Subtitle"}, {40073, 352, "预案", "Scene"},
        {40074, 351, "框架", "Frame"},      {40075, 353, "其它", "Other"},    {32879, 373, "定时", "Timer"},
        {40076, 342, "升级", "Update"},     {40078, 354, "屏参", "Panel"},    {40077, 358, "温控", "Temperature"},
        {40081, 370, "控制", "Ctrl"},
    };
    for (uint8_t language : {uint8_t(0), uint8_t(1)}) {
        g_language = language;
        Open(1);
        ASSERT_EQ(m_bar->m_wndTabs.count(), CWorkspaceBar2::kTabCount);
        EXPECT_EQ(vx::GetDlgCtrlID(m_bar.get()), 10002u);
        EXPECT_EQ(vx::GetDlgCtrlID(&m_bar->m_wndTabs), 1u);
        EXPECT_EQ(m_bar->m_wndTabs.tabPosition(), QTabWidget::North);
        EXPECT_FALSE(m_bar->m_wndTabs.tabsClosable());
        for (int tab = 0; tab < CWorkspaceBar2::kTabCount; ++tab) {
            EXPECT_EQ(CWorkspaceBar2::kTabCommands[tab], tabs[tab].command);
            EXPECT_EQ(m_bar->m_wndTabs.widget(tab), m_bar->TabPage(tab));
            EXPECT_EQ(m_bar->TabPage(tab)->templateId(), tabs[tab].templateId) << tab;
            EXPECT_EQ(m_bar->m_wndTabs.tabText(tab), QString::fromUtf8(language == 0 ? tabs[tab].zh : tabs[tab].en));
        }
        EXPECT_EQ(m_bar->TabPage(10), nullptr);
        TearDown();
    }
}

TEST_F(WorkspaceBar2Test, StartShowsTheLevelsDefaultTabAndOnlyThatOne)
{
    struct Row {
        uint8_t level;
        uint32_t command;
        int tab;
    };
    const Row rows[] = {
        {0, ID_PAGE_SCENE, 2},  {1, ID_PAGE_SCENE, 2}, {2, ID_PAGE_TEMPERATURE, 8}, {3, ID_PAGE_PANEL, 7},
        {4, ID_PAGE_DIAL, 0},   {5, ID_PAGE_SCENE, 2}, {6, ID_PAGE_KEYPAD, 9},      {7, ID_PAGE_PANEL, 7},
        {8, ID_PAGE_DIAL, 0},   {9, ID_PAGE_SCENE, 2}, {10, ID_PAGE_SCENE, 2},      {255, ID_PAGE_SCENE, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.level);
        Open(row.level);
        EXPECT_EQ(m_bar->GetDefaultPageForLevel(), row.command);
        ExpectOnlyTab(row.tab);
        TearDown();
    }
}

TEST_F(WorkspaceBar2Test, PageCommandsShowTheirTabAlone)
{
    Open(1);
    struct Row {
        uint32_t command;
        int tab;
    };
    const Row rows[] = {
        {ID_PAGE_SUBTITLE, 1}, {ID_PAGE_FRAME, 3}, {ID_PAGE_TIMER, 5}, {ID_PAGE_KEYPAD, 9}, {ID_PAGE_DIAL, 0},
        // A command that names no tab shows the scene tab.
        {12345, 2}, {ID_PAGE_OTHER, 4}, {ID_SOURCE_VGA, 2},
        // 0: the level's default again.
        {ID_PAGE_UPGRADE, 6}, {0, 2},
    };
    for (const Row& row : rows) {
        m_bar->ShowPages(row.command);
        SCOPED_TRACE(row.command);
        ExpectOnlyTab(row.tab);
    }
    // After a login at another level, 0 shows that level's default.
    theApp.m_nUserLevel = 6;
    m_bar->ShowPages(0);
    ExpectOnlyTab(9);
}

TEST_F(WorkspaceBar2Test, HiddenTabsCannotBeReachedFromTheTabBar)
{
    Open(2);
    QTabBar* tabs = m_bar->m_wndTabs.tabBar();
    tabs->setFocus();
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(tabs, key);
    QTest::keyClick(&m_bar->m_wndTabs, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(&m_bar->m_wndTabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    ExpectOnlyTab(8);
}

TEST_F(WorkspaceBar2Test, ShowPagesBeforeTheBarExistsDoesNothing)
{
    CWorkspaceBar2 bar;
    bar.ShowPages(ID_PAGE_SUBTITLE);
    bar.ShowPages(0);
    EXPECT_EQ(bar.m_wndTabs.count(), 0);
    EXPECT_EQ(bar.m_subtitlePage.parentWidget(), nullptr);
}

TEST_F(WorkspaceBar2Test, TabsFillTheBar)
{
    Open(1);
    m_bar->resize(300, 450);
    EXPECT_EQ(m_bar->m_wndTabs.geometry(), QRect(0, 0, 300, 450));
}

// The frame starts 675 pixels high, which leaves the bar less height than the taller pages take: the
// page then scrolls, every control stays reachable and none is cut at the right edge.
TEST_F(WorkspaceBar2Test, APageTallerThanTheBarScrollsToItsLowestControl)
{
    Open(8);
    m_bar->ShowPages(ID_PAGE_SUBTITLE);
    m_bar->resize(260, 300);
    QWidget* send = vx::FindDlgItem(&m_bar->m_subtitlePage, IDC_SUBTITLE_SEND);
    ASSERT_NE(send, nullptr);
    auto sendInBar = [&] {
        return QRect(send->mapTo(m_bar.get(), QPoint(0, 0)), send->size());
    };
    QScrollBar* scroll = m_bar->PageScrollBar();
    ASSERT_TRUE(scroll->isVisible());
    EXPECT_EQ(scroll->geometry().right(), m_bar->width() - 1);
    EXPECT_GT(sendInBar().bottom(), m_bar->height());
    // Every control keeps its whole width beside the scroll bar.
    for (QWidget* control : m_bar->m_subtitlePage.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible()) {
            EXPECT_LT(control->mapTo(m_bar.get(), QPoint(control->width() - 1, 0)).x(), scroll->x()) << vx::GetDlgCtrlID(control);
        }
    }

    // The wheel over an empty spot of the page (which the page leaves to the bar) scrolls it down to
    // the page's end.
    for (int turn = 0; turn < 10; ++turn) {
        QWheelEvent wheel(QPointF(5, 5), m_bar->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_bar.get(), &wheel);
    }
    EXPECT_EQ(scroll->value(), scroll->maximum());
    EXPECT_TRUE(QRect(QPoint(0, 0), m_bar->size()).contains(sendInBar())) << sendInBar().bottom();

    // Tabbing to a control out of sight brings it into sight: the top row from the page's end, then
    // the lowest button again.
    QWidget* on = vx::FindDlgItem(&m_bar->m_subtitlePage, IDC_SUBTITLE_ON);
    ASSERT_NE(on, nullptr);
    m_host->activateWindow();
    on->setFocus(Qt::TabFocusReason);
    EXPECT_GE(on->mapTo(m_bar.get(), QPoint(0, 0)).y(), 0);
    send->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(QRect(QPoint(0, 0), m_bar->size()).contains(sendInBar())) << sendInBar().bottom();

    // A page that fits stands at the top again, filling the bar, without the scroll bar.
    m_bar->ShowPages(ID_PAGE_FRAME);
    EXPECT_FALSE(scroll->isVisible());
    EXPECT_EQ(m_bar->m_wndTabs.geometry(), QRect(0, 0, 260, 300));
    // A taller bar needs no scrolling for the subtitle page either.
    m_bar->ShowPages(ID_PAGE_SUBTITLE);
    EXPECT_TRUE(scroll->isVisible());
    m_bar->resize(260, 600);
    EXPECT_FALSE(scroll->isVisible());
    EXPECT_EQ(m_bar->m_wndTabs.geometry(), QRect(0, 0, 260, 600));
}

TEST_F(WorkspaceBar2Test, HiddenPagesKeepTheirPlaceAndParent)
{
    Open(1);
    m_bar->ShowPages(ID_PAGE_SUBTITLE);
    m_bar->ShowPages(ID_PAGE_FRAME);
    // Every page lives on in the tab window while its tab is hidden.
    for (int tab = 0; tab < CWorkspaceBar2::kTabCount; ++tab)
        EXPECT_EQ(m_bar->m_wndTabs.indexOf(m_bar->TabPage(tab)), tab);
}

} // namespace
