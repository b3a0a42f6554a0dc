// The message dialog's template and its filling from the application object. UI thread only.
#include "app_ui/my_message_box_dlg.h"

#include "app/vexilo_app.h"
#include "res/control_ids.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CMyMessageBoxDlg::CMyMessageBoxDlg(QWidget* parent) : vx::KitDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("提示"));
    auto* text = AddControl<QLabel>(IDC_MSGBOX_TEXT);
    auto* ok = AddControl<QPushButton>(IDC_OK, QStringLiteral("确定"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool CMyMessageBoxDlg::OnInitDialog()
{
    SetDlgItemText(IDC_MSGBOX_TEXT, theApp.m_strMsgText);
    return true;
}
