// A port's transmit slot and the event that wakes its writer. The slot is a bounded first-in
// first-out list of records, each with its ticket: the UI thread appends a record (Store) and sets
// the event; the writer takes the records one at a time, oldest first, each whole. A frame stored
// while the writer is busy with an earlier one waits behind it and is never replaced. Both sides go
// through the one mutex inside, so a frame never pairs with the hex flag of another.
#pragma once

#include <QByteArray>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

namespace vx {

struct TxRecord {
    // Hex text (when m_bHexSend) that the writer turns into bytes, or bytes sent as they are.
    QByteArray m_strTxData;
    bool m_bHexSend = true;
};

// The bytes the writer puts on the line for the record. Any thread.
QByteArray WireBytes(const TxRecord& record);

// One record as the writer took it, with the ticket Store gave it.
struct TxTake {
    TxRecord record;
    uint64_t ticket = 0;
};

class TxSlot {
public:
    // Room for about five seconds of traffic at 9600 baud (8N1: 960 bytes a second), counted in
    // the bytes the records put on the line (two hex digits make one byte).
    static constexpr int kCapacityLineBytes = 4800;

    // UI thread. Appends a record behind those not yet taken and returns its ticket; tickets count
    // up from 1 in the order of the records. A record that does not fit in the room left is
    // refused whole: nothing is stored and 0 is returned. An empty list takes a record of any size.
    uint64_t Store(const QByteArray& data, bool hexSend);
    // Drops every record not yet taken and resets the event; for a port whose writer stopped or
    // is about to start.
    void Reset();
    // Records stored and not yet taken by the writer.
    int Pending() const;

    // Any thread. Signals the manual-reset event: the writer takes every record stored before it,
    // one after the other, and a signal with none waiting just wakes it (to see its run flag).
    // Returns the ticket of the latest record stored (0 before the first).
    uint64_t SetEvent();
    // The ticket of the latest record stored (0 before the first).
    uint64_t LastTicket() const;

    // Writer thread: waits without limit until a record released by SetEvent is waiting or the
    // event is set, resets the event and takes the oldest record; nothing when the wake found none.
    std::optional<TxTake> WaitAndTake();

private:
    struct Entry {
        TxTake take;
        int lineBytes = 0;
    };

    bool HasReleased() const; // under m_mutex

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Entry> m_records;
    int m_nLineBytes = 0;        // of the records waiting
    bool m_bSignalled = false;
    uint64_t m_nTicket = 0;      // of the latest record stored
    uint64_t m_nReleased = 0;    // the writer may take records up to this ticket
};

} // namespace vx
