// The self-restart end to end: the old instance in the test process saves the level, closes its
// window and only then starts the new one - the real console, watched through the store, its
// output and its exit code. Also the failed start and the interface reset.
#include "access/restart_session.h"
#include "app_ui/app_startup.h"
#include "app_ui/restart_program.h"
#include "console_fixture.h"
#include "i18n/ui_text.h"
#include "platform/process_restart.h"
#include "start_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class RestartTest : public vxtest::StartTest {
protected:
    void TearDown() override
    {
        vx::SetProgramLauncher({});
        vx::RegistryStore::keepSettingsGroup();
        child.reset();
        StartTest::TearDown();
    }

    // Logs in at level 8 with the test factory password of slot 10.
    void startAtLevelEight()
    {
        ASSERT_TRUE(start([](CUserLoginDlg&, QLineEdit* box) {
            QTest::keyClicks(box, vxtest::TestFactoryPassword(10));
            QTest::keyClick(box, Qt::Key_Return);
        }));
        ASSERT_EQ(theApp.m_nUserLevel, 8);
    }

    std::optional<QString> token() const { return store.readText(RestartTokenName()); }

    std::unique_ptr<vxtest::ConsoleProcess> child;
};

TEST_F(RestartTest, TheLanguageCommandBringsUpANewConsoleWithoutALoginAtTheSameLevel)
{
    startAtLevelEight();
    struct Launch {
        QString program;
        QString cwd;
        bool windowGone = false;
        std::optional<QString> token;
    };
    std::optional<Launch> launch;
    vx::SetProgramLauncher([&](const QString& program, const QString& cwd) {
        launch = Launch{program, cwd, vx::AppMainWindow() == nullptr, token()};
        // The console stands in for this test program; it inherits the scratch folders through
        // the environment, as the restarted program would.
        child = std::make_unique<vxtest::ConsoleProcess>(cwd, QProcess::SeparateChannels);
        return child->start();
    });

    // The language command: the new language is saved, then the program restarts.
    g_language = g_language == 0 ? 1 : 0;
    theApp.SaveLanguage();
    const uint8_t newLanguage = g_language;
    RestartProgram();
    EXPECT_FALSE(launch.has_value()); // nothing starts while the old window stands
    closeAndExit();

    ASSERT_TRUE(launch.has_value());
    EXPECT_EQ(launch->program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(QDir(launch->cwd), QDir(dir.path()));
    EXPECT_TRUE(launch->windowGone);
    EXPECT_EQ(launch->token, PendingRestartToken(8));

    // The new console takes the level from the token, skips the login and clears the token.
    const QByteArray output = child->readErrorsUntil("restarted at access level 8");
    EXPECT_TRUE(output.contains("restarted at access level 8")) << output.constData();
    EXPECT_EQ(token(), IdleRestartToken());
    EXPECT_TRUE(dir.read(QStringLiteral("Setting.ini")).contains("Language=" + QByteArray::number(newLanguage)));

    child->terminateCleanly();
}

TEST_F(RestartTest, ARestartWhoseNewProcessCannotStartLeavesNoPendingToken)
{
    startAtLevelEight();
    bool tried = false;
    vx::SetProgramLauncher([&](const QString&, const QString& cwd) {
        tried = true;
        return vx::StartDetachedProgram(dir.filePath(QStringLiteral("no-such-console")), cwd);
    });
    RestartProgram();
    EXPECT_EQ(token(), PendingRestartToken(8));
    closeAndExit();
    EXPECT_TRUE(tried);
    EXPECT_EQ(token(), IdleRestartToken());

    // So the next ordinary start asks for the password again.
    theApp.m_nUserLevel = 0;
    EXPECT_FALSE(start([](CUserLoginDlg&, QLineEdit* box) { QTest::keyClick(box, Qt::Key_Escape); }));
    EXPECT_TRUE(loginShown);
}

TEST_F(RestartTest, TheInterfaceResetDeletesTheWindowStateAtOnceAndKeepsLevelAndPasswords)
{
    startAtLevelEight();
    ASSERT_TRUE(store.writeSettingsInt(QStringLiteral("ApplicationLook"), 32840));
    const std::optional<QString> slot10 = store.readText(SlotValueName(g_passwordSlotTable[10]));
    int launches = 0;
    vx::SetProgramLauncher([&](const QString&, const QString&) {
        ++launches;
        return true;
    });

    vx::ResetInterfaceAndRestart();
    EXPECT_FALSE(store.readSettingsValue(QStringLiteral("ApplicationLook")).has_value());
    // What the closing windows would save is not written back.
    EXPECT_TRUE(store.writeSettingsInt(QStringLiteral("ApplicationLook"), 32833));
    closeAndExit();
    EXPECT_EQ(launches, 1);
    EXPECT_FALSE(store.readSettingsValue(QStringLiteral("ApplicationLook")).has_value());
    EXPECT_EQ(token(), PendingRestartToken(8));
    EXPECT_EQ(store.readText(SlotValueName(g_passwordSlotTable[10])), slot10);
}

} // namespace
