// The wall view's matrix commands: the wall's source command to the selected units, at once or
// queued together with the matrix switches of those units; the choice of a matrix input; the switch
// of every output at once; the matrix address edit and the input rename; and what follows a change
// of the matrix setup. UI thread only.
#include "workspace/vexilo_view.h"

#include "app/vexilo_app.h"
#include "link/command_queue_entry.h"
#include "matrix/matrix_unit_map.h"
#include "settings/decimal_text.h"
#include "res/command_ids.h"
#include "settings/input_source_catalog.h"

#include <QRegularExpression>
#include <optional>

namespace {

// Linkage is one switch for all three matrices, kept in the AV record.
bool LinkageOn()
{
    return vx::DecimalTextToInt(theApp.m_settings.m_matrix[0].m_strLinkage) != 0;
}

} // namespace

void CVexiloView::SwitchWallSource()
{
    const QString code = SourceCommandText(WallCommand::Splice);
    if (!LinkageOn() || CurrentSourceMatrix().m_strType == QLatin1String("NotUsed")) {
        SendWallCommand(0, kSelectedUnits, code);
        return;
    }
    RunQueueBatch([&] {
        EnqueueCommand(0, uint8_t(CommandKind::Wall), kSelectedUnits, 0, 0, code);
        QueueMatrixSwitches();
    });
}

void CVexiloView::SwitchMatrixSource()
{
    const QString code = SourceCommandText(WallCommand::Splice);
    if (!LinkageOn()) {
        RunQueueBatch([&] { QueueMatrixSwitches(); });
    } else if (CurrentSourceMatrix().m_strType == QLatin1String("NotUsed")) {
        SendWallCommand(0, kSelectedUnits, code);
    } else {
        RunQueueBatch([&] {
            // The wall's command comes last and must still find a place in the batch.
            QueueMatrixSwitches(1);
            EnqueueCommand(0, uint8_t(CommandKind::Wall), kSelectedUnits, 0, 0, code);
        });
    }
    ApplySourceNameToSelection();
}

void CVexiloView::QueueMatrixSwitches(uint8_t nKeepFree)
{
    m_nPendingSwitches = 0;
    const vx::UnitRange range = m_wallGrid.selectedRange();
    if (!range.HasCells())
        return;
    const uint8_t type = GetCurrentMatrixType();
    const uint8_t input = theApp.m_nMatrixInput[type - 1];
    const int limit = kQueueSize - nKeepFree;
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        for (int c = range.firstCol; c <= range.lastCol; ++c) {
            const uint8_t unit = uint8_t(r * m_wallGrid.columnCount() + c + 1);
            const uint8_t output = GetMatrixOutputForUnit(type, unit);
            if (m_nQueueCount + MatrixCommandCopies(type) > limit)
                return;
            EnqueueCommand(type, uint8_t(CommandKind::MatrixSwitch), 0, input, output, QString());
            // Only switches that were queued count, and only they change the routes shown. Output
            // 0 has no slot in the route table; its switch is still queued.
            ++m_nPendingSwitches;
            if (output != 0)
                m_nMatrixRoute[type - 1][output - 1] = input;
        }
    }
}

bool CVexiloView::ApplyMatrixSetup()
{
    const bool bSaved = theApp.SaveMatrixConfig();
    Frame().RebuildInputSourceTrees();
    UpdateMatrixStatus();
    StartQueueTimer();
    Frame().UpdateMatrixSourcePage();
    LayoutWallGrid();
    return bSaved;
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

void CVexiloView::OnMatrixIdSwitch()
{
    MatrixConfig& matrix = theApp.m_settings.m_matrix[GetCurrentMatrixType() - 1];
    const std::optional<QString> text = Frame().RibbonEditText(ID_MATRIX_ID_SWITCH);
    // The edit's spin range: a decimal number 0..255. Anything else would become address 0 or a
    // field too wide for the frames, so the stored address comes back instead.
    // Anchored as a whole: "$" alone would also take a number followed by a pasted line break.
    static const QRegularExpression kDecimal(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,3}")));
    if (!text || !kDecimal.match(*text).hasMatch() || text->toInt() > 255) {
        ShowMatrixAddress();
        return;
    }
    matrix.m_strAddr = *text;
    theApp.SaveMatrixAddresses();
}

void CVexiloView::OnMatrixRename()
{
    m_bRenamePending = true;
    const uint8_t type = GetCurrentMatrixType();
    m_nRenameType = type == MATRIX_AV ? 0 : type == MATRIX_VGA ? 1 : 2;
    RunModalDialog(vx::ViewDialog::MatrixRename);
}
