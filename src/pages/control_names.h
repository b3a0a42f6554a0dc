// Screen readers find a control by the text an operator sees for it: the label beside an edit or a
// list, the box or the group a time belongs to, the button an edit feeds; a control that repeats in
// several rows (each group's Apply, each row's Use) also by its row, so no two read alike. UI thread
// only.
#pragma once

#include "kit/kit_dialog.h"

#include <cstdint>
#include <initializer_list>

namespace vx {

struct NamedBy {
    uint32_t m_nControlId; // the control to name
    uint32_t m_nTextId;    // the control whose visible text names it (the control itself for its own)
    uint32_t m_nRowId = 0; // when set, the row or group whose text goes first: "开机 使用"
};

// Gives each control the text its naming control shows now; run after the dialog's translation so
// the names follow the language.
void NameControlsByText(const DialogCore& dialog, std::initializer_list<NamedBy> names);

} // namespace vx
