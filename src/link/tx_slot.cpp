// A port's transmit slot and writer event; the only state the UI thread and a writer share besides
// the port's run flag.
#include "link/tx_slot.h"

#include "link/hex_text.h"

#include <algorithm>

namespace vx {

namespace {

// The bytes a record puts on the line; an empty record still takes a place.
int LineBytes(const QByteArray& data, bool hexSend)
{
    const qsizetype bytes = hexSend ? (data.size() + 1) / 2 : data.size();
    return int(std::max<qsizetype>(1, std::min<qsizetype>(bytes, TxSlot::kCapacityLineBytes + 1)));
}

} // namespace

QByteArray WireBytes(const TxRecord& record)
{
    if (!record.m_bHexSend)
        return record.m_strTxData;
    QByteArray bytes;
    HexToBytes(QString::fromLatin1(record.m_strTxData), bytes);
    return bytes;
}

uint64_t TxSlot::Store(const QByteArray& data, bool hexSend)
{
    const int lineBytes = LineBytes(data, hexSend);
    std::lock_guard lock(m_mutex);
    // A record longer than the whole room still goes out when it is the only one.
    if (!m_records.empty() && m_nLineBytes + lineBytes > kCapacityLineBytes)
        return 0;
    Entry entry;
    // A copy of its own, so the writer never shares a buffer with the caller's thread.
    entry.take.record.m_strTxData = QByteArray(data.constData(), data.size());
    entry.take.record.m_bHexSend = hexSend;
    entry.take.ticket = ++m_nTicket;
    entry.lineBytes = lineBytes;
    m_records.push_back(std::move(entry));
    m_nLineBytes += lineBytes;
    return m_nTicket;
}

void TxSlot::Reset()
{
    std::lock_guard lock(m_mutex);
    m_records.clear();
    m_nLineBytes = 0;
    m_bSignalled = false;
    m_nReleased = m_nTicket;
}

int TxSlot::Pending() const
{
    std::lock_guard lock(m_mutex);
    return int(m_records.size());
}

uint64_t TxSlot::SetEvent()
{
    uint64_t ticket;
    {
        std::lock_guard lock(m_mutex);
        m_bSignalled = true;
        m_nReleased = m_nTicket;
        ticket = m_nTicket;
    }
    m_wake.notify_all();
    return ticket;
}

uint64_t TxSlot::LastTicket() const
{
    std::lock_guard lock(m_mutex);
    return m_nTicket;
}

bool TxSlot::HasReleased() const
{
    return !m_records.empty() && m_records.front().take.ticket <= m_nReleased;
}

std::optional<TxTake> TxSlot::WaitAndTake()
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_bSignalled || HasReleased(); });
    m_bSignalled = false;
    if (!HasReleased())
        return std::nullopt;
    Entry entry = std::move(m_records.front());
    m_records.pop_front();
    m_nLineBytes -= entry.lineBytes;
    return std::move(entry.take);
}

} // namespace vx
