// The wall link on pseudo-terminals: frames byte for byte at the baud rates in use, opening and
// closing by the shared-name rule and the toggle, received bytes and their display, a device that
// disappears, and the port settings.
#include "link_fixture.h"

#include "app/vexilo_app.h"
#include "link/debug_display.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <vector>
#include <time.h>

namespace {

using vxtest::Bytes;
using vxtest::PtyPair;
using vxtest::TestLink;
using vxtest::WaitUntil;

const QByteArray kBroadcast11 = Bytes("E8 11 FF 11 00 00 00 00 00 00 EE");

class PortsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        theApp.m_settings.m_strUiUnitMode = QStringLiteral("0");
        theApp.m_strNetConnEn = QStringLiteral("0");
    }
};

class BaudRateTest : public PortsTest, public ::testing::WithParamInterface<int> {};

TEST_P(BaudRateTest, FramesAndTextsArriveByteExact)
{
    PtyPair pty;
    ASSERT_TRUE(pty.IsValid());
    TestLink link;
    link.UsePath(0, pty.Path(), GetParam());
    link.OpenAllPorts();
    ASSERT_FALSE(link.IsPortClosed(0));

    link.SendWallCommand(0, 0, QStringLiteral("11"));
    EXPECT_EQ(pty.Read(11), kBroadcast11);

    link.m_range = {1, 2, 3, 4};
    link.SendWallCommand(0, 1, QStringLiteral("8E0101"));
    EXPECT_EQ(pty.Read(11), Bytes("E8 32 54 8E 01 01 00 00 00 00 EE"));

    // A text goes out as its characters (GBK), the next wall frame as bytes again.
    link.SendRawText(0, false, QStringLiteral("E8 11 屏"));
    EXPECT_EQ(pty.Read(8), QByteArray("E8 11 \xC6\xC1"));
    link.SendWallCommand(0, 2, QStringLiteral("FA01"));
    EXPECT_EQ(pty.Read(11), Bytes("E8 00 00 FA 01 00 00 00 00 00 EE"));

    link.SendRawText(0, true, QStringLiteral("e8 11-ff"));
    EXPECT_EQ(pty.Read(3), Bytes("E8 11 FF"));
    ASSERT_TRUE(WaitUntil([&] { return link.m_nTxCount == 11 + 11 + 8 + 11 + 3; }));
}

INSTANTIATE_TEST_SUITE_P(Rates, BaudRateTest, ::testing::Values(9600, 14400, 115200));

