// The debug window's sending side on a pseudo-terminal peer: rows as hex and as text, empty rows that
// leave the slot alone, the auto-send cycle in row order with its interval check, and the
// board-information switch.
#include "link/debug_sender.h"

#include "link_fixture.h"

#include "app/vexilo_app.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <array>

namespace {

using vx::DebugSender;
using vxtest::Bytes;
using vxtest::PtyPair;
using vxtest::TestLink;
using vxtest::WaitUntil;

class DebugSenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theApp.m_settings.m_strUiUnitMode = QStringLiteral("0");
        theApp.m_strNetConnEn = QStringLiteral("0");
        ASSERT_TRUE(m_pty.IsValid());
        m_link.UsePath(0, m_pty.Path(), 115200);
        m_link.OpenAllPorts();
        ASSERT_FALSE(m_link.IsPortClosed(0));
    }

    // Reads from the peer while the event loop runs, so the link's timers tick meanwhile.
    QByteArray ReadServed(int nBytes, std::chrono::milliseconds limit = std::chrono::seconds(5))
    {
        QByteArray got;
        WaitUntil([&] {
            got += m_pty.Read(nBytes - int(got.size()), std::chrono::milliseconds(1));
            return got.size() >= nBytes;
        }, limit);
        return got;
    }

    PtyPair m_pty;
    TestLink m_link;
    std::array<DebugSender::Row, 5> m_rows;
    DebugSender m_sender{m_link, [this](int n) { return m_rows[n]; }};
};

TEST_F(DebugSenderTest, RowsGoOutAsHexBytesOrAsTheirCharacters)
{
    m_sender.SendRow({QStringLiteral("E8 11 FF 11"), true});
    EXPECT_EQ(m_pty.Read(4), Bytes("E8 11 FF 11"));
    m_sender.SendRow({QStringLiteral("E8 11 FF 11"), false});
    EXPECT_EQ(m_pty.Read(11), QByteArray("E8 11 FF 11"));
    m_sender.SendRow({QStringLiteral("屏幕 ok"), false});
    EXPECT_EQ(m_pty.Read(7), QByteArray("\xC6\xC1\xC4\xBB ok"));
    // A full editor row goes out whole.
    const QString full(32767, QLatin1Char('r'));
    m_sender.SendRow({full, false});
    EXPECT_EQ(m_pty.Read(32767), full.toLatin1());
    // The next wall frame goes out as bytes again.
    m_link.SendWallCommand(0, 0, QStringLiteral("11"));
    EXPECT_EQ(m_pty.Read(11), Bytes("E8 11 FF 11 00 00 00 00 00 00 EE"));
}

TEST_F(DebugSenderTest, EmptyOrDigitlessRowsSendNothingAndLoseNoQueuedFrame)
{
    // A hex row without digits: nothing written, nothing counted.
    m_sender.SendRow({QStringLiteral("zz --"), true});
    EXPECT_TRUE(m_pty.Read(1, std::chrono::milliseconds(200)).isEmpty());
    ASSERT_TRUE(WaitUntil([&] { return m_link.m_ports[0].m_txSlot.Pending() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_link.m_nTxCount, 0);

    // A batch under way keeps every frame while an empty row is "sent" between its ticks.
    m_link.StartBatch([&] {
        for (const char* code : {"11", "12", "13"})
            m_link.EnqueueCommand(0, uint8_t(CommandKind::Wall), 0, 0, 0, QString::fromLatin1(code));
    });
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(WaitUntil([&] { return !m_link.m_bTxBusy; }));
        m_link.Tick();
        m_sender.SendRow({QString(), n % 2 == 0});
    }
    EXPECT_EQ(m_pty.Read(33), Bytes("E8 11 FF 11 00 00 00 00 00 00 EE E8 11 FF 12 00 00 00 00 00 00 EE "
                                    "E8 11 FF 13 00 00 00 00 00 00 EE"));
}

TEST_F(DebugSenderTest, AutoSendCyclesTheRowsInOrderAndChecksItsInterval)
{
    using Check = DebugSender::IntervalCheck;
    const struct {
        const char* text;
        Check check;
    } intervals[] = {
        {"50", Check::OutOfRange}, {"99", Check::OutOfRange}, {"10001", Check::OutOfRange}, {"-100", Check::OutOfRange},
        {"", Check::NotInteger},   {"abc", Check::NotInteger}, {"100ms", Check::NotInteger}, {"100", Check::Ok},
        {"10000", Check::Ok},      {" 250 ", Check::Ok},
    };
    for (const auto& c : intervals) {
        int value = -1;
        EXPECT_EQ(DebugSender::CheckInterval(QString::fromLatin1(c.text), value), c.check) << c.text;
    }

    // A refused interval changes nothing.
    EXPECT_EQ(m_sender.SetAutoSend(true, QStringLiteral("50")), Check::OutOfRange);
    EXPECT_FALSE(m_sender.AutoSendOn());
    EXPECT_FALSE(m_sender.Timer().isActive());
    EXPECT_EQ(m_sender.Interval(), 1000);

    // Rows 1 and 3 empty: rows 2, 4 and 5 in turn, then round again.
    m_rows = {{{QString(), true},
               {QStringLiteral("02"), true},
               {QString(), false},
               {QStringLiteral("b"), false},
               {QStringLiteral("05"), true}}};
    EXPECT_EQ(m_sender.SetAutoSend(true, QStringLiteral("100")), Check::Ok);
    EXPECT_TRUE(m_sender.Timer().isActive());
    EXPECT_EQ(m_sender.Timer().interval(), 100);
    EXPECT_EQ(ReadServed(6), QByteArray("\x02" "b\x05\x02" "b\x05", 6));

    // Unticking always stops, whatever the interval box holds.
    EXPECT_EQ(m_sender.SetAutoSend(false, QStringLiteral("junk")), Check::Ok);
    EXPECT_FALSE(m_sender.AutoSendOn());
    EXPECT_FALSE(m_sender.Timer().isActive());
    ReadServed(100, std::chrono::milliseconds(200)); // a write already under way
    EXPECT_TRUE(ReadServed(1, std::chrono::milliseconds(400)).isEmpty());
}

TEST_F(DebugSenderTest, BoardInformationToggles)
{
    EXPECT_FALSE(m_sender.BoardInfoOn());
    m_sender.ToggleBoardInfo();
    EXPECT_TRUE(m_sender.BoardInfoOn());
    EXPECT_EQ(m_pty.Read(11), Bytes("E8 11 FF 8E 01 01 00 00 00 00 EE"));
    m_sender.ToggleBoardInfo();
    EXPECT_EQ(m_pty.Read(11), Bytes("E8 11 FF 8E 01 00 00 00 00 00 EE"));
}

} // namespace
