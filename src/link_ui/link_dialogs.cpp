// Factories of the link's dialogs. UI thread.
#include "link_ui/link_dialogs.h"

#include "link_ui/debug_msg_dlg.h"
#include "link_ui/setup_comm_dlg.h"
#include "workspace/vexilo_view.h"

namespace vx {

void InstallLinkDialogs(CVexiloView& view)
{
    // Each run starts from the current settings, so the view makes a new setup dialog each time.
    view.SetDialogFactory(ViewDialog::SetupComm,
                          [](CVexiloView& owner) -> QWidget* { return new CSetupCommDlg(owner, &owner); });
    view.SetDialogFactory(ViewDialog::DebugWindow, [](CVexiloView& owner) -> QWidget* {
        auto* dialog = new CDebugMsgDlg(owner);
        CVexiloView* opener = &owner;
        dialog->CreateModeless(opener, [opener] { opener->m_bDebugDlgOpen = false; }, true);
        return dialog;
    });
}

} // namespace vx
