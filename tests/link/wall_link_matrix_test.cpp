// Matrix frames on the link: the route to a port, frames on real pseudo-terminals in their send
// form through every fallback of the route, two-frame commands, entries that build nothing, and the
// network link. The queue timer is ticked by hand.
#include "link_fixture.h"

#include "app/vexilo_app.h"
#include "link/hex_text.h"
#include "support/loopback_peer.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using vxtest::Bytes;
using vxtest::PtyPair;
using vxtest::TestLink;
using vxtest::WaitUntil;

// A test link with the real matrix encoders behind the queue's seams.
template <typename Link>
class WithMatrixEncoders : public Link {
public:
    using Link::Link;

protected:
    uint8_t MatrixCommandCopies(uint8_t nTarget) const override { return vx::WallLink::MatrixCommandCopies(nTarget); }
    void EncodeQueuedSwitch(const CommandQueueEntry& entry) override { vx::WallLink::EncodeQueuedSwitch(entry); }
    void EncodeQueuedPreset(const CommandQueueEntry& entry) override { vx::WallLink::EncodeQueuedPreset(entry); }
};

using MatrixLink = WithMatrixEncoders<TestLink>;
// The same over a real TCP link to a loopback peer.
using NetMatrixLink = WithMatrixEncoders<vxtest::NetTestLink>;

constexpr uint8_t kSwitch = uint8_t(CommandKind::MatrixSwitch);
constexpr uint8_t kPreset = uint8_t(CommandKind::MatrixPreset);
constexpr uint8_t kWall = uint8_t(CommandKind::Wall);
const QByteArray kWallFrame33 = Bytes("E811FF33000000000000EE"); // code 33 to all units

class MatrixLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedMatrices = theApp.m_settings.m_matrix;
        theApp.m_settings.m_strUiUnitMode = QStringLiteral("0");
        theApp.m_strNetConnEn = QStringLiteral("0");
        for (MatrixConfig& matrix : theApp.m_settings.m_matrix) {
            matrix.m_strType = QStringLiteral("NotUsed");
            matrix.m_strAddr = QStringLiteral("1");
            matrix.m_strDelay = QStringLiteral("100");
        }
    }
    void TearDown() override
    {
        link.ShutdownLink();
        theApp.m_settings.m_matrix = m_savedMatrices;
        theApp.m_strNetConnEn = QStringLiteral("0");
    }

    static void SetMatrix(uint8_t nType, const char* tag, const char* addr = "1")
    {
        theApp.m_settings.m_matrix[nType - 1].m_strType = QString::fromLatin1(tag);
        theApp.m_settings.m_matrix[nType - 1].m_strAddr = QString::fromLatin1(addr);
    }

    // One tick; the attempt it starts must end by itself (a write reported, or nothing handed over).
    void TickAndSettle()
    {
        link.Tick();
        ASSERT_TRUE(WaitUntil([&] { return !link.m_bTxBusy; }));
    }

    MatrixLink link;

private:
    std::array<MatrixConfig, 3> m_savedMatrices;
};

// Which port carries a frame of each type, by which ports are open and what they are named.
TEST_F(MatrixLinkTest, RouteFallsBackToAnOpenMatrixPortOfTheSameNameThenTheWallPort)
{
    struct Case {
        const char* name;
        std::array<bool, 4> open;
        std::array<const char*, 4> names;
        std::array<uint8_t, 3> route; // of AV, VGA, HDMI
    };
    const Case cases[] = {
        {"all open", {true, true, true, true}, {"w", "a", "v", "h"}, {1, 2, 3}},
        {"only the wall port", {true, false, false, false}, {"w", "a", "v", "h"}, {0, 0, 0}},
        {"nothing open", {false, false, false, false}, {"w", "a", "v", "h"}, {0xFF, 0xFF, 0xFF}},
        {"VGA and HDMI on the AV name", {false, true, false, false}, {"w", "a", "a", "a"}, {1, 1, 1}},
        {"HDMI on the VGA name", {true, true, true, false}, {"w", "a", "v", "v"}, {1, 2, 2}},
        {"HDMI on the AV name before the VGA one", {false, true, true, false}, {"w", "x", "x", "x"}, {1, 2, 1}},
        // An AV matrix never rides on a higher port, whatever its name.
        {"AV on the VGA name", {true, false, true, false}, {"w", "v", "v", "h"}, {0, 2, 0}},
        {"AV on the VGA name, wall closed", {false, false, true, false}, {"w", "v", "v", "h"}, {0xFF, 2, 0xFF}},
        {"names differ in case", {true, true, false, false}, {"w", "com2", "COM2", "h"}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int n = 0; n < 4; ++n) {
            link.m_ports[n].m_strPortName = QLatin1String(c.names[n]);
            link.m_ports[n].m_hComm.reset();
            if (c.open[n])
                link.m_ports[n].m_hComm = std::make_unique<vxtest::FakeDevice>(std::make_shared<vxtest::FakeWire>());
        }
        for (uint8_t type = 1; type <= 3; ++type)
            EXPECT_EQ(link.SelectMatrixRoute(type), c.route[type - 1]) << int(type);
        // A type with no port of its own has no route at all.
        for (uint8_t type : {0, 4, 255})
            EXPECT_EQ(link.SelectMatrixRoute(type), 0xFF) << int(type);
    }
    for (auto& port : link.m_ports)
        port.m_hComm.reset();

    // In network mode the one link carries every matrix, but only while it is up.
    theApp.m_strNetConnEn = QStringLiteral("1");
    link.m_ports[1].m_hComm = std::make_unique<vxtest::FakeDevice>(std::make_shared<vxtest::FakeWire>());
    link.m_bNetConnected = true;
    for (uint8_t type = 1; type <= 3; ++type)
        EXPECT_EQ(link.SelectMatrixRoute(type), 0) << int(type);
    EXPECT_EQ(link.SelectMatrixRoute(4), 0xFF);
    link.m_bNetConnected = false;
    for (uint8_t type = 1; type <= 3; ++type)
        EXPECT_EQ(link.SelectMatrixRoute(type), 0xFF) << int(type);
    link.m_ports[1].m_hComm.reset();
}

