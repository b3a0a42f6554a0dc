/*
 * Exercises the twelve password slots in the store, from the fixed table of slots and levels to
 * filling, matching, changing and resetting them. A slot's value combines the digests of its
 * password and its level, so a match yields both the row and the level. A build marker stored
 * beside the slots decides at start whether they are kept or all restored. The fixture's scratch
 * store starts without a file, so a test that needs filled slots calls InitPasswordSlots or
 * ResetPasswordSlots first.
 */
#include "access/password_slots.h"

#include "slot_fixture.h"
#include "support/file_write_limit.h"

#include <QFile>

namespace {

using vxtest::SlotStoreTest;
using vxtest::TestFactoryPassword;

TEST(PasswordSlotTable, BindsSlotsNineToElevenToLevelsSevenToNine)
{
    ASSERT_EQ(g_passwordSlotTable.size(), 12u);
    for (int row = 0; row < 12; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(QString::fromLatin1(g_passwordSlotTable[row].m_pszSlot), QString::number(row));
        // Rows 0 to 8 carry their own number, and rows 9, 10 and 11 carry 7, 8 and 9. Levels 7 and
        // 8 therefore have two slots each, for example rows 7 and 9 for level 7.
        const int level = row < 9 ? row : row - 2;
        EXPECT_EQ(QString::fromLatin1(g_passwordSlotTable[row].m_pszLevel), QString::number(level));
    }
}

TEST(PasswordSlotValues, AreDigestsOfDigestsWithThePasswordFirst)
{
    const QString value = SlotValue(QStringLiteral("abc"), QStringLiteral("3"));
    // Password and level are digested apart, joined in that order and digested again. Swapping the
    // two would give other values and make every stored slot unreadable.
    EXPECT_EQ(value, DigestText(DigestText(QStringLiteral("abc"), 10) + DigestText(QStringLiteral("3"), 10), 10));
    EXPECT_NE(value, DigestText(DigestText(QStringLiteral("3"), 10) + DigestText(QStringLiteral("abc"), 10), 10));
    // Value names are digests as well: row 4 is stored under the digest of "4".
    EXPECT_EQ(SlotValueName(g_passwordSlotTable[4]), DigestText(QStringLiteral("4"), 10));
    EXPECT_EQ(BuildMarkerName(), DigestText(QStringLiteral("CUS_TYPE"), 10));
    EXPECT_EQ(BuildMarkerData(), DigestText(QString::fromLatin1(kBuildMarkerText), 10));
}

TEST_F(SlotStoreTest, FirstStartOnAnEmptyStoreWritesTheMarkerAndEveryFactorySlot)
{
    // Filling must create the store file itself, so it may not exist yet.
    ASSERT_FALSE(QFile::exists(store.filePath()));
    EXPECT_TRUE(InitPasswordSlots(store, factory));

    EXPECT_EQ(store.readText(BuildMarkerName()), BuildMarkerData());
    expectAllFactoryValues();
    // Every factory password opens its own slot at the slot's level (the first match wins, so no
    // two factory passwords may coincide for this to hold).
    for (int row = 0; row < 12; ++row) {
        SCOPED_TRACE(row);
        const std::optional<SlotMatch> match = MatchPasswordSlots(store, TestFactoryPassword(row));
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->m_nRow, row);
        EXPECT_EQ(match->m_nLevel, QString::fromLatin1(g_passwordSlotTable[row].m_pszLevel).toInt());
    }
    // A password that belongs to no slot gives no match.
    EXPECT_FALSE(MatchPasswordSlots(store, QStringLiteral("factory-12")).has_value());
}

