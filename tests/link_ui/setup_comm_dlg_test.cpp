// The communication setup opened on the wall view and driven with real clicks and keys: the control
// states in serial and network mode, the stored values selected, the detection caption in both
// languages, OK writing the port section and reopening the link on a pseudo-terminal, Cancel leaving
// it closed, unlisted port names shown and kept, the address box typed, keyed and pasted into, and a
// search against a loopback responder, finished or cancelled.
// Offscreen; every window it opens is closed.
#include "link_ui/setup_comm_dlg.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/message_box.h"
#include "kit_test_fixture.h"
#include "link_ui/ipv4_address_edit.h"
#include "link_ui/link_dialogs.h"
#include "platform/ipv4_address.h"
#include "platform/registry_store.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "support/loopback_peer.h"
#include "support/wait_until.h"
#include "view_test_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using vxtest::WaitUntil;

// Drives one modal dialog from a callback and checks its effect outside it. A test stores settings
// in theApp, then opens the dialog through Run or by dispatching ID_SETUP_COMM; the callback
// clicks, types and closes it, and the checks read the controls, theApp, Setting.ini or a peer on
// the other end of the link. theApp is global, so tests that switch the network on set
// m_strNetConnEn back to "0" at their end. Index n means the same channel in the four id tables
// and in theApp.m_settings.m_ports.
constexpr uint32_t kUse[] = {IDC_COMM_CH0_USE, IDC_COMM_CH1_USE, IDC_COMM_CH2_USE, IDC_COMM_CH3_USE};
constexpr uint32_t kAuto[] = {IDC_COMM_CH0_AUTO, IDC_COMM_CH1_AUTO, IDC_COMM_CH2_AUTO, IDC_COMM_CH3_AUTO};
constexpr uint32_t kCom[] = {IDC_COMM_CH0_PORT, IDC_COMM_CH1_PORT, IDC_COMM_CH2_PORT, IDC_COMM_CH3_PORT};
constexpr uint32_t kBaud[] = {IDC_COMM_CH0_BAUD, IDC_COMM_CH1_BAUD, IDC_COMM_CH2_BAUD, IDC_COMM_CH3_BAUD};

class SetupCommTest : public vxtest::ViewTest {
protected:
    // Shows the view with the link's dialogs and a host list of one address.
    void Show()
    {
        // Comes first because it provides m_view, which the next two statements dereference.
        ShowView();
        vx::InstallLinkDialogs(*m_view);
        // A fixed list keeps the expected local addresses independent of the machine the test runs
        // on.
        m_view->m_hostAddresses = [] { return QStringList{QStringLiteral("127.0.9.1")}; };
    }

    // Runs the dialog modally on the shown view with the probe; `inside` gets it while it runs.
    bool Run(const std::function<void(CSetupCommDlg&)>& inside,
             vx::PortProbe probe = [](const QString&) { return false; })
    {
        // A test that called Show itself, to adjust the view first, keeps that view; repeated runs
        // in a loop share it too.
        if (!m_view)
            Show();
        // Each run gets a new dialog, so whatever carries over from one run to the next lives in
        // the view or in theApp.
        CSetupCommDlg dialog(*m_view, m_view.get());
        // Must be set before DoModal: the caption already shows the probe's result when the dialog
        // opens. The default probe finds no port.
        dialog.m_probe = std::move(probe);
        // The callbacks passed here end the dialog themselves, with Escape or OK, as their last
        // step.
        return vxtest::DriveModal([&] { dialog.DoModal(); }, [&](QWidget*) { inside(dialog); });
    }

    static void Click(QWidget* widget) { vxtest::ClickControl(widget); }
    static QCheckBox* Box(CSetupCommDlg& d, uint32_t id) { return d.GetDlgItem<QCheckBox>(id); }
    static QComboBox* Combo(CSetupCommDlg& d, uint32_t id) { return d.GetDlgItem<QComboBox>(id); }
    static vx::Ipv4AddressEdit* Address(CSetupCommDlg& d) { return d.GetDlgItem<vx::Ipv4AddressEdit>(IDC_COMM_SERVER_ADDR); }
    static void PressOk(CSetupCommDlg& d) { QTest::mouseClick(d.GetDlgItem<QPushButton>(IDC_COMM_OK), Qt::LeftButton); }

