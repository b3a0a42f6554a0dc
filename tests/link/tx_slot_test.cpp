// The transmit slot as a first-in first-out list: frames sent while a port's writer is still busy
// with an earlier one wait their turn, so every frame arrives, in order, once, whether sent directly,
// through the queue, or in network mode on the one TCP link. Ports whose writes take an 8N1 line's
// time at 9600 baud show what a real driver draining a frame does to frames sent back to back.
#include "link_fixture.h"

#include "app/vexilo_app.h"
#include "link/tx_slot.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <functional>

namespace {

using vxtest::Bytes;
using vxtest::FakeWire;
using vxtest::TestLink;
using vxtest::WaitUntil;

constexpr int kLineBaud = 9600;

TEST(TxSlotTest, TakesReleasedRecordsOneAtATimeInOrder)
{
    vx::TxSlot slot;
    EXPECT_EQ(slot.Store("E811", true), 1u);
    EXPECT_EQ(slot.Store("ab", false), 2u);
    EXPECT_EQ(slot.SetEvent(), 2u);
    // Stored after the event: it waits for an event of its own.
    EXPECT_EQ(slot.Store("E812", true), 3u);

    const struct {
        uint64_t ticket;
        QByteArray data;
        bool hex;
    } expected[] = {{1, "E811", true}, {2, "ab", false}, {3, "E812", true}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.ticket);
        if (e.ticket == 3) {
            EXPECT_EQ(slot.Pending(), 1);
            slot.SetEvent();
        }
        const std::optional<vx::TxTake> take = slot.WaitAndTake();
        ASSERT_TRUE(take);
        EXPECT_EQ(take->ticket, e.ticket);
        EXPECT_EQ(take->record.m_strTxData, e.data);
        EXPECT_EQ(take->record.m_bHexSend, e.hex);
    }
    // A wake with nothing stored hands over nothing.
    slot.SetEvent();
    EXPECT_FALSE(slot.WaitAndTake());
    EXPECT_EQ(slot.LastTicket(), 3u);
}

TEST(TxSlotTest, RecordThatDoesNotFitIsRefusedWholeAndAnOversizedOneGoesAlone)
{
    vx::TxSlot slot;
    // Alone in an empty list, a record longer than the whole room is taken.
    const QByteArray big(vx::TxSlot::kCapacityLineBytes + 1, 'x');
    EXPECT_EQ(slot.Store(big, false), 1u);
    EXPECT_EQ(slot.Store("1", false), 0u);
    EXPECT_EQ(slot.Pending(), 1);
    EXPECT_EQ(slot.LastTicket(), 1u);
    slot.SetEvent();
    ASSERT_TRUE(slot.WaitAndTake());

    // Hex text counts the bytes it makes: twice as many digits fit as characters.
    const QByteArray half(vx::TxSlot::kCapacityLineBytes, 'A');
    EXPECT_EQ(slot.Store(half, true), 2u);
    EXPECT_EQ(slot.Store(half, true), 3u);
    EXPECT_EQ(slot.Store("AA", true), 0u);
    slot.Reset();
    EXPECT_EQ(slot.Pending(), 0);
    EXPECT_EQ(slot.Store("AA", true), 4u);
}

class TxFifoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxtest::UseQueueSettings();
    }
    void TearDown() override { theApp.m_strNetConnEn = QStringLiteral("0"); }

    static QString Code(int n) { return QStringLiteral("A1%1").arg(n, 4, 16, QLatin1Char('0')).toUpper(); }
    // The hex text of the frame for all units that SendWallCommand builds from the code.
    static QByteArray FrameText(const QString& code)
    {
        return (QStringLiteral("E811FF") + code.leftJustified(14, QLatin1Char('0')) + QStringLiteral("EE")).toLatin1();
    }
    static QByteArray WireBytes(const vx::TxRecord& record)
    {
        return record.m_bHexSend ? Bytes(record.m_strTxData.constData()) : record.m_strTxData;
    }

    // Sends 100 records directly, back to back, cycling through the ports (every fifth a text, the
    // others wall frames). With bQueued, a batch of ten entries (wall frames and texts) runs
    // between them: each entry is handed on behind the direct frames stored before it, and the
    // queue must wait for that entry's own write, not for those frames. nWritten counts what the
    // link has put out so far. Returns what must come out, in order.
    static std::vector<vx::TxRecord> SendTraffic(TestLink& link, const std::vector<int>& ports, bool bQueued,
                                                 const std::function<size_t()>& nWritten)
    {
        std::vector<vx::TxRecord> expected;
        int direct = 0;
        auto sendDirect = [&](int count) {
            for (int k = 0; k < count; ++k, ++direct) {
                const int port = ports[size_t(direct) % ports.size()];
                if (direct % 5 == 4) {
                    const QString text = QStringLiteral("text %1").arg(direct);
                    link.SendRawText(uint8_t(port), false, text);
                    expected.push_back({text.toLatin1(), false});
                } else {
                    link.SendWallCommand(uint8_t(port), 0, Code(direct));
                    expected.push_back({FrameText(Code(direct)), true});
                }
            }
        };
        if (!bQueued) {
            sendDirect(100);
            return expected;
        }

        std::vector<vx::TxRecord> entries;
        link.StartBatch([&] {
            for (int n = 0; n < 10; ++n) {
                const int port = ports[size_t(n) % ports.size()];
                if (n % 2) {
                    const QString text = QStringLiteral("*%1").arg(n);
                    link.EnqueueCommand(uint8_t(port), uint8_t(CommandKind::RawText), 0, 0, 0, text);
                    entries.push_back({text.toLatin1(), false});
                } else {
                    const QString code = QStringLiteral("B2%1").arg(n, 2, 10, QLatin1Char('0'));
                    link.EnqueueCommand(uint8_t(port), uint8_t(CommandKind::Wall), 0, 0, 0, code);
                    entries.push_back({FrameText(code), true});
                }
            }
        });
        for (const vx::TxRecord& entry : entries) {
            sendDirect(6);
            // Every port here has a writer of its own, or in network mode all go by port 0.
            const uint64_t before = link.m_ports[0].m_txSlot.LastTicket();
            link.Tick();
            EXPECT_NE(link.m_ports[0].m_txSlot.LastTicket(), before);
            expected.push_back(entry);
            const size_t entryEnd = expected.size();
            sendDirect(4);
            EXPECT_TRUE(link.m_bTxBusy);
            EXPECT_TRUE(WaitUntil([&] { return !link.m_bTxBusy; }));
            // Released only once the entry itself is out, with every frame stored before it.
            EXPECT_GE(nWritten(), entryEnd);
        }
        EXPECT_FALSE(link.m_bQueueRun);
        return expected;
    }
};

TEST_F(TxFifoTest, DirectSendsBackToBackAllArriveInOrderOnce)
{
    for (bool bQueued : {false, true}) {
        SCOPED_TRACE(bQueued ? "queued entries interleaved" : "direct sends only");
        TestLink link;
        auto wire = link.FakePort(0);
        wire->SetLineRate(kLineBaud);
        link.OpenPort(true, 0);
        ASSERT_FALSE(link.IsPortClosed(0));

        const std::vector<vx::TxRecord> expected =
            SendTraffic(link, {0}, bQueued, [&] { return wire->Writes().size(); });
        ASSERT_TRUE(WaitUntil([&] { return wire->Writes().size() >= expected.size() && link.m_ports[0].m_txSlot.Pending() == 0; }));
        std::vector<QByteArray> expectedBytes;
        qint64 total = 0;
        for (const vx::TxRecord& record : expected) {
            expectedBytes.push_back(WireBytes(record));
            total += expectedBytes.back().size();
        }
        EXPECT_EQ(wire->Writes(), expectedBytes);
        ASSERT_TRUE(WaitUntil([&] { return link.m_nTxCount >= total; }));
        EXPECT_EQ(link.m_nTxCount, total);
    }
}

