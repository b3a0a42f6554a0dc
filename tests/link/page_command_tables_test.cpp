// The pages' code tables walked row by row against the codes the units expect: picture steps and
// resets, quick colour correction for every colour class, keys, option rows with their fallbacks in
// both languages, addressing buttons, temperature. Window-free.
#include "link/page_command_tables.h"

#include "i18n/ui_text.h"
#include "res/control_ids.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace vx;

// Compares the tables with literal lists written out here, so a changed id, code or address mode
// in a table shows up as a difference. A test first asserts that the sizes match and then walks
// table and list by the same index, building code texts through the same calls that take a row's
// command or choice. The two option tables share CheckOptionRows, which also goes through both
// languages. Since that means writing the global g_language, the fixture sets it back to 1 after
// each test.
class PageTablesTest : public ::testing::Test {
protected:
    void TearDown() override { g_language = 1; }
};

// The step direction is the last byte of the code: the first row's command gives 3100 with
// kStepDown and 3101 with kStepUp.
TEST_F(PageTablesTest, PictureStepRowsSendTheirDownAndUpCodes)
{
    struct Expected {
        uint32_t label, down, up;
        const char* downCode;
        const char* upCode;
    };
    const Expected expected[] = {
        {10346, 10086, 10088, "3100", "3101"}, {10348, 10091, 10093, "3000", "3001"},
        {10350, 10099, 10101, "3200", "3201"}, {10352, 10106, 10108, "3400", "3401"},
        {10354, 10110, 10113, "E800", "E801"}, {10356, 10116, 10119, "E900", "E901"},
        {10358, 10122, 10125, "EA00", "EA01"}, {10360, 10129, 10133, "EB00", "EB01"},
        {10362, 10068, 10072, "3500", "3501"}, {10363, 10075, 10076, "3600", "3601"},
        {10364, 10081, 10084, "3700", "3701"}, {10365, 10079, 10137, "4500", "4501"},
        {10366, 10141, 10146, "4600", "4601"}, {10367, 10151, 10156, "4700", "4701"},
        {10368, 10095, 10097, "9000", "9001"},
    };
    // A fatal check, because the loop below indexes the table by the length of the expected list.
    ASSERT_EQ(kImageStepRows.size(), std::size(expected));
    std::set<uint32_t> ids;
    for (size_t i = 0; i < std::size(expected); ++i) {
        const ImageStepRow& row = kImageStepRows[i];
        EXPECT_EQ(row.labelId, expected[i].label) << i;
        EXPECT_EQ(row.downId, expected[i].down) << i;
        EXPECT_EQ(row.upId, expected[i].up) << i;
        EXPECT_EQ(WallCommandText(row.command, {kStepDown}), expected[i].downCode) << i;
        EXPECT_EQ(WallCommandText(row.command, {kStepUp}), expected[i].upCode) << i;
        EXPECT_EQ(WallCommandRowOf(row.command).address, AddressMode::Selection) << i;
        ids.insert({row.downId, row.upId});
    }
    // The quick row is not part of kImageStepRows but shares the page's id space. 15 rows with two
    // buttons plus these two make 32; an id used twice would leave the set smaller.
    ids.insert({kImageQuickRow.downId, kImageQuickRow.upId});
    EXPECT_EQ(ids.size(), 32u); // 32 distinct step buttons
    EXPECT_EQ(kImageQuickRow.downId, 10153u);
    EXPECT_EQ(kImageQuickRow.upId, 10159u);

    EXPECT_EQ(kImageResetRows[0].buttonId, 10161u);
    EXPECT_EQ(kImageResetRows[0].CodeText(), "5701");
    EXPECT_EQ(kImageResetRows[1].buttonId, 10157u);
    EXPECT_EQ(kImageResetRows[1].CodeText(), "DB01");
    for (const FixedButtonRow& row : kImageResetRows)
        EXPECT_EQ(row.address, AddressMode::Selection);
}

// The three bytes after 7E05 belong to red, green and blue. For a pure colour, a channel at 255
// gets 00 for down or 01 for up and a channel at 0 gets 02, so yellow up is 01 01 02. Other
// colours step all three channels together.
TEST_F(PageTablesTest, QuickColourCorrectionStepsPureColoursPerChannelAndAllOthersWhole)
{
    struct Case {
        Rgb color;
        const char* down;
        const char* up;
    };
    // The last rows mark the limits of "pure": white and black count as whole-picture colours
    // although their channels are only 255 or 0, and one channel off by a single step, as in
    // 254,0,0 or 255,1,0, is enough to leave the per-channel form.
    const Case cases[] = {
        {{255, 0, 0}, "7E05000202", "7E05010202"},     {{255, 255, 0}, "7E05000002", "7E05010102"},
        {{0, 255, 0}, "7E05020002", "7E05020102"},     {{0, 255, 255}, "7E05020000", "7E05020101"},
        {{0, 0, 255}, "7E05020200", "7E05020201"},     {{255, 0, 255}, "7E05000200", "7E05010201"},
        {{192, 192, 192}, "7E05000000", "7E05010101"}, {{255, 255, 255}, "7E05000000", "7E05010101"},
        {{0, 0, 0}, "7E05000000", "7E05010101"},       {{254, 0, 0}, "7E05000000", "7E05010101"},
        {{255, 1, 0}, "7E05000000", "7E05010101"},     {{128, 64, 32}, "7E05000000", "7E05010101"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuickColorCorrectionText(c.color, false), c.down) << int(c.color.red) << "," << int(c.color.green) << "," << int(c.color.blue);
        EXPECT_EQ(QuickColorCorrectionText(c.color, true), c.up) << int(c.color.red) << "," << int(c.color.green) << "," << int(c.color.blue);
    }
    // The palette: red first, silver last.
    EXPECT_EQ(kQuickColorPalette.front().red, 255);
    EXPECT_EQ(kQuickColorPalette.front().green, 0);
    EXPECT_EQ(QuickColorCorrectionText(kQuickColorPalette.back(), true), "7E05010101");
}

