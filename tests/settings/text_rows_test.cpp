// TextRows: a row reads as empty texts until it is used, copies keep exactly the texts of the
// original, and walking the rows reaches every one of them.
#include "settings/text_rows.h"

#include <gtest/gtest.h>

namespace {

using Table = vx::TextRows<5>;

TEST(TextRows, ARowReadsEmptyUntilWrittenAndKeepsWhatIsWritten)
{
    Table table;
    const Table& reader = table;
    EXPECT_TRUE(reader[4][4].isEmpty());
    table[1][2] = QStringLiteral("1");
    table[4][0] = QStringLiteral("0");
    EXPECT_EQ(reader[1][2], QStringLiteral("1"));
    EXPECT_EQ(reader[4][0], QStringLiteral("0"));
    EXPECT_TRUE(reader[1][3].isEmpty());
    EXPECT_TRUE(reader[0][2].isEmpty());
}

TEST(TextRows, ACopyHoldsTheOriginalsTextsAndNothingOfWhatItHeldBefore)
{
    Table original;
    original[0][1] = QStringLiteral("1");
    original[3][4] = QStringLiteral("x");
    Table copy;
    copy[2][2] = QStringLiteral("old");
    copy[0][0] = QStringLiteral("old");
    copy = original;
    const Table& reader = copy;
    EXPECT_EQ(reader[0][1], QStringLiteral("1"));
    EXPECT_EQ(reader[3][4], QStringLiteral("x"));
    EXPECT_TRUE(reader[2][2].isEmpty());
    EXPECT_TRUE(reader[0][0].isEmpty());

    // The copy is its own: changing it leaves the original alone.
    copy[0][1] = QStringLiteral("0");
    EXPECT_EQ(static_cast<const Table&>(original)[0][1], QStringLiteral("1"));
    const Table constructed(original);
    EXPECT_EQ(constructed[3][4], QStringLiteral("x"));
}

TEST(TextRows, WalkingTheRowsReachesEveryRow)
{
    Table table;
    int rows = 0;
    for (auto& row : table) {
        row.fill(QStringLiteral("0"));
        ++rows;
    }
    EXPECT_EQ(rows, Table::size());
    const Table& reader = table;
    for (int r = 0; r < Table::size(); ++r)
        EXPECT_EQ(reader[r][Table::size() - 1], QStringLiteral("0"));
}

} // namespace
