// The interface setup in the started console: a click on the units pane opens it, and its OK puts
// the new title on the main window and the new wall size on the grid and the units pane.
#include "app_ui/app_startup.h"
#include "kit_test_fixture.h"
#include "pages/interface_setup_dlg.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "start_fixture.h"
#include "workspace/main_frame.h"
#include "workspace/vexilo_view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class InterfaceSetupFrameTest : public vxtest::StartTest {};

TEST_F(InterfaceSetupFrameTest, OkRetitlesTheMainWindowAndResizesTheWall)
{
    writeSettings("[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n[---LANGUAGE---]\r\nLanguage=1\r\n"
                  "[---PANEL CONFIG---]\r\nPanelMaxRow=4\r\nPanelMaxCol=4\r\n");
    ASSERT_TRUE(start());
    CMainFrame* frame = theApp.m_pMainFrame;
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    vx::StatusPane* units = frame->m_wndStatusBar.FindByID(ID_STATUS_UNITS);
    ASSERT_NE(units, nullptr);

    const bool drove = vxtest::DriveModal(
        [&] { QTest::mouseClick(units, Qt::LeftButton); },
        [&](QWidget* modal) {
            auto* dialog = qobject_cast<CInterfaceSetupDlg*>(modal);
            ASSERT_NE(dialog, nullptr);
            QLineEdit* title = dialog->GetDlgItem<QLineEdit>(IDC_IFACE_TITLE);
            title->selectAll();
            QTest::keyClicks(title, QStringLiteral("North wall"));
            dialog->m_cmbCols->setFocus();
            QTest::keyClick(dialog->m_cmbCols, Qt::Key_Down);
            QTest::keyClick(title, Qt::Key_Return);
        });
    ASSERT_TRUE(drove);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("North wall"));
    EXPECT_TRUE(units->GetText().endsWith(QStringLiteral("4 X 5"))) << units->GetText().toStdString();
    EXPECT_EQ(theApp.m_pView->m_wallGrid.columnCount(), 5);
    const QByteArray ini = dir.read(QStringLiteral("Setting.ini"));
    EXPECT_TRUE(ini.contains("WindowTitleEn=North wall\r\n"));
    EXPECT_TRUE(ini.contains("PanelMaxCol=5\r\n"));
}

} // namespace
