// The unit colour dialog's pick. Pure functions; any thread.
#include "settings/unit_color_choice.h"

#include "settings/app_settings.h"

#include <algorithm>

namespace vx {

QString ColorIndexTextOf(uint32_t rgb, std::span<const uint32_t> palette)
{
    const auto found = std::find(palette.begin(), palette.end(), rgb & 0xFFFFFFu);
    if (found == palette.end())
        return QString::number(kDefaultColorIndex);
    return QString::number(found - palette.begin());
}

std::vector<int> ColorEntriesOf(int firstRow, int firstCol, int lastRow, int lastCol)
{
    std::vector<int> entries;
    for (int r = std::max(firstRow, 0); r <= lastRow; ++r) {
        for (int c = std::max(firstCol, 0); c <= lastCol; ++c) {
            const int entry = r * kColorIndexStride + c;
            if (entry < AppSettings::kColorEntries)
                entries.push_back(entry);
        }
    }
    // In the 7 x 31 addressing two units can share an entry (row 0 column 15 and row 1 column 0).
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

} // namespace vx
