// Batches of the pages handed to the paced queue. UI thread only.
#include "link/queued_batch.h"

#include "link/wall_link.h"

namespace vx {

QueuedCommand WallEntry(AddressMode mode, const QString& strCode)
{
    return QueuedCommand{0, CommandKind::Wall, uint8_t(mode), 0, 0, strCode};
}

void RunQueuedBatch(WallLink& link, std::span<const QueuedCommand> batch)
{
    link.RunQueueBatch([&] {
        for (const QueuedCommand& entry : batch)
            link.EnqueueCommand(entry.m_nTarget, uint8_t(entry.m_kind), entry.m_nArg1, entry.m_nArg2,
                                entry.m_nArg3, entry.m_strText);
    });
}

} // namespace vx
