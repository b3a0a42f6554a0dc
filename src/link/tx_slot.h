// A port's one transmit slot and the event that wakes its writer. The UI thread stores a record
// whole and sets the event; the writer thread waits for the event and takes the record whole. Both
// sides go through the one mutex inside, so a frame never pairs with the hex flag of another.
#pragma once

#include <QByteArray>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace vx {

struct TxRecord {
    // Hex text (when m_bHexSend) that the writer turns into bytes, or bytes sent as they are.
    QByteArray m_strTxData;
    bool m_bHexSend = true;
};

// What the writer took at one wake: the record and the ticket of the latest event set before it.
struct TxTake {
    TxRecord record;
    uint64_t ticket = 0;
};

class TxSlot {
public:
    // UI thread. A record stored before the writer took the previous one replaces it.
    void Store(const QByteArray& data, bool hexSend);
    // Empties the slot and resets the event; for a writer about to start.
    void Reset();
    TxRecord Peek() const;

    // Any thread. Signals the manual-reset event and returns the ticket of this signal; tickets
    // count up from 1, so a writer's take covers every signal up to the ticket it reports.
    uint64_t SetEvent();
    // The ticket of the latest SetEvent (0 before the first).
    uint64_t LastTicket() const;

    // Writer thread: waits without limit for the event, resets it and takes the record, leaving
    // the slot empty with the hex flag set.
    TxTake WaitAndTake();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    TxRecord m_record;
    bool m_bSignalled = false;
    uint64_t m_nTicket = 0;
};

} // namespace vx
