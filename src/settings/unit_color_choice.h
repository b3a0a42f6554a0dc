// The unit colour dialog's pick without the dialog: the palette index a picked colour stands for and
// the ColorIndex entries of a range of units. Pure; any thread.
#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

namespace vx {

// ColorIndex is laid out for a 15-column wall in both addressing modes.
inline constexpr int kColorIndexStride = 15;
// The index of the colour a unit shows when its colour is none of the palette's.
inline constexpr int kDefaultColorIndex = 15;

// The index text of a colour (0xRRGGBB): the first palette entry equal to it, else "15".
QString ColorIndexTextOf(uint32_t rgb, std::span<const uint32_t> palette);

// The entries row x 15 + column of every unit in rows firstRow..lastRow and columns
// firstCol..lastCol (0-based), each once, ascending. An empty range gives none; entries beyond
// the table are left out.
std::vector<int> ColorEntriesOf(int firstRow, int firstCol, int lastRow, int lastCol);

} // namespace vx
