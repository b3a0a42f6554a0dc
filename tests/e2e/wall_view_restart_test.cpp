// The wall view's language command in the started console: the new language is saved, and the new
// instance starts only once the main window, and with it the device link, is gone.
#include "app_ui/app_startup.h"
#include "platform/process_restart.h"
#include "res/command_ids.h"
#include "start_fixture.h"
#include "workspace/main_frame.h"
#include "workspace/vexilo_view.h"

#include <gtest/gtest.h>

namespace {

class WallViewRestartTest : public vxtest::StartTest {
protected:
    void TearDown() override
    {
        vx::SetProgramLauncher({});
        StartTest::TearDown();
    }
};

TEST_F(WallViewRestartTest, LanguageCommandSavesTheLanguageAndRestartsOnceTheWindowIsGone)
{
    writeSettings("[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n[---LANGUAGE---]\r\nLanguage=0\r\n");
    ASSERT_TRUE(start());
    ASSERT_NE(theApp.m_pMainFrame, nullptr);
    ASSERT_NE(theApp.m_pView, nullptr);
    ASSERT_EQ(g_language, 0);

    int launches = 0;
    bool windowGoneAtLaunch = false;
    vx::SetProgramLauncher([&](const QString&, const QString&) {
        ++launches;
        windowGoneAtLaunch = vx::AppMainWindow() == nullptr && theApp.m_pView == nullptr;
        return true;
    });
    ASSERT_TRUE(theApp.m_pMainFrame->commands().dispatch(ID_LANGUAGE_SWITCH));
    EXPECT_EQ(g_language, 1);
    EXPECT_TRUE(dir.read(QStringLiteral("Setting.ini")).contains("Language=1"));
    EXPECT_EQ(launches, 0);

    closeAndExit();
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(windowGoneAtLaunch);
}

} // namespace
