// The switch frames of every protocol, by family: the frame of each tag for input 0 to output 2 at
// address 1 (the documented examples) and for input 4 to output 11 at address 2, worked by hand;
// then the rows that need more than a layout, and the fields a frame refuses.
#include "matrix/matrix_frames.h"

#include "matrix/matrix_protocol_tags.h"
#include "matrix_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <span>

namespace {

// Compares the frames that switch one input to one output with expected texts. The fixture sets
// the global record, Build hands the call on together with the pending counter, and CheckFamily
// runs a table of rows and then makes sure that no tag of the family was left without a case. Tags
// whose frame depends on a batch count or on a fixed code table are exempted there and have tests
// of their own. The last tests go to the limits, where bytes frames refuse wide fields and text
// frames grow.
constexpr MatrixSendForm B = MatrixSendForm::Bytes;
constexpr MatrixSendForm T = MatrixSendForm::Text;

// Inputs are given from 0 and outputs from 1. The second case uses output 11, which is 0B in hex,
// so hex and decimal fields differ, as do frames that send the output less one: AV_OTHER carries
// 0A.
struct Row {
    const char* tag;
    // Chooses between the two frames of a two-frame tag; the other tags have one row with 0. For
    // AV_OTHER, copy 0 carries the output less one and copy 1 the input, each with a check value
    // such as BB + 02 + 01 + 01 = BF.
    uint8_t copy;
    const char* in0out2addr1;
    const char* in4out11addr2;
    MatrixSendForm form;
};

// clang-format off
const Row kAvRows[] = {
        {"AV_VINET", 0, "FC010001020101", "FC0200050B010F", B},
        {"AV_FWM", 0, "PA01SV0102NT", "PA02SV0511NT", T},
        {"AV_WEITU", 0, "F801008102000083", "F80500810B000076", B},
        {"AV_EXVID", 0, "4102013C21", "4111053C21", B},
        {"AV_KRAMER", 0, "2#;1#", "11#;5#", T},
        {"AV_CROSSPOINT", 0, "L1001>002M#", "L1005>011M#", T},
        {"AV_AE", 0, "A501008102000185", "A50500810B000293", B},
        {"AV_BAXALL", 0, "F300002201000023", "F30004220A000030", B},
        {"AV_JINCAN", 0, "*I1O2[!", "*I5O11[!", T},
        {"AV_OTHER", 0, "BB020101000000BF", "BB02010A000000C8", B},
        {"AV_OTHER", 1, "BB020200000000BF", "BB020204000000C3", B},
        {"AV_SISO", 0, "F200012202000021", "F20005220B00002C", B},
        {"AV_AK", 0, "001V002.", "005V011.", T},
        {"AV_RA", 0, "A002001031000000B", "A011005031000000B", T},
        {"AV_MK", 0, "BB040102010255", "BB040202050B55", B},
        {"AV_TDWY", 0, "FAFA0C81C00001000001FDFD", "FAFA0C81C0000A000401FDFD", B},
        {"AV_AOOB", 0, "BB010100000000BD", "BB010A04000000CA", B},
        {"AV_YTT", 0, "000000810100", "040000810A00", B},
        {"AV_TC8800", 0, "FAFA0C81C00002000101FDFD", "FAFA0C81C0000B000501FDFD", B},
        {"AV_JRD", 0, "F80100000100007A", "F80100040A000007", B},
        {"AV_DJY", 0, "F4012102010025", "F405210B020033", B},
        {"AV_ADW", 0, "F401210201006800", "F405210B02007E00", B},
        {"AV_SITO", 0, "FF01008102000084", "FF0500810B000091", B},
        {"AV_UJ", 0, "1V2.", "5V11.", T},
        {"AV_FTL", 0, "A5000101020102AC", "A50002010B0502BA", B},
        {"AV_01CH", 0, "BA070106A1020102016F", "BA070106A10B050B0589", B},
        {"AV_AD2200", 0, "FA01008102000084", "FA0500810B000091", B},
        {"AV_USER", 0, "2Ma", "11Ma", T},
        {"AV_USER", 1, "1#a", "5#a", T},
        {"AV_AE2", 0, "A50100810200078B", "A50500810B000798", B},
        {"AV_TRIB", 0, "F6010106A10100010000", "F6010106A10A040A0400", B},
        {"AV_TRICOLOR", 0, "1,2,Y", "5,11,Y", T},
        {"AV_CK", 0, "FF01030102AA", "FF0203050BAA", B},
        {"AV_BKS1", 0, "1*2!", "5*11!", T},
        {"AV_BKS2", 0, "1V2!", "5V11!", T},
        {"AV_JINCAN2", 0, "*2<1!", "*11<5!", T},
        {"AV_CYLSON1", 0, "*I1O2(!", "*I5O11(!", T},
        {"AV_CYLSON2", 0, "*2<1!", "*11<5!", T},
        {"AV_CYLSON3", 0, "1*2!", "5*11!", T},
        {"AV_MT", 0, "BB010001", "BB02040A", B},
        {"AV_ML7800", 0, "F401210201006800", "F405210B02007E00", B},
};

// VGA_OTHER and VGA_SITO have two rows each. The VGA_SITO frames both carry input and output and
// differ in one byte, 81 or 80, so their check values differ by one as well.
const Row kVgaRows[] = {
        {"VGA_JINCAN", 0, "*I1O2(!", "*I5O11(!", T},
        {"VGA_GTC", 0, "C5B101A3041552020111", "C5B101A30415520B0511", B},
        {"VGA_UJ", 0, "1V2.", "5V11.", T},
        {"VGA_OTHER", 0, "BB020101000000BF", "BB02010A000000C8", B},
        {"VGA_OTHER", 1, "BB020200000000BF", "BB020204000000C3", B},
        {"VGA_SISO", 0, "F200012202000021", "F20005220B00002C", B},
        {"VGA_XW", 0, "*02<01!", "*11<05!", T},
        {"VGA_MK", 0, "BB040102010255", "BB040202050B55", B},
        {"VGA_FWM", 0, "PV01SW0102NT", "PV02SW0511NT", T},
        {"VGA_ZKL", 0, "BB01003C990000", "BB0A043C990000", B},
        {"VGA_DJY", 0, "F4012102010025", "F405210B020033", B},
        {"VGA_FTL", 0, "A5000101020102AC", "A50002010B0502BA", B},
        {"VGA_JHY", 0, "!254:G1*2~", "!254:G5*11~", T},
        {"VGA_AOOB", 0, "BB010100000000BD", "BB010A04000000CA", B},
        {"VGA_WETU", 0, "F80100000100007A", "F80100040A000087", B},
        {"VGA_TRICOLOR", 0, "1,2,Y", "5,11,Y", T},
        {"VGA_AE", 0, "01V01V02", "02V05V11", T},
        {"VGA_USER", 0, "FE05310102FA", "FE0531050BFA", B},
        {"VGA_USER2", 0, "@00,01V02!", "@00,05V11!", T},
        {"VGA_CROSSPOINT", 0, "L1001>002V#", "L1005>011V#", T},
        {"VGA_BIRD", 0, "1*2%", "5*11%", T},
        {"VGA_HENGTU", 0, "<1,2V>", "<5,11V>", T},
        {"VGA_BIRD2", 0, "1*2!", "5*11!", T},
        {"VGA_WT2", 0, "^SWI001002$", "^SWI005011$", T},
        {"VGA_TRIB", 0, "<1,2,V>", "<5,11,V>", T},
        {"VGA_SITO", 0, "FF01008102000084", "FF0500810B000091", B},
        {"VGA_SITO", 1, "FF01008002000083", "FF0500800B000090", B},
        {"VGA_MOPPLE", 0, "001B002.", "005B011.", T},
        {"VGA_01CH", 0, "BA070106A0010001006A", "BA070106A00A040A0484", B},
        {"VGA_USER3", 0, "F401210200002400", "F405210B00003100", B},
        {"VGA_CK", 0, "FF01040102AA", "FF0204050BAA", B},
        {"VGA_BKS1", 0, "1*2!", "5*11!", T},
        {"VGA_BKS2", 0, "1G2!", "5G11!", T},
        {"VGA_JINCAN2", 0, "*2<1!", "*11<5!", T},
        {"VGA_TOPTRON", 0, "PV01SV0102NT", "PV02SV0511NT", T},
        {"VGA_YC1", 0, "96010104A001003D", "96020104A00A044B", B},
        {"VGA_BIRD3", 0, "1,2,V", "5,11,V", T},
        {"VGA_CYLSON1", 0, "*I1O2(!", "*I5O11(!", T},
        {"VGA_CYLSON2", 0, "*2<1!", "*11<5!", T},
        {"VGA_CYLSON3", 0, "1*2!", "5*11!", T},
        {"VGA_AE2", 0, "01V01M02", "02V05M11", T},
        {"VGA_JNL", 0, "^SWI001002$", "^SWI005011$", T},
        {"VGA_BKZN", 0, "96010104A001003D", "96020104A00A044B", B},
};

// HDMI_FWM and the three fixed tables have tests of their own.
const Row kHdmiRows[] = {
        {"HDMI_SISO", 0, "F200012202000021", "F20005220B00002C", B},
        {"HDMI_JXN", 0, ".1X2.", ".5X11.", T},
        {"HDMI_JINCAN", 0, "*02(01!", "*11(05!", T},
        {"HDMI_UJ", 0, "1V2.", "5V11.", T},
        {"HDMI_CK", 0, "FF01090102AA", "FF0209050BAA", B},
        {"HDMI_TRICOLOR", 0, "96050106AF0201020157", "96050106AF0B050B0571", B},
        {"HDMI_DEMO1", 0, "1V2!", "5V11!", T},
        {"HDMI_DEMO2", 0, ".WRVx01y0001.", ".WRVx10y0414.", T},
        {"HDMI_DEMO3", 0, "2341000304010056FF", "23410003040A0456FF", B},
        {"HDMI_SISO2", 0, "F200012202000021", "F20005220B00002C", B},
        {"HDMI_WT", 0, ".01WNN002001.", ".01WNN00B005.", T},
        {"HDMI_JD", 0, "!178:H1*2~.", "!178:H5*11~.", T},
        {"HDMI_KWQ", 0, "BA010104A6010067", "BA020104A60A0475", B},
        {"HDMI_ADD", 0, "1X2.1X2.", "5X11.5X11.", T},
        {"HDMI_AE", 0, "PV01SW0102NT", "PV02SW0511NT", T},
        {"HDMI_BKS", 0, "1*2!", "5*11!", T},
        {"HDMI_JINCAN2", 0, "*2<1!", "*11<5!", T},
        {"HDMI_CYLSON1", 0, "*I1O2(!", "*I5O11(!", T},
        {"HDMI_CYLSON2", 0, "*2<1!", "*11<5!", T},
        {"HDMI_CREATEK", 0, "1V2", "5V11", T},
        {"HDMI_CYLSON3", 0, "1*2!", "5*11!", T},
        {"HDMI_BOYI", 0, "PV01SV0102NT", "PV02SV0511NT", T},
        {"HDMI_TRICOLOR_500", 0, "swit,2,1", "swit,11,5", T},
        {"HDMI_X0008M1", 0, "cir 10\r\n", "cir 104\r\n", T},
        {"HDMI_FTL", 0, "A5000101020102AC", "A50002010B0502BA", B},
        {"HDMI_MK", 0, "BB040102010255", "BB040202050B55", B},
        {"HDMI_RBQ", 0, "&00,001V002#", "&00,005V011#", T},
        {"HDMI_BKZN", 0, "96010104A6010043", "96020104A60A0451", B},
        {"HDMI_SVS", 0, "1,2,Y", "5,11,Y", T},
        {"HDMI_CYANINFO", 0, "1X2.1X2.", "5X11.5X11.", T},
        {"HDMI_DZR", 0, "01V01V02", "02V05V11", T},
};
// clang-format on

class MatrixSwitchFramesTest : public MatrixSettingsTest {
protected:
    // The builder changes m_nPending for HDMI_FWM, so a test sets it before the first call of a
    // batch and can read it afterwards.
    std::optional<MatrixFrame> Build(uint8_t type, uint8_t input, uint8_t output, uint8_t copy = 0)
    {
        return BuildMatrixSwitchFrame(type, input, output, copy, m_nPending);
    }

