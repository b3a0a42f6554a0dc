// The communication setup and the debug window as a screen reader meets them, in both languages:
// every control has a name, a button or box its visible text and its click as an action, and a
// control without a text of its own (combo, list, edit, the address box's four fields) the text of
// what labels it. Offscreen; every window it opens is closed.
#include "link_ui/debug_msg_dlg.h"
#include "link_ui/setup_comm_dlg.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit_test_fixture.h"
#include "link_ui/ipv4_address_edit.h"
#include "link_ui/link_dialogs.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "support/accessible_name.h"
#include "support/pty_pair.h"
#include "link_dialog_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using vxtest::ScreenReaderName;

// Checks every control of the dialog: a button or box is named by its text and, when enabled, can
// be pressed or toggled; every other control that is no label or group has the expected name.
void CheckNames(vx::KitDialog& dialog, const std::map<uint32_t, QString>& expected)
{
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const uint32_t id = vx::GetDlgCtrlID(control);
        if (qobject_cast<QLabel*>(control) || qobject_cast<QGroupBox*>(control) || id == 0)
            continue;
        SCOPED_TRACE(id);
        if (auto* button = qobject_cast<QAbstractButton*>(control); button && !button->text().isEmpty()) {
            // Its visible text, with its row where several rows hold the same button.
            const QString name = ScreenReaderName(button);
            EXPECT_TRUE(name == button->text() || name.endsWith(QLatin1Char(' ') + button->text()) ||
                        name.startsWith(button->text() + QLatin1Char(' ')))
                << name.toStdString();
            if (button->isEnabled()) {
                QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
                ASSERT_NE(actions, nullptr);
                const QString action = button->isCheckable() ? QAccessibleActionInterface::toggleAction()
                                                             : QAccessibleActionInterface::pressAction();
                EXPECT_TRUE(actions->actionNames().contains(action));
            }
            continue;
        }
        const auto it = expected.find(id);
        ASSERT_NE(it, expected.end()) << "a control without a text nobody names";
        EXPECT_FALSE(it->second.isEmpty());
        EXPECT_EQ(ScreenReaderName(control), it->second);
    }
}

using LinkDialogNamesTest = vxtest::LinkDialogTest;

TEST_F(LinkDialogNamesTest, SetupControlsAreNamedByTheirTextsOrLabelsInBothLanguages)
{
    ShowView();
    vx::InstallLinkDialogs(*m_view);
    m_view->m_hostAddresses = [] { return QStringList{QStringLiteral("127.0.9.1")}; };
    // Each channel's box holds the same controls, so each also reads with its box.
    const struct {
        uint8_t language;
        const char *port, *baud, *address, *list;
        const char* channels[4];
    } cases[] = {{0, "端口", "波特率", "服务器地址:", "本机IP列表",
                  {"拼接串口配置", "AV矩阵串口配置", "VGA矩阵串口配置", "HDMI矩阵串口配置"}},
                 {1, "Port", "Baudrate", "Server addr:", "Local IP list",
                  {"Lcd Com Setup", "AV Matrix Com Setup", "VGA Matrix Com Setup", "HDMI Matrix Com Setup"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        g_language = c.language;
        // Network mode, so the address box and the search are enabled too.
        theApp.m_strNetConnEn = QStringLiteral("1");
        CSetupCommDlg dialog(*m_view, m_view.get());
        dialog.m_probe = [](const QString&) { return false; };
        EXPECT_TRUE(vxtest::DriveModal([&] { dialog.DoModal(); }, [&](QWidget*) {
            std::map<uint32_t, QString> expected = {
                {IDC_COMM_SERVER_ADDR, QString::fromUtf8(c.address)},
                {IDC_COMM_LOCAL_LIST, QString::fromUtf8(c.list)},
            };
            const uint32_t ports[] = {IDC_COMM_CH0_PORT, IDC_COMM_CH1_PORT, IDC_COMM_CH2_PORT, IDC_COMM_CH3_PORT};
            const uint32_t bauds[] = {IDC_COMM_CH0_BAUD, IDC_COMM_CH1_BAUD, IDC_COMM_CH2_BAUD, IDC_COMM_CH3_BAUD};
            for (int n = 0; n < 4; ++n) {
                const QString box = QString::fromUtf8(c.channels[n]) + QLatin1Char(' ');
                expected[ports[n]] = box + QString::fromUtf8(c.port);
                expected[bauds[n]] = box + QString::fromUtf8(c.baud);
            }
            CheckNames(dialog, expected);
            auto* address = dialog.GetDlgItem<vx::Ipv4AddressEdit>(IDC_COMM_SERVER_ADDR);
            for (int n = 0; n < 4; ++n)
                EXPECT_EQ(ScreenReaderName(address->Field(n)), QString::fromUtf8(c.address) + QStringLiteral(" %1").arg(n + 1));
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }));
        theApp.m_strNetConnEn = QStringLiteral("0");
    }
}

TEST_F(LinkDialogNamesTest, DebugWindowControlsAreNamedByTheirTextsOrLabelsInBothLanguages)
{
    // The debug command is offered with the wall port open.
    vxtest::PtyPair pty;
    ASSERT_TRUE(pty.IsValid());
    vxtest::UsePort(0, pty.Path());
    theApp.m_nUserLevel = 8;
    ShowView();
    vx::InstallLinkDialogs(*m_view);
    const struct {
        uint8_t language;
        const char *hex, *content, *autoSend, *title;
    } cases[] = {{0, "16进制", "发送数据内容", "自动发送：", "调试窗口"},
                 {1, "16Hex", "Send content", "Auto send:", "Debug Window"}};
    const uint32_t hex[] = {IDC_DEBUG_ROW1_HEX, IDC_DEBUG_ROW2_HEX, IDC_DEBUG_ROW3_HEX, IDC_DEBUG_ROW4_HEX,
                            IDC_DEBUG_ROW5_HEX};
    const uint32_t text[] = {IDC_DEBUG_ROW1_TEXT, IDC_DEBUG_ROW2_TEXT, IDC_DEBUG_ROW3_TEXT, IDC_DEBUG_ROW4_TEXT,
                             IDC_DEBUG_ROW5_TEXT};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        g_language = c.language;
        ASSERT_TRUE(m_registry->dispatch(ID_DEBUG_WINDOW));
        auto* dialog = qobject_cast<CDebugMsgDlg*>(m_view->m_pDebugDlg.data());
        ASSERT_NE(dialog, nullptr);
        std::map<uint32_t, QString> expected = {
            {IDC_DEBUG_INTERVAL, QString::fromUtf8(c.autoSend)},
            {IDC_DEBUG_RX_AREA, QString::fromUtf8(c.title)},
            {IDC_DEBUG_RX_COUNT, QStringLiteral("RX")},
            {IDC_DEBUG_TX_COUNT, QStringLiteral("TX")},
        };
        for (int n = 0; n < 5; ++n) {
            expected[hex[n]] = QString::fromUtf8(c.hex) + QStringLiteral(" %1").arg(n + 1);
            expected[text[n]] = QString::fromUtf8(c.content) + QStringLiteral(" %1").arg(n + 1);
        }
        CheckNames(*dialog, expected);
        dialog->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_FALSE(m_view->m_bDebugDlgOpen);
    }
}

} // namespace
