// CVexiloApp's start-up and shut-down, which need windows: the settings, the input sources, the
// login and the main window, in the order the rest of the program relies on. Runs on the UI thread.
#include "app_ui/app_startup.h"
#include "app/vexilo_app.h"

#include "access/restart_session.h"
#include "app_ui/admin_login_dlg.h"
#include "app_ui/restart_program.h"
#include "app_ui/user_login_dlg.h"
#include "app/vexilo_doc.h"
#include "link_ui/link_dialogs.h"
#include "pages/page_dialogs.h"
#include "workspace/main_frame.h"
#include "workspace/main_frame_services.h"
#include "workspace/vexilo_view.h"

#include <QCoreApplication>
#include <QPointer>

#include <csignal>
#include <memory>

namespace {

// The document and the main window for the run; ExitInstance takes both down.
std::unique_ptr<CVexiloDoc> g_document;
QPointer<CMainFrame> g_mainWindow;

// The login dialog, run modally; false when the operator leaves it with anything but OK.
bool runLogin()
{
    if (theApp.m_loginDlg == nullptr)
        theApp.m_loginDlg = new CUserLoginDlg;
    return theApp.m_loginDlg->DoModal() == IDOK;
}

// The main frame with the wall view around the document; the view's first update runs when the
// frame is shown.
bool createMainFrame(CVexiloDoc& document)
{
    if (!document.OnNewDocument())
        return false;
    auto* frame = new CMainFrame;
    frame->setAttribute(Qt::WA_DeleteOnClose);
    if (!frame->LoadFrame()) {
        delete frame;
        return false;
    }
    CVexiloView* view = vx::InstallWallView(*frame);
    // The dialogs the view runs that exist so far; the others come with their pages.
    view->SetDialogFactory(vx::ViewDialog::UserAdmin, [](CVexiloView& owner) -> QWidget* { return new CAdminLoginDlg(&owner); });
    vx::InstallLinkDialogs(*view);
    vx::InstallPageDialogs(*view);
    g_mainWindow = frame;
    return true;
}

} // namespace

QWidget* vx::AppMainWindow()
{
    return g_mainWindow.data();
}

bool CVexiloApp::InitInstance()
{
    // A write past the file-size limit must fail with its error, which each save reports, rather
    // than end the console by SIGXFSZ: a console that stops is worse than a setting that is not kept.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, nullptr);

    // The program's texts follow the Language setting alone, so the system language needs no
    // fallback; common controls, OLE, control containers and DPI awareness are the toolkit's own.

    // Everything the program keeps outside Setting.ini lives under Pelmora/Vexilo.
    QCoreApplication::setOrganizationName(QStringLiteral("Pelmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Vexilo"));
    // No recent-file list: the document is never opened or saved. The kit's window-state store and
    // its context-menu, keyboard and tooltip managers come with the main frame.

    LoadAllSettings();
    FillInputSources();

    // After a self-restart the new instance takes over the access level of the old one and skips
    // the login.
    const bool restarted = RestoreRestartSession();
    if (!restarted && m_settings.m_strSkipLoginUi == QLatin1String("0") && !runLogin())
        return false;

    g_document = CVexiloDoc::CreateObject();
    if (!createMainFrame(*g_document))
        return false;
    // The debug window's text control needs no library start-up of its own.
    g_mainWindow->show();
    return true;
}

int CVexiloApp::ExitInstance()
{
    // Closing the main window is what closes the device link, so a quit that came from outside
    // (a signal, the session ending) takes the same path as the operator's close.
    delete g_mainWindow.data();
    g_document.reset();
    // Only now, with the window and so the device link gone, may a new instance start.
    vx::FinishPendingRestart();
    delete m_loginDlg;
    m_loginDlg = nullptr;
    // The kit's global clean-up belongs here once the kit keeps state of its own.
    return 0;
}
