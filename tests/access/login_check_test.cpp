/*
 * Covers the two decisions made on typed passwords: a login, which ends in a level, a master reset
 * or a refusal, and a password change. Both work on the slots in the store, and each test starts
 * with the factory values there. Results are checked twice, by the message and flags returned and
 * by what the store holds afterwards, so a refused or failed action must leave the slots as they
 * were.
 */
#include "access/login_check.h"

#include "res/string_ids.h"
#include "slot_fixture.h"
#include "support/file_write_limit.h"

namespace {

using vxtest::SlotStoreTest;
using vxtest::TestFactoryPassword;

class LoginCheckTest : public SlotStoreTest {
protected:
    // A failed assertion in SetUp keeps the test body from running on a half-filled store.
    void SetUp() override { ASSERT_TRUE(InitPasswordSlots(store, factory)); }
};

TEST_F(LoginCheckTest, ALoginReportsTheLevelAndItsMessage)
{
    struct Case {
        QString typed;
        uint32_t msg;
        bool loggedIn;
        int level;
    };
    // The level comes from the slot and is not the slot's number: slot 9 gives level 7 and slot 11
    // gives level 9. A single blank is refused, so input is not trimmed down to the empty password
    // that opens slot 0.
    const Case cases[] = {
        {QString(), IDS_LOGIN_NO_PASSWORD, true, 0},
        {TestFactoryPassword(1), IDS_LOGIN_OK, true, 1},
        {TestFactoryPassword(9), IDS_LOGIN_OK, true, 7},
        {TestFactoryPassword(10), IDS_LOGIN_OK, true, 8},
        {TestFactoryPassword(11), IDS_LOGIN_OK, true, 9},
        {QStringLiteral("wrong"), IDS_PASSWORD_WRONG, false, 0},
        {QStringLiteral(" "), IDS_PASSWORD_WRONG, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        const LoginAttempt attempt = AttemptLogin(store, factory, c.typed);
        EXPECT_EQ(attempt.m_nMsgId, c.msg);
        EXPECT_EQ(attempt.m_bLoggedIn, c.loggedIn);
        EXPECT_EQ(attempt.m_nLevel, c.level);
    }
}

TEST_F(LoginCheckTest, TheMasterResetRestoresEverySlotWithoutLoggingIn)
{
    setSlot(3, QStringLiteral("changed-3"));
    setSlot(11, QStringLiteral("changed-11"));
    // The reset ends with m_bLoggedIn false, so the user still has to log in with a restored
    // password.
    const LoginAttempt attempt = AttemptLogin(store, factory, vxtest::kTestMasterPassword);
    EXPECT_EQ(attempt.m_nMsgId, IDS_PASSWORD_RESET);
    EXPECT_FALSE(attempt.m_bLoggedIn);
    expectAllFactoryValues();
}

TEST_F(LoginCheckTest, ASlotHoldingTheMasterPasswordLogsInInstead)
{
    setSlot(4, vxtest::kTestMasterPassword);
    setSlot(5, QStringLiteral("changed-5"));
    const LoginAttempt attempt = AttemptLogin(store, factory, vxtest::kTestMasterPassword);
    EXPECT_TRUE(attempt.m_bLoggedIn);
    EXPECT_EQ(attempt.m_nLevel, 4);
    // The slots are tried before the master password. Had a reset run as well, slot 5 would be
    // back at its factory value.
    EXPECT_EQ(slotValue(5), SlotValue(QStringLiteral("changed-5"), QStringLiteral("5")));
}

TEST_F(LoginCheckTest, AResetWhoseWritesFailIsNotReportedAsDone)
{
    setSlot(3, QStringLiteral("changed-3"));
    LoginAttempt attempt;
    {
        // Writes fail only while this object lives; the block ends it before the results are
        // checked.
        vxtest::FileWriteLimit noWrites;
        attempt = AttemptLogin(store, factory, vxtest::kTestMasterPassword);
    }
    EXPECT_EQ(attempt.m_nMsgId, IDS_PASSWORD_NOT_SAVED);
    EXPECT_FALSE(attempt.m_bLoggedIn);
    EXPECT_EQ(slotValue(3), SlotValue(QStringLiteral("changed-3"), QStringLiteral("3")));
}

TEST_F(LoginCheckTest, APasswordChangeChecksItsFieldsInOrderAndKeepsTheSlotsLevel)
{
    struct Case {
        QString oldPw, newPw, confirm;
        uint32_t msg;
    };
    // The rows fix the order of the checks: an empty field first, then new against confirmation,
    // then the old password. With a wrong old password, "a" and "b" still report the mismatch. An
    // empty old password is refused although it opens slot 0 at login, and "a" against "A" shows
    // that case counts.
    const Case refusals[] = {
        {QString(), QStringLiteral("a"), QStringLiteral("b"), IDS_PASSWORD_EMPTY},
        {QStringLiteral("wrong"), QString(), QStringLiteral("x"), IDS_PASSWORD_EMPTY},
        {QStringLiteral("wrong"), QStringLiteral("x"), QString(), IDS_PASSWORD_EMPTY},
        {QStringLiteral("wrong"), QStringLiteral("a"), QStringLiteral("b"), IDS_PASSWORD_MISMATCH},
        {QStringLiteral("wrong"), QStringLiteral("a"), QStringLiteral("a"), IDS_PASSWORD_OLD_WRONG},
        {TestFactoryPassword(3), QStringLiteral("a"), QStringLiteral("A"), IDS_PASSWORD_MISMATCH},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.msg);
        const PasswordChange change = AttemptPasswordChange(store, c.oldPw, c.newPw, c.confirm);
        EXPECT_EQ(change.m_nMsgId, c.msg);
        EXPECT_FALSE(change.m_bChanged);
    }
    // No refusal may have written anything, not even the last one, whose old password was right.
    expectAllFactoryValues();

    const PasswordChange change =
        AttemptPasswordChange(store, TestFactoryPassword(3), QStringLiteral("three"), QStringLiteral("three"));
    EXPECT_EQ(change.m_nMsgId, IDS_PASSWORD_CHANGED);
    EXPECT_TRUE(change.m_bChanged);
    const LoginAttempt login = AttemptLogin(store, factory, QStringLiteral("three"));
    EXPECT_TRUE(login.m_bLoggedIn);
    EXPECT_EQ(login.m_nLevel, 3);
    // The new password replaces the old one in the slot, so the old one no longer opens anything.
    EXPECT_EQ(AttemptLogin(store, factory, TestFactoryPassword(3)).m_nMsgId, IDS_PASSWORD_WRONG);
}

TEST_F(LoginCheckTest, AChangeWhoseWriteFailsIsNotReportedAsDone)
{
    PasswordChange change;
    {
        vxtest::FileWriteLimit noWrites;
        change = AttemptPasswordChange(store, TestFactoryPassword(2), QStringLiteral("two"), QStringLiteral("two"));
    }
    EXPECT_EQ(change.m_nMsgId, IDS_PASSWORD_NOT_SAVED);
    EXPECT_FALSE(change.m_bChanged);
    // The old value survives the failed write, so the user can still log in with the old password.
    EXPECT_EQ(slotValue(2), FactorySlotValue(2, factory));
}

} // namespace
