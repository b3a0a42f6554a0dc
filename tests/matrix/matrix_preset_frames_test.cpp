// The preset and all-outputs frames of every protocol that has them: each tag's frame worked by
// hand (save of preset 3 at address 1, recall of preset 12 at address 2; input 0 at address 1,
// input 4 at address 12), and nothing for every other tag, family and action.
#include "matrix/matrix_frames.h"

#include "matrix/matrix_protocol_tags.h"
#include "matrix_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Compares built preset and all-outputs frames with tables of expected texts. Each round writes a
// tag and address into the global record through SetMatrix, calls the builder for that type, and
// compares both the text and the send form. The tags met in a table are collected in a set; the
// remaining tags of the protocol lists must then build no frame, so a new tag with a frame but no
// row fails. Bytes frames are written as hex digits, text frames as the characters themselves.
constexpr MatrixSendForm B = MatrixSendForm::Bytes;
constexpr MatrixSendForm T = MatrixSendForm::Text;

uint8_t TypeOfTag(const char* tag)
{
    // Works on the first letter alone, which is enough for the AV_, VGA_ and HDMI_ tags in the
    // tables; "NotUsed" would come out as 3.
    return tag[0] == 'A' ? 1 : tag[0] == 'V' ? 2 : 3;
}

struct PresetRow {
    const char* tag;
    // Bytes frames may end in a check value. For VGA_BKZN it is the low byte of the sum: 96 + 01 +
    // 11 + 04 + A0 + 00 + 03 = 14F, so 4F. AV_SISO instead takes the exclusive or of the bytes
    // after F2: 03 ^ 28 ^ 04 = 2F.
    const char* save3addr1;
    // Preset 12 tells hex from decimal fields: the bytes frames carry 0C, the text frames 12. A
    // different address from the save case shows where a frame carries it.
    const char* recall12addr2;
    MatrixSendForm form;
};

// clang-format off
const PresetRow kPresetRows[] = {
        {"AV_MK", "BB0301060355", "BB0302040C55", B},
        {"AV_SISO", "F20003280004002F", "F2000C2800000024", B},
        {"AV_UJ", "Save3.", "Recall12.", T},
        {"AV_CYLSON3", "Save3.", "Recall12.", T},
        {"AV_JINCAN2", "*:3 SAVEPLAN!", "*:12 CALLPLAN!", T},
        {"AV_CYLSON2", "*:3 SAVEPLAN!", "*:12 CALLPLAN!", T},
        {"VGA_MK", "BB0301060355", "BB0302040C55", B},
        {"VGA_SISO", "F20003280004002F", "F2000C2800000024", B},
        {"VGA_BKZN", "96011104A000034F", "96021504A0000C5D", B},
        {"VGA_YC1", "96011104A000034F", "96021504A0000C5D", B},
        {"VGA_UJ", "Save3.", "Recall12.", T},
        {"VGA_CYLSON3", "Save3.", "Recall12.", T},
        {"VGA_JINCAN2", "*:3 SAVEPLAN!", "*:12 CALLPLAN!", T},
        {"VGA_CYLSON2", "*:3 SAVEPLAN!", "*:12 CALLPLAN!", T},
        {"VGA_JNL", "^SAV003$", "^MOD012$", T},
        {"VGA_AE", "01VSAVE3", "02VRETU12", T},
        {"VGA_AE2", "01VSAVE3", "02VRETU12", T},
        {"VGA_BIRD3", "3,S", "12,R", T},
        {"VGA_TOPTRON", "PV01SF0300NT", "PV02RF1200NT", T},
        {"HDMI_MK", "BB0301060355", "BB0302040C55", B},
        {"HDMI_SISO", "F20003280004002F", "F2000C2800000024", B},
        {"HDMI_BKZN", "96011104A6000355", "96021504A6000C63", B},
        {"HDMI_KWQ", "BA0111030003D2", "BA021503000CE0", B},
        {"HDMI_CYLSON3", "Save3.", "Recall12.", T},
        {"HDMI_UJ", "Save3.Save3.", "Recall12.Recall12.", T},
        {"HDMI_ADD", "Save3.Save3.", "Recall12.Recall12.", T},
        {"HDMI_CYANINFO", "Save3.Save3.", "Recall12.Recall12.", T},
        {"HDMI_JINCAN2", "*:3 SAVEPLAN!", "*:12 CALLPLAN!", T},
        {"HDMI_CYLSON2", "*:3 SAVEPLAN!", "*:12 CALLPLAN!", T},
        {"HDMI_DZR", "01VSAVE3", "01VRETU12", T},
        {"HDMI_SVS", "3,S", "12,R", T},
        {"HDMI_RBQ", "&00,Save03#", "&00,Recall12#", T},
        {"HDMI_TRICOLOR_500", "save,3", "call,12", T},
        {"HDMI_BOYI", "PV01SF0300NT", "PV02RF1200NT", T},
        {"HDMI_AE", "PV01SF0300NT", "PV02RF1200NT", T},
};

