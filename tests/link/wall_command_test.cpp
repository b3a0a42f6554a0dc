// The wall command catalogue: the frame of every command as the wall receives it, in both addressing
// schemes, the parameter builders and the device clock stamp.
#include "link/wall_command.h"

#include "link/hex_text.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <set>
#include <vector>

using vx::SendWay;
using vx::WallCommandText;
using vx::UnitAddressing;
using vx::UnitRange;

namespace {

// Single letters keep each catalogue row below on one line. Which of the three a row names also
// decides the address bytes In7x31 puts in.
constexpr AddressMode B = AddressMode::Broadcast;
constexpr AddressMode S = AddressMode::Selection;
constexpr AddressMode N = AddressMode::NoAddress;

// Cells 0,0 .. 1,2: 11 32 in 15 x 15 addressing, 09 1A in 7 x 31.
const UnitRange kSelection{0, 0, 1, 2};

// A frame that was not built gives an empty array here, so the comparison with the expected text
// fails and names the command. Reading the empty optional directly would be undefined behaviour.
QByteArray WireOf(const std::optional<QString>& frame)
{
    QByteArray out;
    if (frame)
        HexToBytes(*frame, out);
    return out;
}

// The blanks stay in, because toHex(' ') also puts one between bytes and the two texts are
// compared as they are.
QByteArray Spaced(const char* text)
{
    return QByteArray(text);
}

// The same frame as the 7 x 31 scheme addresses it: only the two address bytes differ.
QByteArray In7x31(QByteArray wire15, AddressMode address)
{
    // Broadcast starts at cell 0,0 and ends in FF. The selection bytes hold for kSelection only,
    // so a change of that range needs new bytes here and in the catalogue. A frame without address
    // carries zeros in both schemes.
    const char* replacement = address == B ? "09 FF" : address == S ? "09 1A" : "00 00";
    // Each byte takes two digits and a blank, so the address pair is the five characters from
    // index 3: "E8 11 32 20 ..." becomes "E8 09 1A 20 ...". The parameter is a copy, which leaves
    // the caller's text alone.
    return wire15.replace(3, 5, replacement);
}

// What one command must look like, written out independently of the table under test. Only the 15
// x 15 frame is spelled out; the other scheme's frame is derived from it.
struct CatalogueCase {
    WallCommand command;
    // The bytes that follow the fixed code. Their number is checked against the row's paramBytes,
    // and TextOf must have a case for it.
    std::vector<uint8_t> params;
    AddressMode address;
    // The way leaves no trace in the frame bytes, so only the direct comparison with the command's
    // row can catch a wrong one.
    SendWay way;
    const char* wire15; // the frame in 15 x 15 addressing
};

// One row for each command, in any order, since rows are looked up by the command and not by
// position. Each frame is eleven bytes: E8, two address bytes, seven bytes of code, parameters and
// zero padding, then EE. QuickColorCorrection has the code 7E 05, adds 00 02 01 and is padded with
// two zeros. A value that is part of the code is not a parameter: PowerOn and PowerOff take none,
// yet differ in the byte after 10.
const CatalogueCase kCatalogue[] = {
    // View and system commands.
    {WallCommand::Splice, {0x07}, S, SendWay::Either, "E8 11 32 20 07 00 00 00 00 00 EE"},
    {WallCommand::Single, {0x03}, S, SendWay::Direct, "E8 11 32 B9 03 00 00 00 00 00 EE"},
    {WallCommand::AutoAdjust, {}, S, SendWay::Direct, "E8 11 32 4E 01 00 00 00 00 00 EE"},
    {WallCommand::FreezeImage, {}, S, SendWay::Direct, "E8 11 32 5C 01 00 00 00 00 00 EE"},
    {WallCommand::SaveSettings, {}, S, SendWay::Direct, "E8 11 32 70 01 00 00 00 00 00 EE"},
    {WallCommand::ShowVersion, {}, S, SendWay::Direct, "E8 11 32 82 01 00 00 00 00 00 EE"},
    {WallCommand::PowerOn, {}, S, SendWay::Direct, "E8 11 32 10 01 00 00 00 00 00 EE"},
    {WallCommand::PowerOff, {}, S, SendWay::Direct, "E8 11 32 10 00 00 00 00 00 00 EE"},
    {WallCommand::SetLanguage, {0x01}, B, SendWay::Direct, "E8 11 FF F5 01 00 00 00 00 00 EE"},
    {WallCommand::BoardInfo, {0x01}, B, SendWay::Direct, "E8 11 FF 8E 01 01 00 00 00 00 EE"},
    {WallCommand::StartUpgrade, {}, B, SendWay::Direct, "E8 11 FF 8F 01 00 00 00 00 00 EE"},
    // Picture adjustment.
    {WallCommand::Brightness, {0x01}, S, SendWay::Direct, "E8 11 32 31 01 00 00 00 00 00 EE"},
    {WallCommand::Contrast, {0x00}, S, SendWay::Direct, "E8 11 32 30 00 00 00 00 00 00 EE"},
    {WallCommand::Color, {0x01}, S, SendWay::Direct, "E8 11 32 32 01 00 00 00 00 00 EE"},
    {WallCommand::Sharpness, {0x00}, S, SendWay::Direct, "E8 11 32 34 00 00 00 00 00 00 EE"},
    {WallCommand::HPosition, {0x01}, S, SendWay::Direct, "E8 11 32 E8 01 00 00 00 00 00 EE"},
    {WallCommand::VPosition, {0x00}, S, SendWay::Direct, "E8 11 32 E9 00 00 00 00 00 00 EE"},
    {WallCommand::HSize, {0x01}, S, SendWay::Direct, "E8 11 32 EA 01 00 00 00 00 00 EE"},
    {WallCommand::VSize, {0x00}, S, SendWay::Direct, "E8 11 32 EB 00 00 00 00 00 00 EE"},
    {WallCommand::BrightBalanceRed, {0x01}, S, SendWay::Direct, "E8 11 32 35 01 00 00 00 00 00 EE"},
    {WallCommand::BrightBalanceGreen, {0x00}, S, SendWay::Direct, "E8 11 32 36 00 00 00 00 00 00 EE"},
    {WallCommand::BrightBalanceBlue, {0x01}, S, SendWay::Direct, "E8 11 32 37 01 00 00 00 00 00 EE"},
    {WallCommand::DarkBalanceRed, {0x00}, S, SendWay::Direct, "E8 11 32 45 00 00 00 00 00 00 EE"},
    {WallCommand::DarkBalanceGreen, {0x01}, S, SendWay::Direct, "E8 11 32 46 01 00 00 00 00 00 EE"},
    {WallCommand::DarkBalanceBlue, {0x00}, S, SendWay::Direct, "E8 11 32 47 00 00 00 00 00 00 EE"},
    {WallCommand::Backlight, {0x01}, S, SendWay::Direct, "E8 11 32 90 01 00 00 00 00 00 EE"},
    {WallCommand::LocalReset, {}, S, SendWay::Direct, "E8 11 32 DB 01 00 00 00 00 00 EE"},
    {WallCommand::ColorBalanceReset, {}, S, SendWay::Direct, "E8 11 32 57 01 00 00 00 00 00 EE"},
    {WallCommand::QuickColorCorrection, {0x00, 0x02, 0x01}, S, SendWay::Direct,
     "E8 11 32 7E 05 00 02 01 00 00 EE"},
    {WallCommand::BacklightMode, {0x01}, S, SendWay::Direct, "E8 11 32 7E 0E 01 00 00 00 00 EE"},
    // Remote keys and serial number.
    {WallCommand::RemoteKey, {0x0C}, S, SendWay::Direct, "E8 11 32 E3 0C 00 00 00 00 00 EE"},
    {WallCommand::SerialNumberFollows, {}, S, SendWay::Queued, "E8 11 32 7E 0F 01 00 00 00 00 EE"},
    // Unit options.
    {WallCommand::NoSignalScreen, {0x01}, S, SendWay::Direct, "E8 11 32 7E 01 01 00 00 00 00 EE"},
    {WallCommand::HdmiSwap, {0x00}, S, SendWay::Direct, "E8 11 32 7E 13 00 00 00 00 00 EE"},
    {WallCommand::VgaAutoAdjust, {0x01}, S, SendWay::Direct, "E8 11 32 7E 02 01 00 00 00 00 EE"},
    {WallCommand::VgaQuality, {0x01}, S, SendWay::Direct, "E8 11 32 54 01 00 00 00 00 00 EE"},
    {WallCommand::LogoSplice, {0x01}, B, SendWay::Direct, "E8 11 FF 7E 09 01 00 00 00 00 EE"},
    {WallCommand::ColorEffect, {0x01}, S, SendWay::Direct, "E8 11 32 7E 0C 01 00 00 00 00 EE"},
    {WallCommand::TiMode, {0x03}, S, SendWay::Direct, "E8 11 32 80 03 00 00 00 00 00 EE"},
    {WallCommand::AbMode, {0x01}, S, SendWay::Direct, "E8 11 32 A5 01 00 00 00 00 00 EE"},
    {WallCommand::BurnInMode, {0x01}, S, SendWay::Direct, "E8 11 32 F1 01 00 00 00 00 00 EE"},
    {WallCommand::LogoMode, {0x00}, S, SendWay::Direct, "E8 11 32 BA 00 00 00 00 00 00 EE"},
    {WallCommand::PanelType, {0x05}, S, SendWay::Direct, "E8 11 32 5E 05 00 00 00 00 00 EE"},
    {WallCommand::ImageMirror, {0x01}, S, SendWay::Direct, "E8 11 32 7D 01 00 00 00 00 00 EE"},
    {WallCommand::FactoryReset, {}, S, SendWay::Direct, "E8 11 32 60 01 00 00 00 00 00 EE"},
    // Unit addressing.
    {WallCommand::GenerateIdCodes, {}, N, SendWay::Direct, "E8 00 00 FA 01 00 00 00 00 00 EE"},
    {WallCommand::ShowIdCodes, {}, N, SendWay::Direct, "E8 00 00 FA 02 00 00 00 00 00 EE"},
    {WallCommand::AssignUnitPosition, {0x04, 0xD2, 0x02, 0x03}, N, SendWay::Direct,
     "E8 00 00 FA 03 04 D2 02 03 00 EE"},
    {WallCommand::CloseIdMenu, {}, N, SendWay::Direct, "E8 00 00 FA 04 00 00 00 00 00 EE"},
    {WallCommand::DipReset, {}, S, SendWay::Direct, "E8 11 32 7E 03 01 00 00 00 00 EE"},
    // Temperature.
    {WallCommand::FanMode, {0x02}, S, SendWay::Direct, "E8 11 32 76 02 00 00 00 00 00 EE"},
    {WallCommand::AutoTemperature, {0x04}, S, SendWay::Direct, "E8 11 32 77 04 00 00 00 00 00 EE"},
    // Frame, scenes and special-shaped splicing.
    {WallCommand::FrameHorizontal, {100}, B, SendWay::Queued, "E8 11 FF 5A 64 00 00 00 00 00 EE"},
    {WallCommand::FrameVertical, {0}, B, SendWay::Queued, "E8 11 FF 5B 00 00 00 00 00 00 EE"},
    {WallCommand::SaveScene, {20}, B, SendWay::Queued, "E8 11 FF A0 14 00 00 00 00 00 EE"},
    {WallCommand::LoadScene, {1}, B, SendWay::Either, "E8 11 FF A1 01 00 00 00 00 00 EE"},
    {WallCommand::ShapedSpliceSize, {0x0F, 0x00, 0x08, 0x70, 0x01}, S, SendWay::Queued,
     "E8 11 32 7E 06 0F 00 08 70 01 EE"},
    {WallCommand::ShapedSpliceOrigin, {0x00, 0x01, 0x00, 0x01, 0x01}, S, SendWay::Queued,
     "E8 11 32 7E 07 00 01 00 01 01 EE"},
    // Subtitles.
    {WallCommand::SubtitleOff, {}, B, SendWay::Either, "E8 11 FF 5F 00 00 00 00 00 00 EE"},
    {WallCommand::SubtitleOn, {0x07, 0x02, 0x08, 0x0A, 0x01}, S, SendWay::Queued,
     "E8 11 32 5F 01 07 02 08 0A 01 EE"},
    {WallCommand::SubtitleDelay, {0x0A}, S, SendWay::Either, "E8 11 32 75 0A 00 00 00 00 00 EE"},
    {WallCommand::SubtitleSize, {0x01}, B, SendWay::Direct, "E8 11 FF 71 01 00 00 00 00 00 EE"},
    {WallCommand::SubtitlePosition, {0x02}, B, SendWay::Direct, "E8 11 FF 7A 02 00 00 00 00 00 EE"},
    {WallCommand::SubtitleColor, {0x08}, B, SendWay::Direct, "E8 11 FF 73 08 00 00 00 00 00 EE"},
    {WallCommand::SubtitleSpeed, {0x04}, B, SendWay::Direct, "E8 11 FF 74 04 00 00 00 00 00 EE"},
    {WallCommand::SubtitleBackground, {0x00}, B, SendWay::Direct, "E8 11 FF 72 00 00 00 00 00 00 EE"},
    {WallCommand::SubtitleSync, {}, S, SendWay::Direct, "E8 11 32 7C 01 00 00 00 00 00 EE"},
    {WallCommand::SubtitlePlay, {}, B, SendWay::Direct, "E8 11 FF 79 00 00 00 00 00 00 EE"},
    {WallCommand::SubtitlePause, {0xFF}, B, SendWay::Direct, "E8 11 FF 79 01 FF 00 00 00 00 EE"},
    // Clock and hardware power timer.
    {WallCommand::SetClock, {0x12, 0x05, 0x04, 0x0D, 0x07, 0x09}, B, SendWay::Queued,
     "E8 11 FF 7F 12 05 04 0D 07 09 EE"},
    {WallCommand::HardwarePowerOnTime, {0x02, 23, 59}, B, SendWay::Either, "E8 11 FF 89 02 17 3B 00 00 00 EE"},
    {WallCommand::HardwarePowerOffTime, {0x00, 0x00, 0x00}, B, SendWay::Either,
     "E8 11 FF 88 00 00 00 00 00 00 EE"},
    {WallCommand::ShowClock, {}, B, SendWay::Queued, "E8 11 FF 7E 0A 01 00 00 00 00 EE"},
};

// Builds the code text through the same call the senders use, with the row's parameters passed as
// a braced list of matching length.
QString TextOf(const CatalogueCase& c)
{
    // initializer_list cannot be built from a vector, so the widest rows are spelled out.
    const auto& p = c.params;
    // No catalogue row has two parameters, so that count has no case. A new row with two, or with
    // more than six, needs one added here.
    switch (p.size()) {
    case 0: return WallCommandText(c.command);
    case 1: return WallCommandText(c.command, {p[0]});
    case 3: return WallCommandText(c.command, {p[0], p[1], p[2]});
    case 4: return WallCommandText(c.command, {p[0], p[1], p[2], p[3]});
    case 5: return WallCommandText(c.command, {p[0], p[1], p[2], p[3], p[4]});
    case 6: return WallCommandText(c.command, {p[0], p[1], p[2], p[3], p[4], p[5]});
    }
    // ADD_FAILURE marks the test as failed but does not stop it, so a text must still be returned.
    // The empty one makes an all-padding frame, and the other rows are still checked.
    ADD_FAILURE() << "no builder call for " << p.size() << " parameters";
    return {};
}

} // namespace

