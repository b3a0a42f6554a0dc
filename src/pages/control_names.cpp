// Accessible names of the controls that show no text of their own. UI thread only.
#include "pages/control_names.h"

namespace vx {

void NameControlsByText(const DialogCore& dialog, std::initializer_list<NamedBy> names)
{
    for (const NamedBy& named : names) {
        QWidget* control = dialog.GetDlgItem(named.m_nControlId);
        if (!control)
            continue;
        QString name = dialog.GetDlgItemText(named.m_nTextId);
        if (named.m_nRowId != 0)
            name = dialog.GetDlgItemText(named.m_nRowId) + QLatin1Char(' ') + name;
        control->setAccessibleName(name);
        // A label also becomes the control's buddy: where a list's name is its current entry, the
        // label reaches the reader as the list's "labelled by" relation.
        if (auto* label = dialog.GetDlgItem<QLabel>(named.m_nTextId); label && named.m_nTextId != named.m_nControlId) {
            label->setBuddy(control);
            // The relation reads the label's name, so a row's label carries the row as well.
            if (named.m_nRowId != 0)
                label->setAccessibleName(name);
        }
    }
}

} // namespace vx
