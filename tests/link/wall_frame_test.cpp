// The wall frame as it leaves the builder: start byte, address of either unit-addressing scheme,
// code, padding, end byte; and the frame that must not be built for an empty selection.
#include "link/wall_frame.h"

#include "app/vexilo_app.h"
#include "link/hex_text.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

using vx::UnitAddressing;
using vx::UnitRange;

namespace {

// Short names for the two schemes, so that the tables below stay readable.
constexpr UnitAddressing k15 = UnitAddressing::Wall15x15;
constexpr UnitAddressing k7 = UnitAddressing::Wall7x31;

// The grid's answer when nothing is selected on a wall of rows x cols units.
UnitRange NothingSelected(int rows, int cols)
{
    // The first cell lies past the end and the last one before the start, so first is greater than
    // last on both axes. This holds even for a wall of 0 x 0, where the range is 0,0 to -1,-1.
    return UnitRange{rows, cols, -1, -1};
}

QByteArray WireBytes(const QString& text)
{
    QByteArray out;
    HexToBytes(text, out);
    return out;
}

// The tables group the digits with blanks for reading; the text that Build returns has none.
QString WithoutBlanks(const char* spaced)
{
    return QString::fromLatin1(spaced).remove(QLatin1Char(' '));
}

} // namespace

// Each row is checked twice: as the exact hex text, and as the bytes HexToBytes makes of it. The
// two can part ways when the number of digits is odd.
TEST(WallFrame, BuildsEveryAddressFormByteForByte)
{
    struct Case {
        const char* label;
        AddressMode mode;
        UnitAddressing addressing;
        UnitRange selection;
        const char* code;
        const char* text; // the hex text exactly, blanks only for reading
        const char* wire; // the bytes the writer sends
    };
    // For rows whose result does not depend on the selection.
    const UnitRange anyCells{0, 0, 1, 2};
    // An address is the byte of the first cell followed by that of the last, so a single cell
    // appears twice, as in 2B 2B. The whole 15 x 15 wall gives 11 FF, the same as a broadcast.
    // Padding adds whole 00 pairs until the code has at least 14 digits: "201" gets six pairs and
    // ends at 15. That frame has 23 digits, so the bytes pair up as 20 10 and so on to 0E, and the
    // final E is left without a partner and dropped.
    const Case cases[] = {
        {"broadcast, 15 x 15", AddressMode::Broadcast, k15, anyCells, "11",
         "E8 11FF 11 00 00 00 00 00 00 EE", "E8 11 FF 11 00 00 00 00 00 00 EE"},
        {"broadcast, 7 x 31", AddressMode::Broadcast, k7, anyCells, "11",
         "E8 09FF 11 00 00 00 00 00 00 EE", "E8 09 FF 11 00 00 00 00 00 00 EE"},
        {"broadcast ignores an empty selection", AddressMode::Broadcast, k15, NothingSelected(4, 4), "4E01",
         "E8 11FF 4E01 00 00 00 00 00 EE", "E8 11 FF 4E 01 00 00 00 00 00 EE"},
        {"no address, 15 x 15", AddressMode::NoAddress, k15, anyCells, "FA01",
         "E8 0000 FA01 00 00 00 00 00 EE", "E8 00 00 FA 01 00 00 00 00 00 EE"},
        {"no address, 7 x 31, empty selection", AddressMode::NoAddress, k7, NothingSelected(7, 31), "FA01",
         "E8 0000 FA01 00 00 00 00 00 EE", "E8 00 00 FA 01 00 00 00 00 00 EE"},
        {"selection 0,0..1,2 in 15 x 15", AddressMode::Selection, k15, UnitRange{0, 0, 1, 2}, "4E01",
         "E8 1132 4E01 00 00 00 00 00 EE", "E8 11 32 4E 01 00 00 00 00 00 EE"},
        {"selection 0,0..1,2 in 7 x 31", AddressMode::Selection, k7, UnitRange{0, 0, 1, 2}, "4E01",
         "E8 091A 4E01 00 00 00 00 00 EE", "E8 09 1A 4E 01 00 00 00 00 00 EE"},
        {"single cell 2,4 in 7 x 31", AddressMode::Selection, k7, UnitRange{2, 4, 2, 4}, "5C01",
         "E8 2B2B 5C01 00 00 00 00 00 EE", "E8 2B 2B 5C 01 00 00 00 00 00 EE"},
        {"last cell 6,30 in 7 x 31", AddressMode::Selection, k7, UnitRange{6, 30, 6, 30}, "5C01",
         "E8 FFFF 5C01 00 00 00 00 00 EE", "E8 FF FF 5C 01 00 00 00 00 00 EE"},
        {"whole 15 x 15 wall", AddressMode::Selection, k15, UnitRange{0, 0, 14, 14}, "7001",
         "E8 11FF 7001 00 00 00 00 00 EE", "E8 11 FF 70 01 00 00 00 00 00 EE"},
        {"inner range 1,2..3,4 in 15 x 15", AddressMode::Selection, k15, UnitRange{1, 2, 3, 4}, "8201",
         "E8 3254 8201 00 00 00 00 00 EE", "E8 32 54 82 01 00 00 00 00 00 EE"},
        {"unit bytes are cut to 8 bits", AddressMode::Selection, k15, UnitRange{0, 15, 0, 15}, "8201",
         "E8 0101 8201 00 00 00 00 00 EE", "E8 01 01 82 01 00 00 00 00 00 EE"},
        {"a mode value beyond 2 addresses the selection", AddressMode(7), k15, UnitRange{0, 0, 1, 2}, "4E01",
         "E8 1132 4E01 00 00 00 00 00 EE", "E8 11 32 4E 01 00 00 00 00 00 EE"},
        {"odd code shifts every later digit", AddressMode::Broadcast, k15, anyCells, "201",
         "E8 11FF 201 00 00 00 00 00 00 EE", "E8 11 FF 20 10 00 00 00 00 00 0E"},
        {"empty code is all padding", AddressMode::Broadcast, k15, anyCells, "",
         "E8 11FF 00 00 00 00 00 00 00 EE", "E8 11 FF 00 00 00 00 00 00 00 EE"},
        {"seven code bytes fill the frame", AddressMode::Broadcast, k15, anyCells, "7F1205040D0709",
         "E8 11FF 7F1205040D0709 EE", "E8 11 FF 7F 12 05 04 0D 07 09 EE"},
        {"a longer code is neither cut nor padded", AddressMode::NoAddress, k15, anyCells, "0102030405060708",
         "E8 0000 0102030405060708 EE", "E8 00 00 01 02 03 04 05 06 07 08 EE"},
    };
    for (const Case& c : cases) {
        const std::optional<QString> frame =
            WallFrame::Build(c.mode, c.addressing, c.selection, QString::fromLatin1(c.code));
        // ASSERT and not EXPECT, because the next lines read the value. A missing frame ends the
        // whole test here, with the remaining rows unchecked.
        ASSERT_TRUE(frame.has_value()) << c.label;
        EXPECT_EQ(*frame, WithoutBlanks(c.text)) << c.label;
        EXPECT_EQ(WireBytes(*frame).toHex(' ').toUpper(), QByteArray(c.wire)) << c.label;
    }
}