    // Every tag of the family has its row (two for a two-frame tag), and each row builds both cases.
    void CheckFamily(uint8_t type, std::span<const Row> rows, std::set<QString> untabled)
    {
        std::set<QString> tags;
        for (const Row& row : rows) {
            // A two-frame tag enters the set once although it has two rows. The set therefore
            // shows that a tag has a row, not that both of its copies are covered.
            tags.insert(QLatin1String(row.tag));
            SetMatrix(type, row.tag, "1");
            // Input 0 to output 2 gives each field its own value, so swapped fields show in most
            // layouts.
            EXPECT_EQ(Build(type, 0, 2, row.copy), (MatrixFrame{QString::fromLatin1(row.in0out2addr1), row.form}))
                << row.tag << " copy " << int(row.copy);
            // The address changes together with input and output, so a frame that ignores the
            // address keeps its fixed part in both cases.
            SetMatrix(type, row.tag, "2");
            EXPECT_EQ(Build(type, 4, 11, row.copy), (MatrixFrame{QString::fromLatin1(row.in4out11addr2), row.form}))
                << row.tag << " copy " << int(row.copy);
        }
        // NotUsed is the first entry of each list and has no frame, so the walk starts at index 1.
        for (const char* tag : MatrixProtocolTags(type).subspan(1)) {
            const QString name = QLatin1String(tag);
            // A tag added to the list without a row or an exemption fails here by name.
            EXPECT_TRUE(tags.count(name) || untabled.count(name)) << tag << " has no case";
        }
    }

