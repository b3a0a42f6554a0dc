// The password change dialog. UI thread only; the typed texts go to the digest and nowhere else.
#include "app_ui/modify_pwd_dlg.h"

#include "access/login_check.h"
#include "app_ui/login_flow.h"
#include "kit/dialog_units.h"
#include "kit/message_box.h"
#include "pages/control_names.h"
#include "platform/registry_store.h"
#include "res/control_ids.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CModifyPwdDlg::CModifyPwdDlg(QWidget* parent) : vx::KitDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("修改密码"));
    setFixedSize(vx::DluSize(169, 92));

    const struct {
        uint32_t boxId;
        int y;
        uint32_t labelId;
        const char* label;
    } rows[] = {
        {IDC_MODIFY_OLD, 10, IDC_MODIFY_OLD_LABEL, "旧密码:"},
        {IDC_MODIFY_NEW, 30, IDC_MODIFY_NEW_LABEL, "新密码:"},
        {IDC_MODIFY_CONFIRM, 50, IDC_MODIFY_CONFIRM_LABEL, "确认新密码:"},
    };
    for (const auto& row : rows) {
        auto* box = AddControl<QLineEdit>(row.boxId);
        box->setGeometry(vx::DluRect(57, row.y, 90, 12));
        vx::SetUpPasswordBox(box, false);
    }
    for (const auto& row : rows) {
        auto* label = AddControl<QLabel>(row.labelId, QString::fromUtf8(row.label));
        // Right-aligned against its box and wider than the template's, so the English texts fit.
        label->setGeometry(vx::DluRect(2, row.y + 1, 53, 9));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    auto* change = AddControl<QPushButton>(IDC_MODIFY_CHANGE, QStringLiteral("更改"));
    change->setGeometry(vx::DluRect(28, 71, 50, 14));
    change->setDefault(true);
    connect(change, &QPushButton::clicked, this, [this] { OnChange(); });
    auto* cancel = AddControl<QPushButton>(IDC_MODIFY_CANCEL, QStringLiteral("取消"));
    cancel->setGeometry(vx::DluRect(94, 71, 50, 14));
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });

    DoDataExchange();
}

CModifyPwdDlg::~CModifyPwdDlg() = default;

void CModifyPwdDlg::DoDataExchange()
{
    m_edtOldPwd = GetDlgItem<QLineEdit>(IDC_MODIFY_OLD);
    m_edtNewPwd = GetDlgItem<QLineEdit>(IDC_MODIFY_NEW);
    m_edtConfirmPwd = GetDlgItem<QLineEdit>(IDC_MODIFY_CONFIRM);
}

bool CModifyPwdDlg::OnInitDialog()
{
    m_edtOldPwd->clear();
    m_edtNewPwd->clear();
    m_edtConfirmPwd->clear();
    m_edtOldPwd->setFocus();
    vx::NameControlsByText(*this, {{IDC_MODIFY_OLD, IDC_MODIFY_OLD_LABEL},
                                   {IDC_MODIFY_NEW, IDC_MODIFY_NEW_LABEL},
                                   {IDC_MODIFY_CONFIRM, IDC_MODIFY_CONFIRM_LABEL}});
    return true;
}

void CModifyPwdDlg::OnChange()
{
    vx::RegistryStore store;
    const PasswordChange change =
        AttemptPasswordChange(store, m_edtOldPwd->text(), m_edtNewPwd->text(), m_edtConfirmPwd->text());
    vx::ShowInfoMessage(this, change.m_nMsgId);
    if (change.m_bChanged)
        EndDialog(IDOK);
}
