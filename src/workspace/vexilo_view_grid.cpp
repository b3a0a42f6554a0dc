// The wall view's unit grid: wall size, set-up, layout with the cell texts and colours, the per-unit
// source names and the two wall status panes. UI thread only.
#include "workspace/vexilo_view.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "matrix/matrix_unit_map.h"
#include "res/command_ids.h"
#include "res/string_ids.h"
#include "settings/decimal_text.h"
#include "settings/input_source_catalog.h"
#include "settings/unit_color_choice.h"

void CVexiloView::LoadWallSize()
{
    m_nRows = uint8_t(vx::DecimalTextToInt(theApp.m_settings.m_strPanelMaxRow));
    m_nCols = uint8_t(vx::DecimalTextToInt(theApp.m_settings.m_strPanelMaxCol));
    ShowWallSizePane();
}

bool CVexiloView::SaveWallSize()
{
    const bool bSaved = theApp.SavePanelConfig();
    ShowWallSizePane();
    return bSaved;
}

void CVexiloView::ShowWallSizePane()
{
    const QString label = GetUiText(IDS_STATUS_UNITS_PREFIX);
    Frame().SetPaneText(ID_STATUS_UNITS, label + QString::number(m_nRows) + QStringLiteral(" X ") + QString::number(m_nCols));
    // A screen reader names the wall as the pane labels its size; the rows and columns it reads from
    // the table itself.
    m_wallGrid.setAccessibleName(label.trimmed());
}

void CVexiloView::SetupWallGrid()
{
    // The source names are kept by row and column, so a wall beyond their table is cut to it.
    m_wallGrid.Setup(std::min<int>(m_nRows, kMaxSide), std::min<int>(m_nCols, kMaxSide));
    LayoutWallGrid();
    m_wallGrid.selectRange(vx::UnitRange{0, 0, 0, 0});
    m_wallGrid.update();
}

void CVexiloView::LayoutWallGrid()
{
    if (!m_bGridBound)
        return;
    const QRect g = m_wallGrid.geometry();
    m_wallGrid.setGeometry(g.left(), 0, width() - g.left(), height());

    const bool bColors = vx::DecimalTextToInt(theApp.m_settings.m_strUnitColorEn) != 0;
    const int rows = m_wallGrid.rowCount();
    const int cols = m_wallGrid.columnCount();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QString text = QString::number(r + 1) + QLatin1Char(':') + QString::number(c + 1) +
                                 QLatin1Char(' ') + m_strUnitSource[r][c] + MatrixRouteText(r, c) +
                                 CycleMarkText(r, c);
            int index = kSilverIndex;
            if (bColors) {
                const int entry = r * vx::kColorIndexStride + c;
                const QString& stored =
                    entry < int(theApp.m_settings.m_strColorIndex.size()) ? theApp.m_settings.m_strColorIndex[entry]
                                                                          : QString();
                index = std::min<int>(uint8_t(vx::DecimalTextToInt(stored)), kSilverIndex);
            }
            m_wallGrid.SetCell(r, c, text, m_unitColors[index]);
        }
    }
    // Cells whose text or colour changed, and sections whose size changed, repaint themselves;
    // the others stay as they are on the screen.
    m_wallGrid.RepaintChangedCells();
    m_wallGrid.FitCellsToClient();
    LoadGridGeometry();
}

void CVexiloView::LoadGridGeometry()
{
    if (!m_bGridBound)
        return;
    const QSize client = m_wallGrid.viewport()->size();
    m_nWallWidth = client.width();
    m_nWallHeight = client.height();
    // A wall of no rows or columns has no unit size.
    m_nUnitWidth = m_nCols ? m_nWallWidth / m_nCols : 0;
    m_nUnitHeight = m_nRows ? m_nWallHeight / m_nRows : 0;
}

QString CVexiloView::MatrixRouteText(int row, int col) const
{
    const QString& name = m_strUnitSource[row][col];
    const uint8_t type = GetMatrixTypeByName(name);
    const int m = type == MATRIX_AV ? 0 : type == MATRIX_VGA ? 1 : 2;
    const MatrixConfig& matrix = theApp.m_settings.m_matrix[m];
    if (name.isEmpty() || matrix.m_strType == QLatin1String("NotUsed"))
        return {};
    const uint8_t unit = uint8_t(m_wallGrid.columnCount() * row + col + 1);
    const uint8_t output = GetMatrixOutputForUnit(type, unit);
    // Output 0 comes only from a hand-edited output table; no input was ever routed to it.
    if (output == 0)
        return {};
    const uint8_t input = m_nMatrixRoute[m][output - 1];
    return QStringLiteral(" (") + QStringLiteral("%1").arg(input + 1, 3, 10, QLatin1Char('0')) +
           QLatin1Char('_') + matrix.m_strInNm[input] + QLatin1Char(')');
}

QString CVexiloView::CycleMarkText(int row, int col) const
{
    // Read through a constant record: a row no mark was ever set in reads as empty without being made.
    const MatrixCycleSettings& cycle = theApp.m_settings.m_cycle;
    if (cycle.m_strSelEn[row][col] != QLatin1String("1"))
        return {};
    return QStringLiteral(" (") + (m_bCycleRunning ? QStringLiteral("R:") : QStringLiteral("P:")) +
           QStringLiteral("√)");
}

void CVexiloView::ApplySourceNameToSelection()
{
    const vx::UnitRange range = m_wallGrid.selectedRange();
    if (range.HasCells()) {
        for (int r = range.firstRow; r <= range.lastRow; ++r) {
            for (int c = range.firstCol; c <= range.lastCol; ++c) {
                if (theApp.m_settings.m_strInputSource.isEmpty())
                    theApp.m_settings.m_strInputSource = GetInputName(theApp.m_nCurSource);
                m_strUnitSource[r][c] = theApp.m_settings.m_strInputSource;
            }
        }
    }
    LayoutWallGrid();
}

const MatrixConfig& CVexiloView::CurrentSourceMatrix()
{
    return theApp.m_settings.m_matrix[GetCurrentMatrixType() - 1];
}

void CVexiloView::UpdateMatrixStatus()
{
    const MatrixConfig& matrix = CurrentSourceMatrix();
    Frame().SetPaneText(ID_STATUS_MATRIX, GetUiText(IDS_STATUS_MATRIX_PREFIX) + matrix.m_strType);
    ShowMatrixAddress();
    // The current source's matrix is what the matrix pane's rule reads.
    RequestCommandUpdate();
}

void CVexiloView::ShowMatrixAddress()
{
    const MatrixConfig& matrix = CurrentSourceMatrix();
    Frame().SetRibbonEditText(ID_MATRIX_ID_SWITCH, matrix.m_strAddr);
}
