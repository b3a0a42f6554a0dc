// A port's transmit slot and writer event; the only state the UI thread and a writer share besides
// the port's run flag.
#include "link/tx_slot.h"

namespace vx {

void TxSlot::Store(const QByteArray& data, bool hexSend)
{
    std::lock_guard lock(m_mutex);
    // A copy of its own, so the writer never shares a buffer with the caller's thread.
    m_record.m_strTxData = QByteArray(data.constData(), data.size());
    m_record.m_bHexSend = hexSend;
}

void TxSlot::Reset()
{
    std::lock_guard lock(m_mutex);
    m_record = TxRecord();
    m_bSignalled = false;
}

TxRecord TxSlot::Peek() const
{
    std::lock_guard lock(m_mutex);
    return m_record;
}

uint64_t TxSlot::SetEvent()
{
    uint64_t ticket;
    {
        std::lock_guard lock(m_mutex);
        m_bSignalled = true;
        ticket = ++m_nTicket;
    }
    m_wake.notify_all();
    return ticket;
}

uint64_t TxSlot::LastTicket() const
{
    std::lock_guard lock(m_mutex);
    return m_nTicket;
}

TxTake TxSlot::WaitAndTake()
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_bSignalled; });
    m_bSignalled = false;
    TxTake take;
    take.record = std::move(m_record);
    take.ticket = m_nTicket;
    m_record = TxRecord();
    return take;
}

} // namespace vx
