// Test doubles of the link tests: a scripted port device and a wall link whose seams record what they
// are asked. Used on the test's (UI) thread; the scripted device is also used by the link's threads
// and guards its state with its own mutex.
#pragma once

#include "link/wall_link.h"
#include "support/loopback_peer.h"
#include "support/pty_pair.h"
#include "support/wait_until.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vxtest {

// The far end of a scripted device: what its writer wrote, and switches that hold writes pending,
// feed bytes to its reader or make the device disappear.
class FakeWire {
public:
    // Writes started so far (a held write counts as started).
    int Started() const;
    std::vector<QByteArray> Writes() const;
    // Blocks every write from now on until Release().
    void Hold();
    void Release();
    void Feed(const QByteArray& bytes);
    // The device goes away: waiting reads return Closed.
    void Pull();
    void FailOpens(bool bFail);
    // Every write from now on takes the time its bytes need on an 8N1 line at this rate, as a
    // real port's driver does while it drains a frame; 0 writes at once.
    void SetLineRate(int nBaud) { m_nLineBaud = nBaud; }
    int Opens() const;
    bool WaitForStarted(int nCount, std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    // Waits until the reader took every fed byte and came back to wait for more, so it has dealt
    // with all of them.
    bool WaitForReaderIdle(std::chrono::milliseconds limit = std::chrono::seconds(10)) const;

    // Device side.
    bool Open();
    qint64 Write(const QByteArray& bytes);
    vx::PortDevice::WaitResult WaitRead();
    QByteArray Read(int nMax);
    void Wake();

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<QByteArray> m_writes;
    int m_nStarted = 0;
    int m_nOpens = 0;
    bool m_bHold = false;
    bool m_bFailOpen = false;
    bool m_bPulled = false;
    bool m_bWoken = false;
    QByteArray m_rx;
    int m_nWaitsEntered = 0;
    int m_nWaitsAtEmpty = 0;
    std::atomic<int> m_nLineBaud{0};
};

// The time bytes take on an 8N1 line (ten bits a byte) at the rate.
std::chrono::microseconds LineTime(qsizetype nBytes, int nBaud);

class FakeDevice final : public vx::PortDevice {
public:
    explicit FakeDevice(std::shared_ptr<FakeWire> wire) : m_wire(std::move(wire)) {}
    bool open(const QString&, int) override { return m_bOpen = m_wire->Open(); }
    void close() override { m_bOpen = false; }
    bool isOpen() const override { return m_bOpen; }
    int lastError() const override { return m_bOpen ? 0 : 2; }
    qint64 write(const QByteArray& bytes, std::chrono::milliseconds) override { return m_wire->Write(bytes); }
    WaitResult waitRead() override { return m_wire->WaitRead(); }
    QByteArray read(int maxBytes) override { return m_wire->Read(maxBytes); }
    void wake() override { m_wire->Wake(); }

private:
    std::shared_ptr<FakeWire> m_wire;
    bool m_bOpen = false;
};

// A wall link whose seams record what they are asked; the queue timer is ticked by hand.
class TestLink : public vx::WallLink {
public:
    ~TestLink() override { ShutdownLink(); }

    void Tick() { OnTimer(IDT_QUEUE_PUMP); }
    // Scripts port n with a fake device talking to the returned wire.
    std::shared_ptr<FakeWire> FakePort(int nPort, const QString& strName = QString());
    // Enables port n on the device path with the baud rate.
    void UsePath(int nPort, const QString& strPath, int nBaudRate = 9600, bool bAutoConnect = true);
    // Starts a batch the way the pages do.
    void StartBatch(const std::function<void()>& fill);

