// The window-free device link of the wall view: the four ports and their threads, the senders, the
// paced command queue, the received bytes and the traffic counters. The wall view derives from it,
// so the members keep the view's names. Everything runs on the UI thread except the port threads
// (wall_link_threads.cpp), which touch only what the hand-over list below names.
#pragma once

#include "link/command_queue_entry.h"
#include "link/serial_port.h"
#include "link/rx_text_decoder.h"
#include "link/server_search.h"
#include "link/ui_waker.h"
#include "link/wall_frame.h"
#include "platform/tcp_client.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QSocketNotifier;

// Timer of the paced command queue.
inline constexpr int IDT_QUEUE_PUMP = 0;

namespace vx {

class WallLink;

// One write attempt of a port's writer, as the UI thread learns of it: the port, the ticket of the
// record the writer took (TxSlot::Store) and the bytes written (0 when nothing was).
struct TxDone {
    int nPort = 0;
    uint64_t nTicket = 0;
    qint64 nBytes = 0;
};

// The run flag of the paced queue, read and set as the bool it stands for. Setting it arms the
// queue timer unless a run already has it armed; clearing it stops the timer.
class QueueRunFlag {
public:
    explicit QueueRunFlag(WallLink& link) : m_link(link) {}
    QueueRunFlag(const QueueRunFlag&) = delete;
    QueueRunFlag& operator=(const QueueRunFlag&) = delete;
    QueueRunFlag& operator=(bool bRun);
    operator bool() const { return m_bRun; }

private:
    WallLink& m_link;
    bool m_bRun = false;
};

// Hand-overs between the UI thread and the link's threads; there are no others:
//  - a port's transmit slot and writer event (CSerialPort::m_txSlot): the UI thread appends a record
//    whole and sets the event, the writer takes the records whole, one at a time, oldest first;
//  - flags read by the threads: CSerialPort::m_bRun, m_bShowRxData, m_bNetConnected (atomics);
//  - the server socket (m_sockServer) under m_csNet: the connect thread puts it there, port 0's
//    writer and the UI thread take a reference for each call, CloseNetSocket takes it away and
//    wakes it; the descriptor closes with the last reference, so never under a call on it;
//  - the server address of an attempt (m_strConnectAddr): set before its thread starts;
//  - received bytes: m_rxBytes under m_csRx, from the reader (and the network receiver) to the UI,
//    at most kRxQueueBytes of them; what arrives while it is full is only counted (m_nRxUnqueued);
//  - the threads' news (write attempts, a device gone, a connection attempt over): under m_csNews;
//  - a thread that leaves bytes or news wakes the UI thread through m_waker, once until the UI
//    thread has drained them (OnLinkWake), so a flood of bytes costs the event loop one call; the
//    UI thread shows received bytes at most once per kRxShowPeriod, so a peer faster than the
//    display costs it a bounded share of its time and memory.
// Threads are started only by StartPortThreads and stopped only by CSerialPort::StopThreads (clear
// the run flag, wake, join), which always runs before a device is closed.
class WallLink {
public:
    static constexpr int kPortCount = 4;
    static constexpr int kQueueSize = 255;
    // Received bytes waiting for the display: at most this many; a display takes them all at once.
    static constexpr qsizetype kRxQueueBytes = 8 * 1024;
    // Received bytes are shown at most once per period; what arrives meanwhile waits in the queue.
    static constexpr std::chrono::milliseconds kRxShowPeriod{25};

    WallLink();
    virtual ~WallLink(); // ShutdownLink()
    WallLink(const WallLink&) = delete;
    WallLink& operator=(const WallLink&) = delete;

    // The link of the wall view (the latest constructed that still exists); QueueWallCommand uses it.
    static WallLink* Current();

    // Senders. Both append the whole record to the port's transmit slot and wake its writer; a port
    // that cannot send stores nothing, and a slot that is full refuses the record whole. Frames
    // sent back to back go out one after the other, none replacing another. In network mode every
    // port's frames go to port 0, whose writer serves the one TCP link. Nothing stored during a
    // queue tick releases the queue at once.
    void SendWallCommand(uint8_t nPort, uint8_t nMode, const QString& strCode);
    void SendRawText(uint8_t nPort, bool bHexFlag, const QString& strText);

