// The scene, subtitle and power timer pages in the started console, with a pseudo-terminal as the
// wall controller: the console process with software timing under way sends nothing by itself, and
// showing each page through its command sends nothing either.
#include "app/vexilo_app.h"
#include "console_fixture.h"
#include "res/command_ids.h"
#include "support/pty_pair.h"
#include "support/temp_dir.h"
#include "support/wait_until.h"
#include "workspace/main_frame.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Settings of a console that starts without the login, in English, with the wall port on the pty;
// software timing runs, at times that are hours away.
QByteArray ConsoleSettings(const QString& wallPort)
{
    const QTime now = QTime::currentTime();
    const QByteArray on = now.addSecs(3 * 3600).toString(QStringLiteral("HH.mm")).toLatin1();
    const QByteArray off = now.addSecs(4 * 3600).toString(QStringLiteral("HH.mm")).toLatin1();
    return "[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n"
           "[---LANGUAGE---]\r\nLanguage=1\r\n"
           "[---INPUT SOURCE---]\r\nInputSource=VIDEO\r\n"
           "[---PORT CONFIG---]\r\nSlicePortEnable=1\r\nSlicePortConn=1\r\nSlicePortName="
        + wallPort.toLatin1() + "\r\n"
           "[---SCENES CONFIG---]\r\nSN2=Lobby\r\n"
           "[---TIMER ON/OFF---]\r\nSoftTimerRunEn=1\r\nSoftStartingUpEn=1\r\nSoftShutDownEn=1\r\n"
           "SoftStartingupTime=" + on + "\r\nSoftShutDownTime=" + off + "\r\n";
}

// The console's reader has taken a byte from the wall port: the port is open.
bool WallPortOpened(vxtest::PtyPair& wall)
{
    wall.Write(QByteArray(1, '\0'));
    return vxtest::WaitUntil([&] { return wall.PendingToSlave() == 0; });
}

TEST(PagesConsole, TheStartedConsoleSendsNothingByItself)
{
    vxtest::PtyPair wall;
    ASSERT_TRUE(wall.IsValid());
    vxtest::ScopedWorkDir dir;
    dir.write(QStringLiteral("Setting.ini"), ConsoleSettings(wall.Path()));
    vxtest::ConsoleProcess console(dir.path());
    ASSERT_TRUE(console.start());
    ASSERT_TRUE(WallPortOpened(wall));
    // Two ticks of the power timer and of the scene loop's timer.
    EXPECT_EQ(wall.Read(1, std::chrono::milliseconds(2500)), QByteArray());
    console.terminateCleanly();
}

TEST(PagesConsole, ShowingEachPageSendsNothing)
{
    vxtest::PtyPair wall;
    ASSERT_TRUE(wall.IsValid());
    vxtest::ScopedWorkDir dir;
    dir.write(QStringLiteral("Setting.ini"), ConsoleSettings(wall.Path()));
    ASSERT_TRUE(theApp.InitInstance());
    auto* frame = qobject_cast<CMainFrame*>(theApp.m_pMainFrame);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(WallPortOpened(wall));
    CWorkspaceBar2& bar = frame->m_wndExtBar;
    EXPECT_EQ(bar.m_scenePage.SceneList()->itemText(1), QStringLiteral("Lobby"));
    const std::pair<uint32_t, QWidget*> pages[] = {
        {ID_PAGE_SCENE, &bar.m_scenePage}, {ID_PAGE_SUBTITLE, &bar.m_subtitlePage}, {ID_PAGE_TIMER, &bar.m_timerPage}};
    // The extension bar is the navigation bar's page 2.
    frame->m_pOutlookWnd->SetActiveTab(2);
    for (auto [command, page] : pages) {
        ASSERT_TRUE(frame->commands().dispatch(command));
        EXPECT_TRUE(vxtest::WaitUntil([page = page] { return page->isVisible(); })) << command;
        EXPECT_EQ(bar.m_wndTabs.currentWidget(), page);
        QTest::qWait(100);
    }
    EXPECT_EQ(wall.Read(1, std::chrono::milliseconds(300)), QByteArray());
    EXPECT_EQ(theApp.ExitInstance(), 0);
}

} // namespace
