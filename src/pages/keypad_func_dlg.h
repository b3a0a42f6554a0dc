// The remote keys and serial number page of the extension bar: twelve keys that each send one wall
// command at once, and the serial number sent as a two-frame batch on the paced queue. Lives in the
// bar from start-up to exit; UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "pages/limit_edit.h"
#include "res/dialog_ids.h"

class CKeypadFuncDlg : public vx::KitFormPage {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_KEYPAD;

    explicit CKeypadFuncDlg(QWidget* parent = nullptr);
    ~CKeypadFuncDlg() override;

    CLimitEdit* m_editSerial = nullptr;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Enter in the serial edit is swallowed; a left-button release in it selects its whole text.
    bool PreTranslateMessage(QObject* watched, QEvent* event);
    void OnRemoteKey(uint32_t nButtonId);
    void OnSendSerial();
};
