// The start-up fixture. UI thread only.
#include "start_fixture.h"

#include "app_ui/app_startup.h"
#include "console_fixture.h"
#include "res/control_ids.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vxtest {

// The timer set up here fires inside the login dialog's modal loop, which is how the test gets
// control before InitInstance returns.
bool StartTest::start(const std::function<void(CUserLoginDlg&, QLineEdit* box)>& atLogin)
{
    loginShown = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* login = qobject_cast<CUserLoginDlg*>(QApplication::activeModalWidget());
        if (login == nullptr)
            return;
        // Polling stops before atLogin runs, since events handled there could fire the timer again
        // and drive the same dialog twice.
        poll.stop();
        loginShown = true;
        if (atLogin)
            atLogin(*login, login->GetDlgItem<QLineEdit>(IDC_LOGIN_PASSWORD));
        // A dialog still open would keep InitInstance from returning, so it is rejected once the
        // failure is recorded.
        if (login->isVisible()) {
            ADD_FAILURE() << "the login dialog was left open";
            login->reject();
        }
    });
    poll.start();
    return theApp.InitInstance();
}

void StartTest::closeAndExit()
{
    const QDeadlineTimer deadline(kE2eTimeoutMs);
    // The main window is looked up anew on each pass because events run by qWait may destroy it.
    while (vx::AppMainWindow() != nullptr && vx::AppMainWindow()->isVisible() && !deadline.hasExpired())
        QTest::qWait(10);
    EXPECT_FALSE(vx::AppMainWindow() != nullptr && vx::AppMainWindow()->isVisible());
    theApp.ExitInstance();
}

QStringList StartTest::messages() const
{
    QStringList texts;
    for (const vx::ShownMessageBox& box : boxes.shown())
        texts << box.text;
    return texts;
}

void ClearStaleQuitRequest()
{
    // The exit is queued to run inside exec; called beforehand, it would not end that loop.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

int VisibleTopLevelWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->isVisible() ? 1 : 0;
    return count;
}

} // namespace vxtest
