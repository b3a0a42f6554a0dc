// The TCP client against loopback peers made here: connecting (at once, refused, held in a full
// backlog, to the unspecified address), whole sends to slow and stalled readers, the stall limit and
// the reset of a stalled connection, resets without SIGPIPE, receiving, and the wake that ends every
// wait.
#include "platform/tcp_client.h"

#include "platform/ipv4_address.h"
#include "support/loopback_peer.h"

#include <QByteArray>
#include <cerrno>
#include <chrono>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using vx::TcpClient;

// Checks a client that connects in steps and sends within a time limit. ConnectWithin() repeats
// connectStep(), with waitConnect() between steps that are in progress, until the connection
// stands; the fixture then takes the accepted end as the peer. receive() reports Nothing rather
// than waiting, so the tests poll it with short sleeps. Where a call has to be ended or fed while
// it blocks, a second thread wakes the client or reads at the peer, and is joined before its
// results are used.
const uint32_t kLoopback = vx::InetAddr(QStringLiteral("127.0.0.1"));

// Drives the connect steps the way the link does, with a try limit.
TcpClient::ConnectStep ConnectWithin(TcpClient& client, uint16_t port, int tries = 50)
{
    // Failed is also the answer when tries is 0. A failed step is tried again without a pause;
    // only InProgress waits, up to 100 ms a time, so the default 50 tries spend about 5 s at most
    // in waits.
    TcpClient::ConnectStep step = TcpClient::ConnectStep::Failed;
    for (int n = 0; n < tries; ++n) {
        step = client.connectStep(kLoopback, port);
        if (step == TcpClient::ConnectStep::Connected)
            break;
        if (step == TcpClient::ConnectStep::InProgress)
            client.waitConnect(100ms);
    }
    // When the tries run out this is the last step's result, so it can be InProgress as well as
    // Failed.
    return step;
}

// Byte i is i * 7 + i / 251, cut to 8 bits. The second term keeps the bytes from repeating every
// 256: byte 0 is 0, but byte 256 is 1792 + 1 = 1793, cut to 1. A lost or doubled 256-byte block
// therefore changes the content and not just the length.
QByteArray Pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// A client connected to a loopback peer that the test holds.
class ConnectedClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(client.open());
        ASSERT_EQ(ConnectWithin(client, listener.Port()), TcpClient::ConnectStep::Connected);
        // The connect can finish before this call because the kernel completes the handshake for a
        // listening socket by itself; Accept() only picks up the finished connection.
        peer = listener.Accept();
        ASSERT_TRUE(peer);
    }

    // Members are destroyed in reverse order: the peer's end goes first, then the client, then the
    // listener.
    vxtest::LoopbackListener listener;
    TcpClient client;
    std::unique_ptr<vxtest::PeerConnection> peer;
};

