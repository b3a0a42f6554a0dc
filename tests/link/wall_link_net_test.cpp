// The network link against TCP peers made here on loopback: the link coming up, frames of every
// port byte-exact and once, large texts to slow readers, received bytes and their count, the link
// going down on a peer's close, reset, a failed send or a server that stops reading, and coming back
// on the next opening, bad server addresses, the tries of an attempt, news of an older connection,
// and rapid opening and closing.
#include "link_fixture.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "link/command_queue_entry.h"
#include "link/debug_sender.h"
#include "link/wall_command.h"
#include "platform/gbk.h"
#include "support/loopback_peer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using vxtest::Bytes;
using vxtest::Connect;
using vxtest::LoopbackListener;
using vxtest::NetTestLink;
using vxtest::PeerConnection;
using vxtest::WaitUntil;

const QByteArray kBroadcast11 = Bytes("E8 11 FF 11 00 00 00 00 00 00 EE");

class NetLinkTest : public ::testing::Test {
protected:
    void SetUp() override { theApp.m_settings.m_strUiUnitMode = QStringLiteral("0"); }

    // Runs the event loop for a while, so whatever the link would do with it is done.
    static void Settle(std::chrono::milliseconds time = 100ms) { vxtest::RunEventsFor(time); }
};

TEST_F(NetLinkTest, LinkComesUpAndCarriesTheFramesOfEveryPortByteExactOnce)
{
    LoopbackListener listener;
    NetTestLink link(listener.Port());
    EXPECT_TRUE(link.IsPortClosed(0));
    link.OpenAllPorts();
    auto peer = listener.Accept();
    ASSERT_TRUE(peer);
    // Up in the attempt's window, with the status refreshed after the attempt.
    ASSERT_TRUE(WaitUntil([&] { return link.m_bNetConnected.load(); }, 2s));
    ASSERT_TRUE(WaitUntil([&] { return link.m_nStatusUpdates >= 2; }));
    for (int n = 0; n < 4; ++n)
        EXPECT_FALSE(link.IsPortClosed(n)) << n;

    link.SendWallCommand(0, 0, QStringLiteral("11"));
    EXPECT_EQ(peer->Read(11), kBroadcast11);
    link.SendRawText(0, false, QStringLiteral("E8 11 屏"));
    EXPECT_EQ(peer->Read(8), QByteArray("E8 11 \xC6\xC1"));
    // Frames of the matrix ports go over the one link.
    link.SendRawText(1, true, QStringLiteral("01 02"));
    EXPECT_EQ(peer->Read(2), Bytes("01 02"));
    link.SendRawText(2, false, QStringLiteral("*255"));
    EXPECT_EQ(peer->Read(4), QByteArray("*255"));
    link.SendWallCommand(3, 2, QStringLiteral("FA01"));
    EXPECT_EQ(peer->Read(11), Bytes("E8 00 00 FA 01 00 00 00 00 00 EE"));
    // A hex text without a digit sends nothing.
    link.SendRawText(0, true, QStringLiteral("zz"));
    EXPECT_TRUE(peer->ReadSome(200ms).isEmpty());
    // Sends are not counted as TX in network mode.
    Settle();
    EXPECT_EQ(link.m_nTxCount, 0);
}

TEST_F(NetLinkTest, QueuedBatchGoesOutInOrderOneEntryPerTick)
{
    LoopbackListener listener;
    NetTestLink link(listener.Port());
    auto peer = Connect(link, listener);
    ASSERT_TRUE(peer);
    link.StartBatch([&] {
        for (const char* code : {"11", "12", "13"})
            link.EnqueueCommand(0, uint8_t(CommandKind::Wall), 0, 0, 0, QString::fromLatin1(code));
        link.EnqueueCommand(0, uint8_t(CommandKind::RawText), 0, 0, 0, QStringLiteral("txt"));
    });
    for (int n = 0; n < 4; ++n) {
        ASSERT_TRUE(WaitUntil([&] { return !link.m_bTxBusy; }));
        link.Tick();
    }
    EXPECT_EQ(peer->Read(36), Bytes("E8 11 FF 11 00 00 00 00 00 00 EE  E8 11 FF 12 00 00 00 00 00 00 EE "
                                    "E8 11 FF 13 00 00 00 00 00 00 EE") + "txt");
    EXPECT_TRUE(WaitUntil([&] { return !link.m_bTxBusy; }));
    EXPECT_FALSE(link.m_bQueueRun);
}

