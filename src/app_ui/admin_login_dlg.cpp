// The administrator dialog. UI thread only.
#include "app_ui/admin_login_dlg.h"

#include "access/factory_passwords.h"
#include "access/password_slots.h"
#include "app_ui/login_flow.h"
#include "app/vexilo_app.h"
#include "kit/dialog_units.h"
#include "pages/control_names.h"
#include "platform/registry_store.h"
#include "res/control_ids.h"
#include "workspace/main_frame.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CAdminLoginDlg::CAdminLoginDlg(QWidget* parent) : vx::KitDialog(IDD, parent), m_modifyPwdDlg(this)
{
    vx::LoadAccessResources();
    setWindowTitle(QStringLiteral("管理员"));
    setFixedSize(vx::DluSize(158, 71));

    m_edtPassword = AddControl<QLineEdit>(IDC_ADMIN_PASSWORD);
    m_edtPassword->setGeometry(vx::DluRect(26, 23, 107, 12));
    vx::SetUpPasswordBox(m_edtPassword, true);
    m_edtPassword->installEventFilter(this);

    auto* login = AddControl<QPushButton>(IDC_ADMIN_OK, QStringLiteral("确定"));
    login->setGeometry(vx::DluRect(25, 46, 32, 17));
    login->setDefault(true);
    connect(login, &QPushButton::clicked, this, [this] { OnLogin(); });
    auto* modify = AddControl<QPushButton>(IDC_ADMIN_MODIFY, QStringLiteral("修改"));
    modify->setGeometry(vx::DluRect(63, 46, 32, 17));
    connect(modify, &QPushButton::clicked, this, [this] { OnModifyPassword(); });
    auto* cancel = AddControl<QPushButton>(IDC_ADMIN_CANCEL, QStringLiteral("取消"));
    cancel->setGeometry(vx::DluRect(101, 46, 32, 17));
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });

    auto* prompt = AddControl<QLabel>(IDC_ADMIN_PROMPT, QStringLiteral("请输入登录密码："));
    prompt->setGeometry(vx::DluRect(28, 9, 105, 8 + 2));

    setTabOrder(m_edtPassword, login);
    setTabOrder(login, modify);
    setTabOrder(modify, cancel);
}

CAdminLoginDlg::~CAdminLoginDlg() = default;

bool CAdminLoginDlg::OnInitDialog()
{
    // The slots are checked here too: with the login skipped at start-up, a fresh store would
    // otherwise hold no slot that any password could open.
    vx::RegistryStore store;
    InitPasswordSlots(store, vx::ActiveFactoryPasswords());
    EnableModify();
    m_edtPassword->clear();
    m_edtPassword->setFocus();
    vx::NameControlsByText(*this, {{IDC_ADMIN_PASSWORD, IDC_ADMIN_PROMPT}});
    return true;
}

void CAdminLoginDlg::EnableModify()
{
    if (auto* modify = GetDlgItem<QPushButton>(IDC_ADMIN_MODIFY))
        modify->setEnabled(theApp.m_nUserLevel != 0);
}

void CAdminLoginDlg::OnLogin()
{
    if (!vx::RunLoginAttempt(this, m_edtPassword).m_bLoggedIn)
        return;
    EndDialog(IDOK);
    EnableModify();
    // What the ribbon offers depends on the level.
    if (theApp.m_pMainFrame != nullptr)
        theApp.m_pMainFrame->RebuildLevelDependentPanels();
}

void CAdminLoginDlg::OnModifyPassword()
{
    if (theApp.m_nUserLevel == 0)
        return;
    // A successful change closes the administrator dialog as well.
    if (m_modifyPwdDlg.DoModal() == IDOK)
        EndDialog(IDCANCEL);
}

bool CAdminLoginDlg::PreTranslateMessage(QObject* target, QEvent* event)
{
    if (!vx::IsEnterKeyPress(target, m_edtPassword, event))
        return false;
    OnLogin();
    return true;
}

bool CAdminLoginDlg::eventFilter(QObject* watched, QEvent* event)
{
    return PreTranslateMessage(watched, event) || vx::KitDialog::eventFilter(watched, event);
}
