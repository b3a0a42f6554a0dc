// The panel-options page of the extension bar: TI mode, AB mode, panel type, burn-in, logo mode and
// mirroring, each with its Apply, and the factory reset of the selected units. UI thread only.
#pragma once

#include "pages/option_page.h"
#include "res/dialog_ids.h"

class CPanelSetupDlg : public vx::OptionPage {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_PANEL_SETUP;

    explicit CPanelSetupDlg(QWidget* parent = nullptr);

private:
    // Sent at once, without asking.
    void OnResetAll();
};
