// The cycle's setting checks, units, steps and period. UI thread only (the mode compares texts of
// the current language).
#include "matrix/matrix_cycle.h"

#include "i18n/ui_text.h"
#include "res/string_ids.h"
#include "settings/decimal_text.h"

#include <algorithm>

namespace vx {

namespace {

// Checks edits of the cycle's settings and works out what a run switches and when. The setters
// refuse text out of range and keep the start at or below the end. CycleRangeForRun and
// MarkedCycleUnits turn the settings into inputs and units for NextCycleStep, which keeps no
// state: the caller passes the returned pos and step into the next call.
bool InRange(const QString& strText, int nMin, int nMax)
{
    const int value = DecimalTextToInt(strText);
    return value >= nMin && value <= nMax;
}

} // namespace

bool SetCycleStart(MatrixCycleSettings& cycle, const QString& strText)
{
    if (!InRange(strText, kCyclePortMin, kCyclePortMax))
        return false;
    cycle.m_strStart = strText;
    // Compared after the new start is stored: a start of 9 with an end of 4 makes the end 9 as
    // well.
    if (DecimalTextToInt(cycle.m_strStart) > DecimalTextToInt(cycle.m_strEnd))
        cycle.m_strEnd = cycle.m_strStart;
    return true;
}

bool SetCycleEnd(MatrixCycleSettings& cycle, const QString& strText)
{
    if (!InRange(strText, kCyclePortMin, kCyclePortMax))
        return false;
    cycle.m_strEnd = strText;
    if (DecimalTextToInt(cycle.m_strStart) > DecimalTextToInt(cycle.m_strEnd))
        cycle.m_strStart = cycle.m_strEnd;
    return true;
}

bool SetCycleInterval(MatrixCycleSettings& cycle, const QString& strText)
{
    if (!InRange(strText, kCycleIntervalMin, kCycleIntervalMax))
        return false;
    cycle.m_strTimer = strText;
    return true;
}

bool IsOneByOneCycleMode(const QString& strMode)
{
    return strMode == GetUiText(IDS_CYCLE_ONE_BY_ONE);
}

std::vector<uint16_t> MarkedCycleUnits(const MatrixCycleSettings& cycle, int nRows, int nCols)
{
    std::vector<uint16_t> units;
    const int rows = std::min(nRows, MatrixCycleSettings::kSide);
    const int cols = std::min(nCols, MatrixCycleSettings::kSide);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (cycle.m_strSelEn[r][c] != QLatin1String("1"))
                continue;
            if (int(units.size()) == kCycleUnitLimit)
                return units;
            // Multiplies by the wall's full nCols, not the clamped cols, so numbers match the
            // wall: with 4 columns, row 1, column 2 is unit 7.
            units.push_back(uint16_t(nCols * r + c + 1));
        }
    }
    return units;
}

CycleRange CycleRangeForRun(const MatrixCycleSettings& cycle)
{
    // Values a hand-edited file may hold; the file itself is left as it is.
    auto valueOr = [](const QString& text, int nMin, int nMax, int nFallback) {
        const int value = DecimalTextToInt(text);
        return value >= nMin && value <= nMax ? value : nFallback;
    };
    const int start = valueOr(cycle.m_strStart, kCyclePortMin, kCyclePortMax, 1);
    // A start of 5 with an unreadable end gives 5 to 5, so last is never below first.
    const int end = std::max(start, valueOr(cycle.m_strEnd, kCyclePortMin, kCyclePortMax, 1));
    const int interval = valueOr(cycle.m_strTimer, kCycleIntervalMin, kCycleIntervalMax, 10);
    return CycleRange{uint16_t(start - 1), uint16_t(end - 1), uint16_t(interval)};
}

CycleStep NextCycleStep(const CycleRange& range, std::span<const uint16_t> units, uint16_t nPos, uint16_t nStep,
                        bool bOneByOne, int nMaxSwitches)
{
    CycleStep result;
    const int count = int(units.size());
    const int span = range.last - range.first + 1;
    // Wraps a position carried over from a longer range or unit list back into the present one.
    int pos = span > 0 ? nPos % span : 0;
    int step = count > 0 ? nStep % count : 0;
    // Capped at the unit count, so no unit entry is switched twice in one step; a negative limit
    // counts as 0.
    const int switches = std::min(count, std::max(nMaxSwitches, 0));
    for (int n = 0; n < switches; ++n) {
        result.switches.push_back({uint8_t(range.first + pos), units[step]});
        // Needs a span of at least 1, which CycleRangeForRun ensures. Inputs 0 to 2 over four
        // units from position 0 give 0, 1, 2, 0, and the next step starts at input 1.
        if (bOneByOne)
            pos = (pos + 1) % span;
        step = (step + 1) % count;
    }
    // Moved only after the loop, so every switch of an all-panel step carries the same input.
    if (!bOneByOne && span > 0)
        pos = (pos + 1) % span;
    result.pos = uint16_t(pos);
    result.step = uint16_t(step);
    return result;
}

uint32_t CyclePeriodMs(uint16_t nInterval, uint32_t nQueuePeriodMs, int nEntries)
{
    // An interval of 10 s, a queue period of 200 ms and 4 entries give 10000 + 210 * 4 = 10840 ms.
    return uint32_t(nInterval) * 1000 + (nQueuePeriodMs + 10) * uint32_t(nEntries);
}

} // namespace vx
