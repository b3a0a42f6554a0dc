// Dialog translation over the constant text tables; reads g_language, which only changes before a
// restart. UI thread only, since it writes widget texts.
#include "kit/translate_dialog.h"

#include "kit/control_id.h"
#include "kit/window_text.h"

#include <QWidget>

void TranslateDialog(QWidget* dialog, uint32_t dialogId)
{
    vx::TranslateDialogWith(dialog, dialogId, g_dlgCaptionTable, g_ctrlTextTable);
}

namespace vx {

void TranslateDialogWith(QWidget* dialog, uint32_t dialogId, std::span<const UiTextEntry> captions,
                         std::span<const UiTextEntry> controls)
{
    Q_ASSERT(dialog != nullptr);
    if (dialog == nullptr)
        return;

    // Ids are unique within a table, so at most one row matches; the scans still run to the end.
    for (const UiTextEntry& row : captions) {
        if (row.m_nId == dialogId)
            dialog->setWindowTitle(QString::fromUtf8(row.text(g_language)));
    }

    // Only the dialog's own controls: not the children of a group box or of another container, and
    // not the windows it owns (a child dialog translates itself when it opens).
    for (QObject* object : dialog->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child == nullptr || child->isWindow())
            continue;
        const uint32_t id = GetDlgCtrlID(child);
        for (const UiTextEntry& row : controls) {
            if (row.m_nId == id && !GetWindowText(child).isEmpty())
                SetWindowText(child, QString::fromUtf8(row.text(g_language)));
        }
    }
}

} // namespace vx
