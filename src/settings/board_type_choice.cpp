// The board type dialog's choice. Pure functions; any thread.
#include "settings/board_type_choice.h"

namespace vx {

std::optional<int> BoardTypeRadioOf(const QString& stored)
{
    // Comparing whole texts rather than numbers means "03" or " 3" checks no button.
    for (int k = 0; k < kBoardTypeCount; ++k) {
        if (stored == QString::number(k))
            return k;
    }
    return std::nullopt;
}

std::optional<QString> ChangedBoardType(std::optional<int> checked, const QString& stored)
{
    // No choice and an index outside 0 to 4 both become 0, type A.
    const int k = checked.has_value() && *checked >= 0 && *checked < kBoardTypeCount ? *checked : 0;
    QString text = QString::number(k);
    if (text == stored)
        return std::nullopt;
    return text;
}

} // namespace vx
