// The link's threads: one writer per open port, the reader of port 0 and the network connect thread,
// with the news they leave for the UI thread and its handling there. Each thread body runs on its own
// thread and touches only the hand-overs listed in wall_link.h; everything from OnLinkWake on runs on
// the UI thread.
#include "link/wall_link.h"

#include "app/vexilo_app.h"
#include "platform/gbk.h"

#include "link/debug_display.h"
#include "link/hex_text.h"

namespace vx {

namespace {

// One read takes at most this many bytes; more wait for the next round.
constexpr int kReadBufferBytes = 1024;
// Readable again and again without a byte means the device is gone, not that it is quiet.
constexpr int kMaxEmptyReads = 16;

} // namespace

void WallLink::StartPortThreads(int nPort)
{
    if (nPort < 0 || nPort >= kPortCount)
        return;
    CSerialPort& port = m_ports[nPort];
    // Only port 0's writer serves the network link; the matrix ports have no device then.
    const bool bNetwork = nPort == 0 && IsNetwork();
    if (bNetwork && port.m_bWriterAlive) {
        // The link's one writer stays for the next connection. An opening while the link is down
        // and no attempt runs is the operator's retry: a new attempt.
        if (!m_bNetConnected && !port.m_bConnectAlive)
            StartConnectThread();
        return;
    }
    // One writer per port, always: a running port is left as it is.
    if (port.ThreadsRunning())
        return;
    port.StopThreads(); // joins threads that have ended by themselves

    PortDevice* device = port.m_hComm.get();
    if (!bNetwork && !device)
        return;

    port.m_bRun = true;
    port.m_txSlot.Reset(); // no record nor wake left over from the last stop
    if (bNetwork)
        StartConnectThread();
    port.m_bWriterAlive = true;
    port.m_writerThread = std::thread(&WallLink::PortWriteThread, this, nPort, bNetwork ? nullptr : device, bNetwork);
    if (!bNetwork && nPort == 0) {
        port.m_bReaderAlive = true;
        port.m_readerThread = std::thread(&WallLink::SerialReadThread, this, device, port.m_nOpenGeneration);
    }
}

void WallLink::StartConnectThread()
{
    CSerialPort& port = m_ports[0];
    if (port.m_connectThread.joinable())
        port.m_connectThread.join(); // the attempt before has ended
    // The address as it stands when the attempt starts; the thread reads only this copy.
    m_strConnectAddr = theApp.m_strNetIPaddr;
    port.m_bConnectAlive = true;
    port.m_connectThread = std::thread(&WallLink::NetConnectThread, this);
}

void WallLink::PortWriteThread(int nPort, PortDevice* device, bool bNetwork)
{
    CSerialPort& port = m_ports[nPort];
    while (port.m_bRun) {
        const std::optional<TxTake> taken = port.m_txSlot.WaitAndTake();
        if (!port.m_bRun)
            break;
        if (!taken)
            continue; // a wake with no record: nothing was handed over, nothing to report
        const TxTake& take = *taken;
        TxDone done;
        done.nPort = nPort;
        done.nTicket = take.ticket;
        if (bNetwork) {
            // A frame met with the link down is dropped; the writer stays for the next connection.
            if (m_bNetConnected)
                NetSend(take.record);
        } else {
            const QByteArray bytes = WireBytes(take.record);
            if (!bytes.isEmpty())
                done.nBytes = std::max<qint64>(0, device->write(bytes, SerialDevice::WriteTimeout(bytes.size())));
        }
        PostTxDone(done);
    }
    port.m_bWriterAlive = false;
}

void WallLink::SerialReadThread(PortDevice* device, uint64_t nGeneration)
{
    CSerialPort& port = m_ports[0];
    int emptyReads = 0;
    while (port.m_bRun) {
        const PortDevice::WaitResult result = device->waitRead();
        if (!port.m_bRun)
            break;
        if (result == PortDevice::WaitResult::Woken)
            continue;
        if (result != PortDevice::WaitResult::Readable) {
            // The device went away (adapter pulled, peer closed): the UI thread closes the port.
            PostPortLost(0, nGeneration);
            break;
        }
        const QByteArray bytes = device->read(kReadBufferBytes);
        if (bytes.isEmpty()) {
            if (++emptyReads >= kMaxEmptyReads) {
                PostPortLost(0, nGeneration);
                break;
            }
            continue;
        }
        emptyReads = 0;
        if (m_bShowRxData)
            PostRxBytes(bytes);
    }
    port.m_bReaderAlive = false;
}

void WallLink::NetConnectThread()
{
    ConnectController();
    PostNetAttempt();
    m_ports[0].m_bConnectAlive = false;
}

void WallLink::PostRxBytes(const QByteArray& bytes)
{
    bool bWake;
    {
        std::lock_guard lock(m_csRx);
        // A copy of its own, so no buffer is shared between the reader and the UI thread. A peer
        // faster than the display fills the queue; the rest is counted and never shown.
        const qsizetype room = std::max<qsizetype>(0, kRxQueueBytes - m_rxBytes.size());
        const qsizetype queued = std::min(room, bytes.size());
        m_rxBytes.append(bytes.constData(), queued);
        m_nRxUnqueued += bytes.size() - queued;
        bWake = !m_bRxPosted;
        m_bRxPosted = true;
    }
    if (bWake)
        m_waker->Wake();
}

void WallLink::PostNews(const std::function<void()>& record)
{
    bool bWake;
    {
        std::lock_guard lock(m_csNews);
        record();
        bWake = !m_bNewsPosted;
        m_bNewsPosted = true;
    }
    if (bWake)
        m_waker->Wake();
}

void WallLink::PostTxDone(const TxDone& done)
{
    PostNews([&] { m_txDone.push_back(done); });
}

void WallLink::PostPortLost(int nPort, uint64_t nGeneration)
{
    PostNews([&] { m_portsLost.push_back({nPort, nGeneration}); });
}

void WallLink::PostNetAttempt()
{
    PostNews([&] { ++m_nNetAttempts; });
}

void WallLink::OnLinkWake()
{
    bool bRx;
    {
        std::lock_guard lock(m_csRx);
        bRx = m_bRxPosted;
    }
    if (bRx)
        ShowRxWhenDue();

    std::vector<TxDone> txDone;
    std::vector<PortLost> portsLost;
    std::vector<uint64_t> netLost;
    int netAttempts;
    {
        std::lock_guard lock(m_csNews);
        txDone.swap(m_txDone);
        portsLost.swap(m_portsLost);
        netLost.swap(m_netLost);
        netAttempts = m_nNetAttempts;
        m_nNetAttempts = 0;
        m_bNewsPosted = false;
    }
    for (const TxDone& done : txDone)
        OnTxDone(done);
    for (const PortLost& lost : portsLost)
        OnPortLost(lost);
    for (uint64_t generation : netLost)
        OnNetLost(generation);
    if (netAttempts > 0)
        WatchNetSocket();
    for (int n = 0; n < netAttempts; ++n)
        OnNetConnected();
}

void WallLink::ShowRxWhenDue()
{
    if (m_rxShowTimer->isActive())
        return; // the bytes wait for the showing already planned
    const auto due = m_rxShownAt + kRxShowPeriod;
    const auto now = std::chrono::steady_clock::now();
    if (now >= due) {
        OnRxData();
        return;
    }
    // The wake stays pending until then, so the reader does not wake the UI thread again.
    m_rxShowTimer->start(std::chrono::ceil<std::chrono::milliseconds>(due - now));
}

void WallLink::OnRxData()
{
    m_rxShowTimer->stop();
    m_rxShownAt = std::chrono::steady_clock::now();
    QByteArray bytes;
    qint64 unqueued;
    {
        std::lock_guard lock(m_csRx);
        bytes.swap(m_rxBytes);
        unqueued = m_nRxUnqueued;
        m_nRxUnqueued = 0;
        m_bRxPosted = false;
    }
    if (bytes.isEmpty() && unqueued == 0)
        return;

    QString piece;
    if (m_bRxHexDisplay) {
        piece.reserve(qsizetype(bytes.size()) * 3);
        for (char byte : bytes) {
            piece += QLatin1Char(' ');
            piece += ByteToHex(uint8_t(byte));
        }
        // A character or CR LF of the text display does not span the hex bytes.
        m_rxTextDecoder.Reset();
    } else {
        // The controller's texts are GBK, like every text the program sends it.
        piece = m_rxTextDecoder.Decode(bytes);
    }
    // The bytes that did not fit the queue came after these: the text goes on after a gap.
    if (unqueued > 0)
        m_rxTextDecoder.Reset();
    if (!m_bRxTextStarted) {
        // The first piece shown starts without the blank of the hex display.
        qsizetype lead = 0;
        while (lead < piece.size() && piece.at(lead).isSpace())
            ++lead;
        piece.remove(0, lead);
        m_bRxTextStarted = true;
    }
    m_nRxCount += bytes.size() + unqueued;

    if (!IsDebugWindowOpen())
        return;
    m_strRxText += piece;
    KeepRecentLines(m_strRxText, kRxKeepChars);
    AppendDebugRxText(piece);
    ShowDebugRxCount(m_nRxCount);
    if (m_bRxAutoClear && DebugRxLineCount() > 2000) {
        m_strRxText.clear();
        ClearDebugRxText();
    }
}

void WallLink::OnPortLost(const PortLost& lost)
{
    CSerialPort& port = m_ports[lost.nPort];
    // News of a device closed since is stale: the port may be open again on a new device.
    if (!port.IsOpen() || port.m_nOpenGeneration != lost.nGeneration)
        return;
    ClosePort(lost.nPort);
    UpdateCommStatus();
}

} // namespace vx