TEST_F(NetLinkTest, AMultiMegabyteTextReachesASlowReaderWhole)
{
    LoopbackListener listener;
    NetTestLink link(listener.Port());
    auto peer = Connect(link, listener);
    ASSERT_TRUE(peer);
    QString text;
    for (int n = 0; n < 300000; ++n)
        text += QStringLiteral("%1;").arg(n % 1000, 3, 10, QLatin1Char('0')); // 1.2 MB
    const QByteArray expected = vx::ToGbk(text);
    link.SendRawText(0, false, text);
    QByteArray got;
    while (got.size() < expected.size()) {
        const QByteArray piece = peer->ReadSome(5s);
        if (piece.isEmpty())
            break;
        got += piece;
        if (got.size() < 256 * 1024)
            std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);
    // Still up, and the next frame follows.
    link.SendWallCommand(0, 0, QStringLiteral("11"));
    EXPECT_EQ(peer->Read(11), kBroadcast11);
}

TEST_F(NetLinkTest, EveryReceivedByteIsCountedWhateverTheReceiveSwitch)
{
    LoopbackListener listener;
    NetTestLink link(listener.Port());
    auto peer = Connect(link, listener);
    ASSERT_TRUE(peer);
    link.m_bDebugOpen = true;
    link.m_bRxHexDisplay = true;
    ASSERT_FALSE(link.m_bShowRxData);

    // Bytes after a zero byte are kept, as on the serial port.
    peer->Write(Bytes("E8 11 00 7F"));
    ASSERT_TRUE(WaitUntil([&] { return link.m_nRxCount == 4; }));
    EXPECT_EQ(link.m_debugPieces.join(QString()), QStringLiteral("E8 11 00 7F"));

    // A flood reaches the display in pieces of at most one queue's worth, every byte counted
    // (shown or not), the event loop live.
    link.m_debugPieces.clear();
    const QByteArray flood(300 * 1024, '\x5A');
    std::thread writer([&] { peer->Write(flood); });
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(1);
    EXPECT_TRUE(WaitUntil([&] { return link.m_nRxCount == 4 + flood.size(); }));
    writer.join();
    EXPECT_GT(ticks, 0);
    ASSERT_FALSE(link.m_debugPieces.isEmpty());
    for (const QString& piece : link.m_debugPieces)
        EXPECT_LE(piece.size(), vx::WallLink::kRxQueueBytes * 3);
    EXPECT_LE(link.m_debugPieces.join(QString()).size(), flood.size() * 3);
}

enum class Loss { PeerCloses, PeerResets, SendFails };

class NetLinkLossTest : public NetLinkTest, public ::testing::WithParamInterface<Loss> {};

TEST_P(NetLinkLossTest, LinkGoesDownOnceAndTheNextOpeningReconnectsWithOneWriter)
{
    LoopbackListener listener;
    NetTestLink link(listener.Port());
    auto peer = Connect(link, listener);
    ASSERT_TRUE(peer);
    // A batch under way is emptied by the loss.
    link.StartBatch([&] {
        for (int n = 0; n < 5; ++n)
            link.EnqueueCommand(0, uint8_t(CommandKind::Wall), 0, 0, 0, QStringLiteral("11"));
    });
    link.Tick();
    EXPECT_EQ(peer->Read(11), kBroadcast11);
    ASSERT_TRUE(WaitUntil([&] { return !link.m_bTxBusy; }));

    const int updates = link.m_nStatusUpdates;
    switch (GetParam()) {
    case Loss::PeerCloses:
        peer->Close();
        break;
    case Loss::PeerResets:
        peer->Reset();
        break;
    case Loss::SendFails:
        {
            // The peer's reset met by the writer: the notifier is kept from seeing it first by
            // leaving the event loop alone until the writer has tried.
            peer->Reset();
            std::this_thread::sleep_for(50ms);
            for (int n = 0; n < 20 && link.m_nNetSendFailures == 0; ++n) {
                link.SendRawText(0, false, QString(4000, QLatin1Char('x')));
                std::this_thread::sleep_for(20ms);
            }
            ASSERT_GT(link.m_nNetSendFailures, 0); // the writer met it, not the notifier
        }
        break;
    }
    ASSERT_TRUE(WaitUntil([&] { return !link.m_bNetConnected; }));
    EXPECT_TRUE(link.IsPortClosed(0));
    EXPECT_GT(link.m_nStatusUpdates, updates);
    EXPECT_FALSE(link.m_bQueueRun);
    EXPECT_EQ(link.m_nQueueCount, 0);
    EXPECT_FALSE(link.m_bTxBusy);
    EXPECT_FALSE(link.m_ports[0].ThreadsRunning());
    // Nothing is stored while the link is down (the next opening's fresh slot would hide it).
    link.SendWallCommand(0, 0, QStringLiteral("12"));
    link.SendRawText(1, false, QStringLiteral("*255"));
    EXPECT_EQ(link.m_ports[0].m_txSlot.Pending(), 0);
    EXPECT_FALSE(link.m_bTxBusy);

    auto again = Connect(link, listener);
    ASSERT_TRUE(again);
    link.SendWallCommand(0, 0, QStringLiteral("13"));
    EXPECT_EQ(again->Read(11), Bytes("E8 11 FF 13 00 00 00 00 00 00 EE"));
    EXPECT_TRUE(again->ReadSome(200ms).isEmpty()); // once: one writer, nothing left over
}

