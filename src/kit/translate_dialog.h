// Translation of a dialog or page when it opens: its caption from the caption table and the texts
// of its labelled controls from the control table, in the current language. UI thread only.
#pragma once

#include "i18n/ui_text.h"

#include <cstdint>
#include <span>

class QWidget;

// Caption: the caption-table row of `dialogId`, when there is one. Controls: each direct child whose
// control id has a row in the control table and whose text (vx::GetWindowText) is not empty gets
// the row's text; an empty child (an edit, a combo box without entries) and a child without a row
// keep what they show. Texts a dialog sets after this call are its own.
void TranslateDialog(QWidget* dialog, uint32_t dialogId);

namespace vx {

// TranslateDialog over the given tables, for dialogs whose rows are not in the program's tables.
void TranslateDialogWith(QWidget* dialog, uint32_t dialogId, std::span<const UiTextEntry> captions,
                         std::span<const UiTextEntry> controls);

} // namespace vx
