/*
 * Follows the one-time token that lets a program restart come back at the same access level
 * without a login. Saving writes a token made from the level; restoring looks for the level whose
 * token fits, sets the token idle and only then reports success. The calls without arguments work
 * on theApp's level, those with a store take or return the level directly, and both reach the same
 * stored value.
 */
#include "access/restart_session.h"

#include "access/digest.h"
#include "app/vexilo_app.h"
#include "platform/registry_store.h"
#include "support/file_write_limit.h"
#include "support/temp_dir.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class RestartSessionTest : public ::testing::Test {
protected:
    // theApp is shared by the whole test process, so the level is put back before and after each
    // test.
    void SetUp() override { theApp.m_nUserLevel = 0; }
    void TearDown() override { theApp.m_nUserLevel = 0; }

    std::optional<QString> token() const { return store.readText(RestartTokenName()); }

    vxtest::ScopedWorkDir dir;
    vx::RegistryStore store;
};

TEST_F(RestartSessionTest, TokensAreDigestsOfTheMarkersAndOfTheLevel)
{
    EXPECT_EQ(RestartTokenName(), DigestText(QStringLiteral("vexilo level key"), 10));
    EXPECT_EQ(IdleRestartToken(), DigestText(QStringLiteral("no restart pending"), 10));
    // The level's text goes through DigestText twice, so a single digest of "8" is not a valid
    // token.
    EXPECT_EQ(PendingRestartToken(8), DigestText(DigestText(QStringLiteral("8"), 10), 10));
}

TEST_F(RestartSessionTest, EveryLevelFromZeroToElevenIsRestoredFromItsTokenOnce)
{
    for (int level = 0; level <= 11; ++level) {
        SCOPED_TRACE(level);
        theApp.m_nUserLevel = static_cast<uint8_t>(level);
        ASSERT_TRUE(SaveRestartSession());
        EXPECT_EQ(token(), PendingRestartToken(level));

        // Clears the level, so that the value checked next can only come from the token.
        theApp.m_nUserLevel = 0;
        EXPECT_TRUE(RestoreRestartSession());
        EXPECT_EQ(theApp.m_nUserLevel, level);
        EXPECT_EQ(token(), IdleRestartToken());

        // The token is consumed: the next start is an ordinary one.
        theApp.m_nUserLevel = 0;
        EXPECT_FALSE(RestoreRestartSession());
        EXPECT_EQ(theApp.m_nUserLevel, 0);
    }
}

TEST_F(RestartSessionTest, AFirstStartOnAnEmptyStoreWritesNothing)
{
    // A level other than 0 shows that a failed restore leaves it alone instead of resetting it.
    theApp.m_nUserLevel = 3;
    EXPECT_FALSE(RestoreRestartSession());
    EXPECT_EQ(theApp.m_nUserLevel, 3);
    EXPECT_FALSE(QFileInfo::exists(store.filePath()));
}

TEST_F(RestartSessionTest, AMissingIdleOrUnknownTokenIsNoRestartAndIsSetIdle)
{
    // The key exists (the login set it up at an earlier start).
    ASSERT_TRUE(store.writeText(QStringLiteral("other"), QStringLiteral("1")));
    // Level 12 is one past the highest that is restored, and the plain digest of "8" lacks the
    // second pass.
    const std::optional<QString> tokens[] = {
        std::nullopt,
        IdleRestartToken(),
        PendingRestartToken(12),
        QStringLiteral("edited by hand"),
        DigestText(QStringLiteral("8"), 10),
        QString(),
    };
    for (const std::optional<QString>& data : tokens) {
        SCOPED_TRACE(data.value_or(QStringLiteral("<missing>")).toStdString());
        if (data)
            ASSERT_TRUE(store.writeText(RestartTokenName(), *data));
        else
            ASSERT_TRUE(store.remove(RestartTokenName()));
        theApp.m_nUserLevel = 3;
        EXPECT_FALSE(RestoreRestartSession());
        EXPECT_EQ(theApp.m_nUserLevel, 3);
        EXPECT_EQ(token(), IdleRestartToken());
    }
}

TEST_F(RestartSessionTest, APendingTokenThatCannotBeClearedIsNotHonoured)
{
    ASSERT_TRUE(SaveRestartSession(store, 8));
    vxtest::FileWriteLimit noWrites;
    // A token that stays in the store would skip the login at every later start, so the restore is
    // refused when it cannot be cleared.
    EXPECT_FALSE(RestoreRestartSession(store).has_value());
}

TEST_F(RestartSessionTest, WritingTheIdleTokenEndsAPendingRestart)
{
    ASSERT_TRUE(SaveRestartSession(store, 9));
    ASSERT_TRUE(WriteIdleRestartToken());
    EXPECT_EQ(token(), IdleRestartToken());
    EXPECT_FALSE(RestoreRestartSession(store).has_value());
}

TEST_F(RestartSessionTest, AStoreThatCannotBeWrittenReportsTheSaveAsFailed)
{
    // The store exists before writes are cut off, so it is the writes that fail.
    ASSERT_TRUE(store.openOrCreate());
    vxtest::FileWriteLimit noWrites;
    EXPECT_FALSE(SaveRestartSession(store, 4));
    EXPECT_FALSE(WriteIdleRestartToken(store));
}

} // namespace
