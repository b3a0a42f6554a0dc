#include "app/vexilo_app.h"
#include "platform/gbk.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QMainWindow>

#include <gtest/gtest.h>

namespace {

QMainWindow* shownMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<QMainWindow*>(widget); window && window->isVisible())
            return window;
    }
    return nullptr;
}

TEST(AppStartup, ShowsTheMainWindowTitledFromTheSettingsAndTakesItDownOnExit)
{
    vxtest::ScopedWorkDir dir;
    dir.write(QStringLiteral("Setting.ini"),
              "[---BOARD TYPE---]\r\nBoardType=1\r\n"
              "[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n"
              "[---LANGUAGE---]\r\nLanguage=0\r\n"
              "[---USER UI SETUP---]\r\nWindowTitleCh=" + vx::ToGbk(QStringLiteral("三号厅拼接墙")) + "\r\n");

    ASSERT_TRUE(theApp.InitInstance());
    QMainWindow* window = shownMainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("三号厅拼接墙"));
    // The source table is filled for the board before the window comes up.
    EXPECT_EQ(theApp.m_strSourceNames[15], QStringLiteral("HDMI 1"));
    EXPECT_EQ(theApp.m_strSourceNames[14], QStringLiteral("NULL"));
    EXPECT_EQ(theApp.m_settings.m_strInputSource, QStringLiteral("VIDEO"));

    EXPECT_EQ(theApp.ExitInstance(), 0);
    EXPECT_EQ(shownMainWindow(), nullptr);
}

} // namespace