    // Fills record n with text just as it is stored. Call it before the view or dialog that is to
    // read the record is shown.
    static void SetPort(int n, const char* use, const char* conn, const QString& name, const char* baud)
    {
        PortSettings& port = theApp.m_settings.m_ports[n];
        port.m_strEnable = QString::fromLatin1(use);
        port.m_strConn = QString::fromLatin1(conn);
        port.m_strName = name;
        port.m_strBaudRate = QString::fromLatin1(baud);
    }
};

TEST_F(SetupCommTest, SerialAndNetworkStatesFollowTheBoxesAndTheStoredValuesAreSelected)
{
    SetPort(0, "1", "1", QStringLiteral("COM3"), "115200");
    SetPort(1, "0", "0", QStringLiteral("COM20"), "57600");
    SetPort(2, "1", "0", QStringLiteral("/dev/ttyUSB7"), "9600");
    SetPort(3, "0", "1", QStringLiteral("COM4"), "2400");
    EXPECT_TRUE(Run([&](CSetupCommDlg& d) {
        EXPECT_EQ(d.size(), QSize(540, 280));
        EXPECT_EQ(d.GetDlgItem<QPushButton>(IDC_COMM_SEARCH)->text(), QStringLiteral("Search IP"));
        const struct {
            bool use, autoOn, autoEnabled, comEnabled, baudEnabled;
            int com, baud, comCount;
        } expected[] = {
            {true, true, true, true, false, 2, 6, 20},
            {false, false, false, false, false, 19, -1, 20},
            {true, false, true, true, true, 20, 2, 21}, // the device path, listed after COM20
            {false, true, false, false, false, 3, 0, 20},
        };
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(Box(d, kUse[n])->isChecked(), expected[n].use);
            EXPECT_TRUE(Box(d, kUse[n])->isEnabled());
            EXPECT_EQ(Box(d, kAuto[n])->isChecked(), expected[n].autoOn);
            EXPECT_EQ(Box(d, kAuto[n])->isEnabled(), expected[n].autoEnabled);
            EXPECT_EQ(Combo(d, kCom[n])->isEnabled(), expected[n].comEnabled);
            EXPECT_EQ(Combo(d, kBaud[n])->isEnabled(), expected[n].baudEnabled);
            EXPECT_EQ(Combo(d, kCom[n])->currentIndex(), expected[n].com);
            EXPECT_EQ(Combo(d, kBaud[n])->currentIndex(), expected[n].baud);
            EXPECT_EQ(Combo(d, kCom[n])->count(), expected[n].comCount);
            EXPECT_EQ(Combo(d, kBaud[n])->count(), 7);
        }
        EXPECT_EQ(d.GetDlgItemText(IDC_COMM_SEARCH_STATE), QStringLiteral("Unused net function"));
        EXPECT_FALSE(d.GetDlgItem(IDC_COMM_SEARCH)->isEnabled());
        EXPECT_FALSE(Address(d)->isEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_COMM_LOCAL_LIST)->isEnabled());
        // The local list: the host's addresses, the extra address last.
        auto* list = d.GetDlgItem<QListWidget>(IDC_COMM_LOCAL_LIST);
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("127.0.9.1"));
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("192.168.1.100"));

        // Network mode: every channel control off, the network part on, in force at once.
        Click(Box(d, IDC_COMM_LAN_USE));
        EXPECT_EQ(theApp.m_strNetConnEn, QStringLiteral("1"));
        for (int n = 0; n < 4; ++n) {
            for (uint32_t id : {kUse[n], kAuto[n], kCom[n], kBaud[n]})
                EXPECT_FALSE(d.GetDlgItem(id)->isEnabled()) << id;
        }
        EXPECT_TRUE(d.GetDlgItem(IDC_COMM_SEARCH)->isEnabled());
        EXPECT_TRUE(Address(d)->isEnabled());
        EXPECT_TRUE(d.GetDlgItem(IDC_COMM_LOCAL_LIST)->isEnabled());
        EXPECT_EQ(d.GetDlgItemText(IDC_COMM_SEARCH_STATE), QStringLiteral("Use search function"));

        // Back to serial: the channel states come back from the use flags.
        Click(Box(d, IDC_COMM_LAN_USE));
        EXPECT_EQ(theApp.m_strNetConnEn, QStringLiteral("0"));
        EXPECT_TRUE(Combo(d, kBaud[2])->isEnabled());
        EXPECT_FALSE(Combo(d, kBaud[0])->isEnabled());

        // Using channel 1 selects its stored name again after a change.
        Combo(d, kCom[1])->setCurrentIndex(0);
        Click(Box(d, kUse[1]));
        EXPECT_TRUE(Combo(d, kCom[1])->isEnabled());
        EXPECT_TRUE(Combo(d, kBaud[1])->isEnabled());
        EXPECT_EQ(Combo(d, kCom[1])->currentText(), QStringLiteral("COM20"));

        // Any resize snaps back.
        d.resize(700, 500);
        EXPECT_EQ(d.size(), QSize(540, 280));
        QTest::keyClick(&d, Qt::Key_Escape);
    }));
}

