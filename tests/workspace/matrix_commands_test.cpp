// The matrix shortcut commands in the real main frame, clicked with the mouse, with pseudo-terminals
// as the wall controller and the matrices. Every window is closed.
#include "workspace/main_frame.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/navigation_bar.h"
#include "res/command_ids.h"
#include "support/wait_until.h"
#include "view_test_fixture.h"
#include "workspace/main_frame_services.h"
#include "workspace/vexilo_view.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>

namespace {

using vxtest::PtyPeer;

QByteArray HexBytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

class MatrixCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedLanguage = g_language;
        g_language = 1;
        theApp.m_nUserLevel = 0;
        vxtest::ResetSettings(4, 4);
        for (int n = 0; n < 4; ++n) {
            ASSERT_TRUE(m_peers[n].ok());
            vxtest::UsePort(n, m_peers[n].path());
        }
        theApp.m_nMatrixInput = {};
        MatrixConfig& av = theApp.m_settings.m_matrix[0];
        av.m_strType = QStringLiteral("AV_MK");
        av.m_strMaxNum = QStringLiteral("4");
    }

    void OpenFrame()
    {
        m_frame = std::make_unique<CMainFrame>();
        m_frame->SetScreenMetrics([] { return vx::ScreenMetrics{1920, 1050}; });
        ASSERT_TRUE(m_frame->LoadFrame());
        m_view = vx::InstallWallView(*m_frame);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame.get()));
        m_frame->commands().updateAll();
        // The matrix page brings the matrix shortcut category with it.
        QToolButton* page = m_frame->m_pOutlookWnd->pageButton(1);
        ASSERT_TRUE(page && page->isVisible());
        QTest::mouseClick(page, Qt::LeftButton);
    }

    void TearDown() override
    {
        m_frame.reset();
        EXPECT_EQ(theApp.m_pView, nullptr);
        g_language = m_savedLanguage;
    }

    void Click(vx::CommandId id)
    {
        QToolButton* button = nullptr;
        vxtest::WaitUntil([&] {
            button = qobject_cast<QToolButton*>(m_frame->m_wndRibbonBar.elementWidget(id));
            return button && button->isVisible();
        });
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isVisible()) << id;
        ASSERT_TRUE(button->isEnabled()) << id;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    vxtest::ScopedWorkDir m_dir;
    std::array<PtyPeer, 4> m_peers;
    std::unique_ptr<CMainFrame> m_frame;
    CVexiloView* m_view = nullptr;
    uint8_t m_savedLanguage = 1;
};

TEST_F(MatrixCommandsTest, SwitchAllSendsTheChosenInputToEveryOutputOutsideTheQueue)
{
    OpenFrame();
    for (auto& row : m_view->m_strUnitSource)
        row.fill(QStringLiteral("VIDEO"));
    theApp.m_nMatrixInput[0] = 2;
    Click(ID_MATRIX_SWITCH_ALL);
    EXPECT_EQ(m_peers[1].Read(6), HexBytes("BB0301070355"));
    EXPECT_EQ(m_view->m_nQueueCount, 0);
    EXPECT_FALSE(m_view->m_bQueueRun);
    // Every unit shows its output's new input.
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col)
            EXPECT_TRUE(m_view->m_wallGrid.item(row, col)->text().endsWith(" (003_)")) << row << col;
    }
    EXPECT_EQ(m_view->m_nMatrixRoute[0][15], 2);
    EXPECT_EQ(m_view->m_nMatrixRoute[0][254], 2);
    EXPECT_EQ(m_view->m_nMatrixRoute[1][0], 0); // the other matrices keep theirs

    // A protocol without an all-outputs frame sends nothing and keeps the routes: the next bytes
    // on the line are those of the next frame.
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV_KRAMER");
    theApp.m_nMatrixInput[0] = 0;
    Click(ID_MATRIX_SWITCH_ALL);
    QTest::qWait(50);
    EXPECT_EQ(m_view->m_nMatrixRoute[0][0], 2);
    theApp.m_settings.m_matrix[0].m_strType = QStringLiteral("AV_UJ");
    theApp.m_nMatrixInput[0] = 9;
    Click(ID_MATRIX_SWITCH_ALL);
    EXPECT_EQ(m_peers[1].Read(6), QByteArray("10All."));
    EXPECT_EQ(m_view->m_nMatrixRoute[0][0], 9);
}

} // namespace