TEST_F(PortsTest, SharedNameKeepsTheHigherPortClosed)
{
    PtyPair wall, matrix;
    const struct {
        const char* name;
        bool port1Enabled;
        bool port0SameName; // port 0 on port 2's device name
        bool port2Opens;
    } cases[] = {
        {"port 0 holds the name", false, true, false},
        {"only enabled lower ports count", false, false, true},
        {"enabled port 1 holds the name", true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestLink link;
        link.UsePath(0, c.port0SameName ? matrix.Path() : wall.Path());
        link.UsePath(1, matrix.Path(), 9600, false);
        link.m_ports[1].m_bEnable = c.port1Enabled;
        link.UsePath(2, matrix.Path());
        EXPECT_EQ(link.IsPortNameShared(2), !c.port2Opens);
        EXPECT_FALSE(link.IsPortNameShared(0));
        link.OpenAllPorts();
        EXPECT_FALSE(link.IsPortClosed(0));
        EXPECT_EQ(link.IsPortClosed(2), !c.port2Opens);
        EXPECT_TRUE(link.IsPortClosed(1));
        EXPECT_EQ(link.m_nStatusUpdates, 1);
    }
}

TEST_F(PortsTest, ToggleOpensClosedPortsAndClosesOpenOnes)
{
    PtyPair wall, av, vga;
    TestLink link;
    link.UsePath(0, wall.Path(), 9600, true);
    link.UsePath(1, av.Path(), 9600, false); // opens on the first toggle though not at start
    link.UsePath(2, vga.Path(), 9600, true);
    link.m_ports[2].m_bEnable = false;       // disabled: left alone
    link.UsePath(3, QStringLiteral("/nonexistent/tty"), 9600, true);

    link.OpenAllPorts();
    EXPECT_FALSE(link.IsPortClosed(0));
    EXPECT_TRUE(link.IsPortClosed(1));
    EXPECT_TRUE(link.IsPortClosed(2));
    EXPECT_TRUE(link.IsPortClosed(3));
    EXPECT_NE(link.m_ports[3].m_dwLastError, 0u);

    // With every port closed the toggle opens the enabled ones...
    link.CloseAllPorts();
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(link.IsPortClosed(n)) << n;
    link.TogglePorts();
    EXPECT_FALSE(link.IsPortClosed(0));
    EXPECT_FALSE(link.IsPortClosed(1));
    EXPECT_TRUE(link.IsPortClosed(2));
    EXPECT_TRUE(link.IsPortClosed(3));
    link.SendRawText(1, false, QStringLiteral("1V2."));
    EXPECT_EQ(av.Read(4), QByteArray("1V2."));

    // ...and, port by port, closes the open ones.
    link.TogglePorts();
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(link.IsPortClosed(n)) << n;
    EXPECT_EQ(link.m_nStatusUpdates, 4);

    // A closed port stores nothing.
    link.SendWallCommand(0, 0, QStringLiteral("11"));
    EXPECT_EQ(link.m_ports[0].m_txSlot.Pending(), 0);
}

TEST_F(PortsTest, StartingThreadsOfARunningPortDoesNothing)
{
    PtyPair pty;
    TestLink link;
    link.UsePath(0, pty.Path());
    link.OpenPort(true, 0);
    const std::thread::id writer = link.m_ports[0].m_writerThread.get_id();
    const std::thread::id reader = link.m_ports[0].m_readerThread.get_id();
    for (int n = 0; n < 3; ++n)
        link.StartPortThreads(0);
    EXPECT_EQ(link.m_ports[0].m_writerThread.get_id(), writer);
    EXPECT_EQ(link.m_ports[0].m_readerThread.get_id(), reader);
    // Each frame either replaced the one before or went out once, never twice or torn.
    for (int n = 0; n < 20; ++n)
        link.SendWallCommand(0, 0, QStringLiteral("11"));
    link.SendRawText(0, false, QStringLiteral("END"));
    QByteArray received;
    while (!received.endsWith("END")) {
        const QByteArray more = pty.Read(1, std::chrono::seconds(5));
        ASSERT_FALSE(more.isEmpty());
        received += more;
    }
    received.chop(3);
    ASSERT_EQ(received.size() % 11, 0);
    for (qsizetype at = 0; at < received.size(); at += 11)
        EXPECT_EQ(received.mid(at, 11), kBroadcast11);
}

TEST_F(PortsTest, BurstFromTheControllerIsCountedAndShownExactly)
{
    PtyPair pty;
    TestLink link;
    link.UsePath(0, pty.Path());
    link.OpenPort(true, 0);
    QByteArray burst(5000, '\0');
    for (int n = 0; n < burst.size(); ++n)
        burst[n] = char(n * 7);

    link.m_bShowRxData = true;
    link.m_bDebugOpen = true;
    link.m_bRxHexDisplay = true; // every byte shown, whatever its value
    pty.Write(burst);
    ASSERT_TRUE(WaitUntil([&] { return link.m_nRxCount >= 5000; }));
    EXPECT_EQ(link.m_nRxCount, 5000);
    QString expected;
    for (char byte : burst)
        expected += QLatin1Char(' ') + ByteToHex(uint8_t(byte));
    EXPECT_EQ(link.m_strRxText, expected.mid(1));
}

TEST_F(PortsTest, BytesReceivedWithTheSwitchOffAreNotCounted)
{
    TestLink link;
    auto wire = link.FakePort(0);
    link.OpenPort(true, 0);
    wire->Feed(QByteArray(5000, 'x'));
    ASSERT_TRUE(wire->WaitForReaderIdle());
    QCoreApplication::processEvents();
    EXPECT_EQ(link.m_nRxCount, 0);

    // More than one read buffer's worth arrives in rounds and is counted whole.
    link.m_bShowRxData = true;
    wire->Feed(QByteArray(2500, 'y'));
    ASSERT_TRUE(WaitUntil([&] { return link.m_nRxCount == 2500; }));
}

TEST_F(PortsTest, ReceivedPiecesAreShownAsHexOrText)
{
    const struct {
        const char* name;
        bool hex;
        bool windowOpen;
        const char* first;
        const char* second;
        QStringList shown;
        QString text;
    } cases[] = {
        {"hex", true, true, "\xE8\x11", "\x22", {"E8 11", " 22"}, "E8 11 22"},
        {"text without leading blank", false, true, "  ok", "!", {"ok", "!"}, "ok!"},
        {"text is GBK", false, true, "\xC4\xE3", "\xBA\xC3", {"你", "好"}, "你好"},
        {"window closed: counted only", true, false, "\xE8\x11", "\x22", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestLink link;
        link.m_bRxHexDisplay = c.hex;
        link.m_bDebugOpen = c.windowOpen;
        for (const char* piece : {c.first, c.second}) {
            {
                std::lock_guard lock(link.m_csRx);
                for (const char* p = piece; *p; ++p)
                    link.m_rxBytes.push_back(uint8_t(*p));
            }
            link.OnRxData();
        }
        EXPECT_EQ(link.m_debugPieces, c.shown);
        EXPECT_EQ(link.m_strRxText, c.text);
        EXPECT_TRUE(link.m_bRxTextStarted);
        EXPECT_EQ(link.m_nRxCount, int(qstrlen(c.first) + qstrlen(c.second)));
        EXPECT_EQ(link.m_nShownRx, c.windowOpen ? link.m_nRxCount : -1);
    }
}

TEST_F(PortsTest, LineBreaksFromThePeerShowInTextDisplayOnly)
{
    // What the controller sends, read by read (each read waits until the one before is counted).
    const struct {
        const char* name;
        bool hex;
        std::vector<QByteArray> writes;
        QString text;
    } cases[] = {
        {"CR LF", false, {"Hello\r\nWorld"}, "Hello\nWorld"},
        {"LF", false, {"A\nB"}, "A\nB"},
        {"CR", false, {"A\rB"}, "A\nB"},
        {"CR LF split between reads", false, {"A\r", "\nB"}, "A\nB"},
        {"hex display unchanged", true, {"Hi\r", "\n"}, "48 69 0D 0A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PtyPair pty;
        TestLink link;
        link.UsePath(0, pty.Path());
        link.OpenPort(true, 0);
        link.m_bShowRxData = true;
        link.m_bDebugOpen = true;
        link.m_bRxHexDisplay = c.hex;
        qint64 sent = 0;
        for (const QByteArray& bytes : c.writes) {
            pty.Write(bytes);
            sent += bytes.size();
            ASSERT_TRUE(WaitUntil([&] { return link.m_nRxCount == sent; }));
        }
        EXPECT_EQ(link.m_strRxText, c.text);
        EXPECT_EQ(link.m_debugPieces.join(QString()), c.text);
    }
}

TEST_F(PortsTest, BytesBeyondAFullQueueAreCountedButNotShown)
{
    TestLink link;
    auto wire = link.FakePort(0);
    link.OpenPort(true, 0);
    link.m_bShowRxData = true;
    link.m_bDebugOpen = true;
    // The UI thread is busy elsewhere while a flood arrives: the queue holds what the display
    // will take, the rest is only counted.
    const qsizetype flood = vx::WallLink::kRxQueueBytes * 12 + 5;
    wire->Feed(QByteArray(flood, 'x'));
    ASSERT_TRUE(wire->WaitForReaderIdle());
    {
        std::lock_guard lock(link.m_csRx);
        EXPECT_EQ(link.m_rxBytes.size(), vx::WallLink::kRxQueueBytes);
    }
    ASSERT_TRUE(WaitUntil([&] { return link.m_nRxCount == flood; }));
    EXPECT_EQ(link.m_strRxText, QString(vx::WallLink::kRxQueueBytes, QLatin1Char('x')));
    EXPECT_EQ(link.m_nShownRx, flood);

    // Once the display took the queue, bytes are shown again; a CR LF after the gap is one break.
    link.m_strRxText.clear();
    wire->Feed("\r\nok");
    ASSERT_TRUE(WaitUntil([&] { return link.m_nRxCount == flood + 4; }));
    EXPECT_EQ(link.m_strRxText, QStringLiteral("\nok"));
}

TEST_F(PortsTest, APeerFasterThanTheDisplayKeepsTheQueueBoundedAndTheCountExact)
{
    PtyPair pty;
    TestLink link;
    link.UsePath(0, pty.Path(), 115200); // a pseudo-terminal, like a USB adapter, ignores the rate
    link.OpenPort(true, 0);
    link.m_bShowRxData = true;
    link.m_bDebugOpen = true;
    link.m_bRxHexDisplay = true;
    constexpr qsizetype kFlood = 8 * 1024 * 1024;
    std::thread peer([&] {
        const QByteArray chunk(64 * 1024, '\xA5');
        for (qsizetype sent = 0; sent < kFlood; sent += chunk.size())
            pty.Write(chunk);
    });
    qsizetype mostQueued = 0;
    const bool bCounted = WaitUntil([&] {
        std::lock_guard lock(link.m_csRx);
        mostQueued = std::max(mostQueued, link.m_rxBytes.size());
        return link.m_nRxCount == kFlood;
    });
    peer.join();
    ASSERT_TRUE(bCounted) << link.m_nRxCount;
    EXPECT_LE(mostQueued, vx::WallLink::kRxQueueBytes);
    EXPECT_EQ(link.m_nShownRx, kFlood);
    // Each showing is bounded by the queue; far fewer bytes were shown than received.
    qsizetype shown = 0;
    for (const QString& piece : link.m_debugPieces) {
        EXPECT_LE(piece.size(), vx::WallLink::kRxQueueBytes * 3);
        shown += piece.size();
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, kFlood * 3);
    EXPECT_LE(link.m_strRxText.size(), vx::kRxKeepChars);
}

TEST_F(PortsTest, TheReceivedTextKeepsItsMostRecentWholeLines)
{
    TestLink link;
    link.m_bDebugOpen = true;
    // Auto clear off: ten-character lines, fed as the reader would, well beyond what is kept.
    int line = 0;
    qint64 fed = 0;
    while (fed < 2 * vx::kRxKeepChars) {
        QByteArray bytes;
        while (bytes.size() + 10 <= vx::WallLink::kRxQueueBytes)
            bytes += QByteArray::number(line++).rightJustified(8, '0') + "\r\n";
        {
            std::lock_guard lock(link.m_csRx);
            link.m_rxBytes = bytes;
        }
        link.OnRxData();
        fed += bytes.size();
    }
    EXPECT_EQ(link.m_nRxCount, fed);
    EXPECT_LE(link.m_strRxText.size(), vx::kRxKeepChars);
    EXPECT_GT(link.m_strRxText.size(), vx::kRxKeepChars - 10);
    // Whole lines only, the last one received last.
    EXPECT_EQ(link.m_strRxText.size() % 9, 0);
    EXPECT_TRUE(link.m_strRxText.endsWith(QString::number(line - 1).rightJustified(8, QLatin1Char('0')) + "\n"));
    EXPECT_EQ(link.m_strRxText.indexOf(QLatin1Char('\n')), 8);

    // Text without a line break keeps its most recent characters.
    QString unbroken = QString(vx::kRxKeepChars, QLatin1Char('a')) + QStringLiteral("bc");
    vx::KeepRecentLines(unbroken, vx::kRxKeepChars);
    EXPECT_EQ(unbroken.size(), vx::kRxKeepChars);
    EXPECT_TRUE(unbroken.endsWith(QStringLiteral("abc")));
}

TEST_F(PortsTest, AutoClearEmptiesTheReceiveAreaBeyond2000Lines)
{
    TestLink link;
    link.m_bDebugOpen = true;
    link.m_bRxAutoClear = true;
    link.m_strRxText = QStringLiteral("old");
    for (int lines : {2000, 2001}) {
        link.m_nDebugLines = lines;
        {
            std::lock_guard lock(link.m_csRx);
            link.m_rxBytes.push_back('x');
        }
        link.OnRxData();
    }
    EXPECT_EQ(link.m_nDebugClears, 1);
    EXPECT_TRUE(link.m_strRxText.isEmpty());
}

// Runs a step of the UI thread that must not wait on the network. Should it hang, the guard
// releases the link's network calls after a while, so that the test ends and reports it.
bool RunsWithoutWaitingOnTheNetwork(TestLink& link, const std::function<void()>& step)
{
    std::promise<void> finished;
    std::atomic<bool> guardFired{false};
    std::thread guard([&, done = finished.get_future()] {
        if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            guardFired = true;
            link.ReleaseNet();
        }
    });
    step();
    finished.set_value();
    guard.join();
    return !guardFired;
}

double ProcessCpuSeconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

TEST_F(PortsTest, ClosingWhileThePeerStopsReadingDoesNotWaitOutTheWrite)
{
    auto pty = std::make_unique<PtyPair>();
    TestLink link;
    link.UsePath(0, pty->Path());
    link.OpenPort(true, 0);
    // Far more than the terminal buffers hold, and the peer never reads: the writer stalls with a
    // deadline of days. Closing must still return, as the UI thread waits for it.
    link.SendRawText(0, false, QString(256 * 1024, QLatin1Char('x')));
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // let the writer reach the stall

    // Should the close hang, the guard pulls the device so the test ends and reports it.
    std::promise<void> closed;
    std::atomic<bool> guardFired{false};
    std::thread guard([&, done = closed.get_future()] {
        if (done.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            guardFired = true;
            pty->Close();
        }
    });
    link.ClosePort(0);
    closed.set_value();
    guard.join();
    EXPECT_FALSE(guardFired) << "closing the port waited for the stalled write";
    EXPECT_TRUE(link.IsPortClosed(0));
}

TEST_F(PortsTest, PulledDeviceClosesThePortWithoutSpinningAndReopens)
{
    auto pty = std::make_unique<PtyPair>();
    TestLink link;
    link.UsePath(0, pty->Path());
    link.OpenPort(true, 0);
    link.m_bShowRxData = true;
    link.StartBatch([] {
        for (int n = 0; n < 200; ++n)
            QueueWallCommand(0, QStringLiteral("11"));
    });
    for (int n = 0; n < 10; ++n) {
        link.Tick();
        ASSERT_TRUE(WaitUntil([&] { return !link.m_bTxBusy; }));
    }
    EXPECT_EQ(pty->Read(110), kBroadcast11.repeated(10));

    const int updates = link.m_nStatusUpdates;
    pty->Close();
    // The queue goes on ticking while the device is gone.
    ASSERT_TRUE(WaitUntil([&] {
        link.Tick();
        return link.IsPortClosed(0);
    }));
    EXPECT_GT(link.m_nStatusUpdates, updates);
    EXPECT_FALSE(link.m_bQueueRun);
    EXPECT_FALSE(link.m_bTxBusy);

    // Five seconds of an idle event loop: a reader spinning on the dead device would show here.
    const double before = ProcessCpuSeconds();
    QEventLoop idle;
    QTimer::singleShot(5000, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_LT(ProcessCpuSeconds() - before, 0.25);

    // The device is back (a new pseudo-terminal under the port's name): the next toggle opens it.
    pty = std::make_unique<PtyPair>();
    link.m_ports[0].m_strPortName = pty->Path();
    link.TogglePorts();
    ASSERT_FALSE(link.IsPortClosed(0));
    link.SendWallCommand(0, 0, QStringLiteral("11"));
    EXPECT_EQ(pty->Read(11), kBroadcast11);
}

TEST_F(PortsTest, PortSettingsCopyBetweenTheSettingsAndThePorts)
{
    vxtest::ScopedWorkDir dir;
    const struct {
        const char* enable;
        const char* conn;
        const char* name;
        const char* baud;
        bool bEnable;
        bool bConn;
        int nBaud;
        const char* savedEnable;
    } cases[] = {
        {"1", "1", "COM1", "9600", true, true, 9600, "1"},
        {"0", "1", "COM3", "115200", false, true, 115200, "0"},
        {" 2", "0", "ttyUSB0", "14400x", true, false, 14400, "1"},
        {"abc", "", "/dev/pts/9", "", false, false, 0, "0"},
    };
    for (int n = 0; n < 4; ++n) {
        PortSettings& settings = theApp.m_settings.m_ports[n];
        settings.m_strEnable = QString::fromLatin1(cases[n].enable);
        settings.m_strConn = QString::fromLatin1(cases[n].conn);
        settings.m_strName = QString::fromLatin1(cases[n].name);
        settings.m_strBaudRate = QString::fromLatin1(cases[n].baud);
    }
    TestLink link;
    link.LoadPortSettings();
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(link.m_ports[n].m_bEnable, cases[n].bEnable);
        EXPECT_EQ(link.m_ports[n].m_bAutoConnect, cases[n].bConn);
        EXPECT_EQ(link.m_ports[n].m_strPortName, QString::fromLatin1(cases[n].name));
        EXPECT_EQ(link.m_ports[n].m_nBaudRate, cases[n].nBaud);
    }
    link.SavePortSettings();
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(theApp.m_settings.m_ports[n].m_strEnable, QString::fromLatin1(cases[n].savedEnable));
        EXPECT_EQ(theApp.m_settings.m_ports[n].m_strBaudRate, QString::number(cases[n].nBaud));
        EXPECT_EQ(theApp.m_settings.m_ports[n].m_strName, QString::fromLatin1(cases[n].name));
    }
}

TEST_F(PortsTest, NetworkModeKeepsOneWriterAcrossCloseAndReopen)
{
    theApp.m_strNetConnEn = QStringLiteral("1");
    TestLink link;
    link.m_bServerUp = true;
    link.OpenAllPorts();
    ASSERT_TRUE(WaitUntil([&] { return link.m_nStatusUpdates >= 2 && !link.IsPortClosed(0); }));
    EXPECT_TRUE(link.m_ports[0].m_hComm == nullptr);

    link.CloseAllPorts();
    EXPECT_TRUE(link.IsPortClosed(2));
    link.TogglePorts();
    link.TogglePorts(); // the writer runs already: nothing more starts
    ASSERT_TRUE(WaitUntil([&] { return !link.IsPortClosed(0); }));
    link.SendWallCommand(0, 0, QStringLiteral("11"));
    ASSERT_TRUE(WaitUntil([&] { return link.NetSent().size() >= 1; }));
    link.CloseAllPorts();
    const std::vector<vx::TxRecord> sent = link.NetSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_strTxData, QByteArray("E811FF11000000000000EE"));
    EXPECT_TRUE(sent[0].m_bHexSend);
    theApp.m_strNetConnEn = QStringLiteral("0");
}

