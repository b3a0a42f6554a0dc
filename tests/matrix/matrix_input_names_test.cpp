// The input rename's rows, numbers and name merge.
#include "matrix/matrix_input_names.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Pins how the rename form derives its rows from the stored input count, labels them, and merges
// typed names into the record. Rows and inputs are indexed from 0, while the label shows the
// number from 1. The merge reports whether it changed the record, and a refused name must leave
// the old one in place.
TEST(MatrixInputNames, RowsFollowTheInputCountWithinTheStoredRange)
{
    struct Case {
        const char* maxNum;
        int rows;
    };
    // A leading number is enough, so "12x" gives 12; no number or a negative one gives 0 rows, and
    // large counts stop at 255.
    const Case cases[] = {
        {"16", 16}, {"1", 1},   {"255", 255}, {"256", 255}, {"1024", 255}, {"99999999999", 255},
        {"0", 0},   {"-5", 0},  {"", 0},      {"abc", 0},   {" 8", 8},     {"12x", 12},
    };
    auto matrix = std::make_unique<MatrixConfig>();
    for (const Case& c : cases) {
        matrix->m_strMaxNum = QString::fromUtf8(c.maxNum);
        EXPECT_EQ(vx::MatrixRenameRowCount(*matrix), c.rows) << c.maxNum;
    }
}

TEST(MatrixInputNames, NumbersHaveThreeDigits)
{
    EXPECT_EQ(vx::MatrixInputNumberText(0), QStringLiteral("001"));
    EXPECT_EQ(vx::MatrixInputNumberText(8), QStringLiteral("009"));
    EXPECT_EQ(vx::MatrixInputNumberText(9), QStringLiteral("010"));
    EXPECT_EQ(vx::MatrixInputNumberText(98), QStringLiteral("099"));
    EXPECT_EQ(vx::MatrixInputNumberText(99), QStringLiteral("100"));
    EXPECT_EQ(vx::MatrixInputNumberText(254), QStringLiteral("255"));
}

TEST(MatrixInputNames, OnlyATypedNameReplacesTheOldOne)
{
    struct Case {
        const char* typed;
        bool taken;
        const char* name;
    };
    // Line breaks are folded before the test for empty: "\r\n" leaves nothing and keeps "old", but
    // a single blank counts as a name and is not trimmed.
    const Case cases[] = {
        {"", false, "old"},         {" ", true, " "},          {"Camera 3", true, "Camera 3"},
        {"摄像机", true, "摄像机"}, {"Cam\n3", true, "Cam 3"}, {"\r\n", false, "old"},
        {"  padded  ", true, "  padded  "},
    };
    auto matrix = std::make_unique<MatrixConfig>();
    for (const Case& c : cases) {
        // The record is shared by the rounds, so the name is reset before each one.
        matrix->m_strInNm[2] = QStringLiteral("old");
        EXPECT_EQ(vx::ApplyNewInputName(*matrix, 2, QString::fromUtf8(c.typed)), c.taken) << c.typed;
        EXPECT_EQ(matrix->m_strInNm[2], QString::fromUtf8(c.name)) << c.typed;
    }
    // Inputs outside the stored range are never written.
    EXPECT_FALSE(vx::ApplyNewInputName(*matrix, MatrixConfig::kStoredEntries, QStringLiteral("x")));
    EXPECT_FALSE(vx::ApplyNewInputName(*matrix, -1, QStringLiteral("x")));
    // This slot exists past the stored range, so a stray write by the refused call would show
    // here.
    EXPECT_EQ(matrix->m_strInNm[MatrixConfig::kStoredEntries], QString());
}

} // namespace