INSTANTIATE_TEST_SUITE_P(Losses, NetLinkLossTest,
                         ::testing::Values(Loss::PeerCloses, Loss::PeerResets, Loss::SendFails));

TEST_F(NetLinkTest, AddressThatNamesNoServerNeverConnectsAndTheNextOpeningRetries)
{
    LoopbackListener listener;
    NetTestLink link(listener.Port());
    // 0.0.0.0 is what a blank server address box gives; the system would take it for this host.
    for (const char* address : {"127.0.0.256", "", "255.255.255.255", "server", "0.0.0.0"}) {
        theApp.m_strNetIPaddr = QString::fromLatin1(address);
        const int updates = link.m_nStatusUpdates;
        const auto start = Clock::now();
        link.TogglePorts();
        ASSERT_TRUE(WaitUntil([&] { return link.m_nStatusUpdates >= updates + 2; })) << address;
        EXPECT_LT(Clock::now() - start, 2s) << address;
        EXPECT_TRUE(link.IsPortClosed(0)) << address;
        EXPECT_FALSE(listener.WaitPending(0ms)) << address;
    }
    theApp.m_strNetIPaddr = QStringLiteral("127.0.0.1");
    auto peer = Connect(link, listener);
    ASSERT_TRUE(peer);
    link.SendWallCommand(0, 0, QStringLiteral("11"));
    EXPECT_EQ(peer->Read(11), kBroadcast11);
}

TEST_F(NetLinkTest, NoServerEndsTheAttemptAfterItsTriesAndClosingEndsAStalledSendAtOnce)
{
    {
        NetTestLink link(vxtest::UnusedLoopbackPort());
        link.TogglePorts();
        ASSERT_TRUE(WaitUntil([&] { return link.m_nStatusUpdates >= 2; }, 3s));
        EXPECT_TRUE(link.IsPortClosed(0));
    }

    // A server that takes the connection but never reads.
    LoopbackListener listener;
    NetTestLink link(listener.Port());
    auto peer = Connect(link, listener);
    ASSERT_TRUE(peer);
    peer->ShrinkReceiveBuffer();
    link.SendRawText(0, false, QString(32 * 1024 * 1024, QLatin1Char('s')));
    std::this_thread::sleep_for(200ms); // the writer is stuck in its send by now
    const auto start = Clock::now();
    link.CloseAllPorts();
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_TRUE(link.IsPortClosed(0));
    EXPECT_FALSE(link.m_ports[0].ThreadsRunning());
}

// A debug row of 30 000 characters, each position telling where it stands.
QString LongRow()
{
    QString row;
    for (int n = 0; row.size() < 30000; ++n)
        row += QStringLiteral("%1;").arg(n % 10000, 4, 10, QLatin1Char('0'));
    row.truncate(30000);
    return row;
}

