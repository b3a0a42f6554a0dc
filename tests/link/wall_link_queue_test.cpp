// The paced command queue: pacing by the writers' reports, batches, the timer period, and entries
// that send nothing. Ports are scripted devices; the queue timer is ticked by hand.
#include "link_fixture.h"

#include "app/vexilo_app.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <functional>

namespace {

using vxtest::Bytes;
using vxtest::FakeWire;
using vxtest::TestLink;
using vxtest::WaitUntil;

// A batch of the entry and the wall frame "33": the entry's attempt must be over at the tick that
// hands it on, and the frame must follow at the next tick.
void RunEntryThenWallFrame(TestLink& link, uint8_t nTarget, uint8_t nKind, uint8_t nMode)
{
    link.StartBatch([&] {
        link.EnqueueCommand(nTarget, nKind, nMode, 1, 2, QStringLiteral("22"));
        link.EnqueueCommand(0, uint8_t(CommandKind::Wall), 0, 0, 0, QStringLiteral("33"));
    });
    link.Tick();
    EXPECT_FALSE(link.m_bTxBusy);
    link.Tick();
    ASSERT_TRUE(WaitUntil([&] { return !link.m_bTxBusy; }));
    EXPECT_FALSE(link.m_bQueueRun);
}

class QueueTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vxtest::UseQueueSettings();
    }

    std::shared_ptr<FakeWire> OpenFake(int nPort)
    {
        auto wire = link.FakePort(nPort);
        link.OpenPort(true, nPort);
        EXPECT_FALSE(link.IsPortClosed(nPort));
        return wire;
    }

    // Ticks until the queue has nothing left, letting each write complete before the next tick.
    void RunQueueToEnd()
    {
        for (int guard = 0; guard < 1000 && (link.m_bQueueRun || link.m_bTxBusy); ++guard) {
            link.Tick();
            ASSERT_TRUE(WaitUntil([&] { return !link.m_bTxBusy; }));
        }
        EXPECT_FALSE(link.m_bQueueRun);
    }

    TestLink link;
};

