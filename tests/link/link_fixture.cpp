// Test doubles of the link tests.
#include "link_fixture.h"

#include "app/vexilo_app.h"

#include "link/hex_text.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <thread>

namespace vxtest {

// Drives a link from a test through a wire held in memory, a link that records its calls, and a
// variant that uses a real loopback socket. The test scripts a FakeWire while the link's threads
// read and write through the FakeDevice on top of it; both sides meet under one mutex and one
// condition variable, and a change that can end a wait is followed by a notify. TestLink holds and
// counts network calls the same way under a mutex of its own. The helpers at the end write
// theApp's global settings, so these must be set before the link runs.
int FakeWire::Started() const
{
    std::lock_guard lock(m_mutex);
    return m_nStarted;
}

std::vector<QByteArray> FakeWire::Writes() const
{
    std::lock_guard lock(m_mutex);
    return m_writes;
}

// No notify is needed: setting the flag can only make the writer's condition false, so no waiting
// thread could go on because of it.
void FakeWire::Hold()
{
    std::lock_guard lock(m_mutex);
    m_bHold = true;
}

void FakeWire::Release()
{
    {
        std::lock_guard lock(m_mutex);
        m_bHold = false;
    }
    m_changed.notify_all();
}

void FakeWire::Feed(const QByteArray& bytes)
{
    {
        std::lock_guard lock(m_mutex);
        m_rx.append(bytes.constData(), bytes.size()); // no buffer shared across threads
    }
    m_changed.notify_all();
}

// The flag stays set until the next successful Open, so waits begun after the pull report Closed
// too.
void FakeWire::Pull()
{
    {
        std::lock_guard lock(m_mutex);
        m_bPulled = true;
    }
    m_changed.notify_all();
}

void FakeWire::FailOpens(bool bFail)
{
    std::lock_guard lock(m_mutex);
    m_bFailOpen = bFail;
}

int FakeWire::Opens() const
{
    std::lock_guard lock(m_mutex);
    return m_nOpens;
}

bool FakeWire::WaitForStarted(int nCount, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_nStarted >= nCount; });
}

// A refused open returns before the counter, so Opens() counts successes only. A successful one
// plugs a pulled wire back in but keeps unread bytes and a pending wake.
bool FakeWire::Open()
{
    std::lock_guard lock(m_mutex);
    if (m_bFailOpen)
        return false;
    ++m_nOpens;
    m_bPulled = false;
    return true;
}

std::chrono::microseconds LineTime(qsizetype nBytes, int nBaud)
{
    // Widening to qint64 before the multiplication keeps long frames from overflowing. For
    // example, 12 bytes at 9600 baud give 12 * 10 * 1000000 / 9600 = 12500 microseconds. A rate of
    // 0 or less skips the division and gives no delay.
    return std::chrono::microseconds(nBaud > 0 ? qint64(nBytes) * 10 * 1000000 / nBaud : 0);
}

qint64 FakeWire::Write(const QByteArray& bytes)
{
    // Sleeping before the lock is taken lets the test and the reader use the wire while the line
    // is busy.
    std::this_thread::sleep_for(LineTime(bytes.size(), m_nLineBaud));
    std::unique_lock lock(m_mutex);
    // Counted and announced before the hold, so a test can wait for a write to be pending. Its
    // bytes reach m_writes only after Release(), which means Writes() may be shorter than
    // Started().
    ++m_nStarted;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_bHold; });
    m_writes.emplace_back(bytes.constData(), bytes.size()); // no buffer shared across threads
    return bytes.size();
}

bool FakeWire::WaitForReaderIdle(std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    // An empty buffer alone does not prove the reader has handled its last bytes. If Read empties
    // the buffer after wait 1, m_nWaitsAtEmpty is 1, and the condition holds only once the reader
    // enters wait 2.
    return m_changed.wait_for(lock, limit, [&] { return m_rx.isEmpty() && m_nWaitsEntered > m_nWaitsAtEmpty; });
}

vx::PortDevice::WaitResult FakeWire::WaitRead()
{
    std::unique_lock lock(m_mutex);
    ++m_nWaitsEntered;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_bWoken || m_bPulled || !m_rx.isEmpty(); });
    // A wake comes before a pull, and a pull before unread bytes. The wake is used up by one
    // return, and one sent before the wait began is still seen.
    if (m_bWoken) {
        m_bWoken = false;
        return vx::PortDevice::WaitResult::Woken;
    }
    if (m_bPulled)
        return vx::PortDevice::WaitResult::Closed;
    return vx::PortDevice::WaitResult::Readable;
}

QByteArray FakeWire::Read(int nMax)
{
    std::lock_guard lock(m_mutex);
    const QByteArray bytes(m_rx.constData(), std::min<qsizetype>(nMax, m_rx.size())); // a copy of its own
    m_rx.remove(0, bytes.size());
    // Notes which wait led to the emptying read; WaitForReaderIdle needs a later one. A partial
    // read leaves the mark alone, and the bytes left over make the next WaitRead return at once.
    if (m_rx.isEmpty())
        m_nWaitsAtEmpty = m_nWaitsEntered;
    return bytes;
}

void FakeWire::Wake()
{
    {
        std::lock_guard lock(m_mutex);
        m_bWoken = true;
    }
    m_changed.notify_all();
}

