// The all-outputs frames of the matrix protocols that have them, and their builder. UI thread only
// (the fields read theApp's matrix settings).
#include "matrix/matrix_frames.h"

#include "matrix/matrix_fields.h"
#include "matrix/matrix_frame_layout.h"

namespace {

using vx::MatrixFrameLayout;
using namespace vx::table_notation;

// Builds the one frame that puts an input on all outputs of a matrix. BuildMatrixSwitchAllFrame
// finds the row by the protocol tag in the settings record, within the family of the matrix's
// type, and passes the row's layout unchanged to vx::BuildMatrixFrame. Each row therefore carries
// everything that sets its protocol apart, and the builder has no special cases. A protocol
// without a row here gives no frame.
struct SwitchAllRow {
    const char* tag;
    // The rows fill it by position: format, base, frame, cover, mode, form. Frame and cover are
    // both text pointers, so the compiler does not notice when they change places.
    MatrixFrameLayout layout;
};

// clang-format off
const SwitchAllRow kAvSwitchAllRows[] = {
    {"AV_MK",       {"%02X", 1, "BB03{ADDR}07{IN}55", kBeforeCs, M::Sum, B}},
    {"AV_CK",       {"%02X", 1, "FF{ADDR}03{IN}00AA", kBeforeCs, M::Sum, B}},
    {"AV_FTL",      {"%02X", 1, "A500{ADDR}03{IN}0000{CS}", kBeforeCs, M::Sum, B}},
    {"AV_UJ",       {"%d", 1, "{IN}All.", kBeforeCs, M::Sum, T}},
    {"AV_CYLSON3",  {"%d", 1, "{IN}ALL.", kBeforeCs, M::Sum, T}},
    {"AV_CYLSON1",  {"%d", 1, "*I{IN}OAL[!", kBeforeCs, M::Sum, T}},
    {"AV_JINCAN",   {"%d", 1, "*I{IN}OAL[!", kBeforeCs, M::Sum, T}},
    {"AV_BKS1",     {"%d", 1, "{IN}*N!", kBeforeCs, M::Sum, T}},
    {"AV_BKS2",     {"%d", 1, "{IN}VN!", kBeforeCs, M::Sum, T}},
    {"AV_TRICOLOR", {"%d", 1, "{IN},Y", kBeforeCs, M::Sum, T}},
};

// VGA_SITO is the one row here with a cover of its own. With IN as "03" the frame before the
// checksum is "FF00008905030000" and the cover "000089050300". The CK rows differ by family in the
// byte after the address, 03 for AV, 04 here and 09 for HDMI, the same as in their switch frames.
const SwitchAllRow kVgaSwitchAllRows[] = {
    {"VGA_MK",       {"%02X", 1, "BB03{ADDR}07{IN}55", kBeforeCs, M::Sum, B}},
    {"VGA_CK",       {"%02X", 1, "FF{ADDR}04{IN}00AA", kBeforeCs, M::Sum, B}},
    {"VGA_FTL",      {"%02X", 1, "A500{ADDR}03{IN}0000{CS}", kBeforeCs, M::Sum, B}},
    // The checksum leaves out the leading FF and the last 00 (which adds nothing to a sum).
    {"VGA_SITO",     {"%02X", 1, "FF00008905{IN}0000{CS}", "00008905{IN}00", M::Sum, B}},
    {"VGA_UJ",       {"%d", 1, "{IN}All.", kBeforeCs, M::Sum, T}},
    {"VGA_CYLSON3",  {"%d", 1, "{IN}ALL.", kBeforeCs, M::Sum, T}},
    {"VGA_CYLSON1",  {"%d", 1, "*I{IN}OAL[!", kBeforeCs, M::Sum, T}},
    {"VGA_JINCAN",   {"%d", 1, "*I{IN}OAL[!", kBeforeCs, M::Sum, T}},
    {"VGA_BKS1",     {"%d", 1, "{IN}*N!", kBeforeCs, M::Sum, T}},
    {"VGA_BKS2",     {"%d", 1, "{IN}GN!", kBeforeCs, M::Sum, T}},
    {"VGA_TRICOLOR", {"%d", 1, "{IN},Y", kBeforeCs, M::Sum, T}},
    {"VGA_BIRD",     {"%d", 1, "{IN}*N%", kBeforeCs, M::Sum, T}},
    {"VGA_BIRD2",    {"%d", 1, "{IN}*N!", kBeforeCs, M::Sum, T}},
    {"VGA_BIRD3",    {"%d", 1, "{IN},V", kBeforeCs, M::Sum, T}},
    {"VGA_AE",       {"%02d", 1, "{ADDR}VM{IN}TOALL", kBeforeCs, M::Sum, T}},
    {"VGA_AE2",      {"%02d", 1, "{ADDR}VM{IN}TOALL", kBeforeCs, M::Sum, T}},
    {"VGA_TOPTRON",  {"%02d", 1, "PV{ADDR}MW{IN}00NT", kBeforeCs, M::Sum, T}},
};

// The base decides the number sent: for nInput 2, HDMI_UJ with base 1 sends "3All." while
// HDMI_X0008M1 with base 0 sends "asw 2" and its line end. HDMI_ADD and HDMI_CYANINFO send their
// command once here, although their switch and preset frames hold it twice.
const SwitchAllRow kHdmiSwitchAllRows[] = {
    {"HDMI_MK",           {"%02X", 1, "BB03{ADDR}07{IN}55", kBeforeCs, M::Sum, B}},
    {"HDMI_CK",           {"%02X", 1, "FF{ADDR}09{IN}00AA", kBeforeCs, M::Sum, B}},
    {"HDMI_FTL",          {"%02X", 1, "A500{ADDR}03{IN}0000{CS}", kBeforeCs, M::Sum, B}},
    {"HDMI_UJ",           {"%d", 1, "{IN}All.", kBeforeCs, M::Sum, T}},
    {"HDMI_ADD",          {"%d", 1, "{IN}All.", kBeforeCs, M::Sum, T}},
    {"HDMI_CYANINFO",     {"%d", 1, "{IN}All.", kBeforeCs, M::Sum, T}},
    {"HDMI_CYLSON3",      {"%d", 1, "{IN}ALL.", kBeforeCs, M::Sum, T}},
    {"HDMI_CYLSON1",      {"%d", 1, "*I{IN}OAL[!", kBeforeCs, M::Sum, T}},
    {"HDMI_JINCAN",       {"%d", 1, "*I{IN}OAL[!", kBeforeCs, M::Sum, T}},
    {"HDMI_BKS",          {"%d", 1, "{IN}*N!", kBeforeCs, M::Sum, T}},
    {"HDMI_SVS",          {"%d", 1, "{IN},Y", kBeforeCs, M::Sum, T}},
    {"HDMI_RBQ",          {"%03d", 1, "&00,{IN}ALL#", kBeforeCs, M::Sum, T}},
    // The one line that counts its input from 0.
    {"HDMI_X0008M1",      {"%d", 0, "asw {IN}\r\n", kBeforeCs, M::Sum, T}},
    {"HDMI_TRICOLOR_500", {"%d", 1, "swit,0,{IN}", kBeforeCs, M::Sum, T}},
    {"HDMI_DZR",          {"%02d", 1, "{ADDR}VM{IN}TOALL", kBeforeCs, M::Sum, T}},
    {"HDMI_BOYI",         {"%02d", 1, "PV{ADDR}MW{IN}00NT", kBeforeCs, M::Sum, T}},
    {"HDMI_AE",           {"%02d", 1, "PV{ADDR}MW{IN}00NT", kBeforeCs, M::Sum, T}},
    {"HDMI_FWM",          {"%02d", 1, "PH{ADDR}SW{IN}00NT", kBeforeCs, M::Sum, T}},
};
// clang-format on

} // namespace

std::optional<MatrixFrame> BuildMatrixSwitchAllFrame(uint8_t nType, uint8_t nInput)
{
    const SwitchAllRow* row = vx::FindFamilyRow(nType, kAvSwitchAllRows, kVgaSwitchAllRows, kHdmiSwitchAllRows,
                                                MatrixRecordOfType(nType).m_strType);
    // A protocol can have switch frames and still end here; AV_VINET is one.
    if (!row)
        return std::nullopt;
    // The output is a filler, as no row here has {OUT}. Fields are checked only where their
    // placeholder occurs, so the 0 can neither show up in a frame nor cause a refusal.
    return vx::BuildMatrixFrame(nType, nInput, 0, row->layout);
}