// A range that is reversed on either axis counts as empty, and then neither the frame nor the
// address alone may be built, in both schemes. Broadcast and no-address frames do not look at the
// range and are built regardless, as the test above shows.
TEST(WallFrame, BuildsNothingForTheSelectionWhenNoCellIsSelected)
{
    struct Case {
        const char* label;
        AddressMode mode;
        UnitRange selection;
    };
    // In the fourth row only the columns are reversed, 3 to -1, while rows 0 to 2 are valid; one
    // bad axis is enough. The last row shows that an unknown mode is refused like a selection.
    const Case cases[] = {
        {"grid's empty answer", AddressMode::Selection, NothingSelected(4, 6)},
        {"empty answer of the largest wall", AddressMode::Selection, NothingSelected(15, 15)},
        {"empty answer of a wall without cells", AddressMode::Selection, NothingSelected(0, 0)},
        {"rows selected, columns not", AddressMode::Selection, UnitRange{0, 3, 2, -1}},
        {"reversed range", AddressMode::Selection, UnitRange{3, 3, 1, 1}},
        {"a mode value beyond 2", AddressMode(200), NothingSelected(4, 4)},
    };
    for (const Case& c : cases) {
        for (UnitAddressing addressing : {k15, k7}) {
            EXPECT_FALSE(WallFrame::Build(c.mode, addressing, c.selection, QStringLiteral("4E01")).has_value())
                << c.label;
            EXPECT_FALSE(WallFrame::AddressText(c.mode, addressing, c.selection).has_value()) << c.label;
        }
    }
}

