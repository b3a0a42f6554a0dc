// The panel-options page: its rows and Reset All. UI thread only.
#include "pages/panel_setup_dlg.h"

#include "kit/dialog_units.h"
#include "pages/page_link.h"

#include <QPushButton>

// Adds a reset button under the option groups; the base constructor has already laid them out, so
// BottomDlu() is final here. A click sends the reset row's code without reading any radio.
CPanelSetupDlg::CPanelSetupDlg(QWidget* parent) : vx::OptionPage(IDD, vx::kPanelOptionRows, parent)
{
    const uint32_t id = vx::kPanelResetAllRow.buttonId;
    auto* reset = AddControl<QPushButton>(id, vx::TemplateText(id));
    reset->setGeometry(vx::DluRect(7, BottomDlu() + 2, 70, 16));
    connect(reset, &QPushButton::clicked, this, [this] { OnResetAll(); });
    resize(vx::DluSize(170, BottomDlu() + 24));
}

void CPanelSetupDlg::OnResetAll()
{
    vx::SendToWall(vx::kPanelResetAllRow.address, vx::kPanelResetAllRow.CodeText());
}
