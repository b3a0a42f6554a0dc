// The wall controller's command catalogue: every code with its parameter bytes, the units it is
// addressed to and whether it goes out at once or through the paced queue; the builders of the code
// texts and the device clock stamp. Pure apart from FormatDeviceClock(), which reads the local clock;
// used on the UI thread by the view, the dialogs and the pages that talk to the wall.
#pragma once

#include "link/wall_frame.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

enum class WallCommand : uint8_t {
    // View and system commands.
    Splice,
    Single,
    AutoAdjust,
    FreezeImage,
    SaveSettings,
    ShowVersion,
    PowerOn,
    PowerOff,
    SetLanguage,
    BoardInfo,
    StartUpgrade,
    // Picture adjustment.
    Brightness,
    Contrast,
    Color,
    Sharpness,
    HPosition,
    VPosition,
    HSize,
    VSize,
    BrightBalanceRed,
    BrightBalanceGreen,
    BrightBalanceBlue,
    DarkBalanceRed,
    DarkBalanceGreen,
    DarkBalanceBlue,
    Backlight,
    LocalReset,
    ColorBalanceReset,
    QuickColorCorrection,
    BacklightMode,
    // Remote keys and serial number.
    RemoteKey,
    SerialNumberFollows,
    // Unit options.
    NoSignalScreen,
    HdmiSwap,
    VgaAutoAdjust,
    VgaQuality,
    LogoSplice,
    ColorEffect,
    TiMode,
    AbMode,
    BurnInMode,
    LogoMode,
    PanelType,
    ImageMirror,
    FactoryReset,
    // Unit addressing.
    GenerateIdCodes,
    ShowIdCodes,
    AssignUnitPosition,
    CloseIdMenu,
    DipReset,
    // Temperature.
    FanMode,
    AutoTemperature,
    // Frame, scenes and special-shaped splicing.
    FrameHorizontal,
    FrameVertical,
    SaveScene,
    LoadScene,
    ShapedSpliceSize,
    ShapedSpliceOrigin,
    // Subtitles.
    SubtitleOff,
    SubtitleOn,
    SubtitleDelay,
    SubtitleSize,
    SubtitlePosition,
    SubtitleColor,
    SubtitleSpeed,
    SubtitleBackground,
    SubtitleSync,
    SubtitlePlay,
    SubtitlePause,
    // Clock and hardware power timer.
    SetClock,
    HardwarePowerOnTime,
    HardwarePowerOffTime,
    ShowClock,
};

// Padding of hex digit texts: "" -> "00", "A" -> "0A"; a longer text is returned unchanged.
QString PadToTwoDigits(const QString& text);
// "0" prepended until the text has four characters; a text of four or more is returned unchanged.
QString PadToFourDigits(const QString& text);

// The device clock stamp, twelve hex digits: year (last two digits), month, day, hour, minute,
// second, each byte carrying the number itself (2018-05-04 13:07:09 -> 120504 0D0709).
QString FormatDeviceClock(const QDateTime& localTime);
// The stamp of the device clock source's current local time (UI thread).
QString FormatDeviceClock();

namespace vx {

// Where the local time of FormatDeviceClock() comes from; nullptr restores the system clock.
// Lets a test stamp a fixed time. UI thread only.
using LocalClock = QDateTime (*)();
void SetDeviceClock(LocalClock clock);

enum class SendWay : uint8_t {
    Direct, // sent at once by the view's wall sender
    Queued, // sent by the paced queue, in the order of its batch
    Either, // at once from one sender, queued from another
};

struct WallCommandRow {
    WallCommand member;
    const char* code;     // the command code, hex
    const char* fixed;    // parameter bytes that every frame of the command carries, hex ("" for none)
    uint8_t paramBytes;   // parameter bytes the sender supplies
    AddressMode address;  // the units its sender addresses
    SendWay way;
};

inline constexpr size_t kWallCommandCount = size_t(WallCommand::ShowClock) + 1;

// One row per member, in the order of the enumeration.
extern const std::array<WallCommandRow, kWallCommandCount> kWallCommandTable;

const WallCommandRow& WallCommandRowOf(WallCommand command);

// Code, fixed parameter bytes and the given parameter bytes as hex text: the code text that
// CVexiloView::SendWallCommand or QueueWallCommand wraps in a wall frame. params must hold the row's
// paramBytes bytes.
QString WallCommandText(WallCommand command, std::initializer_list<uint8_t> params = {});

// FA 03: the id code a unit shows (high byte first) and the position it takes, row and column 1-based.
QString AssignUnitPositionText(uint16_t idCode, uint8_t row, uint8_t col);
// 7E 06: the total size of the shaped splice, each four digits, and whether it is in use.
QString ShapedSpliceSizeText(uint16_t totalWidth, uint16_t totalHeight, bool on);
// 7E 07: where the selected units start within it, each four digits, and the orientation.
QString ShapedSpliceOriginText(uint16_t rowStart, uint16_t colStart, bool portrait);
// 7F: the device clock stamp of the given local time.
QString SetClockText(const QDateTime& localTime);

// The unwrapped text frames that share port 0 with the wall frames; they go out as characters.
QString SerialNumberTextFrame(const QString& serial);
QString SubtitleTextFrame(const QString& text);

} // namespace vx