TEST_F(SetupCommTest, DetectionShowsTheProbedNamesOrThatThereAreNoneInBothLanguages)
{
    // Language 1 expects the English texts and 0 the Chinese ones, each with two ports found and
    // with none.
    const struct {
        uint8_t language;
        bool some;
        const char* caption;
    } cases[] = {
        {1, true, "Comm Config ( COM3 COM12 )"},
        {1, false, "Comm Config ( No serial port available )"},
        {0, true, "通讯设置 ( COM3 COM12 )"},
        {0, false, "通讯设置 ( 目前系统无可用串口 )"},
    };
    for (const auto& c : cases) {
        // Set before Run, since the caption is checked as soon as the dialog is open.
        g_language = c.language;
        // Captures the case by reference, which holds because Run returns before the loop moves
        // on.
        const vx::PortProbe probe = [&](const QString& name) { return c.some && (name == "COM3" || name == "COM12"); };
        EXPECT_TRUE(Run(
            [&](CSetupCommDlg& d) {
                EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.caption));
                // Detecting again starts from the kept caption.
                QTest::mouseClick(d.GetDlgItem<QPushButton>(IDC_COMM_DETECT), Qt::LeftButton);
                // Adding to the current title instead would give "Comm Config ( COM3 COM12 ) (
                // COM3 COM12 )".
                EXPECT_EQ(d.windowTitle(), QString::fromUtf8(c.caption));
                QTest::keyClick(&d, Qt::Key_Escape);
            },
            probe));
    }
}

