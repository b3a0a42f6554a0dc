// Hex text helpers: the digits every frame is assembled from, and the reading of hex text into bytes
// that the port writers rely on.
#include "link/hex_text.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

namespace {

// Covers both directions between bytes and hex text: ByteToHex writes two digits for a byte, and
// HexToBytes collects the hex digits of a text in pairs and skips other characters. HexToBytes
// appends to the caller's array, so a caller that wants just the new bytes passes an empty one.
// The last test joins the two and reads back all 256 values.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

} // namespace

TEST(ByteToHex, GivesTwoUpperCaseDigitsForEveryByte)
{
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(ByteToHex(uint8_t(value)), QString::asprintf("%02X", value)) << value;
    EXPECT_EQ(ByteToHex(0x0A), QStringLiteral("0A"));
    EXPECT_EQ(ByteToHex(0xE8), QStringLiteral("E8"));
}

TEST(HexToBytes, ReadsTheDigitsAndSkipsEverythingElse)
{
    struct Case {
        const char* label;
        QString text;
        QByteArray expected;
    };
    // A lone digit becomes a byte, but with more digits an unpaired last one is dropped. "0x1F"
    // has the digits 0, 1 and F, which gives 01 and loses the F. The 23 digits of the odd frame
    // pair up to a final 0E and lose the last E.
    const Case cases[] = {
        {"blank and hyphen skipped", QStringLiteral("e8 11-ff"), Bytes({0xE8, 0x11, 0xFF})},
        {"odd count drops the last digit", QStringLiteral("E8F"), Bytes({0xE8})},
        {"letters beyond F give nothing", QStringLiteral("GHIJ xyz"), QByteArray()},
        {"empty text gives nothing", QString(), QByteArray()},
        {"one digit is one byte", QStringLiteral("A"), Bytes({0x0A})},
        {"one lower-case digit among separators", QStringLiteral(" - f - "), Bytes({0x0F})},
        {"zero digit", QStringLiteral("0"), Bytes({0x00})},
        {"mixed case pair", QStringLiteral("aB"), Bytes({0xAB})},
        {"x of a C prefix is skipped", QStringLiteral("0x1F"), Bytes({0x01})},
        {"digits pair across separators", QStringLiteral("1,2;3:4"), Bytes({0x12, 0x34})},
        {"full-width digits and CJK are not hex", QStringLiteral(u"\uFF10\uFF11中E8文"), Bytes({0xE8})},
        {"a whole frame", QStringLiteral("E811FF11000000000000EE"),
         Bytes({0xE8, 0x11, 0xFF, 0x11, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xEE})},
        {"an odd frame loses its last digit", QStringLiteral("E811FF201000000000000EE"),
         Bytes({0xE8, 0x11, 0xFF, 0x20, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0E})},
    };
    for (const Case& c : cases) {
        // Made afresh for each row, since bytes left from the row before would stay in front.
        QByteArray out;
        HexToBytes(c.text, out);
        EXPECT_EQ(out.toHex(' '), c.expected.toHex(' ')) << c.label;
    }
}

TEST(HexToBytes, AppendsWithoutEmptyingTheArray)
{
    QByteArray out = Bytes({0x01, 0x02});
    HexToBytes(QStringLiteral("0304"), out);
    HexToBytes(QStringLiteral("--"), out);
    // Each call pairs its own digits, so this lone 5 becomes 05 at once and does not wait for a
    // digit from a later call.
    HexToBytes(QStringLiteral("5"), out);
    EXPECT_EQ(out, Bytes({0x01, 0x02, 0x03, 0x04, 0x05}));
}

TEST(HexToBytes, ReadsBackWhatByteToHexWrote)
{
    QString text;
    QByteArray all;
    for (int value = 0; value < 256; ++value) {
        text += ByteToHex(uint8_t(value));
        all.append(char(value));
    }
    QByteArray out;
    HexToBytes(text, out);
    EXPECT_EQ(out, all);
    // Without this the second reading would be appended to the first and give 512 bytes. The
    // lower-case text must give the same bytes.
    out.clear();
    HexToBytes(text.toLower(), out);
    EXPECT_EQ(out, all);
}