struct SwitchAllRow {
    const char* tag;
    // Most frames count inputs from 1, so input 0 appears as 1; HDMI_X0008M1 sends it as 0.
    const char* in0addr1;
    // Address 12 is 0C in bytes and 12 in text. For AV_FTL the check value is the low byte of the
    // sum: A5 + 0C + 03 + 05 = B9.
    const char* in4addr12;
    MatrixSendForm form;
};

const SwitchAllRow kSwitchAllRows[] = {
        {"AV_MK", "BB0301070155", "BB030C070555", B},
        {"AV_CK", "FF01030100AA", "FF0C030500AA", B},
        {"AV_FTL", "A5000103010000AA", "A5000C03050000B9", B},
        {"AV_UJ", "1All.", "5All.", T},
        {"AV_CYLSON3", "1ALL.", "5ALL.", T},
        {"AV_CYLSON1", "*I1OAL[!", "*I5OAL[!", T},
        {"AV_JINCAN", "*I1OAL[!", "*I5OAL[!", T},
        {"AV_BKS1", "1*N!", "5*N!", T},
        {"AV_BKS2", "1VN!", "5VN!", T},
        {"AV_TRICOLOR", "1,Y", "5,Y", T},
        {"VGA_MK", "BB0301070155", "BB030C070555", B},
        {"VGA_CK", "FF01040100AA", "FF0C040500AA", B},
        {"VGA_FTL", "A5000103010000AA", "A5000C03050000B9", B},
        {"VGA_SITO", "FF000089050100008F", "FF0000890505000093", B},
        {"VGA_UJ", "1All.", "5All.", T},
        {"VGA_CYLSON3", "1ALL.", "5ALL.", T},
        {"VGA_CYLSON1", "*I1OAL[!", "*I5OAL[!", T},
        {"VGA_JINCAN", "*I1OAL[!", "*I5OAL[!", T},
        {"VGA_BKS1", "1*N!", "5*N!", T},
        {"VGA_BKS2", "1GN!", "5GN!", T},
        {"VGA_TRICOLOR", "1,Y", "5,Y", T},
        {"VGA_BIRD", "1*N%", "5*N%", T},
        {"VGA_BIRD2", "1*N!", "5*N!", T},
        {"VGA_BIRD3", "1,V", "5,V", T},
        {"VGA_AE", "01VM01TOALL", "12VM05TOALL", T},
        {"VGA_AE2", "01VM01TOALL", "12VM05TOALL", T},
        {"VGA_TOPTRON", "PV01MW0100NT", "PV12MW0500NT", T},
        {"HDMI_MK", "BB0301070155", "BB030C070555", B},
        {"HDMI_CK", "FF01090100AA", "FF0C090500AA", B},
        {"HDMI_FTL", "A5000103010000AA", "A5000C03050000B9", B},
        {"HDMI_UJ", "1All.", "5All.", T},
        {"HDMI_ADD", "1All.", "5All.", T},
        {"HDMI_CYANINFO", "1All.", "5All.", T},
        {"HDMI_CYLSON3", "1ALL.", "5ALL.", T},
        {"HDMI_CYLSON1", "*I1OAL[!", "*I5OAL[!", T},
        {"HDMI_JINCAN", "*I1OAL[!", "*I5OAL[!", T},
        {"HDMI_BKS", "1*N!", "5*N!", T},
        {"HDMI_SVS", "1,Y", "5,Y", T},
        {"HDMI_RBQ", "&00,001ALL#", "&00,005ALL#", T},
        {"HDMI_X0008M1", "asw 0\r\n", "asw 4\r\n", T},
        {"HDMI_TRICOLOR_500", "swit,0,1", "swit,0,5", T},
        {"HDMI_DZR", "01VM01TOALL", "12VM05TOALL", T},
        {"HDMI_BOYI", "PV01MW0100NT", "PV12MW0500NT", T},
        {"HDMI_AE", "PV01MW0100NT", "PV12MW0500NT", T},
        {"HDMI_FWM", "PH01SW0100NT", "PH12SW0500NT", T},
};
// clang-format on

