// The running cell number of the software DIP addressing. Pure.
#include "link/soft_dial_counter.h"

#include "link/wall_command.h"

#include <algorithm>

namespace vx {

uint32_t SoftDialCounter::CellOf(const UnitRange& selection, int nCols)
{
    if (!selection.HasCells())
        return 1;
    return uint8_t(selection.firstRow * nCols + selection.firstCol + 1);
}

uint8_t SoftDialCounter::RowOf(uint32_t nCell, int nCols)
{
    const uint32_t cols = uint32_t(std::max(nCols, 1));
    return uint8_t((std::max<uint32_t>(nCell, 1) - 1) / cols + 1);
}

uint8_t SoftDialCounter::ColOf(uint32_t nCell, int nCols)
{
    const uint32_t cols = uint32_t(std::max(nCols, 1));
    return uint8_t((std::max<uint32_t>(nCell, 1) - 1) % cols + 1);
}

void SoftDialCounter::Start(const UnitRange& selection, int nCols)
{
    m_nCurCell = CellOf(selection, nCols);
    m_nNextCell = m_nCurCell;
}

QString SoftDialCounter::Apply(uint16_t nIdCode, int nRows, int nCols, bool bGridClicked, const UnitRange& selection)
{
    const uint32_t cells = uint32_t(std::max(nRows, 0) * std::max(nCols, 0));
    if (nIdCode != m_nLastIdCode && m_nNextCell <= cells) {
        m_nCurCell = m_nNextCell;
        ++m_nNextCell;
        m_nLastIdCode = nIdCode;
    }
    if (bGridClicked && selection.HasCells()) {
        // The clicked cell takes this code; the next different code goes to the cell after it, so
        // no two codes are given one position.
        m_nCurCell = CellOf(selection, nCols);
        m_nNextCell = m_nCurCell + 1;
        m_nLastIdCode = nIdCode;
    }
    return AssignUnitPositionText(nIdCode, RowOf(m_nCurCell, nCols), ColOf(m_nCurCell, nCols));
}

} // namespace vx
