// The configuration pages' controls as plain rows: which control sends which wall command with which
// parameter and to which units. The pages look their handlers up here; the tests walk the same rows.
// Pure data plus small code builders; window-free, any thread (ChooseOption reads the language, UI
// thread).
#pragma once

#include "link/queued_batch.h"
#include "link/radio_option.h"
#include "link/wall_command.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace vx {

// ---- Picture adjustment ----

// One step row: a label, a step-down and a step-up button; down sends parameter 00, up 01.
struct ImageStepRow {
    uint32_t labelId;
    uint32_t downId;
    uint32_t upId;
    WallCommand command;
};

inline constexpr uint8_t kStepDown = 0x00;
inline constexpr uint8_t kStepUp = 0x01;

// The fifteen plain step rows, in the dialog's order (effect, reproduction, colour balance,
// backlight); the quick colour correction row is kImageQuickRow.
extern const std::array<ImageStepRow, 15> kImageStepRows;
// The quick colour correction: its label and buttons, whose code depends on the picked colour.
extern const ImageStepRow kImageQuickRow;

// A button that sends one command without parameters of its own (its code and fixed bytes only).
struct FixedButtonRow {
    uint32_t buttonId;
    WallCommand command;
    AddressMode address;

    QString CodeText() const { return WallCommandText(command); }
};

// Colour-balance reset and unit reset.
extern const std::array<FixedButtonRow, 2> kImageResetRows;

struct Rgb {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

// The colours the quick correction offers, red first.
extern const std::array<Rgb, 7> kQuickColorPalette;

// 7E05 + one action per channel: for red, yellow, green, cyan, blue and magenta the step byte on the
// channels at 255 and 02 (leave it) on those at 0; for any other colour the step byte on all three.
QString QuickColorCorrectionText(Rgb color, bool up);

// The backlight drive radios: VCC 00, PWM 01, fallback 00.
extern const std::array<RadioChoice, 2> kBacklightModeChoices;
inline constexpr int kBacklightModeFallback = 0;

// ---- Remote keys ----

struct RemoteKeyRow {
    uint32_t buttonId;
    uint8_t key; // the E3 parameter
};

// The twelve keys, row by row of the keypad.
extern const std::array<RemoteKeyRow, 12> kRemoteKeyRows;

// The serial number's batch: the wall frame announcing it to the selected units, then the text frame.
QueuedBatch SerialNumberBatch(const QString& serial);

// ---- Options of the other and panel pages ----

// One option group with its Apply button: the radios in the row's order with their values.
struct OptionRow {
    uint32_t groupId;
    std::array<RadioChoice, 4> radios;
    uint8_t radioCount;
    uint8_t fallback;
    uint32_t applyId;
    WallCommand command;
    AddressMode address;

    std::span<const RadioChoice> choices() const { return {radios.data(), radioCount}; }
    // The lowest and highest radio id: the range searched for the checked radio.
    uint32_t firstRadioId() const;
    uint32_t lastRadioId() const;
    // The value of the checked radio's text (nullopt: none checked), else the fallback.
    uint8_t ChooseValue(const std::optional<QString>& checkedText) const;
    // The code text Apply sends for that choice.
    QString ApplyText(const std::optional<QString>& checkedText) const;
};

extern const std::array<OptionRow, 6> kOtherOptionRows;
extern const std::array<OptionRow, 6> kPanelOptionRows;
// The panel page's Reset All, sent at once without confirmation.
extern const FixedButtonRow kPanelResetAllRow;

// ---- Software DIP addressing ----

// Read code, create code, close menu (no address) and the DIP reset (the selected units).
extern const std::array<FixedButtonRow, 4> kSoftDialButtonRows;

// ---- Temperature ----

struct FanModeRow {
    uint32_t radioId;
    uint8_t mode; // the 76 parameter
};

// Off 02, on 01, automatic 00.
extern const std::array<FanModeRow, 3> kFanModeRows;
// The combo's entries, 40 to 80 degrees; entry n sends 77 0n.
inline constexpr int kAutoTemperatureEntries = 5;
extern const std::array<const char*, kAutoTemperatureEntries> kAutoTemperatureTexts;

// ---- Frame ----

// The frame sizes each trackbar offers: 0 to 100, a tick every 5, line 1, page 5.
inline constexpr int kFrameMin = 0;
inline constexpr int kFrameMax = 100;
inline constexpr int kFrameTick = 5;
inline constexpr int kFrameLine = 1;
inline constexpr int kFramePage = 5;

// The frame sizes' batch for every unit: horizontal first, then vertical.
QueuedBatch FrameSizeBatch(uint8_t horizontal, uint8_t vertical);

} // namespace vx
