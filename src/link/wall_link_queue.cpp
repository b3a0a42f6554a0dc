// The paced command queue: entries, the timer period and the tick that hands one entry at a time to
// its sender. UI thread only; the writers' reports reach it through OnTxDone.
#include "link/wall_link.h"

#include "app/vexilo_app.h"
#include "matrix/matrix_fields.h"
#include "settings/decimal_text.h"
#include "settings/input_source_catalog.h"

#include <algorithm>
#include <limits>

namespace vx {

namespace {

// The shortest period the queue runs at: a shorter Delay, or one that is no number, is raised to
// it, so the timer never spins.
constexpr int kMinimumPeriodMs = 10;
// A source whose category names no matrix.
constexpr uint32_t kNoMatrixPeriodMs = 500;

} // namespace

void WallLink::EnqueueCommand(uint8_t nTarget, uint8_t nKind, uint8_t nArg1, uint8_t nArg2, uint8_t nArg3,
                              const QString& strText)
{
    const uint8_t copies = nTarget == 0 ? 1 : MatrixCommandCopies(nTarget);
    // A batch without room for every entry of the command refuses it whole, rather than overwrite
    // an entry, wrap the count, or send a matrix half of a two-frame command.
    if (int(m_nQueueCount) + copies > kQueueSize)
        return;
    for (uint8_t copy = 0; copy < copies; ++copy) {
        CommandQueueEntry& entry = m_queue[m_nQueueCount];
        entry.m_nTarget = nTarget;
        entry.m_nKind = nKind;
        entry.m_nArg1 = nArg1;
        entry.m_nArg2 = nArg2;
        entry.m_nArg3 = nArg3;
        entry.m_nCopy = copy;
        entry.m_strText = strText;
        entry.m_bHexFlag = false;
        ++m_nQueueCount;
    }
}

void WallLink::SendQueuedCommand(uint8_t nIndex)
{
    if (nIndex >= kQueueSize)
        return;
    const CommandQueueEntry& entry = m_queue[nIndex];
    switch (CommandKind(entry.m_nKind)) {
    case CommandKind::Wall:
        SendWallCommand(entry.m_nTarget, entry.m_nArg1, entry.m_strText);
        break;
    case CommandKind::MatrixSwitch:
        if (MatrixRecordOfType(entry.m_nTarget).m_strType != QLatin1String("NotUsed"))
            EncodeQueuedSwitch(entry);
        break;
    case CommandKind::MatrixPreset:
        EncodeQueuedPreset(entry);
        break;
    case CommandKind::RawText:
        SendRawText(entry.m_nTarget, entry.m_bHexFlag, entry.m_strText);
        break;
    }
    // An unknown kind, and every entry that sent nothing, is simply passed over.
}

uint32_t WallLink::QueuePeriodMs() const
{
    const MatrixConfig* matrix = nullptr;
    switch (GetInputCategory(theApp.m_nCurSource)) {
    case INPUT_VIDEO:
        matrix = &theApp.m_settings.m_matrix[0];
        break;
    case INPUT_VGA:
    case INPUT_YPBPR:
        matrix = &theApp.m_settings.m_matrix[1];
        break;
    case INPUT_DVI:
    case INPUT_HDMI:
    case INPUT_DP:
        matrix = &theApp.m_settings.m_matrix[2];
        break;
    }
    if (!matrix)
        return kNoMatrixPeriodMs;
    return uint32_t(std::max(DecimalTextToInt(matrix->m_strDelay), kMinimumPeriodMs));
}

void WallLink::StartQueueTimer()
{
    m_nQueueTimerMs = QueuePeriodMs();
    if (m_bQueueTimerArmed)
        ArmQueueTimer(m_nQueueTimerMs);
}

void WallLink::OnQueueRunChanged(bool bRun)
{
    if (!bRun) {
        if (m_bQueueTimerArmed) {
            m_bQueueTimerArmed = false;
            DisarmQueueTimer();
        }
        return;
    }
    if (m_bQueueTimerArmed)
        return;
    // A batch started before the view set the period still runs at the period of the source.
    if (m_nQueueTimerMs == 0)
        m_nQueueTimerMs = QueuePeriodMs();
    m_bQueueTimerArmed = true;
    ArmQueueTimer(m_nQueueTimerMs);
}

QueueRunFlag& QueueRunFlag::operator=(bool bRun)
{
    m_bRun = bRun;
    m_link.OnQueueRunChanged(bRun);
    return *this;
}

void WallLink::ArmQueueTimer(uint32_t nPeriodMs)
{
    m_queueTimer->start(int(std::min<uint32_t>(nPeriodMs, uint32_t(std::numeric_limits<int>::max()))));
}

void WallLink::DisarmQueueTimer()
{
    m_queueTimer->stop();
}

void WallLink::OnTimer(int nIDEvent)
{
    if (nIDEvent != IDT_QUEUE_PUMP)
        return;
    // A run with nothing to send is over; the timer stops with it.
    if (!m_bQueueRun || m_nQueueCount == 0) {
        m_bQueueRun = false;
        return;
    }
    if (m_bTxBusy)
        return;

    std::array<uint64_t, kPortCount> ticketsBefore;
    for (int n = 0; n < kPortCount; ++n)
        ticketsBefore[n] = m_ports[n].m_txSlot.LastTicket();

    m_bTxBusy = true;
    SendQueuedCommand(m_nQueuePos);

    // The entry is in flight on the port whose slot took its record; the attempt is over when that
    // port's writer reports the record's ticket (or a later one: the writer takes records in
    // order). Frames sent directly before it are written first and do not release the queue. An
    // entry that stored nothing (or was refused by a full slot) is over now, and so is one left in
    // the slot of a port that no writer serves: it will never be reported.
    m_nInFlightPort = -1;
    for (int n = 0; n < kPortCount; ++n) {
        const uint64_t ticket = m_ports[n].m_txSlot.LastTicket();
        if (ticket != ticketsBefore[n] && m_ports[n].m_bWriterAlive) {
            m_nInFlightPort = n;
            m_nInFlightTicket = ticket;
        }
    }
    if (m_nInFlightPort < 0)
        m_bTxBusy = false;

    if (m_nQueuePos + 1 >= m_nQueueCount)
        EmptyQueue();
    else
        ++m_nQueuePos;
}

void WallLink::OnTxDone(const TxDone& done)
{
    m_nTxCount += int(done.nBytes);
    if (IsDebugWindowOpen())
        ShowDebugTxCount(m_nTxCount);
    if (m_bTxBusy && done.nPort == m_nInFlightPort && done.nTicket >= m_nInFlightTicket)
        m_bTxBusy = false;
}

void WallLink::EmptyQueue()
{
    m_nQueueCount = 0;
    m_nQueuePos = 0;
    m_bQueueRun = false;
}

void WallLink::RunQueueBatch(const std::function<void()>& fill)
{
    EmptyQueue();
    fill();
    m_bQueueRun = true;
}

void WallLink::AbandonAttempt(int nPort)
{
    if (m_bTxBusy && m_nInFlightPort == nPort)
        m_bTxBusy = false;
}

} // namespace vx