TEST_F(PortsTest, ClosingTheNetworkLinkEndsCallsThatWaitOnTheNetwork)
{
    const struct {
        const char* name;
        bool sendHeld;   // else the connection attempt is held
        bool shutdown;   // else the close of the link (CloseAllPorts)
    } cases[] = {
        {"close while connecting", false, false},
        {"close while sending", true, false},
        {"shutdown while connecting", false, true},
        {"shutdown while sending", true, true},
    };
    theApp.m_strNetConnEn = QStringLiteral("1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto link = std::make_unique<TestLink>();
        if (c.sendHeld) {
            link->m_bServerUp = true;
            link->OpenAllPorts();
            ASSERT_TRUE(WaitUntil([&] { return !link->IsPortClosed(0); }));
            link->m_bHoldNet = true;
            link->SendWallCommand(0, 0, QStringLiteral("11"));
        } else {
            link->m_bHoldNet = true;
            link->OpenAllPorts();
        }
        ASSERT_TRUE(link->WaitForNetHeld());

        EXPECT_TRUE(RunsWithoutWaitingOnTheNetwork(*link, [&] {
            if (c.shutdown)
                link->ShutdownLink();
            else
                link->CloseAllPorts();
        }));
        EXPECT_GE(link->NetCloses(), 1);
        EXPECT_TRUE(link->IsPortClosed(0));
        EXPECT_FALSE(link->m_ports[0].ThreadsRunning());
    }
    theApp.m_strNetConnEn = QStringLiteral("0");
}

