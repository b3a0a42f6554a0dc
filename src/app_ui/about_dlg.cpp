// The About dialog and CVexiloApp::OnAppAbout. UI thread only; the dialog runs modally.
#include "app_ui/about_dlg.h"

#include "app/vexilo_app.h"
#include "kit/resource_picture.h"
#include "workspace/vexilo_view.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

// The icon lives in the widget library's resources, which a static link only keeps when they are
// asked for by name (and the request cannot stand in a namespace).
static void LoadAppIconResource()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(app_icon);
        return true;
    }();
    (void)loaded;
}

CAboutDlg::CAboutDlg(QWidget* parent) : vx::KitDialog(IDD, parent)
{
    LoadAppIconResource();
    setWindowTitle(QStringLiteral("关于"));

    auto* icon = AddControl<QLabel>(0);
    icon->setPixmap(vx::LoadResourcePicture(QStringLiteral(":/res/app_icon.png")));
    auto* name = AddControl<QLabel>(IDC_ABOUT_NAME, QStringLiteral("Pelmora"));
    auto* ok = AddControl<QPushButton>(IDC_ABOUT_OK, QStringLiteral("确定"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(name, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(ok, 1, 1, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CVexiloApp::OnAppAbout()
{
    // Owned by the main window whichever window was active last, so the box never opens without an owner.
    QWidget* owner = theApp.m_pView ? theApp.m_pView->window() : QApplication::activeWindow();
    CAboutDlg aboutDlg(owner);
    aboutDlg.DoModal();
}
