// Artefacts for a person to look at: the communication setup in serial and network mode, with
// unlisted port names and with the address box's over-255 notice, and the debug window with received
// bytes (a frame and lines of text), in both languages. Written to /tmp/vexilo-shots, never compared.
// Offscreen; every window it opens is closed.
#include "link_ui/debug_msg_dlg.h"
#include "link_ui/setup_comm_dlg.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit_test_fixture.h"
#include "link_ui/ipv4_address_edit.h"
#include "link_ui/link_dialogs.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "support/pty_pair.h"
#include "support/wait_until.h"
#include "link_dialog_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The trailing slash matters: file names are appended to it directly.
const QString kShots = QStringLiteral("/tmp/vexilo-shots/");

class LinkDialogShotsTest : public vxtest::LinkDialogTest {
protected:
    void SetUp() override
    {
        LinkDialogTest::SetUp();
        // QPixmap::save makes no folders, so without this each save below would return false. An
        // existing folder is fine, and pictures of the same name are overwritten.
        QDir().mkpath(kShots);
    }
};

TEST_F(LinkDialogShotsTest, SetupInSerialAndNetworkMode)
{
    ShowView();
    vx::InstallLinkDialogs(*m_view);
    m_view->m_hostAddresses = [] { return QStringList{QStringLiteral("192.168.10.23"), QStringLiteral("10.0.0.5")}; };
    theApp.m_settings.m_ports[1].m_strEnable = QStringLiteral("1");
    theApp.m_strNetIPaddr = QStringLiteral("192.168.1.200");
    // Four pictures, for example setup-zh-serial.png for language 0 with mode "0" and
    // setup-en-net.png for language 1 with mode "1".
    for (uint8_t language : {0, 1}) {
        for (const char* mode : {"0", "1"}) {
            g_language = language;
            theApp.m_strNetConnEn = QString::fromLatin1(mode);
            CSetupCommDlg dialog(*m_view, m_view.get());
            dialog.m_probe = [](const QString& name) { return name == "COM1" || name == "COM3"; };
            // DoModal blocks until the dialog closes, so the picture is taken by the second
            // function while it runs. The Escape at its end is what lets DoModal return.
            EXPECT_TRUE(vxtest::DriveModal([&] { dialog.DoModal(); }, [&](QWidget*) {
                const QString file = QStringLiteral("setup-%1-%2.png")
                                         .arg(language ? QStringLiteral("en") : QStringLiteral("zh"),
                                              *mode == '1' ? QStringLiteral("net") : QStringLiteral("serial"));
                EXPECT_TRUE(dialog.grab().save(kShots + file));
                QTest::keyClick(&dialog, Qt::Key_Escape);
            }));
        }
    }
    // theApp outlives this test, so the mode is put back to serial.
    theApp.m_strNetConnEn = QStringLiteral("0");
}

