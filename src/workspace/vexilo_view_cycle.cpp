// Matrix cycling on the wall view: the ribbon's cycle settings, the marks of the units that take
// part, start and stop, and the timer that queues one step of switches at a time. UI thread only.
#include "workspace/vexilo_view.h"

#include "app/vexilo_app.h"
#include "link/command_queue_entry.h"
#include "matrix/matrix_cycle.h"
#include "matrix/matrix_unit_map.h"
#include "res/command_ids.h"
#include "settings/input_source_catalog.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

MatrixCycleSettings& Cycle()
{
    return theApp.m_settings.m_cycle;
}

} // namespace

void CVexiloView::OnCycleStartPort()
{
    EditCycleSetting(ID_CYCLE_START_PORT, &vx::SetCycleStart);
}

void CVexiloView::OnCycleEndPort()
{
    EditCycleSetting(ID_CYCLE_END_PORT, &vx::SetCycleEnd);
}

void CVexiloView::OnCycleInterval()
{
    EditCycleSetting(ID_CYCLE_INTERVAL, &vx::SetCycleInterval);
}

void CVexiloView::EditCycleSetting(vx::CommandId id, bool (*set)(MatrixCycleSettings&, const QString&))
{
    if (const std::optional<QString> text = Frame().RibbonEditText(id))
        set(Cycle(), *text);
    // A refused text gives way to the stored one, and a start or end may have moved the other.
    Frame().SetRibbonEditText(ID_CYCLE_START_PORT, Cycle().m_strStart);
    Frame().SetRibbonEditText(ID_CYCLE_END_PORT, Cycle().m_strEnd);
    Frame().SetRibbonEditText(ID_CYCLE_INTERVAL, Cycle().m_strTimer);
    theApp.SaveMatrixCycle();
}

void CVexiloView::OnCycleMode()
{
    if (const std::optional<QString> text = Frame().RibbonComboText(ID_CYCLE_MODE))
        Cycle().m_strMode = *text;
    theApp.SaveMatrixCycle();
}

void CVexiloView::OnCycleSelectPorts()
{
    MarkSelectedCycleUnits(true);
}

void CVexiloView::OnCycleClearPorts()
{
    MarkSelectedCycleUnits(false);
}

void CVexiloView::MarkSelectedCycleUnits(bool bMark)
{
    const vx::UnitRange range = m_wallGrid.selectedRange();
    if (range.HasCells()) {
        for (int r = range.firstRow; r <= range.lastRow; ++r) {
            for (int c = range.firstCol; c <= range.lastCol; ++c)
                Cycle().m_strSelEn[r][c] = bMark ? QStringLiteral("1") : QStringLiteral("0");
        }
    }
    LayoutWallGrid();
    theApp.SaveMatrixCycle();
}

void CVexiloView::OnCycleRun()
{
    m_nCyclePos = 0;
    m_nCycleStep = 0;
    if (m_bCycleRunning) {
        KillCycleTimer();
        m_nCycleTick = 0;
        // What the last step left unsent is dropped; the matrix keeps its last routing.
        m_nQueueCount = 0;
        m_nQueuePos = 0;
        m_bCycleRunning = false;
        m_bQueueRun = true;
    } else {
        const vx::CycleRange range = vx::CycleRangeForRun(Cycle());
        m_nCycleFirst = range.first;
        m_nCycleLast = range.last;
        m_nCycleInterval = range.interval;
        const std::vector<uint16_t> units = vx::MarkedCycleUnits(Cycle(), m_nRows, m_nCols);
        m_nCycleUnitCount = uint16_t(units.size());
        std::copy(units.begin(), units.end(), m_nCycleUnits.begin());
        m_bCycleRunning = true;
        m_nCycleTick = 1;
        ArmCycleTimer(1);
    }
    // The button's text and the settings' enable rules read the run state.
    RequestCommandUpdate();
    LayoutWallGrid();
}

void CVexiloView::StepMatrixCycle()
{
    const uint8_t type = GetCurrentMatrixType();
    const int maxSwitches = (kQueueSize - m_nQueueCount) / std::max<int>(MatrixCommandCopies(type), 1);
    const vx::CycleRange range{m_nCycleFirst, m_nCycleLast, m_nCycleInterval};
    const vx::CycleStep step =
        vx::NextCycleStep(range, std::span<const uint16_t>(m_nCycleUnits.data(), m_nCycleUnitCount), m_nCyclePos,
                          m_nCycleStep, vx::IsOneByOneCycleMode(Cycle().m_strMode), maxSwitches);
    for (const vx::CycleSwitch& sw : step.switches) {
        const uint8_t output = GetMatrixOutputForUnit(type, uint8_t(sw.unit));
        EnqueueCommand(type, uint8_t(CommandKind::MatrixSwitch), 0, sw.input, output, QString());
    }
    // The step is a batch of its own, so a protocol that marks a batch's end marks each step's.
    m_nPendingSwitches = uint8_t(step.switches.size());
    m_nCyclePos = step.pos;
    m_nCycleStep = step.step;
    if (m_nCycleTick) {
        // The period leaves the queue a tick for every entry of a step, so none is cut off.
        ArmCycleTimer(vx::CyclePeriodMs(m_nCycleInterval, m_nQueueTimerMs, m_nQueueCount));
        m_nCycleTick = 0;
    }
}

void CVexiloView::OnTimer(int nIDEvent)
{
    if (nIDEvent != IDT_MATRIX_CYCLE) {
        WallLink::OnTimer(nIDEvent);
        return;
    }
    if (!m_bCycleRunning)
        return;
    // A write whose end never came must not hold up the cycle: this tick only releases it.
    if (m_bTxBusy) {
        m_bTxBusy = false;
        return;
    }
    RunQueueBatch([this] { StepMatrixCycle(); });
}

void CVexiloView::ArmCycleTimer(uint32_t nPeriodMs)
{
    m_cycleTimer.start(int(std::min<uint32_t>(nPeriodMs, uint32_t(std::numeric_limits<int>::max()))));
}

void CVexiloView::KillCycleTimer()
{
    m_cycleTimer.stop();
}