class MatrixPtyTest : public MatrixLinkTest {
protected:
    void SetUp() override
    {
        MatrixLinkTest::SetUp();
        for (int n = 0; n < 4; ++n) {
            ASSERT_TRUE(m_pty[n].IsValid());
            link.UsePath(n, m_pty[n].Path());
        }
    }

    void Open(int nPort)
    {
        link.m_ports[nPort].m_strPortName = m_pty[nPort].Path();
        link.OpenPort(true, nPort);
        ASSERT_FALSE(link.IsPortClosed(nPort));
    }
    // Closes the port and gives it the name of another, as a port that never opened because an
    // earlier port uses its name.
    void CloseAs(int nPort, int nNameOf)
    {
        link.ClosePort(nPort);
        link.m_ports[nPort].m_strPortName = m_pty[nNameOf].Path();
    }
    // One matrix switch entry (input 0 to output 2) of type nType, sent at one tick.
    void SendSwitch(uint8_t nType)
    {
        link.StartBatch([&] { link.EnqueueCommand(nType, kSwitch, 0, 0, 2, QString()); });
        TickAndSettle();
    }
    // Reads what arrives on each peer for a moment; only the expected peer may have received it.
    void ExpectOnlyAt(int nPort, const QByteArray& expected)
    {
        EXPECT_EQ(m_pty[nPort].Read(expected.size()), expected) << "port " << nPort;
        for (int n = 0; n < 4; ++n) {
            if (n != nPort) {
                EXPECT_EQ(m_pty[n].Read(1, std::chrono::milliseconds(20)), QByteArray()) << "port " << n;
            }
        }
    }

    std::array<PtyPair, 4> m_pty;
};

TEST_F(MatrixPtyTest, FramesArriveInTheirSendFormOnTheRoutedPort)
{
    SetMatrix(1, "AV_VINET");
    SetMatrix(2, "VGA_HENGTU");
    SetMatrix(3, "HDMI_CK");
    const QByteArray av = Bytes("FC010001020101");
    const QByteArray vga = QByteArrayLiteral("<1,2V>");
    const QByteArray hdmi = Bytes("FF01090102AA");
    for (int n = 0; n < 4; ++n)
        Open(n);

    SendSwitch(1);
    ExpectOnlyAt(1, av);
    SendSwitch(2);
    ExpectOnlyAt(2, vga);
    SendSwitch(3);
    ExpectOnlyAt(3, hdmi);

    // HDMI on the AV port's name, then on the VGA port's, then on a name of its own.
    CloseAs(3, 1);
    SendSwitch(3);
    ExpectOnlyAt(1, hdmi);
    CloseAs(3, 2);
    SendSwitch(3);
    ExpectOnlyAt(2, hdmi);
    link.m_ports[3].m_strPortName = QStringLiteral("/dev/vexilo-none");
    SendSwitch(3);
    ExpectOnlyAt(0, hdmi);

    // VGA on the AV port's name, then alone; AV alone goes to the wall port even with VGA open on
    // its name.
    CloseAs(2, 1);
    SendSwitch(2);
    ExpectOnlyAt(1, vga);
    link.m_ports[2].m_strPortName = QStringLiteral("/dev/vexilo-none");
    SendSwitch(2);
    ExpectOnlyAt(0, vga);
    Open(2);
    CloseAs(1, 2);
    SendSwitch(1);
    ExpectOnlyAt(0, av);

    // With no port for the frame the entry is dropped, and the next entry goes out at the next tick.
    link.ClosePort(2);
    link.ClosePort(0);
    link.StartBatch([&] {
        link.EnqueueCommand(1, kSwitch, 0, 0, 2, QString());
        link.EnqueueCommand(1, kSwitch, 0, 0, 2, QString());
    });
    link.Tick();
    EXPECT_FALSE(link.m_bTxBusy);
    Open(0);
    TickAndSettle();
    ExpectOnlyAt(0, av);
    EXPECT_FALSE(link.m_bQueueRun);
}