std::shared_ptr<FakeWire> TestLink::FakePort(int nPort, const QString& strName)
{
    auto wire = std::make_shared<FakeWire>();
    CSerialPort& port = m_ports[nPort];
    // The factory shares ownership of the wire, so a port that makes a new device when it reopens
    // talks to the same script, with its counters and recorded writes intact.
    port.m_makeDevice = [wire] { return std::make_unique<FakeDevice>(wire); };
    port.m_bEnable = true;
    port.m_bAutoConnect = true;
    port.m_strPortName = strName.isEmpty() ? QStringLiteral("fake%1").arg(nPort) : strName;
    port.m_nBaudRate = 9600;
    return wire;
}

void TestLink::UsePath(int nPort, const QString& strPath, int nBaudRate, bool bAutoConnect)
{
    CSerialPort& port = m_ports[nPort];
    port.m_bEnable = true;
    port.m_bAutoConnect = bAutoConnect;
    port.m_strPortName = strPath;
    port.m_nBaudRate = nBaudRate;
}

void TestLink::StartBatch(const std::function<void()>& fill)
{
    m_nQueueCount = 0;
    m_nQueuePos = 0;
    // The run flag stays clear while fill() queues its entries and is set last, once the batch is
    // complete.
    m_bQueueRun = false;
    fill();
    m_bQueueRun = true;
}

void TestLink::EncodeQueuedSwitch(const CommandQueueEntry& entry)
{
    m_switches.push_back(entry);
    if (m_nSwitchPort < 0)
        return;
    // The frame is stored before the event is set, so the thread this wakes finds it in the slot.
    m_ports[m_nSwitchPort].m_txSlot.Store(QByteArrayLiteral("*switch"), false);
    m_ports[m_nSwitchPort].m_txSlot.SetEvent();
}

std::vector<vx::TxRecord> TestLink::NetSent() const
{
    std::lock_guard lock(m_netMutex);
    return m_netSent;
}

int TestLink::ConnectAttempts() const
{
    std::lock_guard lock(m_netMutex);
    return m_nConnectAttempts;
}

int TestLink::NetCloses() const
{
    std::lock_guard lock(m_netMutex);
    return m_nNetCloses;
}

bool TestLink::WaitForNetHeld(std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_netMutex);
    return m_netChanged.wait_for(lock, limit, [this] { return m_nNetHeld > 0; });
}

void TestLink::ReleaseNet()
{
    {
        std::lock_guard lock(m_netMutex);
        m_bNetReleased = true;
    }
    m_netChanged.notify_all();
}

void TestLink::HoldOnNetwork(std::unique_lock<std::mutex>& lock)
{
    // The link clears the run flag before it closes the socket, and the close takes this lock:
    // a call that finds the flag set here is woken by that close.
    if (!m_bHoldNet || !m_ports[0].m_bRun)
        return;
    // Comparing with the count at entry means that earlier closes don't end this hold: entered at
    // 2, it waits for 3. The caller's lock must be held on entry; the wait gives it up meanwhile,
    // which lets CloseNetSocket take it.
    const int closes = m_nNetCloses;
    ++m_nNetHeld;
    m_netChanged.notify_all();
    m_netChanged.wait(lock, [&] { return m_nNetCloses != closes || m_bNetReleased; });
    --m_nNetHeld;
}

void TestLink::ConnectController()
{
    std::unique_lock lock(m_netMutex);
    ++m_nConnectAttempts;
    HoldOnNetwork(lock);
    // Read after the hold, so a test can decide the outcome while the attempt is held.
    m_bNetConnected = m_bServerUp.load();
}

bool TestLink::NetSend(const vx::TxRecord& record)
{
    // Hex text has two digits a byte, so "A105" sent as hex takes the line time of 2 bytes, and as
    // plain text that of 4.
    const qsizetype bytes = record.m_bHexSend ? record.m_strTxData.size() / 2 : record.m_strTxData.size();
    std::this_thread::sleep_for(LineTime(bytes, m_nNetLineBaud));
    std::unique_lock lock(m_netMutex);
    HoldOnNetwork(lock);
    m_netSent.push_back(record);
    return true;
}

void TestLink::CloseNetSocket()
{
    {
        std::lock_guard lock(m_netMutex);
        ++m_nNetCloses;
    }
    m_netChanged.notify_all();
}

NetTestLink::NetTestLink(uint16_t nPort)
{
    theApp.m_strNetConnEn = QStringLiteral("1");
    theApp.m_strNetIPaddr = QStringLiteral("127.0.0.1");
    m_nServerPort = nPort;
}

NetTestLink::~NetTestLink()
{
    // Shut down here, while the overrides of this class still apply: once this destructor ends,
    // virtual calls reach TestLink's recording versions instead of the real socket code.
    ShutdownLink();
    theApp.m_strNetConnEn = QStringLiteral("0");
}

std::unique_ptr<PeerConnection> Connect(NetTestLink& link, LoopbackListener& listener)
{
    // Taken before the ports are toggled, so updates caused by opening count. With 3 updates
    // before, the wait ends at 5 or more, provided the link is also connected.
    const int updates = link.m_nStatusUpdates;
    link.TogglePorts();
    auto peer = listener.Accept();
    EXPECT_TRUE(WaitUntil([&] { return link.m_bNetConnected && link.m_nStatusUpdates > updates + 1; }));
    return peer;
}

void UseQueueSettings()
{
    theApp.m_settings.m_strUiUnitMode = QStringLiteral("0");
    theApp.m_strNetConnEn = QStringLiteral("0");
    for (MatrixConfig& matrix : theApp.m_settings.m_matrix) {
        matrix.m_strType = QStringLiteral("AV_VINET");
        matrix.m_strDelay = QStringLiteral("100");
    }
}

QByteArray Bytes(const char* hex)
{
    QByteArray bytes;
    HexToBytes(QString::fromLatin1(hex), bytes);
    return bytes;
}

} // namespace vxtest