using MatrixPresetFramesTest = MatrixSettingsTest;
using MatrixSwitchAllFramesTest = MatrixSettingsTest;

TEST_F(MatrixPresetFramesTest, SaveAndRecallFramesOfEveryTagThatHasThem)
{
    // Doubles as the list of tags to leave out of the second half of the test.
    std::set<QString> withFrames;
    for (const PresetRow& row : kPresetRows) {
        const uint8_t type = TypeOfTag(row.tag);
        withFrames.insert(QLatin1String(row.tag));
        SetMatrix(type, row.tag, "1");
        // Action 0 saves and action 1 recalls; the preset number goes into the frame unchanged,
        // unlike input numbers.
        EXPECT_EQ(BuildMatrixPresetFrame(type, 3, 0), (MatrixFrame{QLatin1String(row.save3addr1), row.form})) << row.tag;
        SetMatrix(type, row.tag, "2");
        EXPECT_EQ(BuildMatrixPresetFrame(type, 12, 1), (MatrixFrame{QLatin1String(row.recall12addr2), row.form}))
            << row.tag;
        // Take is only the one protocol's.
        if (QLatin1String(row.tag) != QLatin1String("VGA_TOPTRON")) {
            EXPECT_EQ(BuildMatrixPresetFrame(type, 0, 2), std::nullopt) << row.tag;
        }
    }
    // There are 35 rows, and a set drops repeats, so this also shows that no tag has two rows.
    EXPECT_EQ(withFrames.size(), 35u);
    // Every other tag of every list, and NotUsed, has no preset frame.
    for (uint8_t type = 1; type <= 3; ++type) {
        for (const char* tag : MatrixProtocolTags(type)) {
            // The set holds tags of all three families; the prefixes keep them apart, so one set
            // serves every type.
            if (withFrames.count(QLatin1String(tag)))
                continue;
            // The default address "1" is one the other frames accept, so a missing frame here is
            // due to the tag and not to a refused field.
            SetMatrix(type, tag);
            for (uint8_t action : {0, 1, 2})
                EXPECT_EQ(BuildMatrixPresetFrame(type, 3, action), std::nullopt) << tag << " " << int(action);
        }
    }
}

TEST_F(MatrixPresetFramesTest, SceneLoadOfTheProtocolWithATakeFrame)
{
    SetMatrix(2, "VGA_TOPTRON", "3");
    // Address 3 and preset 4 each take two digits: PV, 03, RF, 04, then 00 and NT.
    EXPECT_EQ(BuildMatrixPresetFrame(2, 4, 1), (MatrixFrame{"PV03RF0400NT", T}));
    // The take frame carries the address but no preset, so its number part stays 0000.
    EXPECT_EQ(BuildMatrixPresetFrame(2, 0, 2), (MatrixFrame{"PV03VW0000NT", T}));
    // Every action but save and recall is take.
    EXPECT_EQ(BuildMatrixPresetFrame(2, 0, 200), (MatrixFrame{"PV03VW0000NT", T}));
}

