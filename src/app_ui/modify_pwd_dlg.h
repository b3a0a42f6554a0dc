// The password change dialog, opened from the administrator dialog: the current password, the new
// one twice. It changes the first slot that the current password opens and keeps that slot's
// level. UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/dialog_ids.h"

class QLineEdit;

class CModifyPwdDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_MODIFY_PWD;

    explicit CModifyPwdDlg(QWidget* parent = nullptr);
    ~CModifyPwdDlg() override;

    void OnChange();

    QLineEdit* m_edtOldPwd = nullptr;
    QLineEdit* m_edtNewPwd = nullptr;
    QLineEdit* m_edtConfirmPwd = nullptr;

protected:
    void DoDataExchange();
    bool OnInitDialog() override;
};