    // The paced queue. What a batch sender does, on the UI thread, in one go (RunQueueBatch):
    //     m_nQueueCount = m_nQueuePos = 0;
    //     m_bQueueRun = false;                 // drops what an earlier batch left unsent
    //     EnqueueCommand(...) / QueueWallCommand(...) for each entry, at most 255 in all;
    //     m_bQueueRun = true;                  // starts the run
    // and nothing more: setting m_bQueueRun arms IDT_QUEUE_PUMP, whose first tick comes one period
    // later; the timer hands on one entry per tick while no write is pending and stops once the
    // batch is over (its last entry handed on, the queue emptied, or a port closed). No timer runs
    // between batches. An entry beyond the 255th is refused.
    void EnqueueCommand(uint8_t nTarget, uint8_t nKind, uint8_t nArg1, uint8_t nArg2, uint8_t nArg3,
                        const QString& strText);
    // One batch as above: the queue emptied, `fill` enqueues the entries, then the run starts.
    void RunQueueBatch(const std::function<void()>& fill);
    void SendQueuedCommand(uint8_t nIndex);
    // Takes the period of IDT_QUEUE_PUMP from the Delay of the matrix that serves the current input
    // source; a timer that runs (a batch under way) goes on at the new period.
    void StartQueueTimer();
    virtual void OnTimer(int nIDEvent);
    // IDT_QUEUE_PUMP is armed: a batch runs.
    bool QueueTimerArmed() const { return m_bQueueTimerArmed; }

    // Matrix frames (wall_link_matrix.cpp). The port that carries a frame of matrix type nType
    // (1 AV, 2 VGA, 3 HDMI), or 0xFF when none can: the matrix's own port, else an open lower
    // matrix port on the same COM name, else the wall port; in network mode port 0 while the
    // link is up. Any other type has no port.
    uint8_t SelectMatrixRoute(uint8_t nType) const;
    // One switch (input from 0, output from 1; nCopy picks the frame of a two-frame protocol) and
    // one preset action, in the protocol of the type's matrix: the frame goes to the routed port's
    // slot with its send form and the port's writer is woken; a matrix without a frame for it, or
    // a field its frame cannot hold, sends nothing. A "NotUsed" matrix is not woken at all.
    void EncodeMatrixSwitch(uint8_t nInput, uint8_t nType, uint8_t nOutput, uint8_t nCopy);
    void EncodeMatrixPreset(uint8_t nType, uint8_t nPreset, uint8_t nAction);
    // Input nInput to every output at once, outside the queue; whether a frame was stored.
    bool EncodeMatrixSwitchAll(uint8_t nType, uint8_t nInput);

    // Port management.
    bool IsPortClosed(int nPort) const;
    bool IsPortNameShared(int nPort) const;
    void OpenPort(bool bOpen, int nPort);
    void OpenAllPorts();
    void TogglePorts();
    void CloseAllPorts();
    void ClosePort(int nPort);
    void LoadPortSettings();
    // False when Setting.ini did not take the port settings; the ports keep them for the run.
    bool SavePortSettings();

    // Threads and their news.
    void StartPortThreads(int nPort);
    void OnRxData();
    void OnTxDone(const TxDone& done);

    // Stops every thread and closes every device without notifying anyone; idempotent. The owner's
    // destructor calls it before the owner's own parts go, since the threads call its seams. A
    // network link is closed through CloseNetSocket before its threads are joined.
    void ShutdownLink();

    // Members as the wall view names them.
    std::array<CSerialPort, kPortCount> m_ports; // 0 wall, 1 AV, 2 VGA, 3 HDMI matrix
    uint8_t m_nDataBits = 8;
    uint8_t m_nParity = 0;   // none
    uint8_t m_nStopBits = 0; // one stop bit

    std::array<CommandQueueEntry, kQueueSize> m_queue;
    uint8_t m_nQueueCount = 0;
    uint8_t m_nQueuePos = 0;
    QueueRunFlag m_bQueueRun{*this};
    // A queued entry is being written. Set by the queue tick; cleared on the UI thread when the
    // attempt of that entry is over (its write reported, or nothing handed to a running writer).
    bool m_bTxBusy = false;
    uint32_t m_nQueueTimerMs = 0;
    // The switches of the current batch still to be built; set by whoever queues the batch and
    // counted down by the one protocol that marks a batch's last switch.
    uint8_t m_nPendingSwitches = 0;