TEST_F(SetupCommTest, OkWritesThePortSectionAndReopensTheLinkAtTheStoredRate)
{
    vxtest::PtyPeer pty;
    ASSERT_TRUE(pty.ok());
    SetPort(0, "1", "1", pty.path(), "115200"); // a device path: no combo entry, kept by OK
    SetPort(1, "0", "0", QStringLiteral("COM2"), "9600");
    theApp.m_strNetIPaddr = QStringLiteral("192.168.1.100");
    // Showing the view opens the link from the stored records, as the assertion below confirms, so
    // the records have to be set before this.
    Show();
    // The command closes the link before the dialog.
    ASSERT_FALSE(m_view->IsPortClosed(0));
    // Goes through the command rather than Run, because closing the link before the dialog and
    // reopening it after OK are part of what is tested.
    EXPECT_TRUE(vxtest::DriveModal([&] { ASSERT_TRUE(m_registry->dispatch(ID_SETUP_COMM)); },
                                   [&](QWidget* modal) {
                                       auto& d = *qobject_cast<CSetupCommDlg*>(modal);
                                       EXPECT_TRUE(m_view->IsPortClosed(0));
                                       // The use box goes first: while a channel is unused its
                                       // automatic box is disabled and would ignore the click.
                                       Click(Box(d, kUse[1]));
                                       Click(Box(d, kAuto[1]));
                                       QTest::keyClick(Combo(d, kBaud[1]), Qt::Key_Down); // 9600 -> 14400
                                       PressOk(d);
                                   }));
    const QByteArray file = m_dir.read(QStringLiteral("Setting.ini"));
    const QString text = QString::fromLatin1(file);
    // Slice, Video, Vga and Hdmi are channels 0 to 3. The last two were not touched here, yet
    // their values are expected in the file as well. The line end belongs to the match, so
    // VideoPortEnable=1 is not satisfied by a longer value such as 10.
    for (const QString& line :
         {QStringLiteral("SlicePortEnable=1"), QStringLiteral("SlicePortConn=1"), QStringLiteral("SlicePortName=") + pty.path(),
          QStringLiteral("SlicePortBaudRate=115200"), QStringLiteral("VideoPortEnable=1"), QStringLiteral("VideoPortConn=1"),
          QStringLiteral("VideoPortName=COM2"), QStringLiteral("VideoPortBaudRate=14400"), QStringLiteral("VgaPortEnable=0"),
          QStringLiteral("VgaPortConn=0"), QStringLiteral("VgaPortName=COM1"), QStringLiteral("VgaPortBaudRate=9600"),
          QStringLiteral("HdmiPortEnable=0"), QStringLiteral("HdmiPortConn=0"), QStringLiteral("HdmiPortName=COM1"),
          QStringLiteral("HdmiPortBaudRate=9600"),          QStringLiteral("NetConnEn=0"), QStringLiteral("NetIPaddr=192.168.1.100")})
        EXPECT_TRUE(text.contains(line + QStringLiteral("\r\n")) || text.contains(line + QStringLiteral("\n")))
            << line.toStdString();
    // The 18 keys of the section and nothing more of it.
    const qsizetype section = text.indexOf(QStringLiteral("[---PORT CONFIG---]"));
    ASSERT_GE(section, 0);
    // Searching from section + 1 skips the heading's own bracket. With no later section the result
    // is -1, and mid() then takes the rest of the file.
    const qsizetype next = text.indexOf(QLatin1Char('['), section + 1);
    const QStringList keys = text.mid(section, next < 0 ? -1 : next - section).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Four channels with four keys each make 16; NetConnEn and NetIPaddr bring it to 18. The
    // filter drops the heading, which has no equals sign.
    EXPECT_EQ(keys.filter(QStringLiteral("=")).size(), 18);

    // Reopened at the stored rate; a frame arrives.
    ASSERT_FALSE(m_view->IsPortClosed(0));
    EXPECT_EQ(m_view->m_ports[0].m_nBaudRate, 115200);
    m_view->SendWallCommand(0, 0, QStringLiteral("11"));
    // toHex() gives lowercase digits, hence toUpper() before the comparison.
    EXPECT_EQ(pty.Read(11).toHex(' ').toUpper(), QByteArray("E8 11 FF 11 00 00 00 00 00 00 EE"));
}

TEST_F(SetupCommTest, CancelLeavesTheLinkClosedWithTheNetworkBoxInForce)
{
    vxtest::PtyPair pty;
    ASSERT_TRUE(pty.IsValid());
    SetPort(0, "1", "1", pty.Path(), "9600");
    Show();
    ASSERT_FALSE(m_view->IsPortClosed(0));
    // Read after Show, so anything written while the view opens is in both copies and only the
    // dialog could make them differ.
    const QByteArray before = m_dir.read(QStringLiteral("Setting.ini"));
    EXPECT_TRUE(vxtest::DriveModal([&] { ASSERT_TRUE(m_registry->dispatch(ID_SETUP_COMM)); },
                                   [&](QWidget* modal) {
                                       auto& d = *qobject_cast<CSetupCommDlg*>(modal);
                                       Click(Box(d, IDC_COMM_LAN_USE));
                                       QTest::keyClick(&d, Qt::Key_Escape);
                                   }));
    // The click changed the setting in memory and Escape does not take it back, while the file
    // keeps its old contents.
    EXPECT_EQ(theApp.m_strNetConnEn, QStringLiteral("1"));
    EXPECT_TRUE(m_view->IsPortClosed(0));
    // With the network setting on, IsPortClosed(0) can speak for the network link, so the serial
    // port is also asked directly.
    EXPECT_FALSE(m_view->m_ports[0].IsOpen());
    EXPECT_EQ(m_dir.read(QStringLiteral("Setting.ini")), before);
    theApp.m_strNetConnEn = QStringLiteral("0");
}