TEST_F(SlotStoreTest, AMissingSlotIsRestoredAndTheOthersKeepTheirPasswords)
{
    ASSERT_TRUE(InitPasswordSlots(store, factory));
    setSlot(3, QStringLiteral("changed-3"));
    // The marker stays valid here, so the second InitPasswordSlots fills just the gap and leaves
    // the changed slot 3 alone.
    ASSERT_TRUE(store.remove(SlotValueName(g_passwordSlotTable[5])));

    EXPECT_TRUE(InitPasswordSlots(store, factory));
    EXPECT_EQ(slotValue(5), FactorySlotValue(5, factory));
    EXPECT_EQ(slotValue(3), SlotValue(QStringLiteral("changed-3"), QStringLiteral("3")));
    // Slot 3's factory password stays dead: restoring slot 5 did not bring it back.
    EXPECT_FALSE(MatchPasswordSlots(store, TestFactoryPassword(3)).has_value());
}

TEST_F(SlotStoreTest, AMissingOrForeignMarkerRestoresEveryFactorySlot)
{
    // Marker states that all mean "these slots are not this build's".
    const std::optional<QString> foreignMarkers[] = {
        BuildMarkerData(QStringLiteral("2")),
        QStringLiteral("garbage"),
        QString(),
        std::nullopt,
    };
    // An empty marker and a removed one are separate cases, because readText tells an empty value
    // from a missing one.
    for (const std::optional<QString>& marker : foreignMarkers) {
        SCOPED_TRACE(marker.value_or(QStringLiteral("<missing>")).toStdString());
        ASSERT_TRUE(InitPasswordSlots(store, factory));
        // Every slot is overwritten, so one that the restore skips shows up below.
        for (int row = 0; row < 12; ++row)
            setSlot(row, QStringLiteral("changed"));
        if (marker)
            ASSERT_TRUE(store.writeText(BuildMarkerName(), *marker));
        else
            ASSERT_TRUE(store.remove(BuildMarkerName()));

        EXPECT_TRUE(InitPasswordSlots(store, factory));
        expectAllFactoryValues();
        // The right marker is back too; otherwise the next start would wipe the users' passwords
        // again.
        EXPECT_EQ(store.readText(BuildMarkerName()), BuildMarkerData());
    }
}