TEST_F(NetLinkTest, AServerThatStopsReadingTakesTheLinkDownWithinTheStallLimitAndAReopenSendsNothingStale)
{
    LoopbackListener listener;
    listener.ShrinkReceiveBuffers(); // a server whose buffers the row overflows
    NetTestLink link(listener.Port());
    link.m_nNetStallLimitMs = 300;
    auto peer = Connect(link, listener);
    ASSERT_TRUE(peer);
    const int updates = link.m_nStatusUpdates;

    vx::DebugSender debug(link, [](int) { return vx::DebugSender::Row(); });
    debug.SendRow({LongRow(), false});
    // The operator goes on pressing while the row is stuck; the link still shows up.
    link.SendWallCommand(0, 0, QStringLiteral("12"));
    link.StartBatch([&] { link.EnqueueCommand(0, uint8_t(CommandKind::Wall), 0, 0, 0, QStringLiteral("14")); });
    link.Tick();

    ASSERT_TRUE(WaitUntil([&] { return !link.m_bNetConnected; }));
    EXPECT_GT(link.m_nNetSendFailures, 0); // the stalled send, not the peer, ended it
    EXPECT_TRUE(link.IsPortClosed(0));
    EXPECT_GT(link.m_nStatusUpdates, updates);
    EXPECT_FALSE(link.m_ports[0].ThreadsRunning());
    EXPECT_EQ(link.m_ports[0].m_txSlot.Pending(), 0);
    EXPECT_FALSE(link.m_bQueueRun);
    EXPECT_EQ(link.m_nQueueCount, 0);
    EXPECT_FALSE(link.m_bTxBusy);
    // The stalled connection was reset: the server reading again gets part of the row, never the
    // rest of it nor what was pressed meanwhile.
    const QByteArray late = peer->Read(64 * 1024, 2s);
    EXPECT_LT(late.size(), 30000);
    EXPECT_TRUE(vx::ToGbk(LongRow()).startsWith(late));

    auto again = Connect(link, listener);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->ReadSome(300ms).isEmpty());
    link.SendWallCommand(0, 0, QStringLiteral("13"));
    EXPECT_EQ(again->Read(11), Bytes("E8 11 FF 13 00 00 00 00 00 00 EE"));
    EXPECT_TRUE(again->ReadSome(200ms).isEmpty());
}

TEST_F(NetLinkTest, AServerThatReadsSlowlyGetsTheWholeRowByteForByteAndTheLinkStaysUp)
{
    LoopbackListener listener;
    listener.ShrinkReceiveBuffers();
    NetTestLink link(listener.Port());
    link.m_nNetStallLimitMs = 500;
    auto peer = Connect(link, listener);
    ASSERT_TRUE(peer);

    const QByteArray expected = vx::ToGbk(LongRow());
    vx::DebugSender debug(link, [](int) { return vx::DebugSender::Row(); });
    debug.SendRow({LongRow(), false});
    // A few hundred bytes at a time, with pauses far below the limit; the whole row takes longer
    // than the limit.
    QByteArray got;
    const auto start = Clock::now();
    while (got.size() < expected.size()) {
        const QByteArray piece = peer->Read(300, 5s);
        if (piece.isEmpty())
            break;
        got += piece;
        std::this_thread::sleep_for(15ms);
    }
    EXPECT_GT(Clock::now() - start, 500ms);
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected);
    Settle();
    EXPECT_TRUE(link.m_bNetConnected);
    EXPECT_EQ(link.m_nNetSendFailures, 0);
    link.SendWallCommand(0, 0, QStringLiteral("11"));
    EXPECT_EQ(peer->Read(11), kBroadcast11);
}

// An attempt's tries scripted: those before nStandsAt are refused, as while the server does not
// listen yet; the try at nStandsAt makes the real connection but ends with it still under way, as a
// try does whose connection completes during its wait; later tries are the real ones.
class ScriptedTriesLink : public NetTestLink {
public:
    ScriptedTriesLink(uint16_t nPort, int nStandsAt) : NetTestLink(nPort), m_nStandsAt(nStandsAt) {}

    std::atomic<int> m_nTries{0};

protected:
    vx::TcpClient::ConnectStep ConnectTry(vx::TcpClient& socket, uint32_t nAddress, int nTry) override
    {
        ++m_nTries;
        if (nTry < m_nStandsAt)
            return vx::TcpClient::ConnectStep::Failed;
        const vx::TcpClient::ConnectStep step = socket.connectStep(nAddress, m_nServerPort);
        if (nTry == m_nStandsAt && step == vx::TcpClient::ConnectStep::Connected)
            return vx::TcpClient::ConnectStep::InProgress;
        return step;
    }

private:
    const int m_nStandsAt;
};