TEST_F(SetupCommTest, AddressBoxShowsOnlyFourNumbersAndOkKeepsWhatTheOperatorDidNotType)
{
    const struct {
        const char* stored;
        // Only entry 0 is tested for null; the entries a {nullptr} initializer leaves out are null
        // as well.
        const char* typed[4]; // nullptr: leave the box alone
        const char* after;
    } cases[] = {
        {"127.1.2.3", {nullptr}, "127.1.2.3"},
        {"300.1.1.1", {nullptr}, "300.1.1.1"},
        {"server", {nullptr}, "server"},
        {"300.1.1.1", {"127", "0", "0", "5"}, "127.0.0.5"},
        {"127.2.3.4", {"127", "", "", "9"}, "127.0.0.9"}, // a blank field gives 0
    };
    Show();
    // OK reopens the link: towards a loopback port nobody listens on.
    m_view->m_nServerPort = vxtest::UnusedLoopbackPort();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Network mode has to be on before the dialog opens, because the address box is disabled
        // in serial mode and would take no typing.
        theApp.m_strNetConnEn = QStringLiteral("1");
        theApp.m_strNetIPaddr = QString::fromLatin1(c.stored);
        EXPECT_TRUE(Run([&](CSetupCommDlg& d) {
            vx::Ipv4AddressEdit* box = Address(d);
            // The expected fields come from the stored text, which nothing has changed yet;
            // without a value all four fields must be blank.
            const std::optional<std::array<int, 4>> shown = vx::ServerAddressFields(theApp.m_strNetIPaddr);
            for (int n = 0; n < 4; ++n)
                EXPECT_EQ(box->Field(n)->text(), shown ? QString::number((*shown)[n]) : QString()) << n;
            if (c.typed[0]) {
                for (int n = 0; n < 4; ++n) {
                    QTest::mouseDClick(box->Field(n), Qt::LeftButton);
                    // Selecting everything makes Delete empty the field whatever the double click
                    // selected. Typing "" afterwards leaves it blank, so 127, "", "", 9 is stored
                    // as 127.0.0.9.
                    box->Field(n)->selectAll();
                    QTest::keyClick(box->Field(n), Qt::Key_Delete);
                    QTest::keyClicks(box->Field(n), QString::fromLatin1(c.typed[n]));
                }
            }
            PressOk(d);
        }));
        EXPECT_EQ(theApp.m_strNetIPaddr, QString::fromLatin1(c.after));
        // OK opened the link again, so it is closed here before the next case.
        m_view->CloseAllPorts();
    }
    theApp.m_strNetConnEn = QStringLiteral("0");
}

// One thing the operator does in the address box: type characters, press a key, or paste a text
// with Ctrl+V; each goes to the widget that has the focus, as the operator's keys do.
struct AddressStep {
    enum Kind { Type, Key, Paste } kind;
    const char* text = ""; // typed, or put on the clipboard
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

AddressStep Type(const char* text) { return {AddressStep::Type, text}; }
AddressStep Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {AddressStep::Key, "", key, modifiers}; }
AddressStep Paste(const char* text) { return {AddressStep::Paste, text}; }

