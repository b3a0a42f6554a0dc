// The matrix setup's grid rules: cell texts by mode, what a typed cell stores, both numberings,
// linkage, and the matrix behind a tab.
#include "matrix/matrix_output_mapping.h"

#include "i18n/ui_text.h"
#include "support/scoped_language.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A record in one of the modes with the outputs of a 2 x 3 wall set to 11 .. 16.
std::unique_ptr<MatrixConfig> Record(const char* mode)
{
    auto matrix = std::make_unique<MatrixConfig>();
    matrix->m_strConfigMode = QString::fromUtf8(mode);
    // Units count from 1 and index 0 is left alone. Unit 5 gets "15", so a cell showing the unit
    // number can be told from one showing the stored output.
    for (int u = 1; u <= 6; ++u)
        matrix->m_strOut[size_t(u)] = QString::number(10 + u);
    return matrix;
}

// Collects units 1 to count in order, so a whole wall compares with one list; index 0 is left out.
QStringList Outputs(const MatrixConfig& matrix, int count)
{
    QStringList out;
    for (int u = 1; u <= count; ++u)
        out << matrix.m_strOut[size_t(u)];
    return out;
}

TEST(MatrixOutputMapping, UnitNumbersRunRowByRow)
{
    // The arguments are row, column and column count, the first two from 0. Row 1, column 2 of a
    // wall 3 wide gives 1 * 3 + 2 + 1 = 6.
    EXPECT_EQ(vx::UnitNumber(0, 0, 3), 1);
    EXPECT_EQ(vx::UnitNumber(0, 2, 3), 3);
    EXPECT_EQ(vx::UnitNumber(1, 0, 3), 4);
    EXPECT_EQ(vx::UnitNumber(1, 2, 3), 6);
}

TEST(MatrixOutputMapping, CellShowsTheUnitInDefaultModeElseTheStoredTextInTheCurrentLanguage)
{
    struct Case {
        uint8_t language;
        const char* mode;
        const char* expected; // unit 5
    };
    // "5" is the unit's own number and "15" its stored output. The unit number appears only when
    // the mode equals the default text of the current language; any other mode text, even an empty
    // one, shows the stored output.
    const Case cases[] = {
        {1, "Default", "5"},
        {0, "默认配置", "5"},
        {1, "Manual", "15"},
        {0, "手动配置", "15"},
        {1, "默认配置", "15"}, // the other language's text is no default mode
        {0, "Default", "15"},
        {1, "default", "15"},  // letter case counts
        {1, "", "15"},
    };
    for (const Case& c : cases) {
        // The language is set before the cell text is asked for, because the same mode text means
        // default in one language and not in the other.
        vxtest::ScopedLanguage language(c.language);
        auto matrix = Record(c.mode);
        EXPECT_EQ(vx::OutputCellText(*matrix, 5), QString::fromUtf8(c.expected)) << c.mode;
    }
    // An output stored as any text shows as it is.
    vxtest::ScopedLanguage language(1);
    auto matrix = Record("Manual");
    matrix->m_strOut[2] = QStringLiteral("007");
    matrix->m_strOut[3] = QStringLiteral("abc");
    EXPECT_EQ(vx::OutputCellText(*matrix, 2), QStringLiteral("007"));
    EXPECT_EQ(vx::OutputCellText(*matrix, 3), QStringLiteral("abc"));
    // kEntries is one past the last index, and asking for it gives an empty text instead of a read
    // beyond the table.
    EXPECT_EQ(vx::OutputCellText(*matrix, MatrixConfig::kEntries), QString());
}