TEST_F(NetLinkTest, AConnectionCountsWhicheverOfTheTenTriesItStandsAtAndNoEleventhTryIsMade)
{
    struct Case {
        int nStandsAt;
        bool bConnected;
        int nTries;
    };
    const Case cases[] = {{0, true, 2}, {4, true, 6}, {9, true, 10}, {10, false, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nStandsAt);
        LoopbackListener listener;
        ScriptedTriesLink link(listener.Port(), c.nStandsAt);
        const int updates = link.m_nStatusUpdates;
        link.TogglePorts();
        ASSERT_TRUE(WaitUntil([&] { return link.m_nStatusUpdates >= updates + 2; }, 3s));
        EXPECT_EQ(link.m_nTries, c.nTries);
        EXPECT_EQ(link.m_bNetConnected.load(), c.bConnected);
        EXPECT_EQ(link.IsPortClosed(0), !c.bConnected);
        if (!c.bConnected) {
            EXPECT_FALSE(listener.WaitPending(0ms));
            continue;
        }
        auto peer = listener.Accept();
        ASSERT_TRUE(peer);
        link.SendWallCommand(0, 0, QStringLiteral("11"));
        EXPECT_EQ(peer->Read(11), kBroadcast11);
    }
}

TEST_F(NetLinkTest, NewsOfAnOlderConnectionLeavesTheNewerOneUp)
{
    LoopbackListener listener;
    NetTestLink link(listener.Port());
    auto first = Connect(link, listener);
    ASSERT_TRUE(first);

    // The writer meets the first peer's reset while the UI thread leaves the event loop alone, so
    // the news that the first connection is lost waits.
    first->Reset();
    for (int n = 0; n < 50 && link.m_nNetSendFailures == 0; ++n) {
        link.SendRawText(0, false, QString(4000, QLatin1Char('x')));
        std::this_thread::sleep_for(20ms);
    }
    ASSERT_GT(link.m_nNetSendFailures, 0);

    // The operator closes and opens again before that news is handled.
    link.CloseAllPorts();
    link.TogglePorts();
    auto second = listener.Accept();
    ASSERT_TRUE(second);
    const auto end = Clock::now() + 3s;
    while (!link.m_bNetConnected && Clock::now() < end)
        std::this_thread::sleep_for(1ms);
    ASSERT_TRUE(link.m_bNetConnected);

    // Now the old news arrives; the newer connection stays up and carries the next frame.
    Settle();
    EXPECT_TRUE(link.m_bNetConnected);
    EXPECT_FALSE(link.IsPortClosed(0));
    EXPECT_TRUE(link.m_ports[0].ThreadsRunning());
    link.SendWallCommand(0, 0, QStringLiteral("11"));
    EXPECT_EQ(second->Read(11), kBroadcast11);
    EXPECT_FALSE(second->WaitClosed(100ms));
}

TEST_F(NetLinkTest, RapidOpeningAndClosingAgainstALateAcceptorLeavesNoDescriptorAndOneWriter)
{
    LoopbackListener listener("127.0.0.1", 64);
    const int before = vxtest::OpenDescriptorCount();
    {
        NetTestLink link(listener.Port());
        for (int n = 0; n < 30; ++n) {
            link.TogglePorts();
            if (n % 3 == 0)
                std::this_thread::sleep_for(1ms);
            if (n % 2 == 0)
                QCoreApplication::processEvents();
            link.CloseAllPorts();
            EXPECT_FALSE(link.m_ports[0].ThreadsRunning());
        }
        // The late acceptor takes what reached its backlog; none of it stays open on our side.
        while (auto stale = listener.Accept(100ms))
            EXPECT_TRUE(stale->WaitClosed(2s));

        auto peer = Connect(link, listener);
        ASSERT_TRUE(peer);
        link.SendWallCommand(0, 0, QStringLiteral("11"));
        EXPECT_EQ(peer->Read(11), kBroadcast11);
        EXPECT_TRUE(peer->ReadSome(200ms).isEmpty());
        link.CloseAllPorts();
        EXPECT_TRUE(peer->WaitClosed(2s));
    }
    Settle();
    EXPECT_EQ(vxtest::OpenDescriptorCount(), before);
}

} // namespace
