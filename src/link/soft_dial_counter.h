// The running cell number of the software DIP addressing: which wall position the next id code
// takes. Cells are numbered row by row from 1 (row x columns + column + 1, row and column from 0).
// Pure; owned by the addressing page on the UI thread.
#pragma once

#include "link/wall_frame.h"

#include <QString>
#include <cstdint>

namespace vx {

class SoftDialCounter {
public:
    // Starts at the top-left cell of the grid's selection; at cell 1 when nothing is selected.
    void Start(const UnitRange& selection, int nCols);

    // One Apply of the id code on a wall of nRows x nCols. A code that differs from the last one
    // takes the next cell, until the running number passes the last cell (then every code goes to
    // the last cell); the same code again goes to the same cell. When the operator clicked the grid
    // since the last Apply (bGridClicked) and a cell is selected, this code goes to the selection's
    // top-left cell and the running number goes on after it; a click that left nothing selected
    // does not move it. Returns the FA03 code text of the position.
    QString Apply(uint16_t nIdCode, int nRows, int nCols, bool bGridClicked, const UnitRange& selection);

    // The 1-based row and column of a cell number.
    static uint8_t RowOf(uint32_t nCell, int nCols);
    static uint8_t ColOf(uint32_t nCell, int nCols);
    // The number of the selection's top-left cell, in 8 bits; 1 without a selected cell.
    static uint32_t CellOf(const UnitRange& selection, int nCols);

    uint32_t m_nLastIdCode = 0; // id code of the last Apply that moved the running number
    uint32_t m_nCurCell = 0;    // cell the next frame addresses
    uint32_t m_nNextCell = 0;   // cell the next different id code takes
};

} // namespace vx
