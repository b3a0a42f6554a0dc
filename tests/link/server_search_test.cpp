// The server search against UDP responders made here on 127.0.x.255 addresses: the request byte for
// byte, the subnets in order, the stop after the first subnet with a reply, later rounds sent to the
// server's own address, bad and late replies ignored, cancelling, the counts and their texts in both
// languages, the event loop served throughout; and the local address list it searches.
#include "link/server_search.h"

#include "link_fixture.h"

#include "i18n/ui_text.h"
#include "platform/ipv4_address.h"
#include "platform/registry_store.h"
#include "support/loopback_peer.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using vx::ServerSearch;
using vxtest::UdpPeer;
using vxtest::WaitUntil;

const QByteArray kReply("SetServerToClient");

TEST(ServerSearchTest, RequestPrefixAndReplyRules)
{
    const QByteArray request = ServerSearch::Request();
    ASSERT_EQ(request.size(), 1024);
    EXPECT_EQ(request.left(17), QByteArray("SetClientToServer"));
    EXPECT_EQ(request.mid(17), QByteArray(1024 - 17, '\0'));

    EXPECT_EQ(ServerSearch::SubnetPrefix(QStringLiteral("192.168.1.100")), QStringLiteral("192.168.1."));
    EXPECT_EQ(ServerSearch::SubnetPrefix(QStringLiteral("10.0.0.")), QStringLiteral("10.0.0."));
    EXPECT_EQ(ServerSearch::SubnetPrefix(QStringLiteral("nodots")), QStringLiteral("nodots"));

    struct Case {
        QByteArray bytes;
        bool truncated;
        bool reply;
    };
    const Case cases[] = {
        {kReply, false, true},
        {kReply + QByteArray(1024 - 17, '\0'), false, true},
        {kReply + QByteArray("\0junk", 5), false, true},
        {kReply + "X", false, false},        // goes on without a zero byte
        {QByteArray("SetServerToClien"), false, false},
        {QByteArray("setservertoclient"), false, false},
        {QByteArray(), false, false},
        {kReply + QByteArray(1024 - 17, '\0'), true, false}, // longer than 1024 bytes
    };
    for (const Case& c : cases) {
        vx::UdpSocket::Datagram datagram;
        datagram.bytes = c.bytes;
        datagram.truncated = c.truncated;
        EXPECT_EQ(ServerSearch::IsReply(datagram), c.reply) << c.bytes.left(40).toStdString();
    }
}

// A UDP peer on its own thread that records what reaches it and answers each request with the
// datagrams it is given, from its own socket or from another.
class Responder {
public:
    Responder(const char* address, uint16_t port, std::vector<QByteArray> answers = {}, UdpPeer* from = nullptr)
        : m_peer(address, port), m_answers(std::move(answers)), m_from(from)
    {
        m_thread = std::thread([this] {
            while (!m_bStop) {
                const auto got = m_peer.Receive(20ms);
                if (!got)
                    continue;
                {
                    std::lock_guard lock(m_mutex);
                    m_requests.push_back(got->bytes);
                    m_times.push_back(Clock::now());
                }
                for (const QByteArray& answer : m_answers)
                    (m_from ? *m_from : m_peer).SendTo(answer, got->sender, got->senderPort);
            }
        });
    }
    ~Responder()
    {
        m_bStop = true;
        m_thread.join();
    }
    bool IsValid() const { return m_peer.IsValid(); }
    uint16_t Port() const { return m_peer.Port(); }
    std::vector<QByteArray> Requests() const
    {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }
    std::optional<Clock::time_point> First() const
    {
        std::lock_guard lock(m_mutex);
        if (m_times.empty())
            return std::nullopt;
        return m_times.front();
    }

private:
    UdpPeer m_peer;
    std::vector<QByteArray> m_answers;
    UdpPeer* m_from;
    mutable std::mutex m_mutex;
    std::vector<QByteArray> m_requests;
    std::vector<Clock::time_point> m_times;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

class SearchRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedLanguage = g_language;
        m_search.m_roundWait = 10ms;
    }
    void TearDown() override { g_language = m_savedLanguage; }

    // Starts a search on the port and waits for its end, keeping what it reported.
    void Run(const QStringList& addresses, uint16_t port)
    {
        m_search.m_nPort = port;
        m_bDone = false;
        ASSERT_TRUE(m_search.Start(
            addresses, [this](const QString& address) { m_found << address; },
            [this](bool bFound, const QString& status) {
                m_bDone = true;
                m_bFound = bFound;
                m_status = status;
            }));
        EXPECT_EQ(m_search.IsRunning(), !m_bDone); // only nothing to search ends at once
        ASSERT_TRUE(WaitUntil([&] { return m_bDone; }, 20s));
        EXPECT_FALSE(m_search.IsRunning());
    }

    ServerSearch m_search;
    QStringList m_found;
    bool m_bDone = false;
    bool m_bFound = false;
    QString m_status;
    uint8_t m_savedLanguage = 0;
};

