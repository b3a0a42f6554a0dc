// The scenes page's commands: the store and recall batches (wall frame to all units, then the presets
// of the matrix that serves the current source) and the scene loop's stepper. Pure; UI thread.
#pragma once

#include "link/queued_batch.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace vx {

// Store scene n: "A0" + n to all units, then a preset save of n on the given matrix type.
QueuedBatch SaveSceneBatch(uint8_t nScene, uint8_t nMatrixType);
// Recall scene n: "A1" + n to all units, a preset recall of n, then a take.
QueuedBatch LoadSceneBatch(uint8_t nScene, uint8_t nMatrixType);
// The recall the loop sends directly, without presets.
QString LoadSceneCode(uint8_t nScene);

// The loop recalls start..end, one scene per tick, and begins again at the start; a scene counter
// that leaves the range (also by wrapping past 255) goes back to the start.
// The loop's three edits as their members hold them.
struct SceneLoopEdits {
    uint8_t m_nStart = 1;
    uint8_t m_nEnd = 1;
    uint8_t m_nInterval = 1;
};

// Takes the edit texts into the members in the order start, end, interval, each a number 0..255 and
// then 1..255, and stops at the first that fails: its member keeps its value when the text is no
// such number, or holds the 0 it was given. Returns the message for that failure, empty when every
// edit was taken.
QString TakeSceneLoopEdits(const QString& strStart, const QString& strEnd, const QString& strInterval,
                           SceneLoopEdits& values);

class SceneLoop {
public:
    void Start(uint8_t nStart, uint8_t nEnd);
    void Stop(uint8_t nStart);
    bool IsRunning() const { return m_bRun; }
    // The scene this tick recalls, or nothing while stopped.
    std::optional<uint8_t> Tick();
    // The timer period of an interval in seconds; an interval below 1 runs as 1 s, so a stored 0
    // never makes a timer that floods the wall.
    static int PeriodMs(uint8_t nIntervalSeconds);

private:
    bool m_bRun = false;
    uint8_t m_nScene = 1;
    uint8_t m_nStart = 1;
    uint8_t m_nEnd = 1;
};

} // namespace vx
