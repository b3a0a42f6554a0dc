/*
 * Starts the global application object inside the test process on a scratch Setting.ini and looks
 * at what stands between InitInstance and ExitInstance. Both tests write the file first, since
 * start-up reads it, and set SkipLoginUi=1 so that InitInstance returns without anyone at a login.
 * They share theApp, so each calls ExitInstance before it ends and leaves no main window to the
 * next.
 */
#include "app/vexilo_app.h"
#include "platform/gbk.h"
#include "support/temp_dir.h"
#include "workspace/main_frame.h"
#include "workspace/vexilo_view.h"

#include "app_ui/admin_login_dlg.h"
#include "res/command_ids.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

CMainFrame* shownMainWindow()
{
    // Scans Qt's own widget list instead of asking theApp, so the null after ExitInstance shows
    // that the window is really gone. A hidden frame counts as none.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<CMainFrame*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

TEST(AppStartup, ShowsTheMainWindowTitledFromTheSettingsAndTakesItDownOnExit)
{
    vxtest::ScopedWorkDir dir;
    // With Language=0 the title comes from WindowTitleCh, and the file holds it as GBK bytes.
    dir.write(QStringLiteral("Setting.ini"),
              "[---BOARD TYPE---]\r\nBoardType=1\r\n"
              "[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n"
              "[---LANGUAGE---]\r\nLanguage=0\r\n"
              "[---USER UI SETUP---]\r\nWindowTitleCh=" + vx::ToGbk(QStringLiteral("三号厅拼接墙")) + "\r\n");

    ASSERT_TRUE(theApp.InitInstance());
    CMainFrame* window = shownMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("三号厅拼接墙"));
    // The wall view fills the frame's central pane and has had its first update.
    ASSERT_NE(theApp.m_pView, nullptr);
    EXPECT_EQ(window->GetActiveView(), theApp.m_pView);
    EXPECT_TRUE(theApp.m_pView->isVisible());
    EXPECT_EQ(theApp.m_pView->m_wallGrid.rowCount(), theApp.m_pView->m_nRows);
    // The source table is filled for the board before the window comes up.
    EXPECT_EQ(theApp.m_strSourceNames[15], QStringLiteral("HDMI 1"));
    EXPECT_EQ(theApp.m_strSourceNames[14], QStringLiteral("NULL"));
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QStringLiteral("VIDEO"));

    EXPECT_EQ(theApp.ExitInstance(), 0);
    EXPECT_EQ(shownMainWindow(), nullptr);
    EXPECT_EQ(theApp.m_pView, nullptr);
}

TEST(AppStartup, TheAdministratorCommandOpensTheAdministratorLogin)
{
    vxtest::ScopedWorkDir dir;
    dir.write(QStringLiteral("Setting.ini"), "[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n");
    ASSERT_TRUE(theApp.InitInstance());
    ASSERT_NE(theApp.m_pView, nullptr);

    bool shown = false;
    // Must be queued before OnUserAdmin: that call blocks in the dialog's event loop, and the
    // timer fires inside it.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<CAdminLoginDlg*>(QApplication::activeModalWidget())) {
            shown = true;
            dialog->reject();
        }
    });
    theApp.m_pView->OnUserAdmin();
    EXPECT_TRUE(shown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(theApp.ExitInstance(), 0);
}

} // namespace
