// The source trees in the main frame with the real wall view, a pseudo-terminal as the wall: the first
// update fills and marks them, a mouse click on a screen source sends it, saves InputSource and marks it,
// and the view's own source commands mark the tree as well. Every window is closed.
#include "workspace/main_frame.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "platform/registry_store.h"
#include "res/command_ids.h"
#include "view_test_fixture.h"
#include "workspace/main_frame_services.h"
#include "workspace/vexilo_view.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

constexpr qsizetype kFrameBytes = 11;

class NavigationWithViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedLanguage = g_language;
        g_language = 1;
        theApp.m_nUserLevel = 0;
        vx::RegistryStore().writeSettingsInt(QStringLiteral("OutlookAnimation"), 0);
        vxtest::ResetSettings();
        theApp.m_settings.m_matrix[2].m_strType = QStringLiteral("HDMI");
        theApp.m_settings.m_matrix[2].m_strMaxNum = QStringLiteral("3");
        ASSERT_TRUE(m_wall.ok());
        vxtest::UsePort(0, m_wall.path());
        m_frame = std::make_unique<CMainFrame>();
        m_frame->SetScreenMetrics([] { return vx::ScreenMetrics{1920, 1050}; });
        m_frame->commands().setIdleUpdates(false);
        ASSERT_TRUE(m_frame->LoadFrame());
        m_view = vx::InstallWallView(*m_frame);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
        m_frame->commands().updateAll();
    }

    void TearDown() override
    {
        m_frame.reset();
        g_language = m_savedLanguage;
    }

    void ClickSource(int row)
    {
        CMyTreeCtrl& tree = m_frame->m_wndSourceBar.m_wndTree;
        QTreeWidgetItem* item = tree.topLevelItem(row);
        ASSERT_NE(item, nullptr);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    }

    QString CurrentSourceItem() const
    {
        const QTreeWidgetItem* item = m_frame->m_wndSourceBar.m_wndTree.currentItem();
        return item ? item->text(0) : QString();
    }

    vxtest::ScopedWorkDir m_dir;
    vxtest::PtyPeer m_wall;
    std::unique_ptr<CMainFrame> m_frame;
    CVexiloView* m_view = nullptr;
    uint8_t m_savedLanguage = 1;
};

TEST_F(NavigationWithViewTest, FirstUpdateFillsAndMarksTheTrees)
{
    CMyTreeCtrl& sources = m_frame->m_wndSourceBar.m_wndTree;
    ASSERT_EQ(sources.topLevelItemCount(), 4);
    EXPECT_EQ(sources.topLevelItem(3)->text(0), QStringLiteral("HDMI"));
    EXPECT_EQ(CurrentSourceItem(), QStringLiteral("VIDEO"));
    // VIDEO's matrix (AV) is not used: no matrix page, and the bar is on the screen sources.
    EXPECT_FALSE(m_frame->m_pOutlookWnd->IsTabVisible(1));
    EXPECT_EQ(m_frame->m_pOutlookWnd->GetActiveTab(), 0);
}

TEST_F(NavigationWithViewTest, ScreenSourceClickSendsSavesAndMarksTheSource)
{
    vxtest::DragUnits(*m_view, 0, 0, 1, 1);
    ClickSource(3); // HDMI
    EXPECT_EQ(theApp.m_nCurSource, 14);
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QStringLiteral("HDMI"));
    const QByteArray frame = m_wall.Read(kFrameBytes);
    ASSERT_EQ(frame.size(), kFrameBytes);
    EXPECT_EQ(uint8_t(frame[3]), 0x20); // splice to the selected units
    EXPECT_EQ(uint8_t(frame[4]), 0x03); // HDMI's input code
    EXPECT_TRUE(m_dir.read(QStringLiteral("Setting.ini")).contains("InputSource=HDMI"));
    EXPECT_EQ(CurrentSourceItem(), QStringLiteral("HDMI"));
    // HDMI's matrix is configured: its page appears with its inputs.
    EXPECT_TRUE(m_frame->m_pOutlookWnd->IsTabVisible(1));
    EXPECT_EQ(m_frame->m_wndMatrixBar.m_wndTree.topLevelItemCount(), 3);

    // Back to VIDEO: the matrix page goes again.
    ClickSource(0);
    EXPECT_EQ(theApp.m_nCurSource, 0);
    EXPECT_EQ(m_wall.Read(kFrameBytes).size(), kFrameBytes);
    EXPECT_TRUE(m_dir.read(QStringLiteral("Setting.ini")).contains("InputSource=VIDEO"));
    EXPECT_FALSE(m_frame->m_pOutlookWnd->IsTabVisible(1));
}

TEST_F(NavigationWithViewTest, SourceCommandsMarkTheTree)
{
    m_frame->commands().dispatch(ID_SOURCE_DVI);
    EXPECT_EQ(CurrentSourceItem(), QStringLiteral("DVI"));
    EXPECT_TRUE(m_frame->m_pOutlookWnd->IsTabVisible(1));
    m_frame->commands().dispatch(ID_SOURCE_VGA);
    EXPECT_EQ(CurrentSourceItem(), QStringLiteral("VGA"));
    EXPECT_FALSE(m_frame->m_pOutlookWnd->IsTabVisible(1));
}

} // namespace
