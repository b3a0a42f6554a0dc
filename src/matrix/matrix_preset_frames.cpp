// The preset frames of the matrix protocols that have them, and the preset builder. UI thread only
// (the fields read theApp's matrix settings).
#include "matrix/matrix_frames.h"

#include "matrix/matrix_fields.h"
#include "matrix/matrix_frame_layout.h"

namespace {

using namespace vx::table_notation;
// Builds the frame that saves, recalls or takes a matrix preset. BuildMatrixPresetFrame searches
// the rows of the matrix's family for the tag in its settings record, picks the text and cover
// that belong to the action and hands them to vx::BuildMatrixFrame, which fills in the fields. A
// tag without a row gives no frame, and neither does an action whose text is kNoFrame. A further
// protocol of this kind needs a row in its family's table and no change to the builder.
constexpr const char* kNoFrame = nullptr;

// P is the preset number, formatted with base 0 like IN; a frame's checksum, where it has one,
// is in the row's mode over its cover.
struct PresetRow {
    const char* tag;
    // Handed over once for the whole row. In a bytes row its width is also the limit for P and
    // ADDR, so "%02X" admits two digits each.
    const char* format;
    const char* save;
    // Needed where the checksum leaves out part of the frame. With P as "05" the SISO rows send
    // "F2000528000400" before the checksum but cover "000528000400", without the leading F2.
    const char* saveCover;
    const char* recall;
    const char* recallCover;
    // Plays no part in a row whose texts hold no {CS}; such rows carry M::Sum as a filler.
    MatrixChecksumMode mode;
    MatrixSendForm form;
    // Has no cover beside it: the builder leaves kBeforeCs in force for a take frame. Being last
    // with a default, it can be left out of a row.
    const char* take = kNoFrame;
};

// clang-format off
const PresetRow kAvPresetRows[] = {
    {"AV_MK",      "%02X", "BB03{ADDR}06{P}55", kBeforeCs, "BB03{ADDR}04{P}55", kBeforeCs, M::Sum, B},
    {"AV_SISO",    "%02X", "F200{P}28000400{CS}", "00{P}28000400", "F200{P}28000000{CS}", "00{P}28000000", M::Xor, B},
    {"AV_UJ",      "%d",   "Save{P}.", kBeforeCs, "Recall{P}.", kBeforeCs, M::Sum, T},
    {"AV_CYLSON3", "%d",   "Save{P}.", kBeforeCs, "Recall{P}.", kBeforeCs, M::Sum, T},
    {"AV_JINCAN2", "%d",   "*:{P} SAVEPLAN!", kBeforeCs, "*:{P} CALLPLAN!", kBeforeCs, M::Sum, T},
    {"AV_CYLSON2", "%d",   "*:{P} SAVEPLAN!", kBeforeCs, "*:{P} CALLPLAN!", kBeforeCs, M::Sum, T},
};

// The 0 before {ADDR} in the AE rows is a literal, not padding from the format: ADDR "1" and P "5"
// give "01VSAVE5".
const PresetRow kVgaPresetRows[] = {
    {"VGA_MK",      "%02X", "BB03{ADDR}06{P}55", kBeforeCs, "BB03{ADDR}04{P}55", kBeforeCs, M::Sum, B},
    {"VGA_SISO",    "%02X", "F200{P}28000400{CS}", "00{P}28000400", "F200{P}28000000{CS}", "00{P}28000000", M::Xor, B},
    {"VGA_BKZN",    "%02X", "96{ADDR}1104A000{P}{CS}", kBeforeCs, "96{ADDR}1504A000{P}{CS}", kBeforeCs, M::Sum, B},
    {"VGA_YC1",     "%02X", "96{ADDR}1104A000{P}{CS}", kBeforeCs, "96{ADDR}1504A000{P}{CS}", kBeforeCs, M::Sum, B},
    {"VGA_UJ",      "%d",   "Save{P}.", kBeforeCs, "Recall{P}.", kBeforeCs, M::Sum, T},
    {"VGA_CYLSON3", "%d",   "Save{P}.", kBeforeCs, "Recall{P}.", kBeforeCs, M::Sum, T},
    {"VGA_JINCAN2", "%d",   "*:{P} SAVEPLAN!", kBeforeCs, "*:{P} CALLPLAN!", kBeforeCs, M::Sum, T},
    {"VGA_CYLSON2", "%d",   "*:{P} SAVEPLAN!", kBeforeCs, "*:{P} CALLPLAN!", kBeforeCs, M::Sum, T},
    {"VGA_JNL",     "%03d", "^SAV{P}$", kBeforeCs, "^MOD{P}$", kBeforeCs, M::Sum, T},
    {"VGA_AE",      "%d",   "0{ADDR}VSAVE{P}", kBeforeCs, "0{ADDR}VRETU{P}", kBeforeCs, M::Sum, T},
    {"VGA_AE2",     "%d",   "0{ADDR}VSAVE{P}", kBeforeCs, "0{ADDR}VRETU{P}", kBeforeCs, M::Sum, T},
    {"VGA_BIRD3",   "%d",   "{P},S", kBeforeCs, "{P},R", kBeforeCs, M::Sum, T},
    // The only protocol that confirms a recall with a take frame.
    {"VGA_TOPTRON", "%02d", "PV{ADDR}SF{P}00NT", kBeforeCs, "PV{ADDR}RF{P}00NT", kBeforeCs, M::Sum, T,
     "PV{ADDR}VW{P}00NT"},
};

// The same ending in a tag does not mean the same frame in each family. HDMI_BKZN has A600 where
// VGA_BKZN has A000, and HDMI_AE follows the PV form of HDMI_BOYI, so a row cannot be carried over
// by its name.
const PresetRow kHdmiPresetRows[] = {
    {"HDMI_MK",           "%02X", "BB03{ADDR}06{P}55", kBeforeCs, "BB03{ADDR}04{P}55", kBeforeCs, M::Sum, B},
    {"HDMI_SISO",         "%02X", "F200{P}28000400{CS}", "00{P}28000400", "F200{P}28000000{CS}", "00{P}28000000", M::Xor, B},
    {"HDMI_BKZN",         "%02X", "96{ADDR}1104A600{P}{CS}", kBeforeCs, "96{ADDR}1504A600{P}{CS}", kBeforeCs, M::Sum, B},
    {"HDMI_KWQ",          "%02X", "BA{ADDR}110300{P}{CS}", kBeforeCs, "BA{ADDR}150300{P}{CS}", kBeforeCs, M::Sum, B},
    {"HDMI_CYLSON3",      "%d",   "Save{P}.", kBeforeCs, "Recall{P}.", kBeforeCs, M::Sum, T},
    // These three send the command twice in one frame.
    {"HDMI_UJ",           "%d",   "Save{P}.Save{P}.", kBeforeCs, "Recall{P}.Recall{P}.", kBeforeCs, M::Sum, T},
    {"HDMI_ADD",          "%d",   "Save{P}.Save{P}.", kBeforeCs, "Recall{P}.Recall{P}.", kBeforeCs, M::Sum, T},
    {"HDMI_CYANINFO",     "%d",   "Save{P}.Save{P}.", kBeforeCs, "Recall{P}.Recall{P}.", kBeforeCs, M::Sum, T},
    {"HDMI_JINCAN2",      "%d",   "*:{P} SAVEPLAN!", kBeforeCs, "*:{P} CALLPLAN!", kBeforeCs, M::Sum, T},
    {"HDMI_CYLSON2",      "%d",   "*:{P} SAVEPLAN!", kBeforeCs, "*:{P} CALLPLAN!", kBeforeCs, M::Sum, T},
    {"HDMI_DZR",          "%d",   "01VSAVE{P}", kBeforeCs, "01VRETU{P}", kBeforeCs, M::Sum, T},
    {"HDMI_SVS",          "%d",   "{P},S", kBeforeCs, "{P},R", kBeforeCs, M::Sum, T},
    {"HDMI_RBQ",          "%02d", "&00,Save{P}#", kBeforeCs, "&00,Recall{P}#", kBeforeCs, M::Sum, T},
    {"HDMI_TRICOLOR_500", "%d",   "save,{P}", kBeforeCs, "call,{P}", kBeforeCs, M::Sum, T},
    {"HDMI_BOYI",         "%02d", "PV{ADDR}SF{P}00NT", kBeforeCs, "PV{ADDR}RF{P}00NT", kBeforeCs, M::Sum, T},
    {"HDMI_AE",           "%02d", "PV{ADDR}SF{P}00NT", kBeforeCs, "PV{ADDR}RF{P}00NT", kBeforeCs, M::Sum, T},
};
// clang-format on

} // namespace