TEST_F(LinkDialogShotsTest, SetupWithUnlistedPortsAndTheAddressNotice)
{
    ShowView();
    vx::InstallLinkDialogs(*m_view);
    m_view->m_hostAddresses = [] { return QStringList{QStringLiteral("192.168.10.23")}; };
    m_view->m_nServerPort = 0; // OK is never pressed; nothing connects
    // Ports 1 to 3 are enabled, but only 1 and 3 get an unlisted name: one bare, one with its full
    // path.
    for (int n : {1, 2, 3})
        theApp.m_settings.m_ports[n].m_strEnable = QStringLiteral("1");
    theApp.m_settings.m_ports[1].m_strName = QStringLiteral("ttyUSB0");
    theApp.m_settings.m_ports[3].m_strName = QStringLiteral("/dev/ttyUSB0");
    theApp.m_strNetIPaddr = QString();
    for (uint8_t language : {0, 1}) {
        g_language = language;
        const QString lang = language ? QStringLiteral("en") : QStringLiteral("zh");
        // Serial mode: the unlisted names stand in their combos.
        theApp.m_strNetConnEn = QStringLiteral("0");
        {
            // The block destroys this dialog before the network one is made on the same view.
            CSetupCommDlg dialog(*m_view, m_view.get());
            dialog.m_probe = [](const QString&) { return false; };
            EXPECT_TRUE(vxtest::DriveModal([&] { dialog.DoModal(); }, [&](QWidget*) {
                EXPECT_TRUE(dialog.grab().save(kShots + QStringLiteral("setup-%1-unlisted-ports.png").arg(lang)));
                QTest::keyClick(&dialog, Qt::Key_Escape);
            }));
        }
        // Network mode: 300 typed into the first field, the notice over the dialog.
        theApp.m_strNetConnEn = QStringLiteral("1");
        CSetupCommDlg dialog(*m_view, m_view.get());
        dialog.m_probe = [](const QString&) { return false; };
        EXPECT_TRUE(vxtest::DriveModal([&] { dialog.DoModal(); }, [&](QWidget*) {
            QLineEdit* field = dialog.GetDlgItem<vx::Ipv4AddressEdit>(IDC_COMM_SERVER_ADDR)->Field(0);
            // "30" is within 255 and raises no notice, so it is typed plainly. The next 0 makes
            // 300 and opens the notice, which holds up keyClick until it is closed; that key
            // therefore needs a DriveModal of its own, inside the outer one.
            QTest::keyClicks(field, QStringLiteral("30"));
            EXPECT_TRUE(vxtest::DriveModal([&] { QTest::keyClick(field, Qt::Key_0); }, [&](QWidget* notice) {
                EXPECT_EQ(field->text(), QStringLiteral("255"));
                // Grabbing the dialog leaves out the notice, a window of its own, so the notice is
                // grabbed apart and painted over the middle: a 200 wide notice on a 600 wide
                // dialog starts at x = 200.
                QPixmap shot = dialog.grab();
                const QPixmap box = notice->grab();
                QPainter painter(&shot);
                painter.drawPixmap((shot.width() - box.width()) / 2, (shot.height() - box.height()) / 2, box);
                // Painting must be finished before the pixmap is saved.
                painter.end();
                EXPECT_TRUE(shot.save(kShots + QStringLiteral("setup-%1-address-notice.png").arg(lang)));
                // The notice goes first, so that the held keyClick returns; only then does Escape
                // reach the dialog.
                QTest::keyClick(notice, Qt::Key_Return);
            }));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
    }
    theApp.m_strNetConnEn = QStringLiteral("0");
}

TEST_F(LinkDialogShotsTest, DebugWindowWithReceivedBytes)
{
    vxtest::PtyPair pty;
    ASSERT_TRUE(pty.IsValid());
    vxtest::UsePort(0, pty.Path());
    theApp.m_settings.m_ports[0].m_strBaudRate = QStringLiteral("115200");
    theApp.m_nUserLevel = 8;
    ShowView();
    vx::InstallLinkDialogs(*m_view);
    m_view->m_bShowRxData = true;
    for (uint8_t language : {0, 1}) {
        for (bool hex : {true, false}) {
            g_language = language;
            m_view->m_bRxHexDisplay = hex;
            // The view is kept for all four rounds, while the wait below expects this round's
            // bytes alone: 14 for the frame, 9 times 33 and 14 for the last line, 325 in all.
            m_view->m_nRxCount = 0;
            ASSERT_TRUE(m_registry->dispatch(ID_DEBUG_WINDOW));
            auto* dialog = qobject_cast<CDebugMsgDlg*>(m_view->m_pDebugDlg.data());
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            // A frame, then the controller's report lines, each ended by CR LF (the last by LF).
            QByteArray bytes = QByteArray::fromHex("E811FF1100000000000000EE") + "\r\n";
            // Built as bytes, not as a QString, so the two above 0x7F go out unchanged. n = 3 ends
            // in "temperature 43".
            for (int n = 1; n <= 9; ++n)
                bytes += "Unit " + QByteArray::number(n) + " \xC6\xC1 ready; temperature 4" + QByteArray::number(n) + "\r\n";
            bytes += "Wall \xC6\xC1 ready\n";
            pty.Write(bytes);
            // The bytes may arrive in pieces; the picture waits for the last of them.
            ASSERT_TRUE(vxtest::WaitUntil([&] { return m_view->m_nRxCount == bytes.size(); }));
            const QString file = QStringLiteral("debug-%1-%2.png")
                                     .arg(language ? QStringLiteral("en") : QStringLiteral("zh"),
                                          hex ? QStringLiteral("hex") : QStringLiteral("text"));
            EXPECT_TRUE(dialog->grab().save(kShots + file));
            dialog->close();
            // Runs the closed window's pending deletion now, so the next round's command starts
            // without it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace
