// The other-options page of the extension bar: no-signal screen, HDMI swap, VGA auto adjustment, VGA
// quality, logo splicing and colour effect, each with its Apply. UI thread only.
#pragma once

#include "pages/option_page.h"
#include "res/dialog_ids.h"

class COtherSeupDlg : public vx::OptionPage {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_OTHER_SETUP;

    explicit COtherSeupDlg(QWidget* parent = nullptr);
};
