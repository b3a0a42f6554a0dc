// Checksums, the word swap and the fields of the matrix frames.
#include "matrix/matrix_checksum.h"
#include "matrix/matrix_fields.h"

#include "matrix_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(MatrixChecksum, EveryModeOverTheBytesTheHexDigitsSpell)
{
    struct Case {
        const char* text;
        uint8_t mode;
        const char* expected;
    };
    const Case cases[] = {
        // An empty text has sum and XOR 0.
        {"", 0, "00"}, {"", 1, "FF"}, {"", 2, "00"}, {"", 3, "00"}, {"", 4, "85"}, {"", 5, "4D"},
        // FC 01 00 01 02 01: sum 0x101, XOR 0xFF.
        {"FC0100010201", 0, "01"}, {"FC0100010201", 1, "FE"}, {"FC0100010201", 2, "FF"},
        {"FC0100010201", 3, "01"}, {"FC0100010201", 4, "84"}, {"FC0100010201", 5, "4C"},
        {"FC0100010201", 6, "01"}, {"FC0100010201", 255, "01"}, // unknown modes sum
        {"000122020000", 2, "21"},
        {"F0F0", 3, "60"},       // 0x1E0 AND 0x7F
        {"01", 4, "84"},         // NOT 01 = FE, minus 7A
        {"80", 4, "05"},         // 7F - 7A
        {"00", 4, "85"},
        // Other characters are skipped, decimal digits are hex digits, a lone last digit drops.
        {"fc 01-00:01 02 01", 0, "01"}, {"12", 0, "12"}, {"ABC", 0, "AB"}, {"A", 0, "0A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComputeMatrixChecksum(QLatin1String(c.text), c.mode), QLatin1String(c.expected))
            << c.text << " mode " << int(c.mode);
}

TEST(MatrixChecksum, SwapPutsTheLowByteOfAWordFirst)
{
    EXPECT_EQ(SwapHexWordBytes("0102"), "0201");
    EXPECT_EQ(SwapHexWordBytes("0001"), "0100");
    EXPECT_EQ(SwapHexWordBytes("0100"), "0001");
}

using MatrixFieldsTest = MatrixSettingsTest;

TEST_F(MatrixFieldsTest, FieldsCountByTheBaseAndReadTheAddressAsCDoes)
{
    struct Case {
        uint8_t type;
        const char* addr;
        int input;
        int output;
        uint8_t base;
        const char* format;
        const char* in;
        const char* out;
        const char* address;
    };
    const Case cases[] = {
        {1, "1", 0, 2, 1, "%02X", "01", "02", "01"},
        {1, "1", 0, 2, 0, "%02X", "00", "01", "01"}, // ADDR keeps its value in base 0
        {2, "12", 9, 12, 1, "%02d", "10", "12", "12"},
        {3, "300", 0, 1, 1, "%02X", "01", "01", "12C"}, // wider than the format: in full
        {3, "1", 255, 1, 1, "%02X", "100", "01", "01"},
        {1, " +7xyz", 4, 11, 1, "%03d", "005", "011", "007"},
        {2, "x7", 0, 1, 1, "%d", "1", "1", "0"}, // no leading digits
        {3, "", 0, 1, 1, "%d", "1", "1", "0"},
        {1, "-3", 0, 0, 0, "%d", "0", "-1", "-3"},
        {1, "1", 0, 0, 0, "%02X", "00", "FFFFFFFF", "01"},
        {3, "1", 0, 2, 1, "%03X", "001", "002", "001"},
        {3, "1", 0, 2, 1, "%04X", "0001", "0002", "0001"},
    };
    for (const Case& c : cases) {
        SetMatrix(c.type, "NotUsed", c.addr);
        const MatrixFields f = FormatMatrixFields(c.type, c.input, c.output, c.base, c.format);
        EXPECT_EQ(f.strIn, QLatin1String(c.in)) << c.format << " " << c.input;
        EXPECT_EQ(f.strOut, QLatin1String(c.out)) << c.format << " " << c.output;
        EXPECT_EQ(f.strAddr, QLatin1String(c.address)) << c.format << " " << c.addr;
    }
    // Each type reads its own record, every type beyond VGA the HDMI one.
    SetMatrix(1, "NotUsed", "1");
    SetMatrix(2, "NotUsed", "2");
    SetMatrix(3, "NotUsed", "3");
    EXPECT_EQ(FormatMatrixFields(0, 0, 1, 1, "%d").strAddr, "3");
    EXPECT_EQ(FormatMatrixFields(2, 0, 1, 1, "%d").strAddr, "2");
    EXPECT_EQ(FormatMatrixFields(9, 0, 1, 1, "%d").strAddr, "3");
}

TEST_F(MatrixFieldsTest, OnlyTheFourTwoFrameProtocolsTakeTwoEntries)
{
    struct Case {
        uint8_t target;
        const char* tag;
        uint8_t copies;
    };
    const Case cases[] = {
        {1, "AV_OTHER", 2}, {1, "AV_USER", 2}, {2, "VGA_OTHER", 2}, {2, "VGA_SITO", 2},
        {1, "AV_SITO", 1},  {1, "VGA_OTHER", 1}, {2, "AV_USER", 1}, {1, "NotUsed", 1}, {1, "av_other", 1},
        {3, "HDMI_SISO", 1},
    };
    for (const Case& c : cases) {
        SetMatrix(c.target, c.tag);
        EXPECT_EQ(GetMatrixCommandCopies(c.target), c.copies) << int(c.target) << " " << c.tag;
    }
    // The wall port never doubles, whatever the matrix records say.
    SetMatrix(3, "VGA_SITO");
    EXPECT_EQ(GetMatrixCommandCopies(0), 1);
    EXPECT_EQ(GetMatrixCommandCopies(3), 1);
}

} // namespace