TEST_F(QueueTest, OneEntryPerTickAndNoneWhileAWriteIsPending)
{
    auto wire = OpenFake(0);
    wire->Hold();
    link.StartBatch([] {
        QueueWallCommand(0, QStringLiteral("11"));
        QueueWallCommand(0, QStringLiteral("12"));
        QueueWallCommand(0, QStringLiteral("13"));
    });
    ASSERT_EQ(link.m_nQueueCount, 3);

    link.Tick();
    ASSERT_TRUE(wire->WaitForStarted(1));
    EXPECT_TRUE(link.m_bTxBusy);
    EXPECT_EQ(link.m_nQueuePos, 1);

    // While the first write is pending, ticks hand nothing on.
    const uint64_t ticket = link.m_ports[0].m_txSlot.LastTicket();
    for (int n = 0; n < 5; ++n) {
        link.Tick();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(link.m_nQueuePos, 1);
    EXPECT_EQ(link.m_ports[0].m_txSlot.LastTicket(), ticket);
    EXPECT_EQ(wire->Started(), 1);

    wire->Release();
    ASSERT_TRUE(WaitUntil([&] { return !link.m_bTxBusy; }));
    // The next tick hands on exactly one entry.
    link.Tick();
    EXPECT_EQ(link.m_nQueuePos, 2);
    RunQueueToEnd();

    const std::vector<QByteArray> expected = {Bytes("E8 11 FF 11 00 00 00 00 00 00 EE"),
                                              Bytes("E8 11 FF 12 00 00 00 00 00 00 EE"),
                                              Bytes("E8 11 FF 13 00 00 00 00 00 00 EE")};
    EXPECT_EQ(wire->Writes(), expected);
    EXPECT_EQ(link.m_nQueueCount, 0);
    EXPECT_EQ(link.m_nQueuePos, 0);
    EXPECT_EQ(link.m_nTxCount, 33);
}

TEST_F(QueueTest, NewBatchDiscardsWhatTheOldOneLeft)
{
    auto wire = OpenFake(0);
    link.StartBatch([] {
        for (const char* code : {"A1", "A2", "A3"})
            QueueWallCommand(2, QString::fromLatin1(code));
    });
    link.Tick();
    ASSERT_TRUE(WaitUntil([&] { return !link.m_bTxBusy; }));

    link.StartBatch([] {
        for (const char* code : {"B1", "B2"})
            QueueWallCommand(2, QString::fromLatin1(code));
    });
    RunQueueToEnd();

    const std::vector<QByteArray> expected = {Bytes("E8 00 00 A1 00 00 00 00 00 00 EE"),
                                              Bytes("E8 00 00 B1 00 00 00 00 00 00 EE"),
                                              Bytes("E8 00 00 B2 00 00 00 00 00 00 EE")};
    EXPECT_EQ(wire->Writes(), expected);
}

TEST_F(QueueTest, OnlyTheCompletionOfTheEntryInFlightReleasesTheQueue)
{
    auto wall = OpenFake(0);
    auto av = OpenFake(1);
    av->Hold();
    link.StartBatch([&] {
        link.EnqueueCommand(1, uint8_t(CommandKind::RawText), 0, 0, 0, QStringLiteral("*1"));
        link.EnqueueCommand(1, uint8_t(CommandKind::RawText), 0, 0, 0, QStringLiteral("*2"));
    });
    link.Tick();
    ASSERT_TRUE(av->WaitForStarted(1));

    // A direct send on the wall port completes while the matrix write is still pending.
    link.SendWallCommand(0, 0, QStringLiteral("11"));
    ASSERT_TRUE(WaitUntil([&] { return link.m_nTxCount == 11; }));
    EXPECT_TRUE(link.m_bTxBusy);
    link.Tick();
    EXPECT_EQ(link.m_nQueuePos, 1);

    av->Release();
    ASSERT_TRUE(WaitUntil([&] { return !link.m_bTxBusy; }));
    RunQueueToEnd();
    EXPECT_EQ(av->Writes(), (std::vector<QByteArray>{"*1", "*2"}));
    EXPECT_EQ(wall->Writes().size(), 1u);
}

TEST_F(QueueTest, RawTextGoesOutAsCharactersAndTheNextFrameAsBytes)
{
    auto wire = OpenFake(0);
    link.StartBatch([&] {
        link.EnqueueCommand(0, uint8_t(CommandKind::RawText), 0, 0, 0, QStringLiteral("E8 11"));
        QueueWallCommand(0, QStringLiteral("11"));
    });
    RunQueueToEnd();
    EXPECT_EQ(wire->Writes(), (std::vector<QByteArray>{"E8 11", Bytes("E8 11 FF 11 00 00 00 00 00 00 EE")}));
}

TEST_F(QueueTest, RecordsWaitingBehindABusyWriterKeepTheirOwnHexFlags)
{
    auto wire = OpenFake(0);
    wire->Hold();
    link.SendWallCommand(0, 0, QStringLiteral("01"));
    ASSERT_TRUE(wire->WaitForStarted(1));
    // Both wait in the slot while the writer is busy; each goes out as it was stored.
    link.SendRawText(0, false, QStringLiteral("hello"));
    link.SendWallCommand(0, 0, QStringLiteral("02"));
    wire->Release();
    ASSERT_TRUE(WaitUntil([&] { return wire->Writes().size() == 3; }));
    EXPECT_EQ(wire->Writes()[1], QByteArray("hello"));
    EXPECT_EQ(wire->Writes()[2], Bytes("E8 11 FF 02 00 00 00 00 00 00 EE"));
}

TEST_F(QueueTest, BatchHoldsAtMost255Entries)
{
    link.StartBatch([&] {
        for (int n = 0; n < 256; ++n)
            QueueWallCommand(0, QString::number(n));
    });
    EXPECT_EQ(link.m_nQueueCount, 255);
    EXPECT_EQ(link.m_queue[0].m_strText, QStringLiteral("0"));
    EXPECT_EQ(link.m_queue[254].m_strText, QStringLiteral("254"));

    // A two-entry command that does not fit whole is refused whole: no first frame without its
    // second. The entries already there stay, and a one-entry command still takes the last place.
    link.m_copies[1] = 2;
    link.StartBatch([&] {
        for (int n = 0; n < 253; ++n)
            QueueWallCommand(0, QStringLiteral("11"));
        link.EnqueueCommand(1, uint8_t(CommandKind::MatrixSwitch), 0, 1, 2, QString());
        link.EnqueueCommand(1, uint8_t(CommandKind::MatrixSwitch), 0, 3, 4, QString());
    });
    EXPECT_EQ(link.m_nQueueCount, 255);
    EXPECT_EQ(link.m_queue[253].m_nArg2, 1);
    EXPECT_EQ(link.m_queue[254].m_nArg2, 1);
    EXPECT_EQ(link.m_queue[254].m_nCopy, 1);

    link.StartBatch([&] {
        for (int n = 0; n < 254; ++n)
            QueueWallCommand(0, QStringLiteral("11"));
        link.EnqueueCommand(1, uint8_t(CommandKind::MatrixSwitch), 0, 3, 4, QString());
    });
    EXPECT_EQ(link.m_nQueueCount, 254);
    EXPECT_EQ(link.m_queue[253].m_nKind, uint8_t(CommandKind::Wall));
    QueueWallCommand(0, QStringLiteral("12"));
    EXPECT_EQ(link.m_nQueueCount, 255);
    EXPECT_EQ(link.m_queue[254].m_strText, QStringLiteral("12"));
}

TEST_F(QueueTest, MatrixCommandsTakeAsManyEntriesAsTheirMatrixNeeds)
{
    link.m_copies = {2, 2, 1, 1}; // the wall target takes one entry whatever it is told
    link.StartBatch([&] {
        link.EnqueueCommand(0, uint8_t(CommandKind::Wall), 0, 0, 0, QStringLiteral("11"));
        link.EnqueueCommand(1, uint8_t(CommandKind::MatrixSwitch), 0, 7, 9, QString());
        link.EnqueueCommand(2, uint8_t(CommandKind::MatrixPreset), 1, 4, 0, QString());
    });
    ASSERT_EQ(link.m_nQueueCount, 4);
    const struct {
        uint8_t target, kind, arg2, copy;
    } expected[] = {{0, 0, 0, 0}, {1, 1, 7, 0}, {1, 1, 7, 1}, {2, 2, 4, 0}};
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(link.m_queue[n].m_nTarget, expected[n].target);
        EXPECT_EQ(link.m_queue[n].m_nKind, expected[n].kind);
        EXPECT_EQ(link.m_queue[n].m_nArg2, expected[n].arg2);
        EXPECT_EQ(link.m_queue[n].m_nCopy, expected[n].copy);
        EXPECT_FALSE(link.m_queue[n].m_bHexFlag);
    }

    // Matrix kinds reach the encoders, copy index included; nothing woke a writer, so no tick waits.
    RunQueueToEnd();
    ASSERT_EQ(link.m_switches.size(), 2u);
    EXPECT_EQ(link.m_switches[0].m_nCopy, 0);
    EXPECT_EQ(link.m_switches[1].m_nCopy, 1);
    EXPECT_EQ(link.m_switches[1].m_nArg3, 9);
    ASSERT_EQ(link.m_presets.size(), 1u);
    EXPECT_EQ(link.m_presets[0].m_nArg1, 1);
}