// Checks each row in two steps: first the command's entry in the production table, then the bytes
// that come out when that entry's address mode and the built text go through WallFrame::Build. The
// checks are all EXPECT, so one run reports every row that differs.
TEST(WallCommandCatalogue, EveryCommandGoesOutByteForByteInBothSchemes)
{
    // A set, so that a row entered twice counts once and cannot make up for a command left out of
    // the catalogue.
    std::set<WallCommand> covered;
    for (const CatalogueCase& c : kCatalogue) {
        const vx::WallCommandRow& row = vx::WallCommandRowOf(c.command);
        // The enum has no printed form here, so failures show the command's number.
        const int member = int(c.command);
        covered.insert(c.command);
        EXPECT_EQ(row.member, c.command) << member;
        EXPECT_EQ(row.address, c.address) << member;
        EXPECT_EQ(row.way, c.way) << member;
        EXPECT_EQ(row.paramBytes, c.params.size()) << member;

        const QString text = TextOf(c);
        // Built with the production row's address mode, not the catalogue's, so the bytes are
        // those a sender using the table would get. Both schemes share one text, because
        // addressing does not touch the code.
        const QByteArray wire15 = WireOf(WallFrame::Build(row.address, UnitAddressing::Wall15x15, kSelection, text));
        const QByteArray wire7 = WireOf(WallFrame::Build(row.address, UnitAddressing::Wall7x31, kSelection, text));
        EXPECT_EQ(wire15.toHex(' ').toUpper(), Spaced(c.wire15)) << member;
        EXPECT_EQ(wire7.toHex(' ').toUpper(), In7x31(Spaced(c.wire15), c.address)) << member;
        // The frame dumps above are put in upper case before they are compared, and bytes carry no
        // letter case anyway, so lower-case digits in the text would show up only here.
        EXPECT_EQ(text, text.toUpper()) << member;
    }
    // Fails when a command is added to the production table without a catalogue row.
    EXPECT_EQ(covered.size(), vx::kWallCommandCount);
}

