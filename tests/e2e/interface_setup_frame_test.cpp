// The interface setup in the started console: a click on the units pane opens it, and its OK puts
// the new title on the main window and the new wall size on the grid and the units pane; a long
// pasted title is the title the next start reads.
#include "app_ui/app_startup.h"
#include "kit_test_fixture.h"
#include "pages/interface_setup_dlg.h"
#include "platform/gbk.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "start_fixture.h"
#include "workspace/main_frame.h"
#include "workspace/vexilo_view.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class InterfaceSetupFrameTest : public vxtest::StartTest {
protected:
    // Opens the dialog with a click on the units pane and runs `inside` on it; `inside` must end it.
    void withDialog(const std::function<void(CInterfaceSetupDlg&)>& inside)
    {
        vx::StatusPane* units = theApp.m_pMainFrame->m_wndStatusBar.FindByID(ID_STATUS_UNITS);
        ASSERT_NE(units, nullptr);
        const bool drove = vxtest::DriveModal([&] { QTest::mouseClick(units, Qt::LeftButton); },
                                              [&](QWidget* modal) {
                                                  auto* dialog = qobject_cast<CInterfaceSetupDlg*>(modal);
                                                  ASSERT_NE(dialog, nullptr);
                                                  inside(*dialog);
                                              });
        ASSERT_TRUE(drove);
    }
};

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

// 320 Chinese characters are 640 bytes; a read gives back 259 at most, which holds 129 whole
// characters. The edit takes those 129, OK stores them, and the next start reads them back and writes
// back the same bytes, in the key of either language.
TEST_F(InterfaceSetupFrameTest, ALongPastedChineseTitleIsWhatTheNextStartReads)
{
    QString pasted;
    while (pasted.size() < 320)
        pasted += QStringLiteral("北区监控中心大屏幕");
    pasted.truncate(320);
    const QString kept = pasted.left(129);
    for (const char* language : {"0", "1"}) {
        SCOPED_TRACE(language);
        writeSettings(QByteArray("[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n[---LANGUAGE---]\r\nLanguage=") + language
                      + "\r\n");
        ASSERT_TRUE(start());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(theApp.m_pMainFrame));
        withDialog([&](CInterfaceSetupDlg& dialog) {
            QLineEdit* title = dialog.GetDlgItem<QLineEdit>(IDC_IFACE_TITLE);
            title->setFocus();
            title->selectAll();
            QApplication::clipboard()->setText(pasted);
            QTest::keyClick(title, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(title->text(), kept);
            QTest::keyClick(title, Qt::Key_Return);
        });
        EXPECT_EQ(theApp.m_pMainFrame->windowTitle(), kept);
        const QByteArray key = *language == '0' ? "WindowTitleCh=" : "WindowTitleEn=";
        const QByteArray stored = dir.read(QStringLiteral("Setting.ini"));
        EXPECT_TRUE(stored.contains(key + vx::ToGbk(kept) + "\r\n"));
        EXPECT_EQ(vx::ToGbk(kept).size(), 258);
        theApp.ExitInstance();

        ASSERT_TRUE(start());
        EXPECT_EQ(theApp.m_settings.m_strWindowTitle, kept);
        EXPECT_EQ(theApp.m_pMainFrame->windowTitle(), kept);
        EXPECT_EQ(dir.read(QStringLiteral("Setting.ini")), stored);
        theApp.ExitInstance();
    }
}

} // namespace