TEST_F(MatrixPresetFramesTest, OnlyTheTypesOwnFamilyAndSoundFieldsBuild)
{
    // The tag is a valid one with a preset frame, but it belongs to type 2, so the builder for
    // type 3 must not find it.
    SetMatrix(3, "VGA_MK");
    EXPECT_EQ(BuildMatrixPresetFrame(3, 3, 0), std::nullopt);
    SetMatrix(1, "HDMI_UJ");
    EXPECT_EQ(BuildMatrixPresetFrame(1, 3, 0), std::nullopt);
    // A non-numeric address is 0; one too wide for a bytes frame refuses it; text frames grow.
    SetMatrix(1, "AV_MK", "abc");
    EXPECT_EQ(BuildMatrixPresetFrame(1, 3, 0), (MatrixFrame{"BB0300060355", B}));
    SetMatrix(1, "AV_MK", "256");
    // 256 is 100 in hex, three digits where the layout has room for two. Refusing the frame keeps
    // the later bytes from shifting.
    EXPECT_EQ(BuildMatrixPresetFrame(1, 3, 0), std::nullopt);
    SetMatrix(2, "VGA_AE", "300");
    // The expected text has a 0 before the address: 1 gives 01 and 300 gives 0300. The preset is
    // written without padding.
    EXPECT_EQ(BuildMatrixPresetFrame(2, 255, 0), (MatrixFrame{"0300VSAVE255", T}));
    SetMatrix(2, "VGA_AE", "-1");
    // Text frames grow with large numbers but refuse a negative address.
    EXPECT_EQ(BuildMatrixPresetFrame(2, 5, 0), std::nullopt);
    // Preset 0 is a sound number for every protocol.
    SetMatrix(3, "HDMI_KWQ", "1");
    // The check value still follows the fields: BA + 01 + 15 + 03 + 00 + 00 = D3.
    EXPECT_EQ(BuildMatrixPresetFrame(3, 0, 1), (MatrixFrame{"BA0115030000D3", B}));
}

TEST_F(MatrixSwitchAllFramesTest, AllOutputsFramesOfEveryTagThatHasThem)
{
    std::set<QString> withFrames;
    for (const SwitchAllRow& row : kSwitchAllRows) {
        const uint8_t type = TypeOfTag(row.tag);
        withFrames.insert(QLatin1String(row.tag));
        SetMatrix(type, row.tag, "1");
        // Input 0 at address 1 checks the base of the input number, since a frame counting from 0
        // differs from one counting from 1.
        EXPECT_EQ(BuildMatrixSwitchAllFrame(type, 0), (MatrixFrame{QLatin1String(row.in0addr1), row.form})) << row.tag;
        SetMatrix(type, row.tag, "12");
        EXPECT_EQ(BuildMatrixSwitchAllFrame(type, 4), (MatrixFrame{QLatin1String(row.in4addr12), row.form})) << row.tag;
    }
    // With 45 rows, the count again proves that no tag is listed twice.
    EXPECT_EQ(withFrames.size(), 45u);
    for (uint8_t type = 1; type <= 3; ++type) {
        for (const char* tag : MatrixProtocolTags(type)) {
            if (withFrames.count(QLatin1String(tag)))
                continue;
            // Input 0 at the default address is accepted by the frames in the table, so only the
            // tag can be the reason for no frame.
            SetMatrix(type, tag);
            EXPECT_EQ(BuildMatrixSwitchAllFrame(type, 0), std::nullopt) << tag;
        }
    }
}

TEST_F(MatrixSwitchAllFramesTest, DocumentedCasesAndRefusedFields)
{
    SetMatrix(1, "AV_FTL", "1");
    // Input 2 is sent as 03 and the check value is A5 + 01 + 03 + 03 = AC.
    EXPECT_EQ(BuildMatrixSwitchAllFrame(1, 2), (MatrixFrame{"A5000103030000AC", B}));
    SetMatrix(2, "VGA_TOPTRON", "12");
    // Input 9 becomes 10, which fills both digits of the input field before the fixed 00.
    EXPECT_EQ(BuildMatrixSwitchAllFrame(2, 9), (MatrixFrame{"PV12MW1000NT", T}));
    SetMatrix(3, "HDMI_RBQ", "1");
    EXPECT_EQ(BuildMatrixSwitchAllFrame(3, 0), (MatrixFrame{"&00,001ALL#", T}));
    SetMatrix(3, "AV_MK");
    EXPECT_EQ(BuildMatrixSwitchAllFrame(3, 0), std::nullopt);
    // Input 256 cannot be two hex digits; as text it just grows.
    SetMatrix(1, "AV_MK", "1");
    // The index fits in 8 bits, but the number sent is one higher: 255 + 1 = 256, or 100 in hex. A
    // number wrapped to 0 would build a wrong frame instead of none.
    EXPECT_EQ(BuildMatrixSwitchAllFrame(1, 255), std::nullopt);
    SetMatrix(1, "AV_UJ", "1");
    EXPECT_EQ(BuildMatrixSwitchAllFrame(1, 255), (MatrixFrame{"256All.", T}));
}

} // namespace