TEST_F(QueueTest, EntryThatSendsNothingDoesNotHoldUpTheNext)
{
    const struct {
        const char* name;
        int port;      // port the entry is for; the others stay closed
        uint8_t kind;
        uint8_t mode;
        const char* matrixType;
    } cases[] = {
        {"closed port", 3, uint8_t(CommandKind::Wall), 0, "AV_VINET"},
        {"selection with nothing selected", 0, uint8_t(CommandKind::Wall), 1, "AV_VINET"},
        {"raw text on a closed port", 2, uint8_t(CommandKind::RawText), 0, "AV_VINET"},
        {"switch of an unused matrix", 1, uint8_t(CommandKind::MatrixSwitch), 0, "NotUsed"},
        {"switch the encoder builds nothing for", 1, uint8_t(CommandKind::MatrixSwitch), 0, "AV_VINET"},
        {"unknown kind", 0, 7, 0, "AV_VINET"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestLink local;
        auto wire = local.FakePort(0);
        local.OpenPort(true, 0);
        theApp.m_settings.m_matrix[0].m_strType = QString::fromLatin1(c.matrixType);
        RunEntryThenWallFrame(local, uint8_t(c.port), c.kind, c.mode);
        EXPECT_EQ(wire->Writes(), (std::vector<QByteArray>{Bytes("E8 11 FF 33 00 00 00 00 00 00 EE")}));
        EXPECT_EQ(local.m_switches.size(), std::string(c.name) == "switch the encoder builds nothing for" ? 1u : 0u);
    }
}

TEST_F(QueueTest, FrameLeftWhereNoWriterServesDoesNotStopTheQueue)
{
    // The frame of the first entry lands in the slot of a port that has no writer, so it is never
    // written and never reported; the entry after it must still go out.
    const struct {
        const char* name;
        bool network;
    } cases[] = {
        {"serial mode, the matrix port closed", false},
        {"network mode, a matrix port", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        theApp.m_strNetConnEn = QString::number(c.network ? 1 : 0);
        TestLink local;
        std::shared_ptr<FakeWire> wire;
        if (c.network) {
            local.m_bServerUp = true;
            local.OpenAllPorts();
            ASSERT_TRUE(WaitUntil([&] { return !local.IsPortClosed(0); }));
        } else {
            wire = local.FakePort(0);
            local.OpenPort(true, 0);
        }
        local.m_nSwitchPort = 2;
        RunEntryThenWallFrame(local, 2, uint8_t(CommandKind::MatrixSwitch), 0);
        if (c.network) {
            ASSERT_EQ(local.NetSent().size(), 1u);
            EXPECT_EQ(local.NetSent()[0].m_strTxData, QByteArray("E811FF33000000000000EE"));
        } else {
            EXPECT_EQ(wire->Writes(), (std::vector<QByteArray>{Bytes("E8 11 FF 33 00 00 00 00 00 00 EE")}));
        }
    }
    theApp.m_strNetConnEn = QStringLiteral("0");
}

TEST_F(QueueTest, PeriodIsTheDelayOfTheMatrixThatServesTheCurrentSource)
{
    const struct {
        uint8_t source;
        int matrix; // which Delay is set; the others hold 777
        const char* delay;
        uint32_t period;
    } cases[] = {
        {0, 0, "100", 100},   // VIDEO: AV matrix
        {7, 1, "250", 250},   // VGA: VGA matrix
        {19, 1, "40", 40},    // YPBPR: VGA matrix
        {11, 2, "11", 11},    // DVI: HDMI matrix
        {15, 2, " 60ms", 60}, // HDMI
        {23, 2, "30", 30},    // DP
        {0, 0, "0", 10},      // below the shortest period, or no number: the shortest period
        {11, 2, "1", 10},
        {7, 1, "9", 10},
        {15, 2, "10", 10},
        {6, 1, "-5", 10},
        {14, 2, "abc", 10},
        {14, 2, "", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        for (int n = 0; n < 3; ++n)
            theApp.m_settings.m_matrix[n].m_strDelay = n == c.matrix ? QString::fromLatin1(c.delay) : QStringLiteral("777");
        theApp.m_nCurSource = c.source;
        link.StartQueueTimer();
        EXPECT_EQ(link.m_nQueueTimerMs, c.period);
        // The next batch runs at that period.
        link.StartBatch([] { QueueWallCommand(0, QStringLiteral("11")); });
        EXPECT_EQ(link.m_armedPeriods.back(), c.period);
        link.StartBatch([] {});
        link.m_bQueueRun = false;
    }
}

TEST_F(QueueTest, PeriodChangesWithTheSourceAndTheMatrixSetup)
{
    theApp.m_settings.m_matrix[0].m_strDelay = QStringLiteral("120");
    theApp.m_settings.m_matrix[2].m_strDelay = QStringLiteral("80");
    theApp.m_nCurSource = 1; // VIDEO 1
    link.StartQueueTimer();
    EXPECT_TRUE(link.m_armedPeriods.empty()); // no batch, no timer
    link.StartBatch([] {
        QueueWallCommand(0, QStringLiteral("11"));
        QueueWallCommand(0, QStringLiteral("12"));
    });
    // A batch under way goes on at the new period.
    theApp.m_nCurSource = 16; // HDMI 2
    link.StartQueueTimer();
    theApp.m_settings.m_matrix[2].m_strDelay = QStringLiteral("45");
    link.StartQueueTimer();
    EXPECT_EQ(link.m_armedPeriods, (std::vector<uint32_t>{120, 80, 45}));
    EXPECT_TRUE(link.QueueTimerArmed());
}

TEST_F(QueueTest, TheTimerRunsOnlyWhileABatchRuns)
{
    auto wire = OpenFake(0);
    theApp.m_nCurSource = 0;
    link.StartQueueTimer();
    EXPECT_FALSE(link.QueueTimerArmed());

    // The pages' pattern: whoever sets the run flag gets the batch run, one period later.
    link.StartBatch([] {
        QueueWallCommand(0, QStringLiteral("11"));
        QueueWallCommand(0, QStringLiteral("12"));
    });
    EXPECT_TRUE(link.QueueTimerArmed());
    EXPECT_EQ(link.m_armedPeriods, (std::vector<uint32_t>{100}));
    // Ticks that wait for a write keep the timer; the tick that hands on the last entry stops it.
    link.Tick();
    link.Tick();
    EXPECT_TRUE(link.QueueTimerArmed());
    ASSERT_TRUE(WaitUntil([&] { return !link.m_bTxBusy; }));
    link.Tick();
    EXPECT_FALSE(link.QueueTimerArmed());
    EXPECT_EQ(link.m_nDisarms, 1);
    ASSERT_TRUE(WaitUntil([&] { return wire->Writes().size() == 2; }));

    const struct {
        const char* name;
        std::function<void()> end;
    } ends[] = {
        {"a new batch empties the queue", [&] { link.m_nQueueCount = link.m_nQueuePos = 0, link.m_bQueueRun = false; }},
        {"the port closes", [&] { link.ClosePort(0); }},
        {"a run started with nothing queued", [&] {
             link.StartBatch([] {});
             EXPECT_TRUE(link.QueueTimerArmed());
             link.Tick();
         }},
    };
    for (const auto& e : ends) {
        SCOPED_TRACE(e.name);
        if (link.IsPortClosed(0))
            link.OpenPort(true, 0);
        link.StartBatch([] { QueueWallCommand(0, QStringLiteral("13")); });
        ASSERT_TRUE(link.QueueTimerArmed());
        e.end();
        EXPECT_FALSE(link.QueueTimerArmed());
    }
}

TEST_F(QueueTest, TheRealTimerPacesTheQueue)
{
    // The default timer seam drives the same tick.
    class TimedLink : public vx::WallLink {
    public:
        ~TimedLink() override { ShutdownLink(); }
    } timed;
    auto wire = std::make_shared<FakeWire>();
    timed.m_ports[0].m_makeDevice = [wire] { return std::make_unique<vxtest::FakeDevice>(wire); };
    timed.m_ports[0].m_bEnable = true;
    timed.m_ports[0].m_strPortName = QStringLiteral("fake");
    timed.OpenPort(true, 0);
    theApp.m_nCurSource = 0;
    theApp.m_settings.m_matrix[0].m_strDelay = QStringLiteral("1");
    timed.StartQueueTimer();
    EXPECT_EQ(timed.m_nQueueTimerMs, 10u);
    timed.m_nQueueCount = timed.m_nQueuePos = 0;
    for (const char* code : {"01", "02", "03"})
        timed.EnqueueCommand(0, 0, 2, 0, 0, QString::fromLatin1(code));
    timed.m_bQueueRun = true;
    ASSERT_TRUE(WaitUntil([&] { return wire->Writes().size() == 3 && !timed.m_bQueueRun; }));
    EXPECT_EQ(wire->Writes()[2], Bytes("E8 00 00 03 00 00 00 00 00 00 EE"));
    EXPECT_FALSE(timed.QueueTimerArmed());
}

TEST_F(QueueTest, ClosingThePortEmptiesTheQueueAndLeavesNoWritePending)
{
    auto wire = OpenFake(0);
    link.StartBatch([] {
        QueueWallCommand(0, QStringLiteral("11"));
        QueueWallCommand(0, QStringLiteral("12"));
    });
    link.Tick();
    link.ClosePort(0);
    EXPECT_TRUE(link.IsPortClosed(0));
    EXPECT_FALSE(link.m_bTxBusy);
    EXPECT_EQ(link.m_nQueueCount, 0);
    EXPECT_FALSE(link.m_bQueueRun);

    link.OpenPort(true, 0);
    link.StartBatch([] { QueueWallCommand(0, QStringLiteral("13")); });
    RunQueueToEnd();
    ASSERT_FALSE(wire->Writes().empty());
    EXPECT_EQ(wire->Writes().back(), Bytes("E8 11 FF 13 00 00 00 00 00 00 EE"));
}

} // namespace
