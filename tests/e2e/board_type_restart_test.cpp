// The board type changed in the started console: OK without a change keeps the process; a new type
// is stored, the old instance ends, and the real console starts again without the login, at the
// operator's level, with the new type's sources.
#include "access/restart_session.h"
#include "app_ui/app_startup.h"
#include "console_fixture.h"
#include "pages/board_type_dlg.h"
#include "platform/process_restart.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "start_fixture.h"
#include "workspace/main_frame.h"
#include "workspace/vexilo_view.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// The source commands of the ribbon, and those of board type C ("2").
const std::set<uint32_t> kAllSourceIds = {40086, 40087, 40088, 40089, 32889, 32890,
                                          40133, 40134, 40135, 40136, 40137, 40139};
const std::set<uint32_t> kTypeCSourceIds = {32889, 40133, 40087, 40088, 40089};

class BoardTypeRestartTest : public vxtest::StartTest {
protected:
    void TearDown() override
    {
        vx::SetProgramLauncher({});
        child.reset();
        StartTest::TearDown();
    }

    void startAtLevelEight()
    {
        writeSettings("[---BOARD TYPE---]\r\nBoardType=0\r\n[---INPUT SOURCE---]\r\nInputSource=VIDEO\r\n");
        ASSERT_TRUE(start([](CUserLoginDlg&, QLineEdit* box) {
            QTest::keyClicks(box, vxtest::TestFactoryPassword(10));
            QTest::keyClick(box, Qt::Key_Return);
        }));
        ASSERT_EQ(theApp.m_nUserLevel, 8);
    }

    // Clicks the board-type pane's command, then the radio button (unless none) and OK.
    void chooseBoardType(uint32_t radioId)
    {
        ASSERT_TRUE(theApp.m_pMainFrame->commands().dispatch(ID_STATUS_BOARD_TYPE));
        auto* dialog = qobject_cast<CBoardTypeDlg*>(theApp.m_pView->m_pBoardTypeDlg.data());
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        if (radioId != 0)
            QTest::mouseClick(dialog->GetDlgItem<QRadioButton>(radioId), Qt::LeftButton);
        QTest::mouseClick(dialog->GetDlgItem<QPushButton>(IDC_BOARD_OK), Qt::LeftButton);
    }

    // The source commands the main window's ribbon offers.
    static std::set<uint32_t> ribbonSources()
    {
        std::set<uint32_t> ids;
        for (const auto& category : theApp.m_pMainFrame->m_wndRibbonBar.model().categories())
            for (const auto& panel : category->panels)
                for (const auto& element : panel.elements)
                    if (kAllSourceIds.count(element.id))
                        ids.insert(element.id);
        return ids;
    }

    std::optional<QString> token() const { return store.readText(RestartTokenName()); }

    std::unique_ptr<vxtest::ConsoleProcess> child;
};

TEST_F(BoardTypeRestartTest, OkWithTheStoredTypeKeepsTheProcess)
{
    startAtLevelEight();
    int launches = 0;
    vx::SetProgramLauncher([&](const QString&, const QString&) {
        ++launches;
        return true;
    });
    chooseBoardType(0);
    QCoreApplication::processEvents();
    EXPECT_NE(vx::AppMainWindow(), nullptr);
    EXPECT_TRUE(vx::AppMainWindow()->isVisible());
    // No restart pending (a first start writes no token at all).
    EXPECT_TRUE(!token() || *token() == IdleRestartToken());
    EXPECT_TRUE(dir.read(QStringLiteral("Setting.ini")).contains("BoardType=0\r\n"));
    theApp.ExitInstance();
    EXPECT_EQ(launches, 0);
}

TEST_F(BoardTypeRestartTest, ANewTypeIsStoredAndTheConsoleStartsAgainWithItsSources)
{
    startAtLevelEight();
    std::optional<QByteArray> settingsAtLaunch;
    bool windowGone = false;
    vx::SetProgramLauncher([&](const QString&, const QString& cwd) {
        settingsAtLaunch = dir.read(QStringLiteral("Setting.ini"));
        windowGone = vx::AppMainWindow() == nullptr;
        child = std::make_unique<vxtest::ConsoleProcess>(cwd, QProcess::SeparateChannels);
        return child->start();
    });
    chooseBoardType(IDC_BOARD_TYPE_C);
    EXPECT_TRUE(dir.read(QStringLiteral("Setting.ini")).contains("BoardType=2\r\n"));
    EXPECT_EQ(token(), PendingRestartToken(8));
    EXPECT_FALSE(settingsAtLaunch.has_value()); // nothing starts while the old window stands
    closeAndExit();
    ASSERT_TRUE(settingsAtLaunch.has_value());
    EXPECT_TRUE(windowGone);
    EXPECT_TRUE(settingsAtLaunch->contains("BoardType=2\r\n"));

    // The new console takes the level from the token and skips the login; type C has no plain
    // VIDEO input, so it starts on the type's first source and stores that.
    ASSERT_NE(child, nullptr);
    const QByteArray output = child->readErrorsUntil("restarted at access level 8");
    EXPECT_TRUE(output.contains("restarted at access level 8")) << output.constData();
    EXPECT_TRUE(child->waitUntil([&] { return dir.read(QStringLiteral("Setting.ini")).contains("InputSource=VIDEO 1\r\n"); }));
    EXPECT_EQ(token(), IdleRestartToken());
    EXPECT_EQ(child->process().state(), QProcess::Running);
    child->terminateCleanly();

    // The same start in this process shows which source buttons the type gives the ribbon.
    EXPECT_TRUE(start([](CUserLoginDlg&, QLineEdit* box) {
        QTest::keyClicks(box, vxtest::TestFactoryPassword(10));
        QTest::keyClick(box, Qt::Key_Return);
    }));
    ASSERT_NE(theApp.m_pMainFrame, nullptr);
    EXPECT_EQ(ribbonSources(), kTypeCSourceIds);
}

} // namespace
