// The start-up's access paths inside the test process: the login on a first start, a planted slot,
// leaving the login, SkipLoginUi, and a pending restart that skips the login.
#include "access/restart_session.h"
#include "app_ui/app_startup.h"
#include "i18n/ui_text.h"
#include "res/string_ids.h"
#include "start_fixture.h"
#include "res/control_ids.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using vxtest::StartTest;

TEST_F(StartTest, AFirstStartShowsTheLoginAndTheEmptyPasswordOpensTheMainWindowAtLevelZero)
{
    // Return in the untouched box submits an empty password. The start still succeeds, and
    // comparing the whole message list also fails on any extra message.
    ASSERT_TRUE(start([](CUserLoginDlg&, QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }));
    EXPECT_TRUE(loginShown);
    EXPECT_EQ(messages(), QStringList{GetUiText(IDS_LOGIN_NO_PASSWORD)});
    EXPECT_EQ(theApp.m_nUserLevel, 0);
    ASSERT_NE(vx::AppMainWindow(), nullptr);
    EXPECT_TRUE(vx::AppMainWindow()->isVisible());
    // The login's slot check has set up the store.
    EXPECT_TRUE(store.readText(BuildMarkerName()).has_value());
}

TEST_F(StartTest, APlantedSlotLogsInAtItsLevel)
{
    ASSERT_TRUE(InitPasswordSlots(store, vxtest::TestFactoryPasswords()));
    // Row 10 is overwritten after the slots are set up, so the planted value is the one the login
    // finds. The level expected below comes from the "8" stored with the password, not from the
    // row number.
    ASSERT_TRUE(store.writeText(SlotValueName(g_passwordSlotTable[10]), SlotValue(QStringLiteral("planted ten"), QStringLiteral("8"))));
    ASSERT_TRUE(start([](CUserLoginDlg&, QLineEdit* box) {
        QTest::keyClicks(box, QStringLiteral("planted ten"));
        QTest::keyClick(box, Qt::Key_Return);
    }));
    EXPECT_EQ(theApp.m_nUserLevel, 8);
    EXPECT_EQ(messages(), QStringList{GetUiText(IDS_LOGIN_OK)});
    EXPECT_NE(vx::AppMainWindow(), nullptr);
}

TEST_F(StartTest, LeavingTheLoginEndsTheStartWithNoWindowLeft)
{
    EXPECT_FALSE(start([](CUserLoginDlg& login, QLineEdit* box) {
        QTest::keyClicks(box, QStringLiteral("wrong"));
        QTest::keyClick(box, Qt::Key_Return);
        // The login is still open after the wrong password, so it takes this click to end it and
        // make start answer false.
        QTest::mouseClick(login.GetDlgItem<QPushButton>(IDC_LOGIN_EXIT), Qt::LeftButton);
    }));
    EXPECT_EQ(messages(), QStringList{GetUiText(IDS_PASSWORD_WRONG)});
    EXPECT_EQ(vx::AppMainWindow(), nullptr);
    EXPECT_EQ(vxtest::VisibleTopLevelWindows(), 0);
    EXPECT_EQ(theApp.ExitInstance(), 0);
}

TEST_F(StartTest, OnlySkipLoginUiOfExactlyZeroShowsTheLogin)
{
    // Read as a number, "00" would equal 0 as well, yet it has to skip the login: the setting's
    // text counts, not its numeric value.
    const char* const values[] = {"1", "00", "", "0x"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        // The QByteArray comes first so that + joins text; two plain character pointers cannot be
        // added.
        writeSettings(QByteArray("[---LOGIN UI CONFIG---]\r\nSkipLoginUi=") + value + "\r\n");
        ASSERT_TRUE(start());
        EXPECT_FALSE(loginShown);
        EXPECT_EQ(theApp.m_nUserLevel, 0);
        EXPECT_NE(vx::AppMainWindow(), nullptr);
        // Ends this round's run before the next value starts another in the same process.
        theApp.ExitInstance();
    }
}

TEST_F(StartTest, APendingRestartSkipsTheLoginAtTheSavedLevelOnce)
{
    ASSERT_TRUE(SaveRestartSession(store, 8));
    ASSERT_TRUE(start());
    EXPECT_FALSE(loginShown);
    EXPECT_EQ(theApp.m_nUserLevel, 8);
    // The start itself puts the token back to idle, which is what limits the skip to one start.
    EXPECT_EQ(store.readText(RestartTokenName()), IdleRestartToken());
    theApp.ExitInstance();

    // The next ordinary start asks for the password again.
    theApp.m_nUserLevel = 0;
    // theApp outlives both starts, hence the level 8 left by the first is cleared before this one.
    ASSERT_TRUE(start([](CUserLoginDlg&, QLineEdit* box) { QTest::keyClick(box, Qt::Key_Return); }));
    EXPECT_TRUE(loginShown);
    EXPECT_EQ(theApp.m_nUserLevel, 0);
}

} // namespace
