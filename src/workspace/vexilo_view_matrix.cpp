// The wall view's source command with the matrix linkage: the wall's source command to the selected
// units, at once or queued together with the matrix switches of those units; and what follows a
// change of the matrix setup. UI thread only.
#include "workspace/vexilo_view.h"

#include "app/vexilo_app.h"
#include "link/command_queue_entry.h"
#include "matrix/matrix_unit_map.h"
#include "settings/decimal_text.h"
#include "settings/input_source_catalog.h"

namespace {

// Linkage is one switch for all three matrices, kept in the AV record.
bool LinkageOn()
{
    return vx::DecimalTextToInt(theApp.m_settings.m_matrix[0].m_strLinkage) != 0;
}

} // namespace

void CVexiloView::SwitchWallSource()
{
    const uint8_t type = GetCurrentMatrixType();
    const QString code = SourceCommandText(WallCommand::Splice);
    if (!LinkageOn() || theApp.m_settings.m_matrix[type - 1].m_strType == QLatin1String("NotUsed")) {
        SendWallCommand(0, kSelectedUnits, code);
        return;
    }
    m_nQueueCount = 0;
    m_nQueuePos = 0;
    m_bQueueRun = false;
    EnqueueCommand(0, uint8_t(CommandKind::Wall), kSelectedUnits, 0, 0, code);
    QueueMatrixSwitches();
    m_bQueueRun = true;
}

void CVexiloView::QueueMatrixSwitches()
{
    const vx::UnitRange range = m_wallGrid.selectedRange();
    if (!range.HasCells()) {
        m_nPendingSwitches = 0;
        return;
    }
    m_nPendingSwitches = uint8_t((range.lastRow - range.firstRow + 1) * (range.lastCol - range.firstCol + 1));
    const uint8_t type = GetCurrentMatrixType();
    const uint8_t input = theApp.m_nMatrixInput[type - 1];
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        for (int c = range.firstCol; c <= range.lastCol; ++c) {
            const uint8_t unit = uint8_t(r * m_wallGrid.columnCount() + c + 1);
            const uint8_t output = GetMatrixOutputForUnit(type, unit);
            // Output 0 has no slot in the route table; its switch is still queued.
            if (output != 0)
                m_nMatrixRoute[type - 1][output - 1] = input;
            EnqueueCommand(type, uint8_t(CommandKind::MatrixSwitch), 0, input, output, QString());
        }
    }
}

void CVexiloView::ApplyMatrixSetup()
{
    theApp.SaveMatrixConfig();
    Frame().RebuildInputSourceTrees();
    UpdateMatrixStatus();
    StartQueueTimer();
    Frame().UpdateMatrixSourcePage();
    LayoutWallGrid();
}

void CVexiloView::OnMatrixSwitchAll()
{
    const uint8_t type = GetCurrentMatrixType();
    const uint8_t input = theApp.m_nMatrixInput[type - 1];
    if (!EncodeMatrixSwitchAll(type, input))
        return;
    // Every output of the matrix now shows the input, so the grid must not keep older routes.
    m_nMatrixRoute[type - 1].fill(input);
    LayoutWallGrid();
}