    vx::UnitRange m_range;
    std::vector<uint32_t> m_armedPeriods;
    int m_nDisarms = 0;
    int m_nStatusUpdates = 0;
    bool m_bDebugOpen = false;
    QStringList m_debugPieces;
    int m_nDebugLines = 0;
    int m_nDebugClears = 0;
    qint64 m_nShownRx = -1;
    int m_nShownTx = -1;
    std::array<uint8_t, kPortCount> m_copies{1, 1, 1, 1};
    std::vector<CommandQueueEntry> m_switches;
    std::vector<CommandQueueEntry> m_presets;
    // The port the switch encoder stores a frame for and wakes, as the matrix routing would; -1
    // builds no frame.
    int m_nSwitchPort = -1;
    // Network seams: ConnectController succeeds when m_bServerUp is set; NetSend records what it
    // is given. With m_bHoldNet set, both wait on the network the way a real socket call under way
    // does: until CloseNetSocket runs (a call that begins after port 0's run flag was cleared does
    // not wait). A held attempt then ends as m_bServerUp says, like a connection that completes
    // just as the link closes.
    std::atomic<bool> m_bServerUp{false};
    std::atomic<bool> m_bHoldNet{false};
    // With a rate set, each NetSend takes its record's line time at that rate, as a server that
    // forwards to a serial wall would.
    std::atomic<int> m_nNetLineBaud{0};
    std::vector<vx::TxRecord> NetSent() const;
    int ConnectAttempts() const;
    int NetCloses() const;
    // Waits until a network call is held.
    bool WaitForNetHeld(std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
    // Releases every held call and every later one; only for a test that would hang otherwise.
    void ReleaseNet();

protected:
    vx::UnitRange SelectedRange() const override { return m_range; }
    void UpdateCommStatus() override { ++m_nStatusUpdates; }
    bool IsDebugWindowOpen() const override { return m_bDebugOpen; }
    void AppendDebugRxText(const QString& piece) override { m_debugPieces << piece; }
    int DebugRxLineCount() const override { return m_nDebugLines; }
    void ClearDebugRxText() override { ++m_nDebugClears; }
    void ShowDebugRxCount(qint64 nCount) override { m_nShownRx = nCount; }
    void ShowDebugTxCount(int nCount) override { m_nShownTx = nCount; }
    uint8_t MatrixCommandCopies(uint8_t nTarget) const override { return m_copies[nTarget & 3]; }
    void EncodeQueuedSwitch(const CommandQueueEntry& entry) override;
    void EncodeQueuedPreset(const CommandQueueEntry& entry) override { m_presets.push_back(entry); }
    void ArmQueueTimer(uint32_t nPeriodMs) override { m_armedPeriods.push_back(nPeriodMs); }
    void DisarmQueueTimer() override { ++m_nDisarms; }
    void ConnectController() override;
    bool NetSend(const vx::TxRecord& record) override;
    void CloseNetSocket() override;

private:
    void HoldOnNetwork(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_netMutex;
    mutable std::condition_variable m_netChanged;
    std::vector<vx::TxRecord> m_netSent; // guarded by m_netMutex, as are the counts below
    int m_nConnectAttempts = 0;
    int m_nNetCloses = 0;
    int m_nNetHeld = 0;
    bool m_bNetReleased = false;
};

// The test link with the real network link: a TCP connection to the test's loopback peer.
class NetTestLink : public TestLink {
public:
    // Network mode towards 127.0.0.1 at the port.
    explicit NetTestLink(uint16_t nPort);
    ~NetTestLink() override;

    // Sends that failed while the link was open (not ended by a close): each has posted its news
    // that the connection is lost by the time it counts here.
    std::atomic<int> m_nNetSendFailures{0};

protected:
    void ConnectController() override { vx::WallLink::ConnectController(); }
    bool NetSend(const vx::TxRecord& record) override
    {
        const bool bSent = vx::WallLink::NetSend(record);
        if (!bSent && m_ports[0].m_bRun)
            ++m_nNetSendFailures;
        return bSent;
    }
    void CloseNetSocket() override { vx::WallLink::CloseNetSocket(); }
};

// Opens the link and accepts its connection; the link is up and has shown it by the return.
std::unique_ptr<PeerConnection> Connect(NetTestLink& link, LoopbackListener& listener);

// theApp's settings of the queue tests: 15 x 15 addressing, serial mode, every matrix an AV_VINET
// with a Delay of 100 ms.
void UseQueueSettings();

// The bytes of the frame the wall controller gets for a hex text.
QByteArray Bytes(const char* hex);

} // namespace vxtest
