// RestartProgram, the interface reset and the start of the new instance. UI thread only.
#include "app_ui/restart_program.h"

#include "access/restart_session.h"
#include "app_ui/app_startup.h"
#include "platform/process_restart.h"
#include "platform/registry_store.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {

bool g_restartPending = false;

} // namespace

void RestartProgram()
{
    // A token that cannot be written only costs the new instance its login skip.
    SaveRestartSession();
    g_restartPending = true;
    // Posted, as a close request from the system would be: the command that asked for the restart
    // returns first. Ending the event loop as well leaves no other window to keep the run going.
    QPointer<QWidget> window = vx::AppMainWindow();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [window] {
            if (window)
                window->close();
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

namespace vx {

void ResetInterfaceAndRestart()
{
    // Only the GUI kit's group goes; the password slots and the restart token beside it stay, so
    // the operator keeps the access level. (Nothing of this program lives outside that store.)
    RegistryStore store;
    store.discardSettingsGroup();
    RestartProgram();
}

void FinishPendingRestart()
{
    if (!g_restartPending)
        return;
    g_restartPending = false;
    if (!StartProgramAgain())
        WriteIdleRestartToken();
}

} // namespace vx