TEST_F(SlotStoreTest, TheFirstMatchingSlotInTableOrderWins)
{
    struct Case {
        std::vector<int> rows; // slots given the same password
        int row;
        int level;
    };
    // Table order decides, not the order of writing or the higher level: slots 11 and 9 sharing a
    // password give row 9 at level 7, not level 9. Rows 10 and 8 both bind level 8, so there only
    // the row tells which one matched.
    const Case cases[] = {
        {{4, 2}, 2, 2},
        {{11, 9}, 9, 7},
        {{10, 8}, 8, 8},
        {{11}, 11, 9},
        {{0, 7}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Clears the slots shared by the case before. Without it, row 2 from the first case would
        // still hold "shared" and win over rows 9 and 11.
        ASSERT_TRUE(ResetPasswordSlots(store, factory));
        for (int row : c.rows)
            setSlot(row, QStringLiteral("shared"));
        const std::optional<SlotMatch> match = MatchPasswordSlots(store, QStringLiteral("shared"));
        ASSERT_TRUE(match.has_value());
        EXPECT_EQ(match->m_nRow, c.row);
        EXPECT_EQ(match->m_nLevel, c.level);
    }
}

TEST_F(SlotStoreTest, AnUnreadableSlotMatchesNothingWhileTheOthersStillDo)
{
    ASSERT_TRUE(InitPasswordSlots(store, factory));
    ASSERT_TRUE(store.writeText(SlotValueName(g_passwordSlotTable[2]), QStringLiteral("not a digest")));
    // With slot 0 gone, the empty password must not match by way of the missing value.
    ASSERT_TRUE(store.remove(SlotValueName(g_passwordSlotTable[0])));
    EXPECT_FALSE(MatchPasswordSlots(store, TestFactoryPassword(2)).has_value());
    EXPECT_FALSE(MatchPasswordSlots(store, QString()).has_value());
    EXPECT_EQ(MatchPasswordSlots(store, TestFactoryPassword(6))->m_nRow, 6);
}

TEST_F(SlotStoreTest, ALevelTextOtherThanTheRowsStillMatchesWithItsOwnNumber)
{
    // A slot written by another build may bind any level 0..11; the match reports that number.
    ASSERT_TRUE(store.writeText(SlotValueName(g_passwordSlotTable[1]), SlotValue(QStringLiteral("x"), QStringLiteral("11"))));
    // Only slot 1 exists in this store and there is no marker, so matching needs neither a marker
    // nor a complete set of slots.
    const std::optional<SlotMatch> match = MatchPasswordSlots(store, QStringLiteral("x"));
    ASSERT_TRUE(match.has_value());
    EXPECT_EQ(match->m_nRow, 1);
    EXPECT_EQ(match->m_nLevel, 11);
}

TEST_F(SlotStoreTest, ChangingASlotKeepsItsLevel)
{
    ASSERT_TRUE(InitPasswordSlots(store, factory));
    const std::optional<SlotMatch> match = MatchPasswordSlots(store, TestFactoryPassword(9));
    ASSERT_TRUE(match.has_value());
    // The match from the old password tells the change which row to write and which level to bind
    // again.
    ASSERT_TRUE(ChangeSlotPassword(store, *match, QStringLiteral("new-nine")));
    const std::optional<SlotMatch> changed = MatchPasswordSlots(store, QStringLiteral("new-nine"));
    ASSERT_TRUE(changed.has_value());
    EXPECT_EQ(changed->m_nRow, 9);
    EXPECT_EQ(changed->m_nLevel, 7);
    EXPECT_FALSE(MatchPasswordSlots(store, TestFactoryPassword(9)).has_value());
}

TEST_F(SlotStoreTest, WithoutValidFactoryPasswordsNothingIsFilledOrReset)
{
    // A default-constructed set is not valid, and nothing may be stored from it: empty digests
    // would otherwise end up as slot values.
    const FactoryPasswords none;
    EXPECT_FALSE(InitPasswordSlots(store, none));
    EXPECT_FALSE(store.readText(BuildMarkerName()).has_value());
    EXPECT_FALSE(slotValue(0).has_value());
    EXPECT_FALSE(ResetPasswordSlots(store, none));
    // An empty password must not count as the master password just because no master digest is
    // loaded.
    EXPECT_FALSE(IsMasterResetPassword(none, QString()));
    EXPECT_TRUE(IsMasterResetPassword(factory, vxtest::kTestMasterPassword));
    EXPECT_FALSE(IsMasterResetPassword(factory, QStringLiteral("mr00002")));
}

TEST_F(SlotStoreTest, FailedWritesAreReportedAndLeaveNoMarkerBehind)
{
    // Creates the store before writes are cut off, so the failures below come from the writes and
    // not from a store that could not be opened.
    ASSERT_TRUE(store.openOrCreate());
    {
        vxtest::FileWriteLimit noWrites;
        EXPECT_FALSE(InitPasswordSlots(store, factory));
        EXPECT_FALSE(ResetPasswordSlots(store, factory));
        EXPECT_FALSE(ChangeSlotPassword(store, SlotMatch{3, 3}, QStringLiteral("x")));
    }
    // With no marker written, the next start restores the slots.
    EXPECT_FALSE(store.readText(BuildMarkerName()).has_value());
    EXPECT_TRUE(InitPasswordSlots(store, factory));
    expectAllFactoryValues();
}

TEST(PasswordSlotStore, AStoreThatCannotBeOpenedIsNeitherReadNorWritten)
{
    vxtest::ScopedWorkDir dir;
    // The store's folder is taken by a plain file.
    dir.write(QStringLiteral("config/Pelmora"), "not a folder");
    vx::RegistryStore store;
    EXPECT_FALSE(InitPasswordSlots(store, vxtest::TestFactoryPasswords()));
    // The empty password would open slot 0 in a filled store; here there is nothing to compare it
    // with, so there is no match.
    EXPECT_FALSE(MatchPasswordSlots(store, QString()).has_value());
}

} // namespace
