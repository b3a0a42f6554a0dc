// The rows of the configuration pages' controls. Constant data built before main().
#include "link/page_command_tables.h"

#include "link/hex_text.h"
#include "res/control_ids.h"

#include <algorithm>

namespace vx {

namespace {

// Ties the configuration pages' controls to wall commands, parameters and addressing. Most of it
// is constant rows; a few builders turn a row, a colour or a typed value into code text, or into a
// batch whose entries stand in sending order. OptionRow's methods work on their own row alone,
// going from the checked radio's text to a value and from there to the code. Nothing is sent from
// here: the results go back to the caller.
constexpr AddressMode kAll = AddressMode::Broadcast;
constexpr AddressMode kSelected = AddressMode::Selection;
constexpr AddressMode kNoAddress = AddressMode::NoAddress;

// Only the two ends of the range count as pure; 254 already makes a colour mixed.
bool IsPure(uint8_t channel)
{
    return channel == 0 || channel == 255;
}

} // namespace

// Keep label, down, up in this order: the three ids share one type, so a swapped pair would
// compile unnoticed and reverse the buttons. The array size is fixed too, and a removed row would
// leave a zero-filled one at the end unless the size changes with it.
const std::array<ImageStepRow, 15> kImageStepRows = {{
    {IDC_IMAGE_BRIGHTNESS_LABEL, IDC_IMAGE_BRIGHTNESS_DOWN, IDC_IMAGE_BRIGHTNESS_UP, WallCommand::Brightness},
    {IDC_IMAGE_CONTRAST_LABEL, IDC_IMAGE_CONTRAST_DOWN, IDC_IMAGE_CONTRAST_UP, WallCommand::Contrast},
    {IDC_IMAGE_COLOR_LABEL, IDC_IMAGE_COLOR_DOWN, IDC_IMAGE_COLOR_UP, WallCommand::Color},
    {IDC_IMAGE_SHARPNESS_LABEL, IDC_IMAGE_SHARPNESS_DOWN, IDC_IMAGE_SHARPNESS_UP, WallCommand::Sharpness},
    {IDC_IMAGE_HPOS_LABEL, IDC_IMAGE_HPOS_DOWN, IDC_IMAGE_HPOS_UP, WallCommand::HPosition},
    {IDC_IMAGE_VPOS_LABEL, IDC_IMAGE_VPOS_DOWN, IDC_IMAGE_VPOS_UP, WallCommand::VPosition},
    {IDC_IMAGE_HSIZE_LABEL, IDC_IMAGE_HSIZE_DOWN, IDC_IMAGE_HSIZE_UP, WallCommand::HSize},
    {IDC_IMAGE_VSIZE_LABEL, IDC_IMAGE_VSIZE_DOWN, IDC_IMAGE_VSIZE_UP, WallCommand::VSize},
    {IDC_IMAGE_BRI_RED_LABEL, IDC_IMAGE_BRI_RED_DOWN, IDC_IMAGE_BRI_RED_UP, WallCommand::BrightBalanceRed},
    {IDC_IMAGE_BRI_GREEN_LABEL, IDC_IMAGE_BRI_GREEN_DOWN, IDC_IMAGE_BRI_GREEN_UP, WallCommand::BrightBalanceGreen},
    {IDC_IMAGE_BRI_BLUE_LABEL, IDC_IMAGE_BRI_BLUE_DOWN, IDC_IMAGE_BRI_BLUE_UP, WallCommand::BrightBalanceBlue},
    {IDC_IMAGE_BLK_RED_LABEL, IDC_IMAGE_BLK_RED_DOWN, IDC_IMAGE_BLK_RED_UP, WallCommand::DarkBalanceRed},
    {IDC_IMAGE_BLK_GREEN_LABEL, IDC_IMAGE_BLK_GREEN_DOWN, IDC_IMAGE_BLK_GREEN_UP, WallCommand::DarkBalanceGreen},
    {IDC_IMAGE_BLK_BLUE_LABEL, IDC_IMAGE_BLK_BLUE_DOWN, IDC_IMAGE_BLK_BLUE_UP, WallCommand::DarkBalanceBlue},
    {IDC_IMAGE_BACKLIGHT_LABEL, IDC_IMAGE_BACKLIGHT_DOWN, IDC_IMAGE_BACKLIGHT_UP, WallCommand::Backlight},
}};

// Kept out of kImageStepRows because its command takes three action bytes from
// QuickColorCorrectionText, not the single step byte of the plain rows.
const ImageStepRow kImageQuickRow = {IDC_IMAGE_QUICK_LABEL, IDC_IMAGE_QUICK_DOWN, IDC_IMAGE_QUICK_UP,
                                     WallCommand::QuickColorCorrection};

const std::array<FixedButtonRow, 2> kImageResetRows = {{
    {IDC_IMAGE_COLOR_RESET, WallCommand::ColorBalanceReset, kSelected},
    {IDC_IMAGE_LOCAL_RESET, WallCommand::LocalReset, kSelected},
}};

// The first six are pure colours and step only their channels at 255. The last, with 192 on each
// channel, is not pure and steps all three.
const std::array<Rgb, 7> kQuickColorPalette = {{
    {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255}, {255, 0, 255}, {192, 192, 192},
}};

// Yellow {255, 255, 0} stepped up gives the actions 01 01 02, so blue is left alone; grey {192,
// 192, 192} stepped down gives 00 00 00.
QString QuickColorCorrectionText(Rgb color, bool up)
{
    const uint8_t step = up ? kStepUp : kStepDown;
    constexpr uint8_t kLeave = 0x02;
    const bool white = color.red == 255 && color.green == 255 && color.blue == 255;
    // Black passes IsPure on each channel, so it has to be ruled out by name; otherwise it would
    // give 02 02 02 and step nothing.
    const bool black = color.red == 0 && color.green == 0 && color.blue == 0;
    // Only the six pure colours step some channels alone; white, black and mixed colours step all.
    const bool perChannel = IsPure(color.red) && IsPure(color.green) && IsPure(color.blue) && !white && !black;
    auto action = [&](uint8_t channel) -> uint8_t { return perChannel && channel == 0 ? kLeave : step; };
    return WallCommandText(WallCommand::QuickColorCorrection,
                           {action(color.red), action(color.green), action(color.blue)});
}

const std::array<RadioChoice, 2> kBacklightModeChoices = {{{IDC_IMAGE_VCC, 0}, {IDC_IMAGE_PWM, 1}}};

// The keys run from 0x01 to 0x0C in table order, but each is stored beside its button, so rows may
// move as long as the pairs stay together.
const std::array<RemoteKeyRow, 12> kRemoteKeyRows = {{
    {IDC_KEYPAD_MENU, 0x01},  {IDC_KEYPAD_UP, 0x02},    {IDC_KEYPAD_INPUT, 0x03},
    {IDC_KEYPAD_LEFT, 0x04},  {IDC_KEYPAD_ENTER, 0x05}, {IDC_KEYPAD_RIGHT, 0x06},
    {IDC_KEYPAD_PLAY, 0x07},  {IDC_KEYPAD_DOWN, 0x08},  {IDC_KEYPAD_EXIT, 0x09},
    {IDC_KEYPAD_PAUSE, 0x0A}, {IDC_KEYPAD_PREVIOUS, 0x0B}, {IDC_KEYPAD_NEXT, 0x0C},
}};

// Scans instead of taking the first entry, so a row may list its radios in any id order. Going
// through choices() rather than the whole array keeps unused slots, which hold no radio, out of
// the minimum.
uint32_t OptionRow::firstRadioId() const
{
    uint32_t id = radios[0].controlId;
    for (const RadioChoice& radio : choices())
        id = std::min(id, radio.controlId);
    return id;
}

uint32_t OptionRow::lastRadioId() const
{
    // Like firstRadioId, this starts from the first radio, so a row needs at least one.
    uint32_t id = radios[0].controlId;
    for (const RadioChoice& radio : choices())
        id = std::max(id, radio.controlId);
    return id;
}

uint8_t OptionRow::ChooseValue(const std::optional<QString>& checkedText) const
{
    // Passing radioCount limits the search to the filled slots. The result is cut to one byte, so
    // radio values and the fallback must stay within 0 to 255.
    return uint8_t(ChooseRadioOption(checkedText, radios.data(), radioCount, fallback));
}

// With no radio checked, Apply still has a code to send: the no-signal row then carries its
// fallback 01.
QString OptionRow::ApplyText(const std::optional<QString>& checkedText) const
{
    return WallCommandText(command, {ChooseValue(checkedText)});
}

// After the radios come the count in use, the fallback, the Apply button, the command and the
// address. The count must match the radios listed: too low hides the last one, too high brings in
// an empty slot. The logo row goes to all units, the other rows to the selected ones.
const std::array<OptionRow, 6> kOtherOptionRows = {{
    {IDC_OTHER_NOSIGNAL_GROUP, {{{IDC_OTHER_NOSIGNAL_BLACK, 0x00}, {IDC_OTHER_NOSIGNAL_BLUE, 0x01}}}, 2, 0x01,
     IDC_OTHER_NOSIGNAL_APPLY, WallCommand::NoSignalScreen, kSelected},
    {IDC_OTHER_SWAP_GROUP, {{{IDC_OTHER_SWAP_OFF, 0x00}, {IDC_OTHER_SWAP_ON, 0x01}}}, 2, 0x00,
     IDC_OTHER_SWAP_APPLY, WallCommand::HdmiSwap, kSelected},
    {IDC_OTHER_VGAAUTO_GROUP, {{{IDC_OTHER_VGAAUTO_OFF, 0x00}, {IDC_OTHER_VGAAUTO_ON, 0x01}}}, 2, 0x01,
     IDC_OTHER_VGAAUTO_APPLY, WallCommand::VgaAutoAdjust, kSelected},
    {IDC_OTHER_QUALITY_GROUP, {{{IDC_OTHER_QUALITY_STANDARD, 0x00}, {IDC_OTHER_QUALITY_ENHANCE, 0x01}}}, 2, 0x01,
     IDC_OTHER_QUALITY_APPLY, WallCommand::VgaQuality, kSelected},
    {IDC_OTHER_LOGO_GROUP, {{{IDC_OTHER_LOGO_NO_SPLICE, 0x00}, {IDC_OTHER_LOGO_SPLICE, 0x01}}}, 2, 0x01,
     IDC_OTHER_LOGO_APPLY, WallCommand::LogoSplice, kAll},
    {IDC_OTHER_EFFECT_GROUP, {{{IDC_OTHER_EFFECT_STANDARD, 0x00}, {IDC_OTHER_EFFECT_COLORFUL, 0x01}}}, 2, 0x01,
     IDC_OTHER_EFFECT_APPLY, WallCommand::ColorEffect, kSelected},
}};

// Values are parameters, not positions: the panel type radios carry 04, 05, 02, 03 in that order,
// so an id and its value must move together. That row fills all four slots, and a fifth radio
// would need a larger array in OptionRow.
const std::array<OptionRow, 6> kPanelOptionRows = {{
    {IDC_PANEL_TI_GROUP, {{{IDC_PANEL_TI_0, 0x00}, {IDC_PANEL_TI_1, 0x01}, {IDC_PANEL_TI_10, 0x02}}}, 3, 0x03,
     IDC_PANEL_TI_APPLY, WallCommand::TiMode, kSelected},
    {IDC_PANEL_AB_GROUP, {{{IDC_PANEL_AB_A, 0x00}, {IDC_PANEL_AB_B, 0x01}}}, 2, 0x00, IDC_PANEL_AB_APPLY,
     WallCommand::AbMode, kSelected},
    {IDC_PANEL_TYPE_GROUP,
     {{{IDC_PANEL_TYPE_LG_SD, 0x04}, {IDC_PANEL_TYPE_LG_HD, 0x05}, {IDC_PANEL_TYPE_SAM_SD, 0x02},
       {IDC_PANEL_TYPE_SAM_HD, 0x03}}},
     4, 0x03, IDC_PANEL_TYPE_APPLY, WallCommand::PanelType, kSelected},
    {IDC_PANEL_BURNIN_GROUP, {{{IDC_PANEL_BURNIN_OFF, 0x00}, {IDC_PANEL_BURNIN_ON, 0x01}}}, 2, 0x00,
     IDC_PANEL_BURNIN_APPLY, WallCommand::BurnInMode, kSelected},
    {IDC_PANEL_LOGO_GROUP, {{{IDC_PANEL_LOGO_OFF, 0x00}, {IDC_PANEL_LOGO_ON, 0x01}}}, 2, 0x00,
     IDC_PANEL_LOGO_APPLY, WallCommand::LogoMode, kSelected},
    {IDC_PANEL_MIRROR_GROUP, {{{IDC_PANEL_MIRROR_OFF, 0x00}, {IDC_PANEL_MIRROR_ON, 0x01}}}, 2, 0x00,
     IDC_PANEL_MIRROR_APPLY, WallCommand::ImageMirror, kSelected},
}};

// Despite the control's name, this is addressed to the selected units, not to every unit.
const FixedButtonRow kPanelResetAllRow = {IDC_PANEL_RESET_ALL, WallCommand::FactoryReset, kSelected};

const std::array<FixedButtonRow, 4> kSoftDialButtonRows = {{
    {IDC_DIAL_READ_CODE, WallCommand::ShowIdCodes, kNoAddress},
    {IDC_DIAL_CREATE_CODE, WallCommand::GenerateIdCodes, kNoAddress},
    {IDC_DIAL_CLOSE_MENU, WallCommand::CloseIdMenu, kNoAddress},
    {IDC_DIAL_RESET, WallCommand::DipReset, kSelected},
}};

// The modes run against the row order, so the mode must come from the row and not from its
// position.
const std::array<FanModeRow, 3> kFanModeRows = {{
    {IDC_TEMP_OFF, 0x02},
    {IDC_TEMP_ON, 0x01},
    {IDC_TEMP_AUTO, 0x00},
}};

// The position of an entry decides the parameter sent, so inserting or reordering texts changes
// what the units are told.
const std::array<const char*, kAutoTemperatureEntries> kAutoTemperatureTexts = {
    "40℃", "50℃", "60℃", "70℃", "80℃",
};

// The announcing frame must stay first, since it tells the units that the text follows. The second
// entry is raw text on port 0, a kind that does not use the three argument bytes, so they stay 0.
QueuedBatch SerialNumberBatch(const QString& serial)
{
    return {WallEntry(AddressMode::Selection, WallCommandText(WallCommand::SerialNumberFollows)),
            QueuedCommand{0, CommandKind::RawText, 0, 0, 0, SerialNumberTextFrame(serial)}};
}

// The sizes go out as given, so the caller keeps them within kFrameMin to kFrameMax. Sizes 10 and
// 5 become the parameters 0x0A and 0x05, each in a frame of its own.
QueuedBatch FrameSizeBatch(uint8_t horizontal, uint8_t vertical)
{
    return {WallEntry(AddressMode::Broadcast, WallCommandText(WallCommand::FrameHorizontal, {horizontal})),
            WallEntry(AddressMode::Broadcast, WallCommandText(WallCommand::FrameVertical, {vertical}))};
}

} // namespace vx