TEST_F(MatrixPtyTest, TextFrameThenWallFrameOnOnePortArriveAsCharactersThenBytes)
{
    SetMatrix(1, "AV_KRAMER");
    Open(0);
    link.StartBatch([&] {
        link.EnqueueCommand(1, kSwitch, 0, 0, 2, QString());
        link.EnqueueCommand(0, kWall, 0, 0, 0, QStringLiteral("33"));
    });
    TickAndSettle();
    TickAndSettle();
    ExpectOnlyAt(0, QByteArrayLiteral("2#;1#") + kWallFrame33);
}

TEST_F(MatrixPtyTest, TwoFrameCommandsSendTheirFramesOnConsecutiveTicks)
{
    SetMatrix(1, "AV_OTHER");
    SetMatrix(2, "VGA_SITO");
    Open(1);
    Open(2);
    link.StartBatch([&] {
        link.EnqueueCommand(1, kSwitch, 0, 0, 2, QString());
        link.EnqueueCommand(2, kSwitch, 0, 0, 2, QString());
    });
    EXPECT_EQ(link.m_nQueueCount, 4);
    TickAndSettle();
    ExpectOnlyAt(1, Bytes("BB020101000000BF"));
    TickAndSettle();
    ExpectOnlyAt(1, Bytes("BB020200000000BF"));
    TickAndSettle();
    ExpectOnlyAt(2, Bytes("FF01008102000084"));
    TickAndSettle();
    ExpectOnlyAt(2, Bytes("FF01008002000083"));
    EXPECT_FALSE(link.m_bQueueRun);
}

TEST_F(MatrixPtyTest, EntriesThatBuildNothingNeverStallABatch)
{
    SetMatrix(1, "VGA_MK");       // another family's tag
    SetMatrix(2, "VGA_MK", "300"); // an address its frame cannot hold
    SetMatrix(3, "HDMI_BEIYU");   // a 4 x 4 matrix
    for (int n = 0; n < 4; ++n)
        Open(n);
    link.StartBatch([&] {
        link.EnqueueCommand(1, kSwitch, 0, 0, 2, QString());
        link.EnqueueCommand(2, kSwitch, 0, 0, 2, QString());
        link.EnqueueCommand(3, kSwitch, 0, 0, 5, QString()); // output 5 is off its table
        link.EnqueueCommand(1, kPreset, 0, 3, 0, QString()); // no preset frame
        link.EnqueueCommand(3, kPreset, 2, 0, 0, QString()); // no take frame
        link.EnqueueCommand(0, kWall, 0, 0, 0, QStringLiteral("33"));
        link.EnqueueCommand(3, kSwitch, 0, 0, 1, QString());
    });
    for (int n = 0; n < 5; ++n) {
        link.Tick();
        EXPECT_FALSE(link.m_bTxBusy) << "entry " << n;
    }
    TickAndSettle();
    ExpectOnlyAt(0, kWallFrame33);
    TickAndSettle();
    ExpectOnlyAt(3, Bytes("6369722030390D0A"));

    // A scene recall as the scene page queues it: the wall's command, then the matrix's recall and
    // take. A preset of a two-frame protocol takes two entries that both build nothing.
    SetMatrix(1, "AV_USER");
    SetMatrix(2, "VGA_TOPTRON", "3");
    link.StartBatch([&] {
        link.EnqueueCommand(0, kWall, 0, 0, 0, QStringLiteral("33"));
        link.EnqueueCommand(1, kPreset, 1, 4, 0, QString());
        link.EnqueueCommand(2, kPreset, 1, 4, 0, QString());
        link.EnqueueCommand(2, kPreset, 2, 0, 0, QString());
    });
    EXPECT_EQ(link.m_nQueueCount, 5);
    for (int n = 0; n < 5; ++n)
        TickAndSettle();
    EXPECT_FALSE(link.m_bQueueRun);
    EXPECT_EQ(m_pty[0].Read(kWallFrame33.size()), kWallFrame33);
    ExpectOnlyAt(2, QByteArrayLiteral("PV03RF0400NTPV03VW0000NT"));
}

