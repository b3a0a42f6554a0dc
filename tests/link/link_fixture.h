// Test doubles of the link tests: a scripted port device, pseudo-terminal pairs, and a wall link whose
// seams record what they are asked. Used on the test's (UI) thread; the scripted device is also used
// by the link's threads and guards its state with its own mutex.
#pragma once

#include "link/wall_link.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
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
};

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

// A pseudo-terminal pair; the link opens the slave by its path, the test speaks through the master.
class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    QString Path() const { return m_path; }
    bool IsValid() const { return m_master >= 0; }
    void Write(const QByteArray& bytes);
    // Reads until nBytes arrived or the limit passed; returns what arrived.
    QByteArray Read(int nBytes, std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Bytes written by the master that no one on the slave side has read yet.
    int PendingToSlave() const;
    // The device disappears for whoever has the slave open.
    void Close();

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_path;
};

// Runs the event loop until the condition holds; false when the limit passed first.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10));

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
    int m_nStatusUpdates = 0;
    bool m_bDebugOpen = false;
    QStringList m_debugPieces;
    int m_nDebugLines = 0;
    int m_nDebugClears = 0;
    int m_nShownRx = -1;
    int m_nShownTx = -1;
    std::array<uint8_t, kPortCount> m_copies{1, 1, 1, 1};
    std::vector<CommandQueueEntry> m_switches;
    std::vector<CommandQueueEntry> m_presets;
    // Network seams: ConnectController succeeds when set; NetSend records what it is given.
    std::atomic<bool> m_bServerUp{false};
    std::vector<vx::TxRecord> NetSent() const;

protected:
    vx::UnitRange SelectedRange() const override { return m_range; }
    void UpdateCommStatus() override { ++m_nStatusUpdates; }
    bool IsDebugWindowOpen() const override { return m_bDebugOpen; }
    void AppendDebugRxText(const QString& piece) override { m_debugPieces << piece; }
    int DebugRxLineCount() const override { return m_nDebugLines; }
    void ClearDebugRxText() override { ++m_nDebugClears; }
    void ShowDebugRxCount(int nCount) override { m_nShownRx = nCount; }
    void ShowDebugTxCount(int nCount) override { m_nShownTx = nCount; }
    uint8_t MatrixCommandCopies(uint8_t nTarget) const override { return m_copies[nTarget & 3]; }
    void EncodeQueuedSwitch(const CommandQueueEntry& entry) override { m_switches.push_back(entry); }
    void EncodeQueuedPreset(const CommandQueueEntry& entry) override { m_presets.push_back(entry); }
    void ArmQueueTimer(uint32_t nPeriodMs) override { m_armedPeriods.push_back(nPeriodMs); }
    void ConnectController() override { m_bNetConnected = m_bServerUp.load(); }
    bool NetSend(const vx::TxRecord& record) override;

private:
    mutable std::mutex m_netMutex;
    std::vector<vx::TxRecord> m_netSent;
};

// The bytes of the frame the wall controller gets for a hex text.
QByteArray Bytes(const char* hex);

} // namespace vxtest
