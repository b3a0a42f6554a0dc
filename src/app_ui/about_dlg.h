// The About dialog: the program's icon, the product name and an OK button; and the application's
// About command, which runs it. UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"

class CAboutDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_ABOUTBOX;

    explicit CAboutDlg(QWidget* parent = nullptr);
};
