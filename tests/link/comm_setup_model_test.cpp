// The communication setup without its window: loading, the control states in serial and network
// mode, the COM lists (an unlisted stored name listed last) and the stored values' entries, what OK
// copies (a combo without a selection keeps the stored value), the address box's fields, the
// detection caption, and the probe of real devices.
#include "link/comm_setup_model.h"

#include "link_fixture.h"

#include "i18n/ui_text.h"
#include "platform/serial_device.h"
#include "settings/app_settings.h"
#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

using vx::CommSetupModel;

// Each row holds one channel's stored strings in the order use flag, auto-connect flag, port name,
// baud rate. They stay text here, and Load does the parsing.
AppSettings SettingsWith(std::array<PortSettings, 4> ports)
{
    AppSettings settings;
    settings.m_ports = ports;
    return settings;
}

TEST(CommSetupModelTest, LoadsTheChannelsAndSelectsTheStoredEntries)
{
    CommSetupModel model;
    model.Load(SettingsWith({{{"1", "1", "COM3", "115200"},
                              {"0", "0", "COM20", "57600"},
                              {"2", "0", "/dev/ttyUSB0", "9600"},
                              {"x", "1", "com4", "2400"}}}));
    EXPECT_TRUE(model.m_channels[0].bUse);
    EXPECT_TRUE(model.m_channels[0].bAutoConnect);
    EXPECT_TRUE(model.m_channels[2].bUse); // any number but 0
    // "x" is not a number, so the flag loads as off.
    EXPECT_FALSE(model.m_channels[3].bUse);
    // The rate is kept as loaded although BaudRates does not offer it, which is why BaudIndex(1)
    // finds nothing below.
    EXPECT_EQ(model.m_channels[1].nBaudRate, 57600u);

    EXPECT_EQ(CommSetupModel::ComNames().size(), 20);
    EXPECT_EQ(CommSetupModel::BaudRates(),
              (QStringList{"2400", "4800", "9600", "14400", "19200", "38400", "115200"}));
    // Whole-text matches only: a rate not listed selects nothing; a device path or another case is
    // listed after COM20, as stored, and selects that entry.
    EXPECT_EQ(model.ComIndex(0), 2);
    // Indexes count from zero: 115200 is the last of the seven rates, so 6.
    EXPECT_EQ(model.BaudIndex(0), 6);
    EXPECT_EQ(model.ComIndex(1), 19);
    EXPECT_EQ(model.BaudIndex(1), -1);
    // The twenty standard names take 0 to 19, so an added name lands on 20. Channels 2 and 3 both
    // get 20 because each list is extended by that channel's own name alone.
    EXPECT_EQ(model.ComIndex(2), 20);
    EXPECT_EQ(model.ComIndex(3), 20);
    EXPECT_EQ(model.BaudIndex(3), 0);
    const struct {
        int channel;
        const char* extra; // nullptr: COM1 .. COM20 only
    } lists[] = {{0, nullptr}, {1, nullptr}, {2, "/dev/ttyUSB0"}, {3, "com4"}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.channel);
        QStringList expected = CommSetupModel::ComNames();
        if (l.extra)
            expected << QString::fromLatin1(l.extra);
        EXPECT_EQ(model.ComEntries(l.channel), expected);
    }
    // A channel without a stored name lists nothing more and selects nothing.
    model.m_channels[0].strName.clear();
    // Channel 0 had COM3 selected until its name was cleared, so both results must come from the
    // current channel data, not from what Load saw.
    EXPECT_EQ(model.ComEntries(0), CommSetupModel::ComNames());
    EXPECT_EQ(model.ComIndex(0), -1);
}