TEST_F(SearchRunTest, SubnetsInOrderUntilTheFirstOneWithAReply)
{
    // Subnet 1 answers only with what is no reply, subnet 2 not at all, subnet 3 with the reply,
    // sent from the server's own address; subnet 4 is never asked.
    const uint16_t port = UdpPeer("127.0.1.255").Port();
    Responder bad("127.0.1.255", port,
                  {kReply + "X", QByteArray(1025, 'S').replace(0, 17, kReply).replace(17, 1008, QByteArray(1008, '\0')),
                   QByteArray("SetServerToClien")});
    Responder silent("127.0.2.255", port);
    UdpPeer serverSocket("127.0.3.9", port);
    Responder server("127.0.3.255", port, {kReply + QByteArray(10, '\0')}, &serverSocket);
    Responder never("127.0.4.255", port);
    ASSERT_TRUE(bad.IsValid() && silent.IsValid() && server.IsValid() && never.IsValid() && serverSocket.IsValid());

    g_language = 0;
    Run({QStringLiteral("127.0.1.20"), QStringLiteral("127.0.2.30"), QStringLiteral("127.0.3.40"), QStringLiteral("127.0.4.50")},
        port);
    EXPECT_TRUE(m_bFound);
    EXPECT_EQ(m_status, QStringLiteral("搜索成功(1)"));
    ASSERT_FALSE(m_found.isEmpty());
    EXPECT_EQ(m_found.front(), QStringLiteral("127.0.3.9"));

    // Every round of a subnet without a reply, each request byte for byte.
    for (const Responder* responder : {&bad, &silent}) {
        const std::vector<QByteArray> requests = responder->Requests();
        EXPECT_EQ(requests.size(), size_t(ServerSearch::kRoundsPerSubnet));
        for (const QByteArray& request : requests)
            EXPECT_EQ(request, ServerSearch::Request());
    }
    // Rounds went to the broadcast address until the reply was read, the rest to the server's own
    // address (a reply late for its round is read in the next one).
    const size_t broadcast = server.Requests().size();
    EXPECT_GE(broadcast, 1u);
    size_t direct = 0;
    while (const auto request = serverSocket.Receive(50ms)) {
        EXPECT_EQ(request->bytes, ServerSearch::Request());
        ++direct;
    }
    EXPECT_EQ(broadcast + direct, size_t(ServerSearch::kRoundsPerSubnet));
    EXPECT_GT(direct, 0u);
    EXPECT_TRUE(never.Requests().empty());
    ASSERT_TRUE(bad.First() && silent.First() && server.First());
    EXPECT_LT(*bad.First(), *silent.First());
    EXPECT_LT(*silent.First(), *server.First());
    EXPECT_EQ(m_search.m_nSuccessCount, 1);
    EXPECT_EQ(m_search.m_nFailureCount, 0);
}

TEST_F(SearchRunTest, CountsGoOnAndTheirTextsFollowTheLanguage)
{
    const uint16_t port = UdpPeer("127.0.5.255").Port();
    g_language = 1;
    Run({QStringLiteral("127.0.5.1")}, port);
    EXPECT_FALSE(m_bFound);
    EXPECT_EQ(m_status, QStringLiteral("Search failure(1)"));
    EXPECT_TRUE(m_found.isEmpty());
    g_language = 0;
    Run({QStringLiteral("127.0.5.1")}, port);
    EXPECT_EQ(m_status, QStringLiteral("搜索失败(2)"));

    Responder server("127.0.5.255", port, {kReply});
    g_language = 1;
    Run({QStringLiteral("127.0.5.1")}, port);
    EXPECT_EQ(m_status, QStringLiteral("Search success(1)"));
    EXPECT_EQ(m_found.front(), QStringLiteral("127.0.5.255"));
    EXPECT_EQ(ServerSearch::SearchingText(), QStringLiteral("Search..."));
    g_language = 0;
    EXPECT_EQ(ServerSearch::SearchingText(), QStringLiteral("正在搜索..."));

    // An address list with nothing to search fails at once; a prefix that makes no address too.
    Run({}, port);
    EXPECT_EQ(m_status, QStringLiteral("搜索失败(3)"));
    Run({QStringLiteral("server")}, port);
    EXPECT_EQ(m_status, QStringLiteral("搜索失败(4)"));
}