TEST(TcpClientTest, ConnectsWithoutDelayAndCarriesBytesBothWays)
{
    vxtest::LoopbackListener listener;
    TcpClient client;
    ASSERT_TRUE(client.open());
    ASSERT_EQ(ConnectWithin(client, listener.Port()), TcpClient::ConnectStep::Connected);
    // A later step on a connection that stands reports it again.
    EXPECT_EQ(client.connectStep(kLoopback, listener.Port()), TcpClient::ConnectStep::Connected);
    auto peer = listener.Accept();
    ASSERT_TRUE(peer);

    int noDelay = 0;
    socklen_t size = sizeof noDelay;
    // TCP_NODELAY turns off the delay that collects small writes, so a short frame does not wait
    // for the acknowledgement of an earlier one.
    ASSERT_EQ(::getsockopt(client.fd(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &size), 0);
    EXPECT_NE(noDelay, 0);

    const QByteArray frame = QByteArray::fromHex("E8010100200000000000EE");
    ASSERT_TRUE(client.send(frame, 1s));
    EXPECT_EQ(peer->Read(frame.size()), frame);

    QByteArray got;
    EXPECT_EQ(client.receive(got, 1024), TcpClient::ReceiveResult::Nothing);
    // The length is given because the text holds a zero byte; without it QByteArray would stop
    // after the first byte.
    peer->Write(QByteArray("\x01\x00\x02", 3));
    ASSERT_TRUE(peer->Read(0, 0ms).isEmpty());
    for (int n = 0; n < 100 && got.isEmpty(); ++n) {
        client.receive(got, 1024);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(got, QByteArray("\x01\x00\x02", 3)); // the zero byte and what follows it included

    peer->Close();
    TcpClient::ReceiveResult result = TcpClient::ReceiveResult::Nothing;
    // The peer's close takes a moment to show, so Nothing is accepted for up to 200 rounds of 5
    // ms, about a second.
    for (int n = 0; n < 200 && result == TcpClient::ReceiveResult::Nothing; ++n) {
        result = client.receive(got, 1024);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(result, TcpClient::ReceiveResult::Closed);
}

TEST_F(ConnectedClientTest, ReceiveTakesAtMostTheAskedSize)
{
    const QByteArray flood = Pattern(5000);
    peer->Write(flood);
    QByteArray all;
    // With at most 1024 bytes a call, 5000 bytes need at least five Data results: four full ones
    // make 4096, and 904 remain. The sleep is only for rounds that found nothing.
    for (int n = 0; n < 1000 && all.size() < flood.size(); ++n) {
        QByteArray piece;
        if (client.receive(piece, 1024) == TcpClient::ReceiveResult::Data) {
            EXPECT_LE(piece.size(), 1024);
            all += piece;
        } else {
            std::this_thread::sleep_for(2ms);
        }
    }
    EXPECT_EQ(all, flood);
}

TEST(TcpClientTest, RefusedConnectionFailsEachTry)
{
    const uint16_t port = vxtest::UnusedLoopbackPort();
    TcpClient client;
    ASSERT_TRUE(client.open());
    const auto start = Clock::now();
    EXPECT_EQ(ConnectWithin(client, port, 10), TcpClient::ConnectStep::Failed);
    // Even if each of the ten tries were in progress and waited its full 100 ms, that is about 1
    // s, which stays under this limit.
    EXPECT_LT(Clock::now() - start, 2s);
    EXPECT_NE(client.lastError(), 0);
}

TEST(TcpClientTest, TheUnspecifiedAddressFailsEveryTryAtOnceAndReachesNoOne)
{
    // The system would take 0.0.0.0 for this host and reach the listener.
    vxtest::LoopbackListener listener;
    TcpClient client;
    ASSERT_TRUE(client.open());
    for (int n = 0; n < 3; ++n)
        EXPECT_EQ(client.connectStep(vx::InetAddr(QStringLiteral("0.0.0.0")), listener.Port()),
                  TcpClient::ConnectStep::Failed);
    EXPECT_EQ(client.lastError(), EADDRNOTAVAIL);
    EXPECT_FALSE(client.isConnected());
    EXPECT_FALSE(listener.WaitPending(100ms));
}

TEST(TcpClientTest, WakeEndsAConnectThatTheServerHoldsAndEveryLaterWait)
{
    // A backlog that one connection fills: the next one stays unanswered.
    vxtest::LoopbackListener listener("127.0.0.1", 0);
    // This connection is never accepted, so it keeps its place in the backlog for the whole test
    // and must outlive the held one's attempt.
    TcpClient first;
    ASSERT_TRUE(first.open());
    ASSERT_EQ(ConnectWithin(first, listener.Port()), TcpClient::ConnectStep::Connected);

    TcpClient held;
    ASSERT_TRUE(held.open());
    ASSERT_EQ(held.connectStep(kLoopback, listener.Port()), TcpClient::ConnectStep::InProgress);
    std::thread waker([&] {
        std::this_thread::sleep_for(50ms);
        held.wake();
    });
    const auto start = Clock::now();
    EXPECT_FALSE(held.waitConnect(10s));
    // waitConnect() returns false for a timeout too, so only the time tells the two apart: the
    // wake comes after about 50 ms, the timeout would take 10 s.
    EXPECT_LT(Clock::now() - start, 5s);
    waker.join();
    EXPECT_TRUE(held.woken());
    EXPECT_FALSE(held.waitConnect(10s));        // at once
    EXPECT_FALSE(held.send(QByteArray("x"), 10s));
}

TEST_F(ConnectedClientTest, SendPutsEveryByteOnTheWireForASlowReader)
{

    const QByteArray big = Pattern(4 * 1024 * 1024);
    QByteArray got;
    std::thread reader([&] {
        while (got.size() < big.size()) {
            const QByteArray piece = peer->ReadSome(5s);
            // An empty piece means nothing came within 5 s or the connection ended. Leaving the
            // loop then lets the join below return, and the size check reports the loss.
            if (piece.isEmpty())
                break;
            got += piece;
            if (got.size() < 1024 * 1024)
                std::this_thread::sleep_for(2ms); // slow at first, so the sender has to wait
        }
    });
    EXPECT_TRUE(client.send(big, 30s));
    // A successful send only means the kernel took the bytes; the reader may still be collecting
    // them. The join also makes it correct to read got from this thread.
    reader.join();
    EXPECT_EQ(got.size(), big.size());
    // Compared as a bool so that a mismatch does not print megabytes of data.
    EXPECT_TRUE(got == big);
}

TEST(TcpClientTest, SendToAReaderThatTakesBytesInPausesGoesOnLongPastTheStallLimit)
{
    vxtest::LoopbackListener listener;
    listener.ShrinkReceiveBuffers();
    TcpClient client;
    ASSERT_TRUE(client.open());
    ASSERT_EQ(ConnectWithin(client, listener.Port()), TcpClient::ConnectStep::Connected);
    auto peer = listener.Accept();
    ASSERT_TRUE(peer);

    // About a second and a half of reading in small pieces, each pause far below the limit.
    const QByteArray text = Pattern(48 * 1024);
    QByteArray got;
    std::thread reader([&] {
        while (got.size() < text.size()) {
            const QByteArray piece = peer->Read(512, 5s);
            if (piece.isEmpty())
                break;
            got += piece;
            std::this_thread::sleep_for(15ms);
        }
    });
    const auto start = Clock::now();
    EXPECT_TRUE(client.send(text, 500ms));
    const auto took = Clock::now() - start;
    reader.join();
    EXPECT_GT(took, 500ms); // a limit on the whole send would have ended it
    EXPECT_EQ(got.size(), text.size());
    EXPECT_TRUE(got == text);
}

TEST_F(ConnectedClientTest, SendToAReaderThatNeverReadsEndsAtTheDeadlineOrAtTheWake)
{
    peer->ShrinkReceiveBuffer();
    const QByteArray big = Pattern(64 * 1024 * 1024);

    auto start = Clock::now();
    EXPECT_FALSE(client.send(big, 300ms));
    const auto took = Clock::now() - start;
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 5s);
    EXPECT_EQ(client.lastError(), ETIMEDOUT);

    std::thread waker([&] {
        std::this_thread::sleep_for(50ms);
        client.wake();
    });
    start = Clock::now();
    EXPECT_FALSE(client.send(big, 60s));
    EXPECT_LT(Clock::now() - start, 5s);
    waker.join();
}

TEST(TcpClientTest, AStalledConnectionIsResetOnCloseSoTheRestNeverArrivesLate)
{
    vxtest::LoopbackListener listener;
    listener.ShrinkReceiveBuffers();
    auto client = std::make_unique<TcpClient>();
    ASSERT_TRUE(client->open());
    ASSERT_EQ(ConnectWithin(*client, listener.Port()), TcpClient::ConnectStep::Connected);
    auto peer = listener.Accept();
    ASSERT_TRUE(peer);

    // 30 000 bytes are more than the small buffers on both sides hold.
    const QByteArray row = Pattern(30000);
    EXPECT_FALSE(client->send(row, 200ms));
    client.reset();
    // The peer reads again: what its buffer held, then the reset, never the whole text.
    QByteArray got;
    char buffer[4096];
    ssize_t n;
    int error = 0;
    for (;;) {
        n = ::recv(peer->Fd(), buffer, sizeof buffer, 0);
        if (n > 0) {
            got.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        error = n < 0 ? errno : 0;
        break;
    }
    EXPECT_LT(got.size(), row.size());
    EXPECT_TRUE(row.startsWith(got));
    EXPECT_EQ(error, ECONNRESET);
}

TEST_F(ConnectedClientTest, SendAfterThePeerResetFailsWithoutEndingTheProcess)
{
    // Writing to a reset connection raises SIGPIPE by default, which would end the test program;
    // reaching the checks after the loop is part of the test.
    peer->Reset();
    bool failed = false;
    // The first send after a reset may still be taken; a later one meets the reset.
    for (int n = 0; n < 50 && !failed; ++n) {
        failed = !client.send(QByteArray(1000, 'x'), 1s);
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_TRUE(failed);
    QByteArray got;
    EXPECT_NE(client.receive(got, 1024), TcpClient::ReceiveResult::Data);
}

} // namespace