TEST(CommSetupModelTest, ControlStatesFollowTheModeAndTheUseFlags)
{
    CommSetupModel model;
    // Channels 0 and 2 are on, 1 and 3 off, so a state that follows the use flag shows as true,
    // false, true, false.
    model.m_channels[0].bUse = true;
    model.m_channels[2].bUse = true;

    const vx::CommControlStates serial = model.States(false);
    // The use boxes stay enabled for channels that are off too, otherwise those could not be
    // switched on again.
    EXPECT_EQ(serial.use, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_EQ(serial.autoConnect, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(serial.port, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(serial.baud, (std::array<bool, 4>{false, false, true, false})); // never the wall port's
    // With ORs inside EXPECT_FALSE, one enabled control is enough to fail. The network check below
    // uses ANDs inside EXPECT_TRUE, so there one disabled control fails.
    EXPECT_FALSE(serial.bSearch || serial.bAddress || serial.bStatus || serial.bLocalList);
    EXPECT_EQ(serial.nStatusTextId, 40130u);

    // The same model is asked again with its flags unchanged, so network mode must override the
    // use flags of channels 0 and 2.
    const vx::CommControlStates network = model.States(true);
    for (int n = 0; n < 4; ++n)
        EXPECT_FALSE(network.use[n] || network.autoConnect[n] || network.port[n] || network.baud[n]) << n;
    EXPECT_TRUE(network.bSearch && network.bAddress && network.bStatus && network.bLocalList);
    EXPECT_EQ(network.nStatusTextId, 40129u);
}

TEST(CommSetupModelTest, OkCopiesTheSelectionsAndKeepsStoredValuesWithoutOne)
{
    CommSetupModel model;
    model.Load(SettingsWith({{{"1", "1", "/dev/ttyUSB0", "115200"},
                              {"1", "0", "COM2", "57600"},
                              {"0", "1", "COM3", "9600"},
                              {"1", "1", "COM4", "2400"}}}));
    // The stored flag was "1" and the expected result is false, so Apply has to take the flags
    // from m_channels as edited, not from the loaded settings.
    model.m_channels[3].bAutoConnect = false; // the operator unticked it
    vxtest::TestLink link;
    // The first list holds the selected port names, the second the selected rates, by channel.
    // std::nullopt stands for a combo without a selection: channel 0 keeps /dev/ttyUSB0 and takes
    // 115200, while channel 1 takes COM5 and keeps 57600.
    model.Apply(link, {std::nullopt, QStringLiteral("COM5"), QStringLiteral("COM3"), QStringLiteral("COM7")},
                {QStringLiteral("115200"), std::nullopt, QStringLiteral("4800"), QStringLiteral("38400")});
    const struct {
        bool use, autoConnect;
        const char* name;
        int baud;
    } expected[] = {
        {true, true, "/dev/ttyUSB0", 115200},
        {true, false, "COM5", 57600},
        {false, true, "COM3", 4800},
        {true, false, "COM7", 38400},
    };
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(link.m_ports[n].m_bEnable, expected[n].use) << n;
        EXPECT_EQ(link.m_ports[n].m_bAutoConnect, expected[n].autoConnect) << n;
        EXPECT_EQ(link.m_ports[n].m_strPortName, QString::fromLatin1(expected[n].name)) << n;
        EXPECT_EQ(link.m_ports[n].m_nBaudRate, expected[n].baud) << n;
    }
}

TEST(CommSetupModelTest, ServerAddressFieldsTakeOnlyFourNumbers)
{
    EXPECT_EQ(vx::ServerAddressFields(QStringLiteral("192.168.1.100")), (std::array<int, 4>{192, 168, 1, 100}));
    // All zeros is a valid address and must stay distinct from the empty result that a refused
    // text gives.
    EXPECT_EQ(vx::ServerAddressFields(QStringLiteral("0.0.0.0")), (std::array<int, 4>{0, 0, 0, 0}));
    // The refused texts cover too few or too many parts, a part above 255, an empty part, letters,
    // a leading space, a sign, a hex prefix and leading zeros.
    for (const char* bad : {"", "192.168.1", "192.168.1.256", "1.2.3.4.5", "a.b.c.d", "1..2.3", " 1.2.3.4", "1.2.3.-4",
                            "0x1.2.3.4", "1000.1.1.1",
                            "192.168.001.010"}) // the connection reads 010 as octal 8: not what the box would show
        EXPECT_FALSE(vx::ServerAddressFields(QString::fromLatin1(bad))) << bad;
}

TEST(CommSetupModelTest, DetectionCaptionListsTheProbedNamesOrSaysThereAreNone)
{
    // g_language is shared by the whole process, so it is put back at the end. The checks in
    // between are EXPECTs, which carry on after a failure and so still reach the restore.
    const uint8_t saved = g_language;
    // Fake probes make the caption independent of the serial ports the machine really has.
    const vx::PortProbe some = [](const QString& name) { return name == "COM3" || name == "COM12"; };
    const vx::PortProbe none = [](const QString&) { return false; };
    g_language = 0;
    // The found names follow the caption in list order, separated by spaces.
    EXPECT_EQ(vx::DetectPortsCaption(QStringLiteral("通讯设置"), some), QStringLiteral("通讯设置 ( COM3 COM12 )"));
    EXPECT_EQ(vx::DetectPortsCaption(QStringLiteral("通讯设置"), none), QStringLiteral("通讯设置 ( 目前系统无可用串口 )"));
    g_language = 1;
    EXPECT_EQ(vx::DetectPortsCaption(QStringLiteral("Comm Config"), none),
              QStringLiteral("Comm Config ( No serial port available )"));
    QStringList asked;
    // The caption is ignored here. The probe records each name it is asked about and refuses it,
    // which shows that the twenty standard names are tried once each and in order.
    vx::DetectPortsCaption(QString(), [&](const QString& name) {
        asked << name;
        return false;
    });
    EXPECT_EQ(asked, CommSetupModel::ComNames());
    g_language = saved;
}

TEST(CommSetupModelTest, ProbeOpensOnlyFreeTerminalsAndLeavesTheirLineAlone)
{
    vxtest::PtyPair pty;
    ASSERT_TRUE(pty.IsValid());
    const QByteArray path = QFile::encodeName(pty.Path());
    // O_NOCTTY keeps the terminal from becoming the test's controlling one, and O_NONBLOCK keeps
    // the open from waiting for a carrier.
    const int fd = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    termios line {};
    ASSERT_EQ(::tcgetattr(fd, &line), 0);
    ::cfsetospeed(&line, B4800);
    ::cfsetispeed(&line, B4800);
    // 4800 baud and two stop bits are set on top of the current settings as a mark that a probe
    // which configures the line would wipe out.
    line.c_cflag |= CSTOPB;
    ASSERT_EQ(::tcsetattr(fd, TCSANOW, &line), 0);

    const vx::PortProbe probe = vx::DevicePortProbe();
    // The test's own descriptor is still open here, so a terminal that is merely open elsewhere
    // counts as free.
    EXPECT_TRUE(probe(pty.Path()));
    termios after {};
    // Line settings belong to the terminal, not to one descriptor, so a change made through the
    // probe's own open would be visible here.
    ASSERT_EQ(::tcgetattr(fd, &after), 0);
    EXPECT_EQ(::cfgetospeed(&after), speed_t(B4800));
    EXPECT_TRUE(after.c_cflag & CSTOPB);
    ::close(fd);

    // Held by the link: not free.
    {
        // The inner scope ends the device's hold on the terminal. The same path must then probe as
        // free again, so the refusal came from the hold and left nothing behind.
        vx::SerialDevice held;
        ASSERT_TRUE(held.open(pty.Path(), 9600));
        EXPECT_FALSE(probe(pty.Path()));
    }
    EXPECT_TRUE(probe(pty.Path()));

    // Two ways to fail: "plain" exists but is an ordinary file, and "missing" cannot be opened at
    // all. Both must give false.
    vxtest::ScopedWorkDir dir;
    dir.write(QStringLiteral("plain"), "x");
    EXPECT_FALSE(probe(dir.filePath(QStringLiteral("plain")))); // not a terminal
    EXPECT_FALSE(probe(dir.filePath(QStringLiteral("missing"))));
}

} // namespace
