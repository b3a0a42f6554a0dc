// Matrix cycling without windows: the checks of the cycle's settings as the ribbon edits them, the
// marked units, one step of either mode and the step period. Reads the current language's texts:
// UI thread only.
#pragma once

#include "settings/app_settings.h"

#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace vx {

// The ranges of the cycle's settings: input ports 1..255, interval 1..60 s.
inline constexpr int kCyclePortMin = 1;
inline constexpr int kCyclePortMax = 255;
inline constexpr int kCycleIntervalMin = 1;
inline constexpr int kCycleIntervalMax = 60;
// The most units a cycle steps through.
inline constexpr int kCycleUnitLimit = 256;

// Edits of the start port, end port and interval: the typed text is stored as typed when its C
// decimal value is in range, else refused (false) and the setting keeps its text. A start above
// the end raises the end to it, an end below the start lowers the start to it.
bool SetCycleStart(MatrixCycleSettings& cycle, const QString& strText);
bool SetCycleEnd(MatrixCycleSettings& cycle, const QString& strText);
bool SetCycleInterval(MatrixCycleSettings& cycle, const QString& strText);

// Whether the mode text is the one-by-one mode of the current language; any other text, that of
// the other language included, is the all-panel mode.
bool IsOneByOneCycleMode(const QString& strMode);

// The numbers (row x columns + column + 1) of the units marked exactly "1" within the wall, row by
// row, at most kCycleUnitLimit of them.
std::vector<uint16_t> MarkedCycleUnits(const MatrixCycleSettings& cycle, int nRows, int nCols);

// The settings a run starts with: inputs from 0, the interval in seconds. A stored start, end or
// interval out of range counts as 1, 1 or 10, and an end below the start as the start.
struct CycleRange {
    uint16_t first = 0;
    uint16_t last = 0;
    uint16_t interval = 10;
};
CycleRange CycleRangeForRun(const MatrixCycleSettings& cycle);

// One step from position nPos in the input range and nStep in the units: one by one, each unit
// takes the next input of the range; all panel, every unit takes the same input and the input
// moves on once per step. At most nMaxSwitches switches; the position and step advance only over
// the switches made, so the units left out come first in the next step.
struct CycleSwitch {
    uint8_t input;
    uint16_t unit;
};
struct CycleStep {
    std::vector<CycleSwitch> switches;
    uint16_t pos = 0;
    uint16_t step = 0;
};
CycleStep NextCycleStep(const CycleRange& range, std::span<const uint16_t> units, uint16_t nPos, uint16_t nStep,
                        bool bOneByOne, int nMaxSwitches);

// The time from one step to the next: the interval and one queue period plus 10 ms for every entry
// the first step queued (a two-frame protocol takes two per switch).
uint32_t CyclePeriodMs(uint16_t nInterval, uint32_t nQueuePeriodMs, int nEntries);

} // namespace vx
