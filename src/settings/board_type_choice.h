// The board type dialog's choice without the dialog: which of its five radio buttons a stored type
// checks, and what OK stores. Pure; any thread.
#pragma once

#include <QString>

#include <optional>

namespace vx {

inline constexpr int kBoardTypeCount = 5;

// The radio button (0 for type A .. 4 for type E) of a stored type "0" .. "4", compared as exact
// text; nullopt for any other text.
std::optional<int> BoardTypeRadioOf(const QString& stored);

// What OK stores for the first checked radio button (nullopt: none checked, which counts as type A),
// or nullopt when that is the stored type already and nothing is to change.
std::optional<QString> ChangedBoardType(std::optional<int> checked, const QString& stored);

} // namespace vx