TEST_F(TxFifoTest, NetworkModeCarriesEveryPortsFramesInOrderOnce)
{
    theApp.m_strNetConnEn = QStringLiteral("1");
    TestLink link;
    link.m_bServerUp = true;
    link.m_nNetLineBaud = kLineBaud;
    link.OpenAllPorts();
    ASSERT_TRUE(WaitUntil([&] { return !link.IsPortClosed(0); }));

    std::vector<vx::TxRecord> expected = SendTraffic(link, {0, 1, 2, 3}, false, [&] { return link.NetSent().size(); });
    const std::vector<vx::TxRecord> queued = SendTraffic(link, {0, 2, 1, 3}, true, [&] { return link.NetSent().size(); });
    expected.insert(expected.end(), queued.begin(), queued.end());
    ASSERT_TRUE(WaitUntil([&] { return link.NetSent().size() >= expected.size(); }));
    link.CloseAllPorts();

    const std::vector<vx::TxRecord> sent = link.NetSent();
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t n = 0; n < sent.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(sent[n].m_strTxData, expected[n].m_strTxData);
        EXPECT_EQ(sent[n].m_bHexSend, expected[n].m_bHexSend);
    }
    for (int n = 1; n < 4; ++n)
        EXPECT_EQ(link.m_ports[n].m_txSlot.LastTicket(), 0u) << n; // every frame went by port 0
}

TEST_F(TxFifoTest, FullListRefusesTheNextSendWhole)
{
    TestLink link;
    auto wire = link.FakePort(0);
    link.OpenPort(true, 0);
    wire->Hold();
    std::vector<QByteArray> expected;
    link.SendWallCommand(0, 0, Code(0));
    expected.push_back(Bytes(FrameText(Code(0)).constData()));
    ASSERT_TRUE(wire->WaitForStarted(1));

    // The writer is stuck on the first frame; the list fills up behind it.
    vx::TxSlot& slot = link.m_ports[0].m_txSlot;
    for (int n = 1; n < 100000; ++n) {
        const uint64_t before = slot.LastTicket();
        link.SendWallCommand(0, 0, Code(n));
        if (slot.LastTicket() == before)
            break;
        expected.push_back(Bytes(FrameText(Code(n)).constData()));
    }
    const int pending = slot.Pending();
    // Several seconds of 9600-baud traffic fit before the first refusal.
    EXPECT_GE(qint64(pending) * 11, 4 * kLineBaud / 10);
    EXPECT_EQ(size_t(pending) + 1, expected.size());

    // Neither a text as long as the frame nor a queued entry squeezes in; the refused entry does
    // not hold up the queue.
    link.SendRawText(0, false, QStringLiteral("eleven char"));
    link.StartBatch([] { QueueWallCommand(0, QStringLiteral("99")); });
    link.Tick();
    EXPECT_FALSE(link.m_bTxBusy);
    EXPECT_FALSE(link.m_bQueueRun);
    EXPECT_EQ(slot.Pending(), pending);

    wire->Release();
    ASSERT_TRUE(WaitUntil([&] { return link.m_nTxCount >= int(expected.size()) * 11; }));
    EXPECT_EQ(wire->Writes(), expected);
    EXPECT_EQ(link.m_nTxCount, int(expected.size()) * 11);

    // With room again the next frame goes out.
    link.SendWallCommand(0, 0, QStringLiteral("42"));
    ASSERT_TRUE(WaitUntil([&] { return wire->Writes().size() == expected.size() + 1; }));
}

TEST_F(TxFifoTest, ClosingThePortDropsWhatIsUnsent)
{
    TestLink link;
    auto wire = link.FakePort(0);
    wire->SetLineRate(kLineBaud);
    link.OpenPort(true, 0);
    for (int n = 0; n < 20; ++n)
        link.SendWallCommand(0, 0, Code(n));
    link.ClosePort(0);
    EXPECT_EQ(link.m_ports[0].m_txSlot.Pending(), 0);
    const size_t before = wire->Writes().size();
    EXPECT_LT(before, 20u);

    link.OpenPort(true, 0);
    link.SendWallCommand(0, 0, QStringLiteral("42"));
    ASSERT_TRUE(WaitUntil([&] { return wire->Writes().size() == before + 1; }));
    QCoreApplication::processEvents();
    const std::vector<QByteArray> writes = wire->Writes();
    ASSERT_EQ(writes.size(), before + 1);
    EXPECT_EQ(writes.back(), Bytes("E8 11 FF 42 00 00 00 00 00 00 EE"));
}

} // namespace
