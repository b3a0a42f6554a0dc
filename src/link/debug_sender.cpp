// The debug window's sending side. UI thread.
#include "link/debug_sender.h"

#include "link/wall_command.h"
#include "link/wall_link.h"

namespace vx {

// Sends debug rows through the link, by hand or in turn from a timer. SetAutoSend checks the
// interval before starting the timer, and each tick then reads one row through the callback, sends
// it and moves on. Only a reference to the link is kept, so the link must outlive this object.
DebugSender::DebugSender(WallLink& link, std::function<Row(int)> readRow)
    : m_link(link), m_readRow(std::move(readRow))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { OnAutoSendTick(); });
}

void DebugSender::SendRow(const Row& row)
{
    if (row.strText.isEmpty())
        return;
    m_link.SendRawText(0, row.bHex, row.strText);
}

DebugSender::IntervalCheck DebugSender::CheckInterval(const QString& strText, int& nInterval)
{
    bool bNumber = false;
    // Empty text, "1.5" and numbers too large for int all fail here, so they count as NotInteger
    // rather than OutOfRange.
    const int value = strText.trimmed().toInt(&bNumber);
    if (!bNumber)
        return IntervalCheck::NotInteger;
    if (value < kMinInterval || value > kMaxInterval)
        return IntervalCheck::OutOfRange;
    nInterval = value;
    return IntervalCheck::Ok;
}

DebugSender::IntervalCheck DebugSender::SetAutoSend(bool bOn, const QString& strInterval)
{
    if (!bOn) {
        m_bAutoSend = false;
        m_timer.stop();
        return IntervalCheck::Ok;
    }
    int interval = m_nInterval;
    const IntervalCheck check = CheckInterval(strInterval, interval);
    if (check != IntervalCheck::Ok)
        return check;
    m_nInterval = interval;
    m_bAutoSend = true;
    // Starting a running timer restarts it with the new interval; the row index is not reset, so
    // the cycle resumes where it stopped.
    m_timer.start(m_nInterval);
    return IntervalCheck::Ok;
}

void DebugSender::OnAutoSendTick()
{
    if (!m_bAutoSend)
        return;
    SendRow(int(m_nAutoRow));
    // The index also advances past an empty row; 4 wraps to 0.
    m_nAutoRow = uint8_t((m_nAutoRow + 1) % kRows);
}

void DebugSender::ToggleBoardInfo()
{
    m_bBoardInfo = !m_bBoardInfo;
    m_link.SendWallCommand(0, uint8_t(AddressMode::Broadcast),
                           WallCommandText(WallCommand::BoardInfo, {uint8_t(m_bBoardInfo ? 1 : 0)}));
}

} // namespace vx