TEST_F(SearchRunTest, EventLoopIsServedAndCancelEndsTheSearchForGood)
{
    const uint16_t port = UdpPeer("127.0.6.255").Port();
    Responder silent("127.0.6.255", port);
    // Rounds long enough that a search waiting in place would stall the loop far beyond a busy
    // machine's hiccups.
    m_search.m_roundWait = 200ms;
    m_search.m_nPort = port;
    bool bCalled = false;
    ASSERT_TRUE(m_search.Start(
        {QStringLiteral("127.0.6.1")}, [&](const QString&) { bCalled = true; }, [&](bool, const QString&) { bCalled = true; }));
    EXPECT_FALSE(m_search.Start({}, nullptr, nullptr)); // one search at a time

    // A timer of the event loop keeps its pace while the search runs.
    Clock::time_point last = Clock::now();
    Clock::duration longest {};
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, Clock::now() - last);
        last = Clock::now();
    });
    ticker.start(5);
    ASSERT_TRUE(WaitUntil([&] { return silent.Requests().size() >= 2; }));
    EXPECT_LT(longest, 150ms);

    m_search.Cancel();
    EXPECT_FALSE(m_search.IsRunning());
    const size_t asked = silent.Requests().size();
    vxtest::RunEventsFor(300ms);
    EXPECT_FALSE(bCalled);
    EXPECT_EQ(silent.Requests().size(), asked);
    EXPECT_EQ(m_search.m_nFailureCount, 0);
}

TEST_F(SearchRunTest, RepliesAfterTheEndAreNeverRead)
{
    const uint16_t port = UdpPeer("127.0.7.255").Port();
    // A server that answers only after the search gave up.
    UdpPeer late("127.0.7.255", port);
    Run({QStringLiteral("127.0.7.1")}, port);
    EXPECT_FALSE(m_bFound);
    // The requests of the finished search are there; a reply to them now reaches no one.
    const auto request = late.Receive(100ms);
    ASSERT_TRUE(request);
    EXPECT_TRUE(late.SendTo(kReply, request->sender, request->senderPort));
    vxtest::RunEventsFor(100ms);
    EXPECT_TRUE(m_found.isEmpty());
}

class LocalAddressesTest : public ::testing::Test {
protected:
    vxtest::ScopedWorkDir m_dir;
    vxtest::TestLink m_link;
};

TEST_F(LocalAddressesTest, HostAddressesThenTheExtraAddress)
{
    m_link.m_hostAddresses = [] { return QStringList{QStringLiteral("10.1.2.3"), QStringLiteral("172.16.0.9")}; };
    m_link.CollectLocalAddresses();
    EXPECT_EQ(m_link.m_nLocalIPCount, 3);
    EXPECT_EQ(m_link.LocalAddresses(),
              (QStringList{QStringLiteral("10.1.2.3"), QStringLiteral("172.16.0.9"), QStringLiteral("192.168.1.100")}));

    // At most 49 host addresses, then the extra one.
    m_link.m_hostAddresses = [] {
        QStringList many;
        for (int n = 1; n <= 60; ++n)
            many << QStringLiteral("10.0.%1.1").arg(n);
        return many;
    };
    m_link.CollectLocalAddresses();
    EXPECT_EQ(m_link.m_nLocalIPCount, 50);
    EXPECT_EQ(m_link.m_strLocalIP[48], QStringLiteral("10.0.49.1"));
    EXPECT_EQ(m_link.m_strLocalIP[49], QStringLiteral("192.168.1.100"));

    // A host whose addresses cannot be listed leaves the list as it was.
    m_link.m_hostAddresses = [] { return std::optional<QStringList>(); };
    m_link.CollectLocalAddresses();
    EXPECT_EQ(m_link.m_nLocalIPCount, 50);

    // The real host list (no loopback in it) ends with the extra address as well.
    m_link.m_hostAddresses = nullptr;
    m_link.CollectLocalAddresses();
    ASSERT_GE(m_link.m_nLocalIPCount, 1);
    EXPECT_EQ(m_link.m_strLocalIP[m_link.m_nLocalIPCount - 1], QStringLiteral("192.168.1.100"));
}

TEST_F(LocalAddressesTest, ExtraAddressComesFromTheStoreWhenItIsDottedIPv4)
{
    struct Case {
        const char* stored;
        const char* used;
    };
    const Case cases[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"10.20.30.40", "10.20.30.40"},
        {"", "192.168.1.100"},
        {"10.20.30", "192.168.1.100"},
        {"10.20.30.400", "192.168.1.100"},
        {"server.local", "192.168.1.100"},
        {" 10.0.0.1", "192.168.1.100"},
    };
    vx::RegistryStore store;
    m_link.m_hostAddresses = [] { return QStringList(); };
    for (const Case& c : cases) {
        ASSERT_TRUE(store.writeText(QStringLiteral("ExtraSearchAddress"), QString::fromLatin1(c.stored)));
        m_link.CollectLocalAddresses();
        EXPECT_EQ(m_link.LocalAddresses(), QStringList{QString::fromLatin1(c.used)}) << c.stored;
    }
}

} // namespace
