// The switch frames of every matrix protocol, one table per matrix type in the order of its tag
// list, and the switch builder. UI thread only (the fields read theApp's matrix settings).
#include "matrix/matrix_frames.h"

#include "matrix/matrix_fields.h"
#include "matrix/matrix_frame_layout.h"
#include "settings/input_source_catalog.h"

#include <span>

namespace {

using vx::MatrixFrameLayout;
using namespace vx::table_notation;

// Which entry of a two-frame command a row builds; every other row serves both.
enum Copy : int8_t { kAnyCopy = -1, kFirst = 0, kSecond = 1 };

// One frame of one protocol. Two rows with the same tag, marked kFirst and kSecond, make up a
// two-frame protocol: for AV_OTHER the first frame carries the output and the second the input,
// while both frames of VGA_SITO carry both and differ in the byte 81 or 80. BuildMatrixSwitchFrame
// takes the first row whose tag and copy both fit, so a kAnyCopy row set before such a pair would
// hide it.
struct SwitchRow {
    // Compared exactly with the tag in the settings record. "NotUsed" has no row, so a matrix that
    // is not in use gets no frame.
    const char* tag;
    // With kAnyCopy a row answers whichever entry the caller asks for, so a single-frame protocol
    // does not depend on nCopy.
    int8_t copy;
    // The base belongs to the protocol and not to the family: AV_TDWY and AV_TC8800 share one
    // frame text and differ in the base alone, so for nInput 2 their IN is "02" and "03". The
    // format matters to the bytes as well. AV_EXVID is a bytes row with a decimal format, so a
    // field of 12 goes out as the byte 12 hex, not 0C.
    MatrixFrameLayout layout;
};

// clang-format off
const SwitchRow kAvSwitchRows[] = {
    {"AV_VINET",      kAnyCopy, {"%02X", 1, "FC{ADDR}00{IN}{OUT}01{CS}", kBeforeCs, M::Sum, B}},
    {"AV_FWM",        kAnyCopy, {"%02d", 1, "PA{ADDR}SV{IN}{OUT}NT", kBeforeCs, M::Sum, T}},
    {"AV_WEITU",      kAnyCopy, {"%02X", 1, "F8{IN}0081{OUT}0000{CS}", kBeforeCs, M::NotSum, B}},
    {"AV_EXVID",      kAnyCopy, {"%02d", 1, "41{OUT}{IN}3C21", kBeforeCs, M::Sum, B}},
    {"AV_KRAMER",     kAnyCopy, {"%d", 1, "{OUT}#;{IN}#", kBeforeCs, M::Sum, T}},
    {"AV_CROSSPOINT", kAnyCopy, {"%03d", 1, "L1{IN}>{OUT}M#", kBeforeCs, M::Sum, T}},
    // IN goes out as a four-digit word, low byte first; OUT and ADDR as two digits.
    {"AV_AE",         kAnyCopy, {"%02X", 1, "A5{SWAP}81{OUT}00{ADDR}{CS}", "{SWAP}81{OUT}00{ADDR}", M::Sum, B}},
    {"AV_BAXALL",     kAnyCopy, {"%02X", 0, "F300{IN}22{OUT}0000{CS}", "{IN}22{OUT}0000", M::Sum, B}},
    {"AV_JINCAN",     kAnyCopy, {"%d", 1, "*I{IN}O{OUT}[!", kBeforeCs, M::Sum, T}},
    {"AV_OTHER",      kFirst,   {"%02X", 0, "BB0201{OUT}000000{CS}", kBeforeCs, M::Sum, B}},
    {"AV_OTHER",      kSecond,  {"%02X", 0, "BB0202{IN}000000{CS}", kBeforeCs, M::Sum, B}},
    {"AV_SISO",       kAnyCopy, {"%02X", 1, "F200{IN}22{OUT}0000{CS}", "00{IN}22{OUT}0000", M::Xor, B}},
    {"AV_AK",         kAnyCopy, {"%03d", 1, "{IN}V{OUT}.", kBeforeCs, M::Sum, T}},
    {"AV_RA",         kAnyCopy, {"%03d", 1, "A{OUT}{IN}031000000B", kBeforeCs, M::Sum, T}},
    {"AV_MK",         kAnyCopy, {"%02X", 1, "BB04{ADDR}02{IN}{OUT}55", kBeforeCs, M::Sum, B}},
    {"AV_TDWY",       kAnyCopy, {"%02X", 0, "FAFA0C81C000{OUT}00{IN}01FDFD", kBeforeCs, M::Sum, B}},
    {"AV_AOOB",       kAnyCopy, {"%02X", 0, "BB01{OUT}{IN}000000{CS}", kBeforeCs, M::Sum, B}},
    {"AV_YTT",        kAnyCopy, {"%02X", 0, "{IN}000081{OUT}00", kBeforeCs, M::Sum, B}},
    {"AV_TC8800",     kAnyCopy, {"%02X", 1, "FAFA0C81C000{OUT}00{IN}01FDFD", kBeforeCs, M::Sum, B}},
    {"AV_JRD",        kAnyCopy, {"%02X", 0, "F80100{IN}{OUT}0000{CS}", kBeforeCs, M::Sum7, B}},
    {"AV_DJY",        kAnyCopy, {"%02X", 1, "F4{IN}21{OUT}{ADDR}00{CS}", "{IN}21{OUT}{ADDR}00", M::Sum, B}},
    {"AV_ADW",        kAnyCopy, {"%02X", 1, "F4{IN}21{OUT}{ADDR}00{CS}00", "{IN}21{OUT}{ADDR}0000", M::SumXor4D, B}},
    {"AV_SITO",       kAnyCopy, {"%02X", 1, "FF{IN}0081{OUT}0000{CS}", "{IN}0081{OUT}0000", M::Sum, B}},
    {"AV_UJ",         kAnyCopy, {"%d", 1, "{IN}V{OUT}.", kBeforeCs, M::Sum, T}},
    {"AV_FTL",        kAnyCopy, {"%02X", 1, "A500{ADDR}01{OUT}{IN}02{CS}", kBeforeCs, M::Sum, B}},
    {"AV_01CH",       kAnyCopy, {"%02X", 1, "BA070106A1{OUT}{IN}{OUT}{IN}{CS}", kBeforeCs, M::Sum, B}},
    {"AV_AD2200",     kAnyCopy, {"%02X", 1, "FA{IN}0081{OUT}0000{CS}", "{IN}0081{OUT}0000", M::Sum, B}},
    {"AV_USER",       kFirst,   {"%d", 1, "{OUT}Ma", kBeforeCs, M::Sum, T}},
    {"AV_USER",       kSecond,  {"%d", 1, "{IN}#a", kBeforeCs, M::Sum, T}},
    {"AV_AE2",        kAnyCopy, {"%02X", 1, "A5{IN}0081{OUT}0007{CS}", "{IN}0081{OUT}0007", M::Sum, B}},
    {"AV_TRIB",       kAnyCopy, {"%02X", 0, "F6010106A1{OUT}{IN}{OUT}{IN}00", kBeforeCs, M::Sum, B}},
    {"AV_TRICOLOR",   kAnyCopy, {"%d", 1, "{IN},{OUT},Y", kBeforeCs, M::Sum, T}},
    {"AV_CK",         kAnyCopy, {"%02X", 1, "FF{ADDR}03{IN}{OUT}AA", kBeforeCs, M::Sum, B}},
    {"AV_BKS1",       kAnyCopy, {"%d", 1, "{IN}*{OUT}!", kBeforeCs, M::Sum, T}},
    {"AV_BKS2",       kAnyCopy, {"%d", 1, "{IN}V{OUT}!", kBeforeCs, M::Sum, T}},
    {"AV_JINCAN2",    kAnyCopy, {"%d", 1, "*{OUT}<{IN}!", kBeforeCs, M::Sum, T}},
    {"AV_CYLSON1",    kAnyCopy, {"%d", 1, "*I{IN}O{OUT}(!", kBeforeCs, M::Sum, T}},
    {"AV_CYLSON2",    kAnyCopy, {"%d", 1, "*{OUT}<{IN}!", kBeforeCs, M::Sum, T}},
    {"AV_CYLSON3",    kAnyCopy, {"%d", 1, "{IN}*{OUT}!", kBeforeCs, M::Sum, T}},
    {"AV_MT",         kAnyCopy, {"%02X", 0, "BB{ADDR}{IN}{OUT}", kBeforeCs, M::Sum, B}},
    {"AV_ML7800",     kAnyCopy, {"%02X", 1, "F4{IN}21{OUT}{ADDR}00{CS}00", "{IN}21{OUT}{ADDR}0000", M::SumXor4D, B}},
};

// Where IN and OUT stand side by side, the padding of the format is what keeps them apart: in
// VGA_WT2 and VGA_JNL, "002" and "005" give "^SWI002005$". For VGA_WETU with IN "02" and OUT "03",
// the frame before the checksum is "F8010002030000" while the checksum is taken over "790203". In
// VGA_USER3 the checksum is not the last byte; the 00 after it is outside the cover.
const SwitchRow kVgaSwitchRows[] = {
    {"VGA_JINCAN",     kAnyCopy, {"%d", 1, "*I{IN}O{OUT}(!", kBeforeCs, M::Sum, T}},
    {"VGA_GTC",        kAnyCopy, {"%02X", 1, "C5B101A3041552{OUT}{IN}11", kBeforeCs, M::Sum, B}},
    {"VGA_UJ",         kAnyCopy, {"%d", 1, "{IN}V{OUT}.", kBeforeCs, M::Sum, T}},
    {"VGA_OTHER",      kFirst,   {"%02X", 0, "BB0201{OUT}000000{CS}", kBeforeCs, M::Sum, B}},
    {"VGA_OTHER",      kSecond,  {"%02X", 0, "BB0202{IN}000000{CS}", kBeforeCs, M::Sum, B}},
    {"VGA_SISO",       kAnyCopy, {"%02X", 1, "F200{IN}22{OUT}0000{CS}", "00{IN}22{OUT}0000", M::Xor, B}},
    {"VGA_XW",         kAnyCopy, {"%02d", 1, "*{OUT}<{IN}!", kBeforeCs, M::Sum, T}},
    {"VGA_MK",         kAnyCopy, {"%02X", 1, "BB04{ADDR}02{IN}{OUT}55", kBeforeCs, M::Sum, B}},
    {"VGA_FWM",        kAnyCopy, {"%02d", 1, "PV{ADDR}SW{IN}{OUT}NT", kBeforeCs, M::Sum, T}},
    {"VGA_ZKL",        kAnyCopy, {"%02X", 0, "BB{OUT}{IN}3C990000", kBeforeCs, M::Sum, B}},
    {"VGA_DJY",        kAnyCopy, {"%02X", 1, "F4{IN}21{OUT}{ADDR}00{CS}", "{IN}21{OUT}{ADDR}00", M::Sum, B}},
    {"VGA_FTL",        kAnyCopy, {"%02X", 1, "A500{ADDR}01{OUT}{IN}02{CS}", kBeforeCs, M::Sum, B}},
    {"VGA_JHY",        kAnyCopy, {"%d", 1, "!254:G{IN}*{OUT}~", kBeforeCs, M::Sum, T}},
    {"VGA_AOOB",       kAnyCopy, {"%02X", 0, "BB01{OUT}{IN}000000{CS}", kBeforeCs, M::Sum, B}},
    // The checksum is not over the frame: the byte 79 and the two fields.
    {"VGA_WETU",       kAnyCopy, {"%02X", 0, "F80100{IN}{OUT}0000{CS}", "79{IN}{OUT}", M::Sum, B}},
    {"VGA_TRICOLOR",   kAnyCopy, {"%d", 1, "{IN},{OUT},Y", kBeforeCs, M::Sum, T}},
    {"VGA_AE",         kAnyCopy, {"%02d", 1, "{ADDR}V{IN}V{OUT}", kBeforeCs, M::Sum, T}},
    {"VGA_USER",       kAnyCopy, {"%02X", 1, "FE0531{IN}{OUT}FA", kBeforeCs, M::Sum, B}},
    {"VGA_USER2",      kAnyCopy, {"%02d", 1, "@00,{IN}V{OUT}!", kBeforeCs, M::Sum, T}},
    {"VGA_CROSSPOINT", kAnyCopy, {"%03d", 1, "L1{IN}>{OUT}V#", kBeforeCs, M::Sum, T}},
    {"VGA_BIRD",       kAnyCopy, {"%d", 1, "{IN}*{OUT}%", kBeforeCs, M::Sum, T}},
    {"VGA_HENGTU",     kAnyCopy, {"%d", 1, "<{IN},{OUT}V>", kBeforeCs, M::Sum, T}},
    {"VGA_BIRD2",      kAnyCopy, {"%d", 1, "{IN}*{OUT}!", kBeforeCs, M::Sum, T}},
    {"VGA_WT2",        kAnyCopy, {"%03d", 1, "^SWI{IN}{OUT}$", kBeforeCs, M::Sum, T}},
    {"VGA_TRIB",       kAnyCopy, {"%d", 1, "<{IN},{OUT},V>", kBeforeCs, M::Sum, T}},
    {"VGA_SITO",       kFirst,   {"%02X", 1, "FF{IN}0081{OUT}0000{CS}", "{IN}0081{OUT}0000", M::Sum, B}},
    {"VGA_SITO",       kSecond,  {"%02X", 1, "FF{IN}0080{OUT}0000{CS}", "{IN}0080{OUT}0000", M::Sum, B}},
    {"VGA_MOPPLE",     kAnyCopy, {"%03d", 1, "{IN}B{OUT}.", kBeforeCs, M::Sum, T}},
    {"VGA_01CH",       kAnyCopy, {"%02X", 0, "BA070106A0{OUT}{IN}{OUT}{IN}{CS}", kBeforeCs, M::Sum, B}},
    {"VGA_USER3",      kAnyCopy, {"%02X", 1, "F4{IN}21{OUT}0000{CS}00", "{IN}21{OUT}0000", M::Sum, B}},
    {"VGA_CK",         kAnyCopy, {"%02X", 1, "FF{ADDR}04{IN}{OUT}AA", kBeforeCs, M::Sum, B}},
    {"VGA_BKS1",       kAnyCopy, {"%d", 1, "{IN}*{OUT}!", kBeforeCs, M::Sum, T}},
    {"VGA_BKS2",       kAnyCopy, {"%d", 1, "{IN}G{OUT}!", kBeforeCs, M::Sum, T}},
    {"VGA_JINCAN2",    kAnyCopy, {"%d", 1, "*{OUT}<{IN}!", kBeforeCs, M::Sum, T}},
    {"VGA_TOPTRON",    kAnyCopy, {"%02d", 1, "PV{ADDR}SV{IN}{OUT}NT", kBeforeCs, M::Sum, T}},
    {"VGA_YC1",        kAnyCopy, {"%02X", 0, "96{ADDR}0104A0{OUT}{IN}{CS}", kBeforeCs, M::Sum, B}},
    {"VGA_BIRD3",      kAnyCopy, {"%d", 1, "{IN},{OUT},V", kBeforeCs, M::Sum, T}},
    {"VGA_CYLSON1",    kAnyCopy, {"%d", 1, "*I{IN}O{OUT}(!", kBeforeCs, M::Sum, T}},
    {"VGA_CYLSON2",    kAnyCopy, {"%d", 1, "*{OUT}<{IN}!", kBeforeCs, M::Sum, T}},
    {"VGA_CYLSON3",    kAnyCopy, {"%d", 1, "{IN}*{OUT}!", kBeforeCs, M::Sum, T}},
    {"VGA_AE2",        kAnyCopy, {"%02d", 1, "{ADDR}V{IN}M{OUT}", kBeforeCs, M::Sum, T}},
    {"VGA_JNL",        kAnyCopy, {"%03d", 1, "^SWI{IN}{OUT}$", kBeforeCs, M::Sum, T}},
    {"VGA_BKZN",       kAnyCopy, {"%02X", 0, "96{ADDR}0104A0{OUT}{IN}{CS}", kBeforeCs, M::Sum, B}},
};

// The three 4 x 4 matrices have no field layout: see kFixedSwitchTables.
const SwitchRow kHdmiSwitchRows[] = {
    {"HDMI_SISO",         kAnyCopy, {"%02X", 1, "F200{IN}22{OUT}0000{CS}", "00{IN}22{OUT}0000", M::Xor, B}},
    {"HDMI_JXN",          kAnyCopy, {"%d", 1, ".{IN}X{OUT}.", kBeforeCs, M::Sum, T}},
    {"HDMI_JINCAN",       kAnyCopy, {"%02d", 1, "*{OUT}({IN}!", kBeforeCs, M::Sum, T}},
    // {END} marks the batch's last switch "WS", the others "WW".
    {"HDMI_FWM",          kAnyCopy, {"%02d", 1, "PH{ADDR}{END}{IN}{OUT}NT", kBeforeCs, M::Sum, T}},
    {"HDMI_UJ",           kAnyCopy, {"%d", 1, "{IN}V{OUT}.", kBeforeCs, M::Sum, T}},
    {"HDMI_CK",           kAnyCopy, {"%02X", 1, "FF{ADDR}09{IN}{OUT}AA", kBeforeCs, M::Sum, B}},
    {"HDMI_TRICOLOR",     kAnyCopy, {"%02X", 1, "96050106AF{OUT}{IN}{OUT}{IN}{CS}", kBeforeCs, M::Sum, B}},
    {"HDMI_DEMO1",        kAnyCopy, {"%d", 1, "{IN}V{OUT}!", kBeforeCs, M::Sum, T}},
    // A text frame whose checksum reads the decimal digits of OUT and IN as hex.
    {"HDMI_DEMO2",        kAnyCopy, {"%02d", 0, ".WRVx{OUT}y{IN}{CS}.", "{OUT}{IN}", M::Xor, T}},
    {"HDMI_DEMO3",        kAnyCopy, {"%02X", 0, "2341000304{OUT}{IN}56FF", kBeforeCs, M::Sum, B}},
    {"HDMI_SISO2",        kAnyCopy, {"%02X", 1, "F200{IN}22{OUT}0000{CS}", "00{IN}22{OUT}0000", M::Xor, B}},
    {"HDMI_WT",           kAnyCopy, {"%03X", 1, ".01WNN{OUT}{IN}.", kBeforeCs, M::Sum, T}},
    {"HDMI_JD",           kAnyCopy, {"%d", 1, "!178:H{IN}*{OUT}~.", kBeforeCs, M::Sum, T}},
    {"HDMI_KWQ",          kAnyCopy, {"%02X", 0, "BA{ADDR}0104A6{OUT}{IN}{CS}", kBeforeCs, M::Sum, B}},
    {"HDMI_ADD",          kAnyCopy, {"%d", 1, "{IN}X{OUT}.{IN}X{OUT}.", kBeforeCs, M::Sum, T}},
    {"HDMI_AE",           kAnyCopy, {"%02d", 1, "PV{ADDR}SW{IN}{OUT}NT", kBeforeCs, M::Sum, T}},
    {"HDMI_BKS",          kAnyCopy, {"%d", 1, "{IN}*{OUT}!", kBeforeCs, M::Sum, T}},
    {"HDMI_JINCAN2",      kAnyCopy, {"%d", 1, "*{OUT}<{IN}!", kBeforeCs, M::Sum, T}},
    {"HDMI_CYLSON1",      kAnyCopy, {"%d", 1, "*I{IN}O{OUT}(!", kBeforeCs, M::Sum, T}},
    {"HDMI_CYLSON2",      kAnyCopy, {"%d", 1, "*{OUT}<{IN}!", kBeforeCs, M::Sum, T}},
    {"HDMI_CREATEK",      kAnyCopy, {"%d", 1, "{IN}V{OUT}", kBeforeCs, M::Sum, T}},
    {"HDMI_CYLSON3",      kAnyCopy, {"%d", 1, "{IN}*{OUT}!", kBeforeCs, M::Sum, T}},
    {"HDMI_BOYI",         kAnyCopy, {"%02d", 1, "PV{ADDR}SV{IN}{OUT}NT", kBeforeCs, M::Sum, T}},
    {"HDMI_TRICOLOR_500", kAnyCopy, {"%d", 1, "swit,{OUT},{IN}", kBeforeCs, M::Sum, T}},
    {"HDMI_X0008M1",      kAnyCopy, {"%d", 0, "cir {OUT}{IN}\r\n", kBeforeCs, M::Sum, T}},
    {"HDMI_FTL",          kAnyCopy, {"%02X", 1, "A500{ADDR}01{OUT}{IN}02{CS}", kBeforeCs, M::Sum, B}},
    {"HDMI_MK",           kAnyCopy, {"%02X", 1, "BB04{ADDR}02{IN}{OUT}55", kBeforeCs, M::Sum, B}},
    {"HDMI_RBQ",          kAnyCopy, {"%03d", 1, "&00,{IN}V{OUT}#", kBeforeCs, M::Sum, T}},
    {"HDMI_BKZN",         kAnyCopy, {"%02X", 0, "96{ADDR}0104A6{OUT}{IN}{CS}", kBeforeCs, M::Sum, B}},
    {"HDMI_SVS",          kAnyCopy, {"%d", 1, "{IN},{OUT},Y", kBeforeCs, M::Sum, T}},
    {"HDMI_CYANINFO",     kAnyCopy, {"%d", 1, "{IN}X{OUT}.{IN}X{OUT}.", kBeforeCs, M::Sum, T}},
    {"HDMI_DZR",          kAnyCopy, {"%02d", 1, "{ADDR}V{IN}V{OUT}", kBeforeCs, M::Sum, T}},
};

// 4 x 4 matrices: a stored frame by output (rows 1..4) and input number (columns 1..4), sent as bytes.
using FixedTable = const char* const[4][4];

// Indexes run from 0, so output 2 with input number 3 is row 1, column 2: "6369722035390D0A". The
// bytes that change do not rise in step with either number, which is why whole frames are stored
// and no row with placeholders could build them.
const FixedTable kBeiyuFrames = {
    {"6369722030390D0A", "6369722031440D0A", "6369722031460D0A", "6369722030440D0A"},
    {"6369722031370D0A", "6369722031320D0A", "6369722035390D0A", "6369722030380D0A"},
    {"6369722035450D0A", "6369722030360D0A", "6369722030350D0A", "6369722030330D0A"},
    {"6369722031380D0A", "6369722034340D0A", "6369722030460D0A", "6369722035310D0A"},
};

// Three bytes a frame, against eight in the table above. The lengths may differ between tables, as
// each cell is a text of its own and is sent at its own length.
const FixedTable kMsFrames = {
    {"613039", "613137", "613545", "613138"},
    {"613144", "613132", "613036", "613434"},
    {"613146", "613539", "613035", "613046"},
    {"613044", "613038", "613033", "613531"},
};

// Five bytes a frame, of which only the fourth changes. No two cells share it, so a mistyped digit
// there could select another connection without looking wrong.
const FixedTable kX0404031Frames = {
    {"0555190977", "0555191D77", "0555191F77", "0555190D77"},
    {"0555191777", "0555191277", "0555195977", "0555190877"},
    {"0555195E77", "0555190677", "0555190577", "0555190377"},
    {"0555191877", "0555194477", "0555190F77", "0555195177"},
};
// clang-format on

struct FixedRow {
    // Has to be called tag, because FindMatrixRow reads a member of that name in whatever row type
    // it is given.
    const char* tag;
    // Points to the whole 4 x 4 array and not to its first row, so both bounds stay part of the
    // type. The builder has to dereference it before it indexes.
    const FixedTable* frames;
};

// Searched before kHdmiSwitchRows, and a tag found here is answered from here even when the answer
// is nothing. A row added to kHdmiSwitchRows for one of these tags would never be reached.
const FixedRow kFixedSwitchTables[] = {
    {"HDMI_BEIYU", &kBeiyuFrames},
    {"HDMI_MS", &kMsFrames},
    {"HDMI_X0404031", &kX0404031Frames},
};

// Hands out the whole table instead of a found row, as FindFamilyRow would, because the first row
// with the right tag may be the wrong half of a two-frame pair. The span lets tables of different
// lengths, which are different array types, pass through one return type.
std::span<const SwitchRow> SwitchRowsOfType(uint8_t nType)
{
    if (nType == MATRIX_AV)
        return kAvSwitchRows;
    if (nType == MATRIX_VGA)
        return kVgaSwitchRows;
    return kHdmiSwitchRows;
}

} // namespace

