// Tests of the choices the interface setup, board type and unit colour dialogs make without their
// windows: the wall-size lists and corrections, the preview text, the board type's radio buttons and
// the decision to store, the colour index of a pick and the entries of a range. Window-free.
#include "i18n/ui_text.h"
#include "settings/board_type_choice.h"
#include "settings/unit_color_choice.h"
#include "settings/wall_size_choice.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

QStringList Counts(int last)
{
    QStringList items;
    for (int n = 1; n <= last; ++n)
        items.append(QString::number(n));
    return items;
}

TEST(WallSizeChoice, ListsFollowTheAddressingModeAndTheViewSizeIsCorrectedToFit)
{
    struct Case {
        const char* mode;
        uint8_t rows, cols;
        uint8_t wantRows, wantCols;
        int rowItems, colItems;
    };
    const Case cases[] = {
        {"0", 12, 20, 12, 12, 15, 15}, // 20 columns do not fit 15 x 15: the row count is taken
        {"1", 9, 31, 2, 31, 7, 31},    // 9 rows do not fit 7 x 31; 31 columns do
        {"1", 9, 32, 2, 2, 7, 31},     // neither fits: the columns take the corrected rows
        {"0", 0, 0, 2, 2, 15, 15},
        {"0", 15, 15, 15, 15, 15, 15},
        {"0", 16, 3, 2, 3, 15, 15},
        {"0", 3, 0, 3, 3, 15, 15},
        {"1", 7, 16, 7, 16, 7, 31},
        {" 0", 5, 20, 5, 20, 7, 31}, // only the exact text "0" is the 15 x 15 addressing
        {"", 5, 5, 5, 5, 7, 31},
    };
    for (const Case& c : cases) {
        const vx::WallSizeChoice choice = vx::WallSizeChoiceFor(QString::fromLatin1(c.mode), c.rows, c.cols);
        const std::string what = std::string("mode '") + c.mode + "' " + std::to_string(c.rows) + "x" +
                                 std::to_string(c.cols);
        EXPECT_EQ(choice.m_nRows, c.wantRows) << what;
        EXPECT_EQ(choice.m_nCols, c.wantCols) << what;
        EXPECT_EQ(choice.m_rowItems, Counts(c.rowItems)) << what;
        EXPECT_EQ(choice.m_colItems, Counts(c.colItems)) << what;
    }
}

TEST(WallSizeChoice, SelectedTextsConvertToTheCountsTheViewHolds)
{
    EXPECT_EQ(vx::WallSizeFromText(QStringLiteral("3")), 3);
    EXPECT_EQ(vx::WallSizeFromText(QStringLiteral("31")), 31);
    EXPECT_EQ(vx::WallSizeFromText(QString()), 0);
}

TEST(WallSizeChoice, PreviewIsOnOnlyForTheOnTextOfTheCurrentLanguage)
{
    const uint8_t saved = g_language;
    g_language = 0;
    EXPECT_EQ(vx::PreviewChoiceItems(), (QStringList{QStringLiteral("关"), QStringLiteral("开")}));
    EXPECT_TRUE(vx::PreviewChoiceIsOn(QStringLiteral("开")));
    EXPECT_FALSE(vx::PreviewChoiceIsOn(QStringLiteral("关")));
    EXPECT_FALSE(vx::PreviewChoiceIsOn(QStringLiteral("On")));
    g_language = 1;
    EXPECT_EQ(vx::PreviewChoiceItems(), (QStringList{QStringLiteral("Off"), QStringLiteral("On")}));
    EXPECT_TRUE(vx::PreviewChoiceIsOn(QStringLiteral("On")));
    EXPECT_FALSE(vx::PreviewChoiceIsOn(QStringLiteral("开")));
    EXPECT_FALSE(vx::PreviewChoiceIsOn(QString()));
    g_language = saved;
}

TEST(BoardTypeChoice, StoredTextsCheckTheirRadioButtonOnlyWhenExact)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4},
        {"5", std::nullopt}, {"-1", std::nullopt}, {"", std::nullopt}, {" 2", std::nullopt},
        {"02", std::nullopt}, {"2 ", std::nullopt}, {"B", std::nullopt},
    };
    for (const auto& [stored, radio] : cases)
        EXPECT_EQ(vx::BoardTypeRadioOf(QString::fromLatin1(stored)), radio) << "'" << stored << "'";
}

TEST(BoardTypeChoice, OkStoresTheCheckedTypeOnlyWhenItDiffers)
{
    struct Case {
        std::optional<int> checked;
        const char* stored;
        std::optional<const char*> stores;
    };
    const Case cases[] = {
        {2, "2", std::nullopt},           // unchanged: nothing stored, no restart
        {4, "2", "4"},
        {0, "0", std::nullopt},
        {std::nullopt, "0", std::nullopt}, // none checked counts as type A
        {std::nullopt, "7", "0"},          // a stored type out of range: OK stores type A
        {std::nullopt, "", "0"},
        {0, " 0", "0"},
        {3, "7", "3"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> stores = vx::ChangedBoardType(c.checked, QString::fromLatin1(c.stored));
        const std::optional<QString> want =
            c.stores ? std::optional<QString>(QString::fromLatin1(*c.stores)) : std::nullopt;
        EXPECT_EQ(stores, want) << "checked " << c.checked.value_or(-1) << " stored '" << c.stored << "'";
    }
}

TEST(UnitColorChoice, APickedColourIsTheFirstEqualPaletteEntryElseFifteen)
{
    std::array<uint32_t, 16> palette{};
    for (uint32_t k = 0; k < palette.size(); ++k)
        palette[k] = 0x101010u * k;
    palette[7] = palette[3]; // a colour twice in the palette: the first entry wins
    EXPECT_EQ(vx::ColorIndexTextOf(0x000000, palette), QStringLiteral("0"));
    EXPECT_EQ(vx::ColorIndexTextOf(0x303030, palette), QStringLiteral("3"));
    EXPECT_EQ(vx::ColorIndexTextOf(0xF0F0F0, palette), QStringLiteral("15"));
    EXPECT_EQ(vx::ColorIndexTextOf(0x123456, palette), QStringLiteral("15"));
    // Only red, green and blue count.
    EXPECT_EQ(vx::ColorIndexTextOf(0xFF303030, palette), QStringLiteral("3"));
}

TEST(UnitColorChoice, ARangeCoversRowTimesFifteenPlusColumnInBothModes)
{
    struct Case {
        int firstRow, firstCol, lastRow, lastCol;
        std::vector<int> entries;
    };
    const Case cases[] = {
        {0, 0, 1, 2, {0, 1, 2, 15, 16, 17}},
        {0, 15, 1, 15, {15, 30}},        // 7 x 31: row 0 column 15 ...
        {1, 0, 1, 0, {15}},              // ... and row 1 column 0 share entry 15
        {0, 14, 1, 16, {14, 15, 16, 29, 30, 31}},
        {14, 14, 14, 14, {224}},
        {6, 30, 6, 30, {120}},
        {4, 4, -1, -1, {}},              // nothing selected
        {16, 14, 16, 15, {254}},         // the last entry; 255 is beyond the table
        {17, 0, 17, 3, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vx::ColorEntriesOf(c.firstRow, c.firstCol, c.lastRow, c.lastCol), c.entries)
            << c.firstRow << "," << c.firstCol << " .. " << c.lastRow << "," << c.lastCol;
}

} // namespace
