// The console's entry point: the GUI application object first, then theApp's start-up and the
// event loop. Runs on the UI thread.
#include "app_ui/quit_on_signal.h"
#include "app/vexilo_app.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Installed before the start-up so that a stop request during the login still ends the run
    // through ExitInstance.
    vx::QuitOnSignal quitOnSignal;
    if (!theApp.InitInstance() || quitOnSignal.stopRequested())
        return theApp.ExitInstance();
    const int rc = app.exec();
    const int exitRc = theApp.ExitInstance();
    return rc != 0 ? rc : exitRc;
}