TEST_F(SetupCommTest, AddressBoxTakesDotsArrowsPastesAndNoFieldOver255AsTheOperatorMeetsIt)
{
    const AddressStep dot = Press(Qt::Key_Period);
    const AddressStep keypadDot = Press(Qt::Key_Period, Qt::KeypadModifier);
    const struct {
        const char* name;
        const char* stored;
        int startField; // clicked first
        std::vector<AddressStep> steps;
        const char* after;
        int notices; // "largest value" boxes
    } cases[] = {
        {"dots typed", "", 0, {Type("192"), dot, Type("168"), dot, Type("1"), dot, Type("10")}, "192.168.1.10", 0},
        {"keypad dots", "", 0, {Type("10"), keypadDot, Type("0"), keypadDot, Type("0"), keypadDot, Type("1")}, "10.0.0.1", 0},
        {"full fields move on", "", 0, {Type("192168001010")}, "192.168.1.10", 0},
        {"a dot in an empty field does nothing", "", 0, {dot, Type("7"), dot, dot, Type("8.9.1")}, "7.8.9.1", 0},
        {"right and left at the edges", "", 0,
         {Type("1"), Press(Qt::Key_Right), Type("2"), Press(Qt::Key_Right), Type("3"), Press(Qt::Key_Right), Type("4"),
          Press(Qt::Key_Left), Press(Qt::Key_Left), Type("9")},
         "1.2.39.4", 0},
        {"backspace at a field's start goes back", "", 0,
         {Type("1.2.3.4"), Press(Qt::Key_Backspace), Press(Qt::Key_Backspace), Press(Qt::Key_Backspace), Type("5"),
          Press(Qt::Key_Backspace), Press(Qt::Key_Backspace), Type("6")},
         "1.26.0.0", 0},
        {"a dotted paste fills all four", "", 0, {Paste("10.0.0.1")}, "10.0.0.1", 0},
        {"a dotted paste into the third field too", "192.168.1.100", 2, {Paste(" 172.16.5.4\n")}, "172.16.5.4", 0},
        {"a paste that is no address: digits only", "", 0, {Paste("ab1"), Paste("12"), dot, Paste("1.2"), Type("3.4.5")}, "12.3.4.5", 0},
        {"over 255 typed", "", 0, {Type("256.1.1.1")}, "255.1.1.1", 1},
        {"over 255 in the last field", "", 0, {Type("1.1.1.999")}, "1.1.1.255", 1},
        {"over 255 pasted into a field", "", 0, {Paste("300"), Type("1.1.1")}, "255.1.1.1", 1},
        {"over 255 in a dotted paste", "", 0, {Paste("10.300.0.999")}, "10.255.0.255", 1},
        {"blank and untouched keeps what is stored", "", 0, {}, "", 0},
        {"emptied by the operator", "127.1.2.3", 3,
         {Press(Qt::Key_Backspace), Press(Qt::Key_Backspace), Press(Qt::Key_Backspace), Press(Qt::Key_Backspace),
          Press(Qt::Key_Backspace), Press(Qt::Key_Backspace), Press(Qt::Key_Backspace), Press(Qt::Key_Backspace),
          Press(Qt::Key_Backspace), Press(Qt::Key_Backspace), Press(Qt::Key_Backspace)},
         "0.0.0.0", 0},
    };
    Show();
    // OK reopens the link: towards a loopback port nobody listens on.
    m_view->m_nServerPort = vxtest::UnusedLoopbackPort();
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        theApp.m_strNetConnEn = QStringLiteral("1");
        theApp.m_strNetIPaddr = QString::fromLatin1(c.stored);
        vx::MessageBoxRecorder notices;
        EXPECT_TRUE(Run([&](CSetupCommDlg& d) {
            vx::Ipv4AddressEdit* box = Address(d);
            d.activateWindow();
            EXPECT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &d; }));
            QTest::mouseClick(box->Field(c.startField), Qt::LeftButton);
            if (c.startField > 0)
                box->Field(c.startField)->end(false);
            for (const AddressStep& step : c.steps) {
                QWidget* focus = QApplication::focusWidget();
                const bool bInBox = focus && focus->parentWidget() == box;
                EXPECT_TRUE(bInBox) << "the focus left the box";
                if (!bInBox)
                    break;
                switch (step.kind) {
                case AddressStep::Type:
                    // One key at a time, so that each goes where the focus has moved.
                    for (char ch : std::string(step.text))
                        QTest::keyClick(QApplication::focusWidget(), ch);
                    break;
                case AddressStep::Key:
                    QTest::keyClick(focus, step.key, step.modifiers);
                    break;
                case AddressStep::Paste:
                    clipboard->setText(QString::fromLatin1(step.text));
                    QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
                    break;
                }
            }
            // No field ever holds more than 255 or anything but digits.
            for (int n = 0; n < 4; ++n) {
                const QString text = box->Field(n)->text();
                EXPECT_LE(text.toInt(), 255) << n;
                EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{0,3}$")).match(text).hasMatch()) << n;
            }
            for (const vx::ShownMessageBox& shown : notices.shown())
                EXPECT_EQ(shown.owner.data(), &d);
            PressOk(d);
        }));
        EXPECT_EQ(theApp.m_strNetIPaddr, QString::fromLatin1(c.after));
        const QString file = QString::fromLatin1(m_dir.read(QStringLiteral("Setting.ini")));
        EXPECT_TRUE(file.contains(QStringLiteral("NetIPaddr=%1\r\n").arg(QString::fromLatin1(c.after))) ||
                    file.contains(QStringLiteral("NetIPaddr=%1\n").arg(QString::fromLatin1(c.after))));
        ASSERT_EQ(int(notices.shown().size()), c.notices);
        for (const vx::ShownMessageBox& shown : notices.shown()) {
            EXPECT_EQ(shown.caption, QStringLiteral("Information"));
            EXPECT_EQ(shown.text, QStringLiteral("Please enter an integer between 0 and 255."));
            EXPECT_EQ(shown.buttons, QMessageBox::Ok);
        }
        m_view->CloseAllPorts();
    }
    theApp.m_strNetConnEn = QStringLiteral("0");
}

