// The search's UDP socket against loopback peers: broadcast allowed, datagrams with their sender,
// truncation reported, nothing waiting.
#include "platform/udp_socket.h"

#include "platform/ipv4_address.h"
#include "support/loopback_peer.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <sys/socket.h>

namespace {

using namespace std::chrono_literals;

// Sends datagrams between the socket and a loopback peer and compares bytes, sender address and
// port, and the truncation flag. receiveFrom() returns an empty optional when nothing waits, so
// replies are fetched through ReceiveWithin(), which polls it.
const uint32_t kLoopback = vx::InetAddr(QStringLiteral("127.0.0.1"));

// Tries 200 times with 5 ms between, about a second in all; an empty result means nothing arrived
// in that time.
std::optional<vx::UdpSocket::Datagram> ReceiveWithin(vx::UdpSocket& socket, int maxBytes)
{
    for (int n = 0; n < 200; ++n) {
        if (auto datagram = socket.receiveFrom(maxBytes))
            return datagram;
        std::this_thread::sleep_for(5ms);
    }
    return std::nullopt;
}

TEST(UdpSocketTest, SendsAndReceivesWithTheSenderAndMayBroadcast)
{
    vx::UdpSocket socket;
    ASSERT_TRUE(socket.open());
    int broadcast = 0;
    socklen_t size = sizeof broadcast;
    ASSERT_EQ(::getsockopt(socket.fd(), SOL_SOCKET, SO_BROADCAST, &broadcast, &size), 0);
    EXPECT_NE(broadcast, 0);
    EXPECT_FALSE(socket.receiveFrom(1024).has_value()); // nothing waiting: no wait either

    vxtest::UdpPeer peer("127.0.0.1");
    ASSERT_TRUE(peer.IsValid());
    // 5 + 1019 = 1024 bytes, mostly zeros, so a send that stopped at the first zero byte would
    // fail the comparison.
    const QByteArray request = QByteArray("hello") + QByteArray(1019, '\0');
    ASSERT_TRUE(socket.sendTo(kLoopback, peer.Port(), request));
    const auto got = peer.Receive(5s);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->bytes, request);
    // This test never calls bind(), so the port is read only after the send, by which time the
    // system has given the socket one.
    EXPECT_EQ(got->senderPort, socket.localPort());

    ASSERT_TRUE(peer.SendTo(QByteArray("reply\0tail", 10), kLoopback, socket.localPort()));
    const auto reply = ReceiveWithin(socket, 1024);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->bytes, QByteArray("reply\0tail", 10));
    EXPECT_EQ(reply->sender, kLoopback);
    EXPECT_EQ(reply->senderPort, peer.Port());
    EXPECT_FALSE(reply->truncated);
}

TEST(UdpSocketTest, ALongerDatagramIsCutAndReportedAsTruncated)
{
    vx::UdpSocket socket;
    ASSERT_TRUE(socket.open());
    // Port 0 lets the system pick a free port. The socket sends nothing here, so without the bind
    // the peer might have no port to aim at.
    ASSERT_TRUE(socket.bind(kLoopback, 0));
    vxtest::UdpPeer peer("127.0.0.1");
    // 1024 fits exactly and must not count as cut; 1025 is the first size that loses a byte.
    for (const int size : {1024, 1025, 2000}) {
        ASSERT_TRUE(peer.SendTo(QByteArray(size, 'a'), kLoopback, socket.localPort()));
        const auto got = ReceiveWithin(socket, 1024);
        ASSERT_TRUE(got) << size;
        EXPECT_EQ(got->bytes.size(), 1024) << size;
        EXPECT_EQ(got->truncated, size > 1024) << size;
    }
}

TEST(UdpSocketTest, ClosedSocketRefusesQuietly)
{
    vx::UdpSocket socket;
    EXPECT_FALSE(socket.sendTo(kLoopback, 9, QByteArray("x")));
    EXPECT_FALSE(socket.receiveFrom(10).has_value());
}

} // namespace