std::optional<MatrixFrame> BuildMatrixPresetFrame(uint8_t nType, uint8_t nPreset, uint8_t nAction)
{
    const PresetRow* row = vx::FindFamilyRow(nType, kAvPresetRows, kVgaPresetRows, kHdmiPresetRows,
                                             MatrixRecordOfType(nType).m_strType);
    if (!row)
        return std::nullopt;
    // Starting from the take text lets each action value other than Save and Recall end up here
    // without a test of its own.
    const char* frame = row->take;
    const char* cover = kBeforeCs;
    if (nAction == uint8_t(MatrixPresetAction::Save)) {
        frame = row->save;
        cover = row->saveCover;
    } else if (nAction == uint8_t(MatrixPresetAction::Recall)) {
        frame = row->recall;
        cover = row->recallCover;
    }
    // Stops a take on a protocol without one. It has to come before vx::BuildMatrixFrame, which
    // searches the frame text at once and needs a real string.
    if (!frame)
        return std::nullopt;
    // The preset number goes in as input and output alike, though the rows read it through {P}
    // alone. Base 0 keeps it unshifted: saving preset 5 on AV_MK with ADDR "01" gives
    // "BB0301060555".
    return vx::BuildMatrixFrame(nType, nPreset, nPreset, {row->format, 0, frame, cover, row->mode, row->form});
}