TEST_F(PageTablesTest, BacklightModeByRadioTextInBothLanguages)
{
    for (uint8_t language : {0, 1}) {
        g_language = language;
        // Follows the path from a radio's text to its code: the text is looked up among the
        // choices, and the value found becomes the last byte of the command.
        auto mode = [](const std::optional<QString>& text) {
            return WallCommandText(WallCommand::BacklightMode,
                                   {uint8_t(ChooseRadioOption(text, kBacklightModeChoices.data(),
                                                              kBacklightModeChoices.size(), kBacklightModeFallback))});
        };
        EXPECT_EQ(mode(QStringLiteral("VCC")), "7E0E00");
        EXPECT_EQ(mode(QStringLiteral("PWM")), "7E0E01");
        // The match is case-sensitive, so "pwm" is an unknown text and takes the fallback, as does
        // a missing selection. The fallback code is the same as that of VCC.
        EXPECT_EQ(mode(QStringLiteral("pwm")), "7E0E00");
        EXPECT_EQ(mode(std::nullopt), "7E0E00");
    }
}

// Key values run from 1 to 12 in row order and are written in hex, so the tenth row ends in 0A and
// the twelfth in 0C.
TEST_F(PageTablesTest, TwelveRemoteKeys)
{
    const std::pair<uint32_t, const char*> expected[] = {
        {10315, "E301"}, {10317, "E302"}, {10319, "E303"}, {10323, "E304"}, {10331, "E305"}, {10337, "E306"},
        {10349, "E307"}, {10351, "E308"}, {10353, "E309"}, {10355, "E30A"}, {10357, "E30B"}, {10359, "E30C"},
    };
    ASSERT_EQ(kRemoteKeyRows.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(kRemoteKeyRows[i].buttonId, expected[i].first);
        EXPECT_EQ(WallCommandText(WallCommand::RemoteKey, {kRemoteKeyRows[i].key}), expected[i].second);
    }
}

struct OptionExpected {
    uint32_t apply;
    std::vector<std::pair<uint32_t, const char*>> radios; // in row order, with the code each sends
    // Expected when no radio is selected or the text is unknown. It need not be the code of one of
    // the radios.
    const char* fallbackCode;
    AddressMode address;
};

// Checks a whole option table: ids and address, the span of radio ids, then the text lookup in
// both languages. A failed ASSERT leaves only this function, so the calling test goes on with its
// remaining checks.
void CheckOptionRows(const std::array<OptionRow, 6>& rows, const std::vector<OptionExpected>& expected)
{
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const OptionRow& row = rows[i];
        const OptionExpected& want = expected[i];
        // Adds the row's apply id to failures below, which would otherwise name only a line shared
        // by twelve rows.
        SCOPED_TRACE(row.applyId);
        EXPECT_EQ(row.applyId, want.apply);
        EXPECT_EQ(row.address, want.address);
        ASSERT_EQ(row.choices().size(), want.radios.size());
        // The radios stand in row order, not id order, so the span has to be computed: a row
        // listing 10325 and then 10321 must report 10321 as first and 10325 as last.
        uint32_t low = UINT32_MAX, high = 0;
        for (size_t r = 0; r < want.radios.size(); ++r) {
            EXPECT_EQ(row.choices()[r].controlId, want.radios[r].first);
            low = std::min(low, want.radios[r].first);
            high = std::max(high, want.radios[r].first);
        }
        EXPECT_EQ(row.firstRadioId(), low);
        EXPECT_EQ(row.lastRadioId(), high);
        for (uint8_t language : {0, 1}) {
            // Both GetControlText and ApplyText depend on this global, so it is set before either
            // is called.
            g_language = language;
            for (const auto& [id, code] : want.radios)
                EXPECT_EQ(row.ApplyText(GetControlText(id)), code) << int(language) << " radio " << id;
            EXPECT_EQ(row.ApplyText(std::nullopt), want.fallbackCode) << int(language);
            EXPECT_EQ(row.ApplyText(QStringLiteral("?")), want.fallbackCode) << int(language);
            // A text of the other language falls back where the two languages differ.
            for (const auto& [id, code] : want.radios) {
                // The label is fetched in the other language, and the row's own language is
                // restored before ApplyText runs. With values 0 and 1, 1 - language is the other
                // one.
                g_language = 1 - language;
                const QString other = GetControlText(id);
                g_language = language;
                // A label spelled alike in both languages is a valid text here and gives its own
                // code, so it is left out of the fallback check.
                if (other != GetControlText(id)) {
                    EXPECT_EQ(row.ApplyText(other), want.fallbackCode) << int(language) << " radio " << id;
                }
            }
        }
    }
}