TEST_F(PortsTest, ConnectionThatCompletesWhileTheLinkClosesLeavesItClosed)
{
    theApp.m_strNetConnEn = QStringLiteral("1");
    TestLink link;
    link.m_bServerUp = true;
    link.m_bHoldNet = true;
    link.OpenAllPorts();
    ASSERT_TRUE(link.WaitForNetHeld());

    // The attempt connects as the close wakes it.
    EXPECT_TRUE(RunsWithoutWaitingOnTheNetwork(link, [&] { link.CloseAllPorts(); }));
    EXPECT_TRUE(link.IsPortClosed(0));
    link.SendWallCommand(0, 0, QStringLiteral("01"));
    EXPECT_EQ(link.m_ports[0].m_txSlot.Pending(), 0);

    // The next opening connects anew, and a batch goes out whole on its writer.
    link.m_bHoldNet = false;
    link.TogglePorts();
    ASSERT_TRUE(WaitUntil([&] { return !link.IsPortClosed(0); }));
    EXPECT_EQ(link.ConnectAttempts(), 2);
    link.StartBatch([] {
        QueueWallCommand(0, QStringLiteral("11"));
        QueueWallCommand(0, QStringLiteral("12"));
    });
    ASSERT_TRUE(WaitUntil([&] {
        link.Tick();
        return !link.m_bQueueRun && !link.m_bTxBusy;
    }));
    const std::vector<vx::TxRecord> sent = link.NetSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].m_strTxData, QByteArray("E811FF11000000000000EE"));
    EXPECT_EQ(sent[1].m_strTxData, QByteArray("E811FF12000000000000EE"));
    link.CloseAllPorts();
    theApp.m_strNetConnEn = QStringLiteral("0");
}