// Row and column count from 0 but go into the byte plus one, with the column in the upper bits.
TEST(WallFrame, UnitBytesOfBothSchemes)
{
    struct Case {
        UnitAddressing addressing;
        int row;
        int col;
        uint8_t expected;
    };
    // In 15 x 15 each takes four bits: cell 1,2 is 3 and 2, or 32. In 7 x 31 the row has three
    // bits and the column five: cell 1,2 is 3 * 8 + 2 = 26, or 1A. A row that is too large is cut
    // to its own bits and does not spill into the column: row 10 in 7 x 31 is 11, cut to 3, and
    // with column 1 gives 2 * 8 + 3, or 13.
    const Case cases[] = {
        {k15, 0, 0, 0x11},  {k15, 1, 2, 0x32},  {k15, 14, 14, 0xFF}, {k15, 14, 0, 0x1F}, {k15, 0, 14, 0xF1},
        {k7, 0, 0, 0x09},   {k7, 1, 2, 0x1A},   {k7, 2, 4, 0x2B},    {k7, 6, 30, 0xFF},  {k7, 6, 0, 0x0F},
        {k7, 0, 30, 0xF9},  {k7, 7, 0, 0x08},   {k7, 10, 1, 0x13},  {k15, 15, 0, 0x10}, {k15, 16, 1, 0x21},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WallFrame::UnitByte(c.addressing, c.row, c.col), c.expected)
            << int(c.addressing) << " row " << c.row << " col " << c.col;
}

// The setting lives in the global application object, so it is put back after each test to keep
// later tests independent of this one.
class WallFrameOfTheApp : public ::testing::Test {
protected:
    void TearDown() override { theApp.m_settings.m_strUiUnitMode = m_saved; }

    // Read while the fixture is being constructed, before the test body changes the setting.
    QString m_saved = theApp.m_settings.m_strUiUnitMode;
};

// Uses the Build call without a scheme, which takes it from the application's setting. The
// comparison is with the exact text "0": an empty value, "00" or a leading blank all select 7 x
// 31.
TEST_F(WallFrameOfTheApp, OnlyExactlyZeroSelects15x15)
{
    struct Case {
        const char* uiUnitMode;
        const char* broadcast;
        const char* selection; // cells 0,0 .. 1,2
    };
    const Case cases[] = {
        {"0", "E811FF11000000000000EE", "E8113211000000000000EE"},
        {"1", "E809FF11000000000000EE", "E8091A11000000000000EE"},
        {"", "E809FF11000000000000EE", "E8091A11000000000000EE"},
        {"00", "E809FF11000000000000EE", "E8091A11000000000000EE"},
        {" 0", "E809FF11000000000000EE", "E8091A11000000000000EE"},
    };
    for (const Case& c : cases) {
        // Has to come before the checks below, which read the setting at the time of the call.
        theApp.m_settings.m_strUiUnitMode = QString::fromLatin1(c.uiUnitMode);
        EXPECT_EQ(vx::CurrentUnitAddressing(), vx::UnitAddressingOf(QString::fromLatin1(c.uiUnitMode)));
        // Build returns an optional, and an empty one compares unequal to any text, so a missing
        // frame fails here without being read.
        EXPECT_EQ(WallFrame::Build(AddressMode::Broadcast, UnitRange{0, 0, 1, 2}, QStringLiteral("11")),
                  QString::fromLatin1(c.broadcast))
            << '"' << c.uiUnitMode << '"';
        EXPECT_EQ(WallFrame::Build(AddressMode::Selection, UnitRange{0, 0, 1, 2}, QStringLiteral("11")),
                  QString::fromLatin1(c.selection))
            << '"' << c.uiUnitMode << '"';
    }
}