// The fallback differs by row and can't be derived from position: 10240 falls back to its first
// radio's code, the other five to their second. 40123 is the one row sent as a broadcast.
TEST_F(PageTablesTest, OtherOptionRowsAndTheirFallbacks)
{
    const auto S = AddressMode::Selection;
    CheckOptionRows(kOtherOptionRows, {
        {10234, {{10325, "7E0100"}, {10321, "7E0101"}}, "7E0101", S},
        {10240, {{10333, "7E1300"}, {10339, "7E1301"}}, "7E1300", S},
        {10244, {{10342, "7E0200"}, {10345, "7E0201"}}, "7E0201", S},
        {10405, {{10406, "5400"}, {10407, "5401"}}, "5401", S},
        {40123, {{40122, "7E0900"}, {40121, "7E0901"}}, "7E0901", AddressMode::Broadcast},
        {10411, {{10409, "7E0C00"}, {10410, "7E0C01"}}, "7E0C01", S},
    });
}

// Two rows break the simple pattern. 10218 falls back to 8003, which none of its three radios
// sends, and 10256 has the values 4, 5, 2, 3 in row order, so a radio's position must not be taken
// for its code.
TEST_F(PageTablesTest, PanelOptionRowsTheirFallbacksAndResetAll)
{
    const auto S = AddressMode::Selection;
    CheckOptionRows(kPanelOptionRows, {
        {10218, {{10215, "8000"}, {10216, "8001"}, {10217, "8002"}}, "8003", S},
        {10221, {{10219, "A500"}, {10220, "A501"}}, "A500", S},
        {10256, {{10253, "5E04"}, {10255, "5E05"}, {10257, "5E02"}, {10258, "5E03"}}, "5E03", S},
        {10241, {{10228, "F100"}, {10235, "F101"}}, "F100", S},
        {10250, {{10245, "BA00"}, {10247, "BA01"}}, "BA00", S},
        {10263, {{10259, "7D00"}, {10261, "7D01"}}, "7D00", S},
    });
    EXPECT_EQ(kPanelResetAllRow.buttonId, 10266u);
    EXPECT_EQ(kPanelResetAllRow.CodeText(), "6001");
    EXPECT_EQ(kPanelResetAllRow.address, AddressMode::Selection);
}

TEST_F(PageTablesTest, AddressingButtonsAndTemperatureCodes)
{
    // The three FA codes go out without an address, while the fourth button of the same table
    // addresses the selection.
    const std::tuple<uint32_t, const char*, AddressMode> dial[] = {
        {10227, "FA02", AddressMode::NoAddress},
        {10231, "FA01", AddressMode::NoAddress},
        {10236, "FA04", AddressMode::NoAddress},
        {10230, "7E0301", AddressMode::Selection},
    };
    ASSERT_EQ(kSoftDialButtonRows.size(), std::size(dial));
    for (size_t i = 0; i < std::size(dial); ++i) {
        EXPECT_EQ(kSoftDialButtonRows[i].buttonId, std::get<0>(dial[i]));
        EXPECT_EQ(kSoftDialButtonRows[i].CodeText(), std::get<1>(dial[i]));
        EXPECT_EQ(kSoftDialButtonRows[i].address, std::get<2>(dial[i]));
    }

    // The modes count down in row order, from 2 to 0, so the row index is not the mode.
    const std::pair<uint32_t, const char*> fan[] = {{10260, "7602"}, {10262, "7601"}, {10264, "7600"}};
    ASSERT_EQ(kFanModeRows.size(), std::size(fan));
    for (size_t i = 0; i < std::size(fan); ++i) {
        EXPECT_EQ(kFanModeRows[i].radioId, fan[i].first);
        EXPECT_EQ(WallCommandText(WallCommand::FanMode, {kFanModeRows[i].mode}), fan[i].second);
    }
    const char* const degrees[] = {"40℃", "50℃", "60℃", "70℃", "80℃"};
    for (int i = 0; i < kAutoTemperatureEntries; ++i) {
        EXPECT_EQ(QString::fromUtf8(kAutoTemperatureTexts[i]), QString::fromUtf8(degrees[i]));
        // Here the index is the argument: 60℃ is entry 2 and gives 7702. A single decimal digit
        // matches the hex byte because the indexes stay below 10.
        EXPECT_EQ(WallCommandText(WallCommand::AutoTemperature, {uint8_t(i)}), QStringLiteral("770%1").arg(i));
    }
}

} // namespace