TEST_F(SetupCommTest, UnlistedPortNamesAreShownAndOkKeepsThemAsStored)
{
    SetPort(0, "1", "0", QStringLiteral("COM2"), "115200");
    SetPort(1, "1", "0", QStringLiteral("ttyUSB0"), "9600");
    SetPort(2, "0", "0", QStringLiteral("com3"), "9600"); // unused: shown all the same
    SetPort(3, "1", "0", QStringLiteral("/dev/ttyUSB0"), "19200");
    const char* shown[] = {"COM2", "ttyUSB0", "com3", "/dev/ttyUSB0"};
    Show();
    EXPECT_TRUE(vxtest::DriveModal([&] { ASSERT_TRUE(m_registry->dispatch(ID_SETUP_COMM)); },
                                   [&](QWidget* modal) {
                                       auto& d = *qobject_cast<CSetupCommDlg*>(modal);
                                       for (int n = 0; n < 4; ++n) {
                                           SCOPED_TRACE(n);
                                           QComboBox* combo = Combo(d, kCom[n]);
                                           EXPECT_EQ(combo->currentText(), QString::fromLatin1(shown[n]));
                                           // What a screen reader reads as the combo's value.
                                           EXPECT_EQ(QAccessible::queryAccessibleInterface(combo)->text(QAccessible::Value),
                                                     QString::fromLatin1(shown[n]));
                                       }
                                       // Picking another and coming back by keys: the stored name is an entry like the others.
                                       QComboBox* usb = Combo(d, kCom[1]);
                                       QTest::keyClick(usb, Qt::Key_Up);
                                       EXPECT_EQ(usb->currentText(), QStringLiteral("COM20"));
                                       QTest::keyClick(usb, Qt::Key_Down);
                                       EXPECT_EQ(usb->currentText(), QStringLiteral("ttyUSB0"));
                                       PressOk(d);
                                   }));
    const QByteArray file = m_dir.read(QStringLiteral("Setting.ini"));
    for (const char* line : {"SlicePortName=COM2", "VideoPortName=ttyUSB0", "VgaPortName=com3", "HdmiPortName=/dev/ttyUSB0"})
        EXPECT_TRUE(file.contains(QByteArray(line) + "\r\n") || file.contains(QByteArray(line) + "\n")) << line;
    EXPECT_EQ(m_view->m_ports[1].m_strPortName, QStringLiteral("ttyUSB0"));
    EXPECT_EQ(m_view->m_ports[3].m_strPortName, QStringLiteral("/dev/ttyUSB0"));
    m_view->CloseAllPorts();
}

// Answers each search request from 127.0.8.255 on its own thread.
class Responder {
public:
    // The thread starts in the constructor body, when the socket and the flags it uses are already
    // initialized.
    explicit Responder(uint16_t port) : m_peer("127.0.8.255", port)
    {
        m_thread = std::thread([this] {
            while (!m_bStop) {
                // The short timeout lets the loop look at m_bStop again even when no request
                // arrives, so the destructor's join() can finish.
                if (const auto got = m_peer.Receive(20ms)) {
                    // Counted before the answer flag is looked at, so a test can follow a search
                    // that gets no reply.
                    ++m_nRequests;
                    if (m_bAnswer)
                        m_peer.SendTo(QByteArray("SetServerToClient"), got->sender, got->senderPort);
                }
            }
        });
    }
    ~Responder()
    {
        // Set before join(), which would otherwise wait forever. The join is needed because
        // destroying a std::thread that is still joinable ends the program.
        m_bStop = true;
        m_thread.join();
    }
    uint16_t Port() const { return m_peer.Port(); }
    std::atomic<int> m_nRequests{0};
    std::atomic<bool> m_bAnswer{true};

private:
    vxtest::UdpPeer m_peer;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};

