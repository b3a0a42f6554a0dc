// Accessible names of the controls that show no text of their own. UI thread only.
#include "pages/control_names.h"

namespace vx {

void NameControlsByText(const DialogCore& dialog, std::initializer_list<NamedBy> names)
{
    for (const NamedBy& named : names) {
        QWidget* control = dialog.GetDlgItem(named.m_nControlId);
        if (!control)
            continue;
        control->setAccessibleName(dialog.GetDlgItemText(named.m_nTextId));
        // A label also becomes the control's buddy: where a list's name is its current entry, the
        // label reaches the reader as the list's "labelled by" relation.
        if (auto* label = dialog.GetDlgItem<QLabel>(named.m_nTextId))
            label->setBuddy(control);
    }
}

} // namespace vx