TEST_F(PortsTest, NetworkOpeningAfterAFailedAttemptTriesAgainOnTheSameWriter)
{
    theApp.m_strNetConnEn = QStringLiteral("1");
    TestLink link;
    link.OpenAllPorts(); // the server is down
    ASSERT_TRUE(WaitUntil([&] { return link.m_nStatusUpdates >= 2 && !link.m_ports[0].m_bConnectAlive; }));
    EXPECT_TRUE(link.IsPortClosed(0));
    const std::thread::id writer = link.m_ports[0].m_writerThread.get_id();

    // The open/close command with the link down: a new attempt, which finds the server up.
    link.m_bServerUp = true;
    link.TogglePorts();
    ASSERT_TRUE(WaitUntil([&] { return !link.IsPortClosed(0); }));
    EXPECT_EQ(link.ConnectAttempts(), 2);
    EXPECT_EQ(link.m_ports[0].m_writerThread.get_id(), writer);

    // With the link up an opening starts nothing, and each frame goes out once. The attempt that
    // connected ends on its own thread just after it reports; wait for that first.
    ASSERT_TRUE(WaitUntil([&] { return !link.m_ports[0].m_bConnectAlive; }));
    link.TogglePorts();
    EXPECT_FALSE(link.m_ports[0].m_bConnectAlive);
    link.SendWallCommand(0, 0, QStringLiteral("11"));
    ASSERT_TRUE(WaitUntil([&] { return link.NetSent().size() >= 1; }));
    link.CloseAllPorts();
    EXPECT_EQ(link.NetSent().size(), 1u);
    EXPECT_EQ(link.ConnectAttempts(), 2);
    theApp.m_strNetConnEn = QStringLiteral("0");
}

TEST_F(PortsTest, NetworkModeSendsTheFramesOfEveryPortOnTheLink)
{
    // There is one link and one writer: a frame for a matrix port goes out on it like the wall's.
    theApp.m_strNetConnEn = QStringLiteral("1");
    TestLink link;
    link.m_bServerUp = true;
    link.OpenAllPorts();
    ASSERT_TRUE(WaitUntil([&] { return !link.IsPortClosed(0); }));

    link.SendRawText(1, false, QStringLiteral("1V2."));
    ASSERT_TRUE(WaitUntil([&] { return link.NetSent().size() == 1; }));
    link.SendWallCommand(3, 0, QStringLiteral("11"));
    ASSERT_TRUE(WaitUntil([&] { return link.NetSent().size() == 2; }));
    link.StartBatch([&] { link.EnqueueCommand(2, uint8_t(CommandKind::RawText), 0, 0, 0, QStringLiteral("*2")); });
    link.Tick();
    ASSERT_TRUE(WaitUntil([&] { return !link.m_bTxBusy && link.NetSent().size() == 3; }));

    const std::vector<vx::TxRecord> sent = link.NetSent();
    EXPECT_EQ(sent[0].m_strTxData, QByteArray("1V2."));
    EXPECT_FALSE(sent[0].m_bHexSend);
    EXPECT_EQ(sent[1].m_strTxData, QByteArray("E811FF11000000000000EE"));
    EXPECT_TRUE(sent[1].m_bHexSend);
    EXPECT_EQ(sent[2].m_strTxData, QByteArray("*2"));
    for (int n = 1; n < 4; ++n)
        EXPECT_EQ(link.m_ports[n].m_txSlot.Pending(), 0) << n;
    theApp.m_strNetConnEn = QStringLiteral("0");
}

} // namespace