// Tries the stored frames first, then the rows of the family. A batch has to call it once for each
// switch and in sending order, with the same counter, because HDMI_FWM takes its wording from the
// count; other protocols leave the counter as it is. For AV_MK with ADDR "01", IN "03" and OUT
// "05" the result is "BB040102030555".
std::optional<MatrixFrame> BuildMatrixSwitchFrame(uint8_t nType, uint8_t nInput, uint8_t nOutput, uint8_t nCopy,
                                                  uint8_t& nPendingSwitches)
{
    const QString& tag = MatrixRecordOfType(nType).m_strType;
    // Keeps the stored frames to the HDMI family. An AV or VGA record that held one of these tags
    // goes on to its own rows, finds none and gets nothing.
    if (nType != MATRIX_AV && nType != MATRIX_VGA) {
        if (const FixedRow* fixed = vx::FindMatrixRow(kFixedSwitchTables, tag)) {
            // The entry counts inputs from 0, the table from 1. The sum is an int, so input 255
            // becomes 256 and is refused below instead of wrapping to 0; being unsigned, the input
            // needs no lower test.
            const int inputNumber = nInput + 1;
            // Keeps both indexes within 0 to 3. Output 0 has to be refused too, as it would give
            // row -1.
            if (nOutput < 1 || nOutput > 4 || inputNumber > 4)
                return std::nullopt;
            // For HDMI_X0404031, nInput 2 and nOutput 1 lead to row 0, column 2, which is
            // "0555191F77". The text is complete, so neither the field formatting nor the checksum
            // takes part.
            return MatrixFrame{QLatin1String((*fixed->frames)[nOutput - 1][inputNumber - 1]), MatrixSendForm::Bytes};
        }
    }
    // Rows hold just 0 or 1 for a marked copy, so the caller's value is brought down to these two
    // first; an nCopy of 2 compared as it is would match no second frame.
    const int8_t copy = nCopy == 0 ? kFirst : kSecond;
    for (const SwitchRow& row : SwitchRowsOfType(nType)) {
        // Both tests are needed for a pair: with AV_OTHER and nCopy 1 the first row fits by tag,
        // is passed over for its copy, and the row after it is used.
        if (tag != QLatin1String(row.tag) || (row.copy != kAnyCopy && row.copy != copy))
            continue;
        QString end;
        // The count handed in includes the switch being built, since it is lowered before it is
        // tested: 3 and 2 give "WW", 1 drops to 0 and gives "WS". It is lowered even when the
        // frame is then refused for a field that does not fit.
        if (tag == QLatin1String("HDMI_FWM")) {
            // The batch's last switch says so; a frame built with no switch left wraps the count.
            --nPendingSwitches;
            end = nPendingSwitches == 0 ? QStringLiteral("WS") : QStringLiteral("WW");
        }
        // The first fitting row settles the answer; if one of its fields is refused, no later row
        // is tried. For protocols other than HDMI_FWM the end text stays empty, and none of their
        // rows has {END} to receive it.
        return vx::BuildMatrixFrame(nType, nInput, nOutput, row.layout, end);
    }
    // Reached with "NotUsed", with a tag of another family and with a text that is no tag at all.
    // The counter is then unchanged, as it is lowered only after a row has matched.
    return std::nullopt;
}