TEST(MatrixOutputMapping, TypedCellStoresTheClampedOutputOrTheUnitNumber)
{
    struct Case {
        const char* typed;
        const char* stored; // for unit 4
    };
    // The leading number decides: above 255 it is stored as "255", at 0 or below, or with no
    // number at all, the unit number 4 is stored. In between the typed text itself is kept, so
    // "007" and "5x" stay as they are. Line breaks are folded too: "12\n" is stored as "12" and
    // "1\r\n2" as "1 2".
    const Case cases[] = {
        {"12", "12"},   {"255", "255"}, {"256", "255"}, {"300", "255"},     {"99999999999", "255"},
        {"0", "4"},     {"", "4"},      {"abc", "4"},   {"-1", "4"},         {"-300", "4"},
        {"007", "007"}, {"1", "1"},     {" 9", " 9"},   {"5x", "5x"},        {"12\n", "12"},
        {"1\r\n2", "1 2"}, {"\n", "4"}, {"000", "4"},   {"+7", "+7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vx::StoredOutputText(QString::fromUtf8(c.typed), 4), QString::fromUtf8(c.stored)) << c.typed;
}

TEST(MatrixOutputMapping, NumberingsActOnlyInManualMode)
{
    vxtest::ScopedLanguage language(1);
    auto manual = Record("Manual");
    // Reverse numbering gives unit u the output count + 1 - u, so with 6 units unit 1 gets 6 and
    // unit 6 gets 1. The old outputs 11 to 16 do not matter.
    ASSERT_TRUE(vx::ApplyReverseNumbering(*manual, 6));
    EXPECT_EQ(Outputs(*manual, 6), QStringList({"6", "5", "4", "3", "2", "1"}));
    ASSERT_TRUE(vx::ApplyForwardNumbering(*manual, 6));
    EXPECT_EQ(Outputs(*manual, 6), QStringList({"1", "2", "3", "4", "5", "6"}));
    // Units beyond the wall keep their outputs.
    manual->m_strOut[7] = QStringLiteral("70");
    vx::ApplyReverseNumbering(*manual, 6);
    EXPECT_EQ(manual->m_strOut[7], QStringLiteral("70"));
    // Index 0 belongs to no unit, and neither numbering may fill it.
    EXPECT_EQ(manual->m_strOut[0], QString());

    // With language 1 the Chinese manual text is not the manual mode either, so it is refused like
    // any unknown text. A refusal returns false and leaves the outputs as they were.
    for (const char* mode : {"Default", "手动配置", "Other"}) {
        auto other = Record(mode);
        EXPECT_FALSE(vx::ApplyForwardNumbering(*other, 6)) << mode;
        EXPECT_FALSE(vx::ApplyReverseNumbering(*other, 6)) << mode;
        EXPECT_EQ(Outputs(*other, 6), QStringList({"11", "12", "13", "14", "15", "16"})) << mode;
    }
}

TEST(MatrixOutputMapping, NumberingOfTheLargestWallStaysInsideTheTable)
{
    vxtest::ScopedLanguage language(1);
    auto matrix = Record("Manual");
    // The table ends at index 1023, so unit 1024 has no slot. The numbering must skip it but still
    // count it.
    const int units = 32 * 32; // one more than the table's last index
    vx::ApplyReverseNumbering(*matrix, units);
    EXPECT_EQ(matrix->m_strOut[1], QString::number(units));
    // Counted from all 1024 units, unit 1023 gets 1024 + 1 - 1023 = 2. Had the count been cut to
    // the table size, it would get 1.
    EXPECT_EQ(matrix->m_strOut[MatrixConfig::kEntries - 1], QStringLiteral("2"));
    vx::ApplyForwardNumbering(*matrix, units);
    EXPECT_EQ(matrix->m_strOut[MatrixConfig::kEntries - 1], QString::number(MatrixConfig::kEntries - 1));
}

TEST(MatrixOutputMapping, LinkageIsOneSwitchInAllThreeRecords)
{
    struct Case {
        const char* av;
        const char* vga;
        const char* hdmi;
        bool on;
    };
    // One record holding exactly "1" turns the switch on for all. "2", " 1" and "01" are not that
    // text and count as off, so the comparison is by text and not by number.
    const Case cases[] = {
        {"0", "0", "0", false}, {"1", "0", "0", true},  {"0", "0", "1", true},   {"0", "1", "0", true},
        {"1", "1", "1", true},  {"2", "0", "0", false}, {" 1", "01", "", false}, {"", "", "", false},
    };
    auto matrices = std::make_unique<vx::MatrixRecords>();
    for (const Case& c : cases) {
        (*matrices)[0].m_strLinkage = QString::fromUtf8(c.av);
        (*matrices)[1].m_strLinkage = QString::fromUtf8(c.vga);
        (*matrices)[2].m_strLinkage = QString::fromUtf8(c.hdmi);
        // The call returns the common state and also writes it back, which the loop below checks:
        // {"0", "0", "1"} ends as "1" in every record.
        EXPECT_EQ(vx::NormaliseLinkage(*matrices), c.on) << c.av << c.vga << c.hdmi;
        for (const MatrixConfig& m : *matrices)
            EXPECT_EQ(m.m_strLinkage, c.on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // The records hold "0" from the last case, so switching on and then off shows a change both
    // times.
    vx::SetLinkage(*matrices, true);
    for (const MatrixConfig& m : *matrices)
        EXPECT_EQ(m.m_strLinkage, QStringLiteral("1"));
    vx::SetLinkage(*matrices, false);
    for (const MatrixConfig& m : *matrices)
        EXPECT_EQ(m.m_strLinkage, QStringLiteral("0"));
}

TEST(MatrixOutputMapping, TabLabelsAndTheOpeningTab)
{
    vxtest::ScopedLanguage language(0);
    EXPECT_EQ(vx::MatrixOfTabLabel(QStringLiteral("VIDEO")), 0);
    EXPECT_EQ(vx::MatrixOfTabLabel(QStringLiteral("VGA/RGB")), 1);
    EXPECT_EQ(vx::MatrixOfTabLabel(QStringLiteral("HDMI/DVI")), 2);
    // A label that is not exactly "VIDEO" or "VGA/RGB" falls to matrix 2, so a difference in
    // letter case already changes the result.
    EXPECT_EQ(vx::MatrixOfTabLabel(QStringLiteral("video")), 2);
    EXPECT_EQ(vx::MatrixOfTabLabel(QString()), 2);
    // The raw source index, not its category: source 2 (VIDEO1) still opens the last tab.
    EXPECT_EQ(vx::OpeningMatrixTab(0), 0);
    EXPECT_EQ(vx::OpeningMatrixTab(1), 1);
    EXPECT_EQ(vx::OpeningMatrixTab(2), 2);
    // Indexes 0 and 1 open the tab of the same number; the larger ones tried here open tab 2, up
    // to the top of the 8-bit range.
    EXPECT_EQ(vx::OpeningMatrixTab(25), 2);
    EXPECT_EQ(vx::OpeningMatrixTab(255), 2);
}

TEST(MatrixOutputMapping, LineBreaksBecomeOneBlankBetweenPieces)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // A run of breaks between two pieces gives one blank, and breaks at either end vanish. Blanks
    // that were typed stay, so "a \nb" keeps its own and gains one, which makes two.
    const Case cases[] = {
        {"Cam 1", "Cam 1"}, {" ", " "}, {"Cam\n1", "Cam 1"}, {"Cam\r\n\r\n1", "Cam 1"},
        {"\nCam\r", "Cam"}, {"\r\n", ""}, {"a \nb", "a  b"}, {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vx::WithoutLineBreaks(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

} // namespace