TEST_F(SetupCommTest, SearchFillsTheAddressBoxWhichTakesEffectOnlyWithOk)
{
    vxtest::ScopedWorkDir store; // the store's ExtraSearchAddress points at the responder's subnet
    ASSERT_TRUE(vx::RegistryStore().writeText(QStringLiteral("ExtraSearchAddress"), QStringLiteral("127.0.8.1")));
    // The temporary peer is destroyed at the end of this statement, which releases the port for
    // the responder to bind.
    const uint16_t port = vxtest::UdpPeer("127.0.8.255").Port(); // a free port, freed again
    Responder responder(port);
    ASSERT_NE(responder.Port(), 0);
    theApp.m_strNetConnEn = QStringLiteral("1");
    theApp.m_strNetIPaddr = QStringLiteral("192.168.1.100");
    Show();
    // The search object belongs to the view, so its port and round wait can be set only after
    // Show.
    m_view->m_serverSearch.m_nPort = responder.Port();
    m_view->m_nServerPort = vxtest::UnusedLoopbackPort();
    m_view->m_serverSearch.m_roundWait = 10ms;

    // Cancel in the middle of a search: nothing found, nothing changed, no count.
    responder.m_bAnswer = false;
    EXPECT_TRUE(Run([&](CSetupCommDlg& d) {
        EXPECT_EQ(m_view->LocalAddresses(), (QStringList{QStringLiteral("127.0.9.1"), QStringLiteral("127.0.8.1")}));
        QTest::mouseClick(d.GetDlgItem<QPushButton>(IDC_COMM_SEARCH), Qt::LeftButton);
        EXPECT_EQ(d.GetDlgItemText(IDC_COMM_SEARCH_STATE), QStringLiteral("Search..."));
        EXPECT_FALSE(d.GetDlgItem(IDC_COMM_SEARCH)->isEnabled());
        // Two requests without a reply show that the search is under way when Escape arrives.
        EXPECT_TRUE(WaitUntil([&] { return responder.m_nRequests >= 2; }));
        QTest::keyClick(&d, Qt::Key_Escape);
    }));
    // The search lives in the view and would outlast the dialog, so closing the dialog has to stop
    // it.
    EXPECT_FALSE(m_view->m_serverSearch.IsRunning());
    EXPECT_EQ(m_view->m_serverSearch.m_nFailureCount, 0);
    EXPECT_EQ(theApp.m_strNetIPaddr, QStringLiteral("192.168.1.100"));

    // A reply fills the box; Cancel drops it, OK takes it; the counts go on across openings.
    responder.m_bAnswer = true;
    // Cancel runs first, so the stored address is still the old one when the OK round starts. The
    // new dialog then shows 2, so the count is not kept in the dialog.
    for (const bool bConfirm : {false, true}) {
        EXPECT_TRUE(Run([&](CSetupCommDlg& d) {
            QTest::mouseClick(d.GetDlgItem<QPushButton>(IDC_COMM_SEARCH), Qt::LeftButton);
            const QString done = bConfirm ? QStringLiteral("Search success(2)") : QStringLiteral("Search success(1)");
            EXPECT_TRUE(WaitUntil([&] { return d.GetDlgItemText(IDC_COMM_SEARCH_STATE) == done; }, 20s));
            EXPECT_TRUE(d.GetDlgItem(IDC_COMM_SEARCH)->isEnabled());
            EXPECT_EQ(Address(d)->Text(), QStringLiteral("127.0.8.255"));
            // The box already shows the responder's address while the setting still holds the old
            // one; only OK copies it over.
            EXPECT_EQ(theApp.m_strNetIPaddr, QStringLiteral("192.168.1.100"));
            if (bConfirm)
                PressOk(d);
            else
                QTest::keyClick(&d, Qt::Key_Escape);
        }));
        EXPECT_EQ(theApp.m_strNetIPaddr, bConfirm ? QStringLiteral("127.0.8.255") : QStringLiteral("192.168.1.100"));
    }
    m_view->CloseAllPorts();
    theApp.m_strNetConnEn = QStringLiteral("0");
}

} // namespace