    std::mutex m_csRx;
    QByteArray m_rxBytes; // guarded by m_csRx; at most kRxQueueBytes
    std::atomic<bool> m_bShowRxData{false};
    bool m_bRxHexDisplay = false;
    bool m_bRxAutoClear = false;
    bool m_bRxTextStarted = false;
    QString m_strRxText; // what the receive area shows, at most kRxKeepChars of it
    // Every byte received with the receive switch on (in network mode every byte), shown or not.
    qint64 m_nRxCount = 0;
    int m_nTxCount = 0;

    // Network mode: the TCP link to the server is up.
    std::atomic<bool> m_bNetConnected{false};
    // The server's TCP port; tests point it at their own peer.
    uint16_t m_nServerPort = 52076;
    // A send to the server fails once the server has taken no byte for this long, however long the
    // frame: the link then goes down as on any failed send. Port 0's writer reads it for each send;
    // tests shorten it.
    std::atomic<int> m_nNetStallLimitMs{3000};

    // The local addresses the server search covers: at most 49 of the host, then the extra search
    // address (the store value "ExtraSearchAddress", by default 192.168.1.100).
    static constexpr int kMaxLocalIP = 50;
    std::array<QString, kMaxLocalIP> m_strLocalIP;
    uint8_t m_nLocalIPCount = 0;
    void CollectLocalAddresses();
    // The entries CollectLocalAddresses filled, in order.
    QStringList LocalAddresses() const;
    // The host's addresses; tests put a list of their own here.
    std::function<std::optional<QStringList>()> m_hostAddresses;
    static QString ExtraSearchAddress();
    // The server search; its counts last as long as the view.
    ServerSearch m_serverSearch;

protected:
    // Seams the wall view fills; the defaults suit a link without windows.
    // The wall grid's selection (the grid's "nothing selected" answer by default).
    virtual UnitRange SelectedRange() const;
    // The open state of the ports or the link changed.
    virtual void UpdateCommStatus() {}
    // The debug window: whether it is open, its receive area and its counter fields.
    virtual bool IsDebugWindowOpen() const { return false; }
    virtual void AppendDebugRxText(const QString& piece) {}
    virtual int DebugRxLineCount() const { return 0; }
    virtual void ClearDebugRxText() {}
    virtual void ShowDebugRxCount(qint64 nCount) {}
    virtual void ShowDebugTxCount(int nCount) {}
    // The matrix encoders: entries one command of the target takes (1 or 2), and the frames of the
    // matrix kinds, stored in a port's slot with its event set (by default the matrix protocols).
    virtual uint8_t MatrixCommandCopies(uint8_t nTarget) const;
    virtual void EncodeQueuedSwitch(const CommandQueueEntry& entry);
    virtual void EncodeQueuedPreset(const CommandQueueEntry& entry);
    // The queue timer; tests tick OnTimer themselves.
    virtual void ArmQueueTimer(uint32_t nPeriodMs);
    virtual void DisarmQueueTimer();
    // The network link: ConnectController runs on the connect thread and sets m_bNetConnected on
    // success; NetSend runs on port 0's writer; CloseNetSocket on the UI thread, also while either
    // of the others runs, and more than once (it is harmless without a socket). The UI thread waits
    // for both threads when the link closes, and it must never wait on the network: closing clears
    // port 0's run flag, then calls CloseNetSocket, then joins. So once CloseNetSocket has run,
    // ConnectController and NetSend must return promptly: the close ends any wait on the network
    // (connect, send), and a step that would begin one checks port 0's run flag first, under the
    // lock that CloseNetSocket takes to close the socket. A connection that completes all the same
    // is closed by a second CloseNetSocket after the join.
    virtual void ConnectController();
    virtual bool NetSend(const TxRecord& record);
    virtual void CloseNetSocket();
    // One connect call of an attempt's tries (nTry from 0), on the connect thread.
    virtual TcpClient::ConnectStep ConnectTry(TcpClient& socket, uint32_t nAddress, int nTry);
    // After every connection attempt, on the UI thread.
    virtual void OnNetConnected() { UpdateCommStatus(); }

private:
    friend class QueueRunFlag;

