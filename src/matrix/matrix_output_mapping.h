// The rules of the matrix setup's output grid, without the grid: what a unit's cell shows, what a
// typed cell stores, the two numberings, the linkage switch and which matrix a tab stands for.
// They read and write theApp's matrix records; UI thread only.
#pragma once

#include "settings/app_settings.h"

#include <QString>
#include <array>
#include <cstdint>

namespace vx {

using MatrixRecords = std::array<MatrixConfig, AppSettings::kMatrices>;

// The unit number of row r and column c (from 0) of a wall with `columns` columns.
constexpr int UnitNumber(int row, int col, int columns) { return row * columns + col + 1; }

// The mode texts are stored in the language they were chosen in and compared in the current one.
bool IsDefaultMapping(const MatrixConfig& matrix);
bool IsManualMapping(const MatrixConfig& matrix);

// What the cell of unit u shows: u itself in the default mode, else the stored output as it is.
QString OutputCellText(const MatrixConfig& matrix, int unit);

// What a typed cell of unit u stores: above 255 "255"; 0, below 0, empty or no number the unit
// number; anything else the text as typed, without line breaks (the file would cut it there).
QString StoredOutputText(const QString& typed, int unit);

// Only in the manual mode: unit u gets output u (forward) or output N + 1 - u (reverse), N being
// the wall's unit count. False, and nothing changed, in any other mode.
bool ApplyForwardNumbering(MatrixConfig& matrix, int unitCount);
bool ApplyReverseNumbering(MatrixConfig& matrix, int unitCount);

// Linkage is one switch kept in all three records: on when any of them holds exactly "1", and
// then all three become "1", else all three "0". Answers whether it is on.
bool NormaliseLinkage(MatrixRecords& matrices);
void SetLinkage(MatrixRecords& matrices, bool on);

// The matrix (0 AV, 1 VGA, 2 HDMI) of a setup tab by its label; any unknown label is the HDMI one.
uint8_t MatrixOfTabLabel(const QString& label);
// The tab the setup opens on for the current source: its raw index 0 or 1, else the last tab.
int OpeningMatrixTab(uint8_t currentSource);

// A line break would end the text in the file; each run of them becomes one blank between the
// pieces around it, and breaks at either end go.
QString WithoutLineBreaks(const QString& text);

} // namespace vx