    // gtest makes a new fixture object for each test, so the count starts at 0 every time.
    uint8_t m_nPending = 0;
};

TEST_F(MatrixSwitchFramesTest, AvFrames)
{
    CheckFamily(1, kAvRows, {});
}

TEST_F(MatrixSwitchFramesTest, VgaFrames)
{
    CheckFamily(2, kVgaRows, {});
}

TEST_F(MatrixSwitchFramesTest, HdmiFrames)
{
    // HDMI_FWM is exempt because its frame changes with the pending count, the other three because
    // they look up a code and accept just 4 x 4 connections.
    CheckFamily(3, kHdmiRows, {"HDMI_FWM", "HDMI_BEIYU", "HDMI_MS", "HDMI_X0404031"});
}

TEST_F(MatrixSwitchFramesTest, ATypeOutsideItsOwnListBuildsNothing)
{
    const struct {
        uint8_t type;
        const char* tag;
    } cases[] = {
        {1, "NotUsed"}, {2, "NotUsed"}, {3, "NotUsed"}, {1, "VGA_MK"}, {1, "HDMI_CK"}, {2, "AV_MK"},
        {3, "AV_MK"},   {3, "VGA_SISO"}, {1, "av_mk"},  {1, "AV_MK "}, {2, ""},       {3, "hdmi_beiyu"},
    };
    // Input 0 to output 2 is within reach of every layout, even the 4 x 4 tables. That leaves the
    // tag as the only reason for the refusal.
    for (const auto& c : cases) {
        SetMatrix(c.type, c.tag);
        EXPECT_EQ(Build(c.type, 0, 2), std::nullopt) << int(c.type) << " " << c.tag;
    }
}

TEST_F(MatrixSwitchFramesTest, TwoFrameTagsPickTheirFrameByCopyAndOthersIgnoreIt)
{
    SetMatrix(1, "AV_OTHER");
    EXPECT_EQ(Build(1, 0, 2, 7)->strText, "BB020200000000BF"); // any copy but 0 is the second
    SetMatrix(2, "VGA_SITO");
    // The check value follows the chosen frame: the bytes after FF add up to 01 + 80 + 02 = 83,
    // against 84 for copy 0.
    EXPECT_EQ(Build(2, 0, 2, 1)->strText, "FF01008002000083");
    SetMatrix(1, "AV_VINET");
    // AV_VINET has one frame, and copy 1 gives the same text as copy 0 in its row.
    EXPECT_EQ(Build(1, 0, 2, 1)->strText, "FC010001020101");
}

TEST_F(MatrixSwitchFramesTest, FwmMarksTheLastSwitchOfABatch)
{
    SetMatrix(3, "HDMI_FWM");
    // Three switches are announced. Each built frame lowers the count by one, and the frame that
    // brings it to 0 is marked WS instead of WW.
    m_nPending = 3;
    EXPECT_EQ(Build(3, 0, 2), (MatrixFrame{"PH01WW0102NT", T}));
    EXPECT_EQ(Build(3, 0, 2), (MatrixFrame{"PH01WW0102NT", T}));
    // The count goes from 1 to 0 here, so this frame closes the batch.
    EXPECT_EQ(Build(3, 0, 2), (MatrixFrame{"PH01WS0102NT", T}));
    EXPECT_EQ(m_nPending, 0);
    // A switch beyond the batch wraps the count and is no last one.
    EXPECT_EQ(Build(3, 4, 11), (MatrixFrame{"PH01WW0511NT", T}));
    // The counter has 8 bits: one below 0 is 255, which is not 0, so the frame above stayed an
    // ordinary WW one.
    EXPECT_EQ(m_nPending, 255);
    // The same tag in another family counts nothing.
    SetMatrix(1, "HDMI_FWM");
    // With 1 pending, a wrong match in family 1 would build the closing frame and drop the count
    // to 0, so both checks below would notice.
    m_nPending = 1;
    EXPECT_EQ(Build(1, 0, 2), std::nullopt);
    EXPECT_EQ(m_nPending, 1);
}

TEST_F(MatrixSwitchFramesTest, FixedTablesCoverFourByFourAndShareTheirCodes)
{
    // The codes by output (rows) and input number (columns).
    const char* const codes[4][4] = {
        {"09", "1D", "1F", "0D"}, {"17", "12", "59", "08"}, {"5E", "06", "05", "03"}, {"18", "44", "0F", "51"}};
    // Turns the two characters of a code into the hex of their character codes: "09" becomes 3039,
    // since '0' is 30 and '9' is 39.
    auto ascii = [](const char* code) { return QString::fromLatin1(QByteArray(code).toHex().toUpper()); };
    for (uint8_t out = 1; out <= 4; ++out) {
        for (uint8_t in = 1; in <= 4; ++in) {
            // The row is the output and the column the input number, both less one. Output 2 with
            // input number 3 picks "59".
            const char* code = codes[out - 1][in - 1];
            SetMatrix(3, "HDMI_BEIYU");
            EXPECT_EQ(Build(3, in - 1, out), (MatrixFrame{"63697220" + ascii(code) + "0D0A", B})) << int(out) << int(in);
            SetMatrix(3, "HDMI_X0404031");
            // Here the code is already the hex of one byte and goes in as it stands, so "09" adds
            // 09 and not 3039.
            EXPECT_EQ(Build(3, in - 1, out), (MatrixFrame{"055519" + QLatin1String(code) + "77", B}));
            // Outputs and inputs exchanged.
            SetMatrix(3, "HDMI_MS");
            // For this tag the row is the input number and the column the output. Input number 1
            // to output 2 therefore sends "1D", which the other two tags send for input number 2
            // to output 1.
            EXPECT_EQ(Build(3, out - 1, in), (MatrixFrame{"61" + ascii(code), B}));
        }
    }
    SetMatrix(3, "HDMI_BEIYU");
    // Written out in full, this case does not depend on the ascii helper that the loop uses.
    EXPECT_EQ(Build(3, 0, 1)->strText, "6369722030390D0A");
    for (const char* tag : {"HDMI_BEIYU", "HDMI_MS", "HDMI_X0404031"}) {
        SetMatrix(3, tag);
        // The tables end at 4 in both directions and start at 1, so output 5, input number 5 and
        // output 0 all lie outside and must not be looked up.
        EXPECT_EQ(Build(3, 0, 5), std::nullopt) << tag;
        EXPECT_EQ(Build(3, 4, 1), std::nullopt) << tag; // input number 5
        EXPECT_EQ(Build(3, 0, 0), std::nullopt) << tag;
        EXPECT_EQ(Build(3, 255, 255), std::nullopt) << tag;
    }
    // Not a tag of the other families.
    SetMatrix(2, "HDMI_MS");
    // Input 0 to output 1 has a code, so the refusal comes from the type not matching the family.
    EXPECT_EQ(Build(2, 0, 1), std::nullopt);
}

TEST_F(MatrixSwitchFramesTest, BytesFramesRefuseFieldsTheirFormatCannotHold)
{
    const struct {
        uint8_t type;
        const char* tag;
        const char* addr;
        uint8_t input;
        uint8_t output;
    } refused[] = {
        {1, "AV_VINET", "1", 255, 2},   // IN 256 is three hex digits
        {1, "AV_VINET", "300", 0, 2},   // ADDR 12C
        {1, "AV_VINET", "-1", 0, 2},    // negative ADDR
        {1, "AV_EXVID", "1", 0, 100},   // OUT 100 would shift every digit after it
        {1, "AV_OTHER", "1", 0, 0},     // base 0: output 0 gives OUT -1
        {2, "VGA_ZKL", "1", 0, 0},
        {3, "HDMI_CK", "256", 0, 1},
        {1, "AV_AE", "256", 0, 2},      // ADDR 100 in two digits
    };
    for (const auto& c : refused) {
        // Each case breaks one field and leaves the others sound, so a frame that still gets built
        // points to the limit that is missing.
        SetMatrix(c.type, c.tag, c.addr);
        EXPECT_EQ(Build(c.type, c.input, c.output), std::nullopt) << c.tag << " " << c.addr << " " << int(c.input)
                                                                   << " " << int(c.output);
    }
    // A field the frame does not use does not count, and the widest value that fits is sent.
    SetMatrix(1, "AV_WEITU", "300");
    // This layout carries no address, so 300 does no harm. Input 254 becomes 255 and fills its two
    // digits as FF, as does output 255.
    EXPECT_EQ(Build(1, 254, 255), (MatrixFrame{"F8FF0081FF000088", B}));
    SetMatrix(1, "AV_AE", "1");
    // This tag gives the input two bytes with the low one first, so input number 256 fits as 00
    // 01. The check value adds the bytes after A5: 00 + 01 + 81 + 01 + 00 + 01 = 84.
    EXPECT_EQ(Build(1, 255, 1), (MatrixFrame{"A500018101000184", B})); // IN 0100 swapped
}

TEST_F(MatrixSwitchFramesTest, TextFramesGrowButRefuseNegativeFields)
{
    SetMatrix(1, "AV_KRAMER", "1");
    // The output comes first, then the input counted from 1: input 254 is sent as 255, the same
    // number as the output.
    EXPECT_EQ(Build(1, 254, 255), (MatrixFrame{"255#;255#", T}));
    SetMatrix(2, "VGA_FWM", "300");
    // Two digits are a minimum in text frames: 1 is padded to 01, while address 300, input number
    // 100 and output 100 take three digits each.
    EXPECT_EQ(Build(2, 99, 100), (MatrixFrame{"PV300SW100100NT", T}));
    SetMatrix(2, "VGA_FWM", "-2");
    // A negative address cannot be written in digits alone, so the frame is refused although text
    // fields may grow.
    EXPECT_EQ(Build(2, 0, 2), std::nullopt);
    SetMatrix(3, "HDMI_X0008M1", "1");
    EXPECT_EQ(Build(3, 0, 0), std::nullopt); // base 0: OUT -1
    // This frame sends output less one and then the input from 0 with nothing between them, so
    // output 1 and input 0 give 00, and output 2 gives 10.
    EXPECT_EQ(Build(3, 0, 1), (MatrixFrame{"cir 00\r\n", T}));
    // A text row that ignores the address is not refused for it.
    SetMatrix(3, "HDMI_JXN", "-2");
    // The frame holds only input number 1 and output 2, so the address -2 is never written and
    // does not count.
    EXPECT_EQ(Build(3, 0, 2), (MatrixFrame{".1X2.", T}));
}

} // namespace