    struct PortLost {
        int nPort;
        uint64_t nGeneration;
    };

    void EmptyQueue();
    // The run flag was set or cleared: arm or stop the queue timer.
    void OnQueueRunChanged(bool bRun);
    uint32_t QueuePeriodMs() const;
    // The port's threads were stopped: an attempt of the queue on it will never be reported.
    void AbandonAttempt(int nPort);
    bool IsNetwork() const;
    // Takes the network link down: the link marked down, the socket closed, port 0's writer and
    // the connect thread stopped and joined.
    void StopNetLink();
    // A new connection attempt on its own thread; the one before has ended.
    void StartConnectThread();
    // The port whose writer carries the frames of nPort.
    int SendingPort(int nPort) const;
    // Reports of the threads, any thread. PostNews records one under m_csNews and wakes the UI
    // thread unless a wake is still pending.
    void PostNews(const std::function<void()>& record);
    void PostTxDone(const TxDone& done);
    void PostPortLost(int nPort, uint64_t nGeneration);
    void PostNetAttempt();
    void PostNetLost(uint64_t nGeneration);
    // Received bytes for the display, any thread: queued while there is room, counted always; the
    // UI thread is woken unless it still has to take what was queued before.
    void PostRxBytes(const QByteArray& bytes);
    // UI thread.
    void OnLinkWake();
    // Shows the received bytes now, or once the period since the last showing is over.
    void ShowRxWhenDue();
    void OnPortLost(const PortLost& lost);
    // The connection of an attempt that connected is watched for received bytes from now on.
    void WatchNetSocket();
    // Received bytes or the end of the connection, one read of up to 1024 bytes.
    void OnNetSocket();
    void DropNetNotifier();
    // The connection of that generation failed (peer closed, read or send error): the link goes
    // down as when the operator closes it, unless it is an older connection's news.
    void OnNetLost(uint64_t nGeneration);

    // Thread bodies.
    void PortWriteThread(int nPort, PortDevice* device, bool bNetwork);
    void SerialReadThread(PortDevice* device, uint64_t nGeneration);
    void NetConnectThread();

    // Which attempt the queue waits for: the port and the ticket of the wake that handed it over.
    int m_nInFlightPort = -1;
    uint64_t m_nInFlightTicket = 0;
    bool m_bQueueTimerArmed = false;

    bool m_bRxPosted = false;   // guarded by m_csRx
    qint64 m_nRxUnqueued = 0;  // guarded by m_csRx: received while the queue was full
    // UI thread: when received bytes were last taken for the display, and the wait for the next time.
    std::chrono::steady_clock::time_point m_rxShownAt{};
    std::unique_ptr<QTimer> m_rxShowTimer;

    std::mutex m_csNews;
    std::vector<TxDone> m_txDone;       // guarded by m_csNews
    std::vector<PortLost> m_portsLost;  // guarded by m_csNews
    int m_nNetAttempts = 0;             // guarded by m_csNews
    bool m_bNewsPosted = false;         // guarded by m_csNews
    std::vector<uint64_t> m_netLost;    // guarded by m_csNews

    std::mutex m_csNet;
    std::shared_ptr<TcpClient> m_sockServer; // guarded by m_csNet
    uint64_t m_nNetGeneration = 0;           // guarded by m_csNet; counts connections made
    QString m_strConnectAddr;
    // UI thread: the connection being read and its notifier.
    std::shared_ptr<TcpClient> m_watchedSocket;
    uint64_t m_nWatchedGeneration = 0;
    QSocketNotifier* m_netNotifier = nullptr;
    RxTextDecoder m_rxTextDecoder;
    bool m_bInNetSocket = false;

    std::unique_ptr<QObject> m_uiContext; // lives on the UI thread; context of the timer and the waker
    std::unique_ptr<QTimer> m_queueTimer;
    std::unique_ptr<UiWaker> m_waker;
};

} // namespace vx

// Appends a wall frame for the given units to the wall view's queue (target 0, kind Wall).
void QueueWallCommand(uint8_t nMode, const QString& strCode);
