// The wall command table and its builders; pure apart from the clock source (UI thread).
#include "link/wall_command.h"

#include "link/hex_text.h"

#include <QtGlobal>

namespace vx {

namespace {

constexpr AddressMode B = AddressMode::Broadcast;
constexpr AddressMode S = AddressMode::Selection;
constexpr AddressMode N = AddressMode::NoAddress;
constexpr SendWay D = SendWay::Direct;
constexpr SendWay Q = SendWay::Queued;
constexpr SendWay DQ = SendWay::Either;

LocalClock g_deviceClock = nullptr;

} // namespace

constexpr std::array<WallCommandRow, kWallCommandCount> kWallCommandTable = {{
    // member                                code    fixed  params address way
    {WallCommand::Splice,                    "20",   "",    1, S, DQ}, // device code of the current source; queued from the matrix linkage
    {WallCommand::Single,                    "B9",   "",    1, S, D},  // device code of the current source
    {WallCommand::AutoAdjust,                "4E",   "01",  0, S, D},
    {WallCommand::FreezeImage,               "5C",   "01",  0, S, D},
    {WallCommand::SaveSettings,              "70",   "01",  0, S, D},
    {WallCommand::ShowVersion,               "82",   "01",  0, S, D},
    {WallCommand::PowerOn,                   "10",   "01",  0, S, D},  // all units from the software power timer
    {WallCommand::PowerOff,                  "10",   "00",  0, S, D},  // all units from the software power timer
    {WallCommand::SetLanguage,               "F5",   "",    1, B, D},  // 00 Chinese, 01 English
    {WallCommand::BoardInfo,                 "8E01", "",    1, B, D},  // 01 on, 00 off
    {WallCommand::StartUpgrade,              "8F",   "01",  0, B, D},

    // Picture adjustment: 00 steps down, 01 up.
    {WallCommand::Brightness,                "31",   "",    1, S, D},
    {WallCommand::Contrast,                  "30",   "",    1, S, D},
    {WallCommand::Color,                     "32",   "",    1, S, D},
    {WallCommand::Sharpness,                 "34",   "",    1, S, D},
    {WallCommand::HPosition,                 "E8",   "",    1, S, D},
    {WallCommand::VPosition,                 "E9",   "",    1, S, D},
    {WallCommand::HSize,                     "EA",   "",    1, S, D},
    {WallCommand::VSize,                     "EB",   "",    1, S, D},
    {WallCommand::BrightBalanceRed,          "35",   "",    1, S, D},
    {WallCommand::BrightBalanceGreen,        "36",   "",    1, S, D},
    {WallCommand::BrightBalanceBlue,         "37",   "",    1, S, D},
    {WallCommand::DarkBalanceRed,            "45",   "",    1, S, D},
    {WallCommand::DarkBalanceGreen,          "46",   "",    1, S, D},
    {WallCommand::DarkBalanceBlue,           "47",   "",    1, S, D},
    {WallCommand::Backlight,                 "90",   "",    1, S, D},
    {WallCommand::LocalReset,                "DB",   "01",  0, S, D},
    {WallCommand::ColorBalanceReset,         "57",   "01",  0, S, D},
    {WallCommand::QuickColorCorrection,      "7E05", "",    3, S, D},  // red, green, blue: 00 down, 01 up, 02 unchanged
    {WallCommand::BacklightMode,             "7E0E", "",    1, S, D},  // 00 VCC, 01 PWM

    // Remote keys and serial number.
    {WallCommand::RemoteKey,                 "E3",   "",    1, S, D},  // 01 Menu .. 0C Next
    {WallCommand::SerialNumberFollows,       "7E0F", "01",  0, S, Q},  // the serial-number text frame follows

    // Unit options.
    {WallCommand::NoSignalScreen,            "7E01", "",    1, S, D},  // 00 black, 01 blue
    {WallCommand::HdmiSwap,                  "7E13", "",    1, S, D},
    {WallCommand::VgaAutoAdjust,             "7E02", "",    1, S, D},
    {WallCommand::VgaQuality,                "54",   "",    1, S, D},  // 00 standard, 01 enhanced
    {WallCommand::LogoSplice,                "7E09", "",    1, B, D},  // 00 no splice, 01 splice
    {WallCommand::ColorEffect,               "7E0C", "",    1, S, D},  // 00 standard, 01 colourful
    {WallCommand::TiMode,                    "80",   "",    1, S, D},  // 00 .. 03
    {WallCommand::AbMode,                    "A5",   "",    1, S, D},  // 00 A, 01 B
    {WallCommand::BurnInMode,                "F1",   "",    1, S, D},
    {WallCommand::LogoMode,                  "BA",   "",    1, S, D},
    {WallCommand::PanelType,                 "5E",   "",    1, S, D},  // 04, 05, 02 or 03
    {WallCommand::ImageMirror,               "7D",   "",    1, S, D},
    {WallCommand::FactoryReset,              "60",   "01",  0, S, D},

    // Unit addressing.
    {WallCommand::GenerateIdCodes,           "FA01", "",    0, N, D},
    {WallCommand::ShowIdCodes,               "FA02", "",    0, N, D},
    {WallCommand::AssignUnitPosition,        "FA03", "",    4, N, D},  // id code (two bytes), row, column
    {WallCommand::CloseIdMenu,               "FA04", "",    0, N, D},
    {WallCommand::DipReset,                  "7E03", "01",  0, S, D},

    // Temperature.
    {WallCommand::FanMode,                   "76",   "",    1, S, D},  // 02 always off, 01 always on, 00 automatic
    {WallCommand::AutoTemperature,           "77",   "",    1, S, D},  // 00 .. 04 for 40 .. 80 degrees

    // Frame, scenes and special-shaped splicing.
    {WallCommand::FrameHorizontal,           "5A",   "",    1, B, Q},  // 0 .. 100, queued before FrameVertical
    {WallCommand::FrameVertical,             "5B",   "",    1, B, Q},
    {WallCommand::SaveScene,                 "A0",   "",    1, B, Q},  // scene 1 .. 20
    {WallCommand::LoadScene,                 "A1",   "",    1, B, DQ}, // at once from the scene loop
    {WallCommand::ShapedSpliceSize,          "7E06", "",    5, S, Q},  // width, height (four digits each), 00 off / 01 on
    {WallCommand::ShapedSpliceOrigin,        "7E07", "",    5, S, Q},  // row, column start (four digits each), 00 landscape / 01 portrait

    // Subtitles.
    {WallCommand::SubtitleOff,               "5F",   "00",  0, B, DQ}, // also the first entry of the On batch
    {WallCommand::SubtitleOn,                "5F01", "",    5, S, Q},  // size, position, colour, speed, background
    {WallCommand::SubtitleDelay,             "75",   "",    1, S, DQ}, // ms / 50; all units when the delay choice changes
    {WallCommand::SubtitleSize,              "71",   "",    1, B, D},  // 01 .. 07
    {WallCommand::SubtitlePosition,          "7A",   "",    1, B, D},  // 00 top, 01 middle, 02 bottom
    {WallCommand::SubtitleColor,             "73",   "",    1, B, D},  // 00 .. 08
    {WallCommand::SubtitleSpeed,             "74",   "",    1, B, D},  // 0A slow, 04 medium, 01 fast
    {WallCommand::SubtitleBackground,        "72",   "",    1, B, D},  // 01 with, 00 without
    {WallCommand::SubtitleSync,              "7C",   "01",  0, S, D},
    {WallCommand::SubtitlePlay,              "79",   "00",  0, B, D},
    {WallCommand::SubtitlePause,             "7901", "",    1, B, D},  // pause position

    // Clock and hardware power timer.
    {WallCommand::SetClock,                  "7F",   "",    6, B, Q},  // the device clock stamp; first of each timer batch
    {WallCommand::HardwarePowerOnTime,       "89",   "",    3, B, DQ}, // mode (01 once, 02 daily), hour, minute; 00 00 00 = off
    {WallCommand::HardwarePowerOffTime,      "88",   "",    3, B, DQ},
    {WallCommand::ShowClock,                 "7E0A", "01",  0, B, Q},
}};

namespace {

constexpr bool RowsFollowTheEnumeration()
{
    for (size_t i = 0; i < kWallCommandTable.size(); ++i) {
        if (size_t(kWallCommandTable[i].member) != i || kWallCommandTable[i].code == nullptr)
            return false;
    }
    return true;
}
static_assert(RowsFollowTheEnumeration(), "every command needs its row, in the order of WallCommand");

} // namespace

const WallCommandRow& WallCommandRowOf(WallCommand command)
{
    // The table lists the members in declaration order (checked above), so the member is its index.
    const auto index = size_t(command);
    Q_ASSERT(index < kWallCommandTable.size());
    return kWallCommandTable[index];
}

QString WallCommandText(WallCommand command, std::initializer_list<uint8_t> params)
{
    const WallCommandRow& row = WallCommandRowOf(command);
    Q_ASSERT(params.size() == row.paramBytes);
    QString text = QLatin1String(row.code) + QLatin1String(row.fixed);
    for (uint8_t byte : params)
        text += ByteToHex(byte);
    return text;
}

namespace {

QString FourDigits(uint16_t value)
{
    return PadToFourDigits(QString::number(value, 16).toUpper());
}

} // namespace

QString AssignUnitPositionText(uint16_t idCode, uint8_t row, uint8_t col)
{
    return WallCommandText(WallCommand::AssignUnitPosition, {uint8_t(idCode >> 8), uint8_t(idCode & 0xFF), row, col});
}

QString ShapedSpliceSizeText(uint16_t totalWidth, uint16_t totalHeight, bool on)
{
    return QLatin1String(WallCommandRowOf(WallCommand::ShapedSpliceSize).code) + FourDigits(totalWidth)
        + FourDigits(totalHeight) + ByteToHex(on ? 0x01 : 0x00);
}

QString ShapedSpliceOriginText(uint16_t rowStart, uint16_t colStart, bool portrait)
{
    return QLatin1String(WallCommandRowOf(WallCommand::ShapedSpliceOrigin).code) + FourDigits(rowStart)
        + FourDigits(colStart) + ByteToHex(portrait ? 0x01 : 0x00);
}

QString SetClockText(const QDateTime& localTime)
{
    return QLatin1String(WallCommandRowOf(WallCommand::SetClock).code) + FormatDeviceClock(localTime);
}

QString SerialNumberTextFrame(const QString& serial)
{
    return QLatin1String("{:") + serial + QLatin1String(":}");
}

QString SubtitleTextFrame(const QString& text)
{
    return QLatin1String("(:") + text + QLatin1String(":)");
}

void SetDeviceClock(LocalClock clock)
{
    g_deviceClock = clock;
}

} // namespace vx

QString PadToTwoDigits(const QString& text)
{
    if (text.size() >= 2)
        return text;
    return QString(2 - text.size(), QLatin1Char('0')) + text;
}

QString PadToFourDigits(const QString& text)
{
    if (text.size() >= 4)
        return text;
    return QString(4 - text.size(), QLatin1Char('0')) + text;
}

QString FormatDeviceClock(const QDateTime& localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    // The year keeps its last two decimal digits; every field then goes out as the number itself.
    const int fields[] = {date.year() % 100, date.month(), date.day(), time.hour(), time.minute(), time.second()};
    QString text;
    for (int field : fields)
        text += PadToTwoDigits(QString::number(field, 16).toUpper());
    return text;
}

QString FormatDeviceClock()
{
    return FormatDeviceClock(vx::g_deviceClock ? vx::g_deviceClock() : QDateTime::currentDateTime());
}
