// The administrator dialog that the wall view runs from the Administrator command: a login with
// another password while the program runs, and the way to the password change. After a login the
// ribbon is rebuilt for the new level. UI thread only.
#pragma once

#include "app_ui/modify_pwd_dlg.h"
#include "kit/kit_dialog.h"
#include "res/dialog_ids.h"

class QLineEdit;

class CAdminLoginDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_ADMIN_LOGIN;

    explicit CAdminLoginDlg(QWidget* parent = nullptr);
    ~CAdminLoginDlg() override;

    void OnLogin();
    void OnModifyPassword();

    CModifyPwdDlg m_modifyPwdDlg;

protected:
    // Enter in the password box is one login attempt and goes no further.
    bool PreTranslateMessage(QObject* target, QEvent* event);
    bool OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnableModify();

    QLineEdit* m_edtPassword = nullptr;
};