// Checks the code text alone, before start byte, address and padding are put around it. Labels
// name the use, since several rows differ only in their arguments.
TEST(WallCommandCatalogue, CodeTextsOfTheSenders)
{
    // No field is the same as another, so swapped fields would show: 18, 5, 4, 13, 7, 9 become 12
    // 05 04 0D 07 09.
    const QDateTime stamp(QDate(2018, 5, 4), QTime(13, 7, 9));
    struct Case {
        const char* label;
        QString text;
        const char* expected;
    };
    // Numbers wider than a byte go high byte first. Unit code 1234 is 04D2, so position 2,3 gives
    // FA03 04D2 02 03. A size of 3840 x 2160 is 0F00 and 0870, followed by 01 for on. The rows
    // with 65535 hold the largest value four digits can carry, and the zero rows show that the
    // full width is kept. The delay counts steps of 50 ms: 500 / 50 is 10, or 0A.
    const Case cases[] = {
        {"board info on", WallCommandText(WallCommand::BoardInfo, {0x01}), "8E0101"},
        {"board info off", WallCommandText(WallCommand::BoardInfo, {0x00}), "8E0100"},
        {"upgrade", WallCommandText(WallCommand::StartUpgrade), "8F01"},
        {"power off from the software timer", WallCommandText(WallCommand::PowerOff), "1000"},
        {"dip reset", WallCommandText(WallCommand::DipReset), "7E0301"},
        {"serial number follows", WallCommandText(WallCommand::SerialNumberFollows), "7E0F01"},
        {"unit position 1234 at 2,3", vx::AssignUnitPositionText(1234, 2, 3), "FA0304D20203"},
        {"unit position 2345 at 2,4", vx::AssignUnitPositionText(2345, 2, 4), "FA0309290204"},
        {"unit position 3456 at 3,1", vx::AssignUnitPositionText(3456, 3, 1), "FA030D800301"},
        {"unit position of the largest code", vx::AssignUnitPositionText(65535, 15, 15), "FA03FFFF0F0F"},
        {"shaped size 3840 x 2160 on", vx::ShapedSpliceSizeText(3840, 2160, true), "7E060F00087001"},
        {"shaped origin 1,1 portrait", vx::ShapedSpliceOriginText(1, 1, true), "7E070001000101"},
        {"shaped size empty edits, off", vx::ShapedSpliceSizeText(0, 0, false), "7E060000000000"},
        {"shaped origin at the limit, landscape", vx::ShapedSpliceOriginText(65535, 4095, false), "7E07FFFF0FFF00"},
        {"power-on time 23:59 daily", WallCommandText(WallCommand::HardwarePowerOnTime, {0x02, 23, 59}), "8902173B"},
        {"power-on timer off", WallCommandText(WallCommand::HardwarePowerOnTime, {0, 0, 0}), "89000000"},
        {"power-off timer off", WallCommandText(WallCommand::HardwarePowerOffTime, {0, 0, 0}), "88000000"},
        {"set clock", vx::SetClockText(stamp), "7F1205040D0709"},
        {"subtitle pause at 255", WallCommandText(WallCommand::SubtitlePause, {255}), "7901FF"},
        {"delay of 500 ms", WallCommandText(WallCommand::SubtitleDelay, {500 / 50}), "750A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, QString::fromLatin1(c.expected)) << c.label;
}

// These two frames are plain text between marks, with no start byte, address or padding. Braces
// mark the serial number and round brackets the subtitle, each with a colon on the inside.
TEST(WallCommandCatalogue, UnwrappedTextFrames)
{
    EXPECT_EQ(vx::SerialNumberTextFrame(QStringLiteral("SN-0042")), QStringLiteral("{:SN-0042:}"));
    // An empty serial number still gets both marks, so the result is never an empty text.
    EXPECT_EQ(vx::SerialNumberTextFrame(QString()), QStringLiteral("{::}"));
    EXPECT_EQ(vx::SubtitleTextFrame(QStringLiteral(u"欢迎光临")), QStringLiteral(u"(:欢迎光临:)"));
}

// The width is a minimum: zeros are added on the left and nothing is cut. "870" stays three digits
// when two are asked for, and "10000" stays five when four are. A caller that needs a fixed width
// must therefore limit the value first, or the digits after it move along.
TEST(PadDigits, PadsShortTextsAndKeepsLongerOnes)
{
    struct Case {
        const char* text;
        const char* two;
        const char* four;
    };
    const Case cases[] = {
        {"", "00", "0000"},         {"A", "0A", "000A"},       {"3B", "3B", "003B"},
        {"870", "870", "0870"},     {"F00", "F00", "0F00"},    {"FFFF", "FFFF", "FFFF"},
        {"10000", "10000", "10000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PadToTwoDigits(QString::fromLatin1(c.text)), QString::fromLatin1(c.two)) << c.text;
        EXPECT_EQ(PadToFourDigits(QString::fromLatin1(c.text)), QString::fromLatin1(c.four)) << c.text;
    }
}

// The stamp is year, month, day, hour, minute, second, one byte each, holding the plain binary
// value and not its decimal digits: 13 hours is 0D, not 13. The year keeps only its last two
// digits, so 2099 gives 63 while 2000 and 2100 both give 00.
TEST(DeviceClock, EachByteCarriesTheNumberItself)
{
    struct Case {
        QDateTime local;
        const char* expected;
    };
    const Case cases[] = {
        {QDateTime(QDate(2018, 5, 4), QTime(13, 7, 9)), "1205040D0709"},
        {QDateTime(QDate(2009, 1, 1), QTime(0, 0, 0)), "090101000000"},
        {QDateTime(QDate(2000, 2, 29), QTime(12, 30, 45)), "00021D0C1E2D"},
        {QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)), "630C1F173B3B"},
        {QDateTime(QDate(2100, 10, 10), QTime(10, 10, 10)), "000A0A0A0A0A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDeviceClock(c.local), QString::fromLatin1(c.expected)) << c.expected;
}

namespace {

// All six fields are above 9 and differ from one another, so decimal digits in place of hex, or
// two swapped fields, would change the stamp.
QDateTime FixedClock()
{
    return QDateTime(QDate(2026, 12, 21), QTime(23, 59, 58));
}

// The injected clock is state shared by the whole process. Each test of this fixture sets it
// before its body and takes it out again afterwards.
class InjectedDeviceClock : public ::testing::Test {
protected:
    void SetUp() override { vx::SetDeviceClock(&FixedClock); }
    // gtest runs this even after a failed assertion. Without it the fixed time would leak into
    // later tests, such as the one below that expects the system time.
    void TearDown() override { vx::SetDeviceClock(nullptr); }
};

} // namespace

// Follows the stamp from the clock into the finished frame: 26, 12, 21, 23, 59, 58 become 1A 0C 15
// 17 3B 3A.
TEST_F(InjectedDeviceClock, StampsTheSetClockFrameOfATimerBatch)
{
    EXPECT_EQ(FormatDeviceClock(), QStringLiteral("1A0C15173B3A"));
    // Joined by hand from the table's code and the argument-free stamp, the form that reads the
    // injected clock. One code byte and six stamp bytes fill the seven bytes between address and
    // EE, so no padding follows.
    const QString code = QLatin1String(vx::WallCommandRowOf(WallCommand::SetClock).code) + FormatDeviceClock();
    const struct {
        UnitAddressing addressing;
        const char* wire;
    } cases[] = {
        {UnitAddressing::Wall15x15, "E8 11 FF 7F 1A 0C 15 17 3B 3A EE"},
        {UnitAddressing::Wall7x31, "E8 09 FF 7F 1A 0C 15 17 3B 3A EE"},
    };
    // A broadcast takes no address from the selection, so kSelection only fills the parameter.
    for (const auto& c : cases)
        EXPECT_EQ(WireOf(WallFrame::Build(AddressMode::Broadcast, c.addressing, kSelection, code)).toHex(' ').toUpper(),
                  Spaced(c.wire));
}

// Relies on no clock being injected at this point. The two outer readings are handed over as
// explicit times and so do not depend on the injected clock; the middle one has to find the system
// time itself.
TEST(DeviceClock, WithoutAnInjectedClockStampsTheLocalTime)
{
    // Taken between two readings of the system clock, so a second boundary in between is allowed.
    const QString before = FormatDeviceClock(QDateTime::currentDateTime());
    const QString stamp = FormatDeviceClock();
    const QString after = FormatDeviceClock(QDateTime::currentDateTime());
    // If the second changes before the stamp is taken, the stamp equals the later reading; if it
    // changes after, the earlier one. Demanding equality with just one of them would fail now and
    // then.
    EXPECT_TRUE(stamp == before || stamp == after) << stamp.toStdString();
}
