// A batch of the paced command queue as the pages build it: the entries in sending order, then one
// call that replaces whatever the queue still holds and starts the run. UI thread only.
#pragma once

#include "link/command_queue_entry.h"
#include "link/wall_frame.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace vx {

class WallLink;

struct QueuedCommand {
    uint8_t m_nTarget = 0;
    CommandKind m_kind = CommandKind::Wall;
    uint8_t m_nArg1 = 0;
    uint8_t m_nArg2 = 0;
    uint8_t m_nArg3 = 0;
    QString m_strText;
    friend bool operator==(const QueuedCommand&, const QueuedCommand&) = default;
};
using QueuedBatch = std::vector<QueuedCommand>;

// A wall frame with the given code text for the given units.
QueuedCommand WallEntry(AddressMode mode, const QString& strCode);

// Empties the queue (a batch still being sent is dropped), adds the entries in order and starts the
// run; the queue timer then sends one entry per tick.
void RunQueuedBatch(WallLink& link, std::span<const QueuedCommand> batch);

} // namespace vx
