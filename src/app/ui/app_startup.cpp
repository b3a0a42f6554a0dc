// CVexiloApp's start-up and shut-down, which need windows. Runs on the UI thread.
#include "app/vexilo_app.h"

#include <QMainWindow>

namespace {
QMainWindow* g_mainWindow = nullptr;
}

bool CVexiloApp::InitInstance()
{
    g_mainWindow = new QMainWindow;
    g_mainWindow->setWindowTitle(QStringLiteral("Vexilo"));
    g_mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    g_mainWindow->show();
    return true;
}

int CVexiloApp::ExitInstance()
{
    return 0;
}