TEST_F(MatrixLinkTest, NetworkFramesLeaveOnlyWhileTheLinkIsUpAndTheBatchGoesOnAfterAReconnect)
{
    theApp.m_strNetConnEn = QStringLiteral("1");
    SetMatrix(1, "AV_VINET");
    SetMatrix(2, "VGA_HENGTU");
    link.OpenAllPorts();
    ASSERT_TRUE(WaitUntil([&] { return link.ConnectAttempts() == 1 && link.m_nStatusUpdates >= 2; }));
    ASSERT_TRUE(link.IsPortClosed(0));

    link.StartBatch([&] {
        link.EnqueueCommand(1, kSwitch, 0, 0, 2, QString());
        link.EnqueueCommand(2, kSwitch, 0, 0, 2, QString());
        link.EnqueueCommand(0, kWall, 0, 0, 0, QStringLiteral("33"));
    });
    link.Tick();
    EXPECT_FALSE(link.m_bTxBusy);
    EXPECT_EQ(link.m_ports[0].m_txSlot.Pending(), 0);

    link.m_bServerUp = true;
    link.TogglePorts();
    ASSERT_TRUE(WaitUntil([&] { return !link.IsPortClosed(0); }));
    TickAndSettle();
    TickAndSettle();
    ASSERT_TRUE(WaitUntil([&] { return link.NetSent().size() >= 2; }));
    EXPECT_FALSE(link.m_bQueueRun);
    const std::vector<vx::TxRecord> sent = link.NetSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].m_strTxData, QByteArray("<1,2V>"));
    EXPECT_FALSE(sent[0].m_bHexSend);
    EXPECT_EQ(sent[1].m_strTxData, QByteArray("E811FF33000000000000EE"));
    EXPECT_TRUE(sent[1].m_bHexSend);
}

TEST_F(MatrixLinkTest, LoopbackPeerGetsMatrixFramesOnlyWhileTheLinkIsUp)
{
    SetMatrix(1, "AV_VINET");
    SetMatrix(3, "HDMI_X0008M1");
    vxtest::LoopbackListener listener;
    NetMatrixLink net(listener.Port());
    auto connect = [&] { return vxtest::Connect(net, listener); };
    auto tick = [&] {
        net.Tick();
        ASSERT_TRUE(WaitUntil([&] { return !net.m_bTxBusy; }));
    };
    auto peer = connect();
    ASSERT_TRUE(peer);
    net.StartBatch([&] { net.EnqueueCommand(1, kSwitch, 0, 0, 2, QString()); });
    tick();
    EXPECT_EQ(peer->Read(7), Bytes("FC010001020101"));

    // Down: a batch started now passes its entries over; after the reconnect the rest goes out.
    peer->Close();
    ASSERT_TRUE(WaitUntil([&] { return !net.m_bNetConnected; }));
    net.StartBatch([&] {
        net.EnqueueCommand(1, kSwitch, 0, 0, 2, QString());
        net.EnqueueCommand(3, kSwitch, 0, 0, 2, QString());
        net.EnqueueCommand(0, kWall, 0, 0, 0, QStringLiteral("33"));
    });
    net.Tick();
    EXPECT_FALSE(net.m_bTxBusy);
    auto again = connect();
    ASSERT_TRUE(again);
    tick();
    tick();
    EXPECT_FALSE(net.m_bQueueRun);
    EXPECT_EQ(again->Read(8 + 11), QByteArray("cir 10\r\n") + kWallFrame33);
    EXPECT_TRUE(again->ReadSome(std::chrono::milliseconds(100)).isEmpty());
    net.ShutdownLink();
}

TEST_F(MatrixLinkTest, SwitchAllStoresOnTheRoutedPortOutsideTheQueue)
{
    auto wire = link.FakePort(2);
    link.OpenPort(true, 2);
    SetMatrix(2, "VGA_SITO");
    EXPECT_TRUE(link.EncodeMatrixSwitchAll(2, 4));
    ASSERT_TRUE(wire->WaitForStarted(1));
    ASSERT_TRUE(WaitUntil([&] { return wire->Writes().size() == 1; }));
    EXPECT_EQ(wire->Writes()[0], Bytes("FF0000890505000093"));
    EXPECT_FALSE(link.m_bQueueRun);
    EXPECT_EQ(link.m_nQueueCount, 0);
    // No frame for the tag, or no port: nothing stored.
    SetMatrix(2, "VGA_GTC");
    EXPECT_FALSE(link.EncodeMatrixSwitchAll(2, 4));
    SetMatrix(1, "AV_MK");
    EXPECT_FALSE(link.EncodeMatrixSwitchAll(1, 0));
    EXPECT_EQ(link.m_ports[2].m_txSlot.Pending(), 0);
}

} // namespace
