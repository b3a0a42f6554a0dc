// Start-up inside the test process: theApp.InitInstance in a scratch directory with the test factory
// passwords, the login dialog driven from inside its modal loop, message boxes recorded. Runs on
// the test's (UI) thread; ExitInstance always runs before the fixture goes.
#pragma once

#include "app_ui/user_login_dlg.h"
#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/message_box.h"
#include "platform/registry_store.h"
#include "support/temp_dir.h"
#include "support/test_factory_passwords.h"

#include <QLineEdit>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

namespace vxtest {

// A stop request handled while no application loop ran (an earlier test's) stays in force and would
// end every modal loop at once; one pass of the application loop clears it, as a real run ends.
void ClearStaleQuitRequest();

class StartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearStaleQuitRequest();
        theApp.m_nUserLevel = 0;
    }
    void TearDown() override
    {
        theApp.ExitInstance();
        theApp.m_nUserLevel = 0;
        g_language = m_savedLanguage;
    }

    void writeSettings(const QByteArray& ini) const { dir.write(QStringLiteral("Setting.ini"), ini); }

    // Runs InitInstance. When the login dialog comes up, `atLogin` runs on it (and must end it);
    // `loginShown` tells whether it came up at all.
    bool start(const std::function<void(CUserLoginDlg&, QLineEdit* box)>& atLogin = {});

    QStringList messages() const;

    // Lets the posted close of the main window run, as the event loop would, then ends the run as
    // main() does.
    void closeAndExit();

    ScopedWorkDir dir;
    ScopedTestFactoryPasswords factory;
    vx::RegistryStore store;
    vx::MessageBoxRecorder boxes;
    bool loginShown = false;

private:
    uint8_t m_savedLanguage = g_language;
};

// The visible top-level windows of the test process.
int VisibleTopLevelWindows();

} // namespace vxtest
