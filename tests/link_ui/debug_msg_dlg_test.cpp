// The debug window opened with the engineer's command on the wall view and driven with real clicks
// and keys against a pseudo-terminal peer: the send rows as hex and text with their TX counts,
// received bytes in hex and text with the first-piece trim, the receive switch and the clears, the
// auto clear beyond 2000 laid-out lines, auto send in row order with the interval's messages, the
// board information, reopening with the real states, and a topmost window that takes no focus.
// Offscreen; every window it opens is closed.
#include "link_ui/debug_msg_dlg.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/message_box.h"
#include "kit_test_fixture.h"
#include "link_ui/link_dialogs.h"
#include "link/debug_display.h"
#include "link_ui/my_rich_edit.h"
#include "platform/gbk.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "res/string_ids.h"
#include "support/wait_until.h"
#include "link_dialog_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using vxtest::WaitUntil;

constexpr uint32_t kHex[] = {IDC_DEBUG_ROW1_HEX, IDC_DEBUG_ROW2_HEX, IDC_DEBUG_ROW3_HEX, IDC_DEBUG_ROW4_HEX, IDC_DEBUG_ROW5_HEX};
constexpr uint32_t kText[] = {IDC_DEBUG_ROW1_TEXT, IDC_DEBUG_ROW2_TEXT, IDC_DEBUG_ROW3_TEXT, IDC_DEBUG_ROW4_TEXT,
                              IDC_DEBUG_ROW5_TEXT};
constexpr uint32_t kSend[] = {IDC_DEBUG_ROW1_SEND, IDC_DEBUG_ROW2_SEND, IDC_DEBUG_ROW3_SEND, IDC_DEBUG_ROW4_SEND,
                              IDC_DEBUG_ROW5_SEND};

class DebugWindowTest : public vxtest::LinkDialogTest {
protected:
    void SetUp() override
    {
        LinkDialogTest::SetUp();
        ASSERT_TRUE(m_pty.ok());
        vxtest::UsePort(0, m_pty.path());
        theApp.m_settings.m_ports[0].m_strBaudRate = QStringLiteral("115200");
        theApp.m_nUserLevel = 8;
        ShowView();
        vx::InstallLinkDialogs(*m_view);
        ASSERT_FALSE(m_view->IsPortClosed(0));
    }
    CDebugMsgDlg* Open()
    {
        EXPECT_TRUE(m_registry->dispatch(ID_DEBUG_WINDOW));
        auto* dialog = qobject_cast<CDebugMsgDlg*>(m_view->m_pDebugDlg.data());
        EXPECT_NE(dialog, nullptr);
        if (dialog) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        }
        return dialog;
    }
    static void Click(QWidget* w) { vxtest::ClickControl(w); }
    static void Press(CDebugMsgDlg& d, uint32_t id) { QTest::mouseClick(d.GetDlgItem<QPushButton>(id), Qt::LeftButton); }
    static void Type(CDebugMsgDlg& d, uint32_t id, const QString& text)
    {
        auto* edit = d.GetDlgItem<QLineEdit>(id);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    vxtest::PtyPeer m_pty;
};

TEST_F(DebugWindowTest, OpensTopmostWithoutFocusAndStartsFromTheRealStates)
{
    m_view->m_bRxHexDisplay = true;
    m_view->m_bRxAutoClear = false;
    m_view->m_nRxCount = 7;
    CDebugMsgDlg* d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(m_view->m_bDebugDlgOpen);
    EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(d->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Debug Window"));
    EXPECT_TRUE(d->GetDlgItem<QCheckBox>(IDC_DEBUG_AUTO_CLEAR)->isChecked());
    EXPECT_TRUE(m_view->m_bRxAutoClear);
    EXPECT_TRUE(d->GetDlgItem<QCheckBox>(IDC_DEBUG_HEX_DISPLAY)->isChecked());
    EXPECT_EQ(d->GetDlgItemText(IDC_DEBUG_RX_COUNT), QStringLiteral("RX:0"));
    EXPECT_EQ(d->GetDlgItemText(IDC_DEBUG_TX_COUNT), QStringLiteral("TX:0"));
    EXPECT_EQ(d->GetDlgItemText(IDC_DEBUG_INTERVAL), QStringLiteral("1000"));
    // A second command leaves the open window alone.
    EXPECT_TRUE(m_registry->dispatch(ID_DEBUG_WINDOW));
    EXPECT_EQ(m_view->m_pDebugDlg.data(), d);

    // The boxes set the switches from their state; Exit closes and clears the open flag.
    Click(d->GetDlgItem<QCheckBox>(IDC_DEBUG_HEX_DISPLAY));
    EXPECT_FALSE(m_view->m_bRxHexDisplay);
    Click(d->GetDlgItem<QCheckBox>(IDC_DEBUG_AUTO_CLEAR));
    EXPECT_FALSE(m_view->m_bRxAutoClear);
    Press(*d, IDC_DEBUG_EXIT);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(m_view->m_bDebugDlgOpen);
    EXPECT_TRUE(m_view->m_pDebugDlg.isNull());

    // Reopened: the real states again.
    d = Open();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->GetDlgItem<QCheckBox>(IDC_DEBUG_HEX_DISPLAY)->isChecked());
    EXPECT_TRUE(d->GetDlgItem<QCheckBox>(IDC_DEBUG_AUTO_CLEAR)->isChecked());
    EXPECT_EQ(d->GetDlgItemText(IDC_DEBUG_RX_COUNT), QStringLiteral("RX:0"));
}

TEST_F(DebugWindowTest, RowsSendHexOrTextWithTheirTxCount)
{
    CDebugMsgDlg* d = Open();
    ASSERT_NE(d, nullptr);
    Type(*d, kText[0], QStringLiteral("E8 11 FF 11"));
    Click(d->GetDlgItem<QCheckBox>(kHex[0]));
    Press(*d, kSend[0]);
    EXPECT_EQ(m_pty.Read(4).toHex(' ').toUpper(), QByteArray("E8 11 FF 11"));
    EXPECT_TRUE(WaitUntil([&] { return d->GetDlgItemText(IDC_DEBUG_TX_COUNT) == QStringLiteral("TX:4"); }));
    Click(d->GetDlgItem<QCheckBox>(kHex[0]));
    Press(*d, kSend[0]);
    EXPECT_EQ(m_pty.Read(11), QByteArray("E8 11 FF 11"));
    EXPECT_TRUE(WaitUntil([&] { return d->GetDlgItemText(IDC_DEBUG_TX_COUNT) == QStringLiteral("TX:15"); }));
    // A hex row without digits and an empty row send nothing.
    Type(*d, kText[1], QStringLiteral("xyz"));
    Click(d->GetDlgItem<QCheckBox>(kHex[1]));
    Press(*d, kSend[1]);
    Press(*d, kSend[2]);
    EXPECT_TRUE(m_pty.ReadFor(300ms).isEmpty());
    EXPECT_EQ(m_view->m_nTxCount, 15);
    // The TX clear.
    Press(*d, IDC_DEBUG_TX_CLEAR);
    EXPECT_EQ(m_view->m_nTxCount, 0);
    EXPECT_EQ(d->GetDlgItemText(IDC_DEBUG_TX_COUNT), QStringLiteral("TX:0"));

    // Two presses of the board information: on, then off.
    Press(*d, IDC_DEBUG_BOARD_INFO);
    EXPECT_EQ(m_pty.Read(11).toHex(' ').toUpper(), QByteArray("E8 11 FF 8E 01 01 00 00 00 00 EE"));
    Press(*d, IDC_DEBUG_BOARD_INFO);
    EXPECT_EQ(m_pty.Read(11).toHex(' ').toUpper(), QByteArray("E8 11 FF 8E 01 00 00 00 00 00 EE"));
    // The firmware upgrade to all units.
    Press(*d, IDC_DEBUG_UPGRADE);
    EXPECT_EQ(m_pty.Read(11).toHex(' ').toUpper(), QByteArray("E8 11 FF 8F 01 00 00 00 00 00 EE"));
}

TEST_F(DebugWindowTest, EachRowsSendSendsThatRowAsTextAndAsHex)
{
    CDebugMsgDlg* d = Open();
    ASSERT_NE(d, nullptr);
    // Every row holds its own text, so a button that sent another row would show.
    const struct {
        const char* text;
        QByteArray hex;
    } rows[] = {{"A1 01", QByteArray("\xA1\x01")}, {"B2 02", QByteArray("\xB2\x02")}, {"C3 03", QByteArray("\xC3\x03")},
                {"D4 04", QByteArray("\xD4\x04")}, {"E5 05", QByteArray("\xE5\x05")}};
    for (int n = 0; n < 5; ++n)
        Type(*d, kText[n], QString::fromLatin1(rows[n].text));
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n + 1);
        Press(*d, kSend[n]);
        EXPECT_EQ(m_pty.Read(5), QByteArray(rows[n].text));
    }
    for (int n = 0; n < 5; ++n) {
        SCOPED_TRACE(n + 1);
        Click(d->GetDlgItem<QCheckBox>(kHex[n]));
        Press(*d, kSend[n]);
        EXPECT_EQ(m_pty.Read(2), rows[n].hex);
    }
    EXPECT_TRUE(m_pty.ReadFor(200ms).isEmpty());
}

// A row takes what the operator pastes or types as one line of characters GBK holds, so what it
// shows is what goes out: the paste up to its line break, an emoji never in it.
TEST_F(DebugWindowTest, ARowHoldsOneLineOfGbkCharactersAndSendsWhatItShows)
{
    CDebugMsgDlg* d = Open();
    ASSERT_NE(d, nullptr);
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    auto* row = d->GetDlgItem<QLineEdit>(kText[2]);
    QApplication::clipboard()->setText(QStringLiteral("状态") + emoji + QStringLiteral("?\r\nSTATUS"));
    QTest::keyClick(row, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(row->text(), QStringLiteral("状态?"));
    // Typed through an input method, the emoji is refused as well; Shift+Insert pastes as Ctrl+V.
    QTest::sendKeyEvent(QTest::Press, row, Qt::Key_unknown, emoji, Qt::NoModifier);
    QApplication::clipboard()->setText(QStringLiteral(" OK\nmore"));
    QTest::keyClick(row, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(row->text(), QStringLiteral("状态? OK"));
    Press(*d, kSend[2]);
    const QByteArray expected = vx::ToGbk(QStringLiteral("状态? OK"));
    EXPECT_EQ(m_pty.Read(expected.size()), expected);
    EXPECT_TRUE(m_pty.ReadFor(200ms).isEmpty());
}

TEST_F(DebugWindowTest, ReceivedBytesShowAsHexOrPlainTextWithTheSwitchAndTheClears)
{
    CDebugMsgDlg* d = Open();
    ASSERT_NE(d, nullptr);
    CMyRichEdit* area = d->ReceiveArea();
    // Switch off: nothing counted or shown.
    m_pty.Write(QByteArray("\xE8\x11"));
    QTest::qWait(200);
    EXPECT_EQ(m_view->m_nRxCount, 0);

    Press(*d, IDC_DEBUG_RECEIVE);
    EXPECT_TRUE(m_view->m_bShowRxData);
    Click(d->GetDlgItem<QCheckBox>(IDC_DEBUG_HEX_DISPLAY));
    m_pty.Write(QByteArray("\xE8\x11"));
    ASSERT_TRUE(WaitUntil([&] { return m_view->m_nRxCount == 2; }));
    m_pty.Write(QByteArray("\x22"));
    ASSERT_TRUE(WaitUntil([&] { return m_view->m_nRxCount == 3; }));
    EXPECT_EQ(area->toPlainText(), QStringLiteral("E8 11 22")); // no leading blank on the first piece
    EXPECT_EQ(d->GetDlgItemText(IDC_DEBUG_RX_COUNT), QStringLiteral("RX:3"));

    // Text display: markup stays text, controls and bytes that are no GBK show as U+FFFD, a
    // character split between reads shows whole.
    Press(*d, IDC_DEBUG_CLEAR_AREA);
    EXPECT_TRUE(area->toPlainText().isEmpty());
    EXPECT_TRUE(m_view->m_strRxText.isEmpty());
    Click(d->GetDlgItem<QCheckBox>(IDC_DEBUG_HEX_DISPLAY));
    m_pty.Write(QByteArray("<b>\0\xFF\xC4", 6));
    ASSERT_TRUE(WaitUntil([&] { return m_view->m_nRxCount == 9; }));
    m_pty.Write(QByteArray("\xE3"));
    ASSERT_TRUE(WaitUntil([&] { return m_view->m_nRxCount == 10; }));
    const QChar r(QChar::ReplacementCharacter);
    EXPECT_EQ(area->toPlainText(), QStringLiteral("<b>") + r + r + QStringLiteral("你"));

    Press(*d, IDC_DEBUG_RX_CLEAR);
    EXPECT_EQ(m_view->m_nRxCount, 0);
    EXPECT_EQ(d->GetDlgItemText(IDC_DEBUG_RX_COUNT), QStringLiteral("RX:0"));
    Press(*d, IDC_DEBUG_RECEIVE);
    EXPECT_FALSE(m_view->m_bShowRxData);
}

TEST_F(DebugWindowTest, ReceivedLineBreaksShowAsLinesInTextDisplay)
{
    CDebugMsgDlg* d = Open();
    ASSERT_NE(d, nullptr);
    CMyRichEdit* area = d->ReceiveArea();
    Press(*d, IDC_DEBUG_RECEIVE);
    ASSERT_FALSE(m_view->m_bRxHexDisplay); // text display
    const struct {
        const char* name;
        std::vector<QByteArray> writes; // each counted before the next goes
        QStringList lines;
    } cases[] = {
        {"CR LF", {"Hello\r\nWorld"}, {"Hello", "World"}},
        {"LF", {"A\nB"}, {"A", "B"}},
        {"CR", {"A\rB"}, {"A", "B"}},
        {"CR LF split between reads", {"A\r", "\nB"}, {"A", "B"}},
        {"empty line", {"A\r\n\r\nB\r\n"}, {"A", "", "B", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Press(*d, IDC_DEBUG_CLEAR_AREA);
        Press(*d, IDC_DEBUG_RX_CLEAR);
        qint64 sent = 0;
        for (const QByteArray& bytes : c.writes) {
            m_pty.Write(bytes);
            sent += bytes.size();
            ASSERT_TRUE(WaitUntil([&] { return m_view->m_nRxCount == sent; }));
        }
        EXPECT_EQ(area->toPlainText().split(QLatin1Char('\n')), c.lines);
        EXPECT_EQ(area->LaidOutLineCount(), c.lines.size());
        EXPECT_EQ(d->GetDlgItemText(IDC_DEBUG_RX_COUNT), QStringLiteral("RX:%1").arg(sent));
    }
    // Hex display shows the same bytes as before, CR and LF as their codes.
    Press(*d, IDC_DEBUG_CLEAR_AREA);
    Press(*d, IDC_DEBUG_RX_CLEAR);
    Click(d->GetDlgItem<QCheckBox>(IDC_DEBUG_HEX_DISPLAY));
    m_pty.Write("Hi\r\n");
    ASSERT_TRUE(WaitUntil([&] { return m_view->m_nRxCount == 4; }));
    EXPECT_EQ(area->toPlainText(), QStringLiteral("48 69 0D 0A"));
}

TEST_F(DebugWindowTest, AnUnthrottledPeerLeavesTheAreaBoundedTheCountExactAndTheWindowLive)
{
    CDebugMsgDlg* d = Open();
    ASSERT_NE(d, nullptr);
    CMyRichEdit* area = d->ReceiveArea();
    Press(*d, IDC_DEBUG_RECEIVE);
    Click(d->GetDlgItem<QCheckBox>(IDC_DEBUG_AUTO_CLEAR)); // off: nothing empties the area
    ASSERT_FALSE(m_view->m_bRxAutoClear);
    // Lines of text as fast as the pseudo-terminal takes them, far more than the area keeps.
    constexpr qsizetype kFlood = 8 * 1024 * 1024;
    QByteArray chunk;
    while (chunk.size() < 64 * 1024)
        chunk += "0123456789abcdefghijklmnopqrstuvwxyz\r\n";
    chunk.truncate(64 * 1024);
    std::thread peer([&] {
        for (qsizetype sent = 0; sent < kFlood; sent += chunk.size())
            m_pty.Write(chunk);
    });
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(0);
    qsizetype mostQueued = 0;
    int mostChars = 0;
    const bool bCounted = WaitUntil([&] {
        mostChars = std::max(mostChars, area->document()->characterCount());
        std::lock_guard lock(m_view->m_csRx);
        mostQueued = std::max(mostQueued, m_view->m_rxBytes.size());
        return m_view->m_nRxCount == kFlood;
    });
    peer.join();
    ASSERT_TRUE(bCounted) << m_view->m_nRxCount;
    EXPECT_TRUE(WaitUntil([&] { return d->GetDlgItemText(IDC_DEBUG_RX_COUNT) == QStringLiteral("RX:%1").arg(kFlood); }));
    EXPECT_GT(ticks, 0);
    EXPECT_LE(mostQueued, vx::WallLink::kRxQueueBytes);
    EXPECT_LE(mostChars, vx::kRxKeepChars + 1);
    EXPECT_LE(m_view->m_strRxText.size(), vx::kRxKeepChars);
    EXPECT_FALSE(area->toPlainText().isEmpty());
}

TEST_F(DebugWindowTest, AutoClearEmptiesTheAreaBeyond2000LaidOutLines)
{
    CDebugMsgDlg* d = Open();
    ASSERT_NE(d, nullptr);
    CMyRichEdit* area = d->ReceiveArea();
    Press(*d, IDC_DEBUG_RECEIVE);
    Click(d->GetDlgItem<QCheckBox>(IDC_DEBUG_HEX_DISPLAY));
    // Hex display has no line breaks: the lines are the area's wrapped ones.
    int most = 0;
    for (int n = 0; n < 120; ++n) {
        m_pty.Write(QByteArray(1024, '\x5A'));
        const int expected = (n + 1) * 1024;
        ASSERT_TRUE(WaitUntil([&] { return m_view->m_nRxCount == expected; }));
        most = std::max(most, area->LaidOutLineCount());
        if (n > 2 && area->LaidOutLineCount() < most)
            break; // cleared
    }
    // The piece that took the area beyond 2000 lines emptied it; it never stays beyond.
    EXPECT_GT(most, 1900);
    EXPECT_LE(most, 2000);
    EXPECT_LT(area->LaidOutLineCount(), 100);
    EXPECT_TRUE(m_view->m_strRxText.isEmpty());
}

TEST(ReceiveAreaTest, WrappedHexLinesKeepEveryCharacterFitTheWidthAndStartWithoutABlank)
{
    // Several widths, so that lines end before a blank as well as before a digit.
    for (int width = 240; width <= 330; width += 6) {
        SCOPED_TRACE(width);
        CMyRichEdit area;
        area.resize(width, 200);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        // Pieces as hex display makes them: the first without its blank, every later one with it.
        QString all = QStringLiteral("E8");
        area.AppendColoredLine(all, Qt::black);
        for (int n = 0; n < 120; ++n) {
            const QString piece = QStringLiteral(" %1").arg(n & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
            area.AppendColoredLine(piece, Qt::black);
            all += piece;
        }
        const QStringList lines = area.toPlainText().split(QLatin1Char('\n'));
        ASSERT_GT(lines.size(), 3);
        EXPECT_EQ(area.LaidOutLineCount(), lines.size());
        EXPECT_EQ(lines.join(QString()), all);
        for (const QString& line : lines) {
            EXPECT_FALSE(line.startsWith(QLatin1Char(' '))) << line.toStdString();
            // Each line's visible text fits the area, which scrolls only up and down.
            EXPECT_LE(area.fontMetrics().horizontalAdvance(line.trimmed()), area.viewport()->width())
                << line.toStdString();
        }
        area.close();
    }
}

TEST(ReceiveAreaTest, KeepsTheMostRecentWholeLinesWithinItsLimit)
{
    CMyRichEdit area;
    area.resize(400, 200);
    area.SetMaxChars(1000);
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    // Lines of 20 characters and their breaks, in pieces that do not end where lines do.
    QString all;
    for (int n = 0; n < 300; ++n)
        all += QStringLiteral("line %1 ..........\n").arg(n, 4, 10, QLatin1Char('0'));
    for (qsizetype at = 0; at < all.size(); at += 77)
        area.AppendColoredLine(all.mid(at, 77), Qt::black);
    const QString kept = area.toPlainText();
    EXPECT_LE(kept.size(), 1000);
    EXPECT_GE(kept.size(), 1000 - 21);
    EXPECT_TRUE(all.endsWith(kept));
    EXPECT_TRUE(kept.startsWith(QStringLiteral("line "))) << kept.left(30).toStdString();
    EXPECT_TRUE(kept.endsWith(QStringLiteral("line 0299 ..........\n")));
    EXPECT_EQ(area.LaidOutLineCount(), kept.count(QLatin1Char('\n')) + 1);

    // One line longer than the limit (blanks never break it) keeps its most recent part; once a
    // later line starts, it goes whole.
    area.Clear();
    area.AppendColoredLine(QStringLiteral("a") + QString(1500, QLatin1Char(' ')), Qt::black);
    EXPECT_EQ(area.toPlainText(), QString(1000, QLatin1Char(' ')));
    area.AppendColoredLine(QStringLiteral("x"), Qt::black);
    EXPECT_EQ(area.toPlainText(), QStringLiteral("x"));
    area.close();
}

TEST_F(DebugWindowTest, AutoSendGoesRoundTheRowsAndRefusesABadInterval)
{
    vx::MessageBoxRecorder boxes;
    CDebugMsgDlg* d = Open();
    ASSERT_NE(d, nullptr);
    auto* autoSend = d->GetDlgItem<QCheckBox>(IDC_DEBUG_AUTO_SEND);
    const struct {
        const char* interval;
        uint32_t message;
    } refused[] = {{"50", IDS_INTERVAL_RANGE}, {"20000", IDS_INTERVAL_RANGE}, {"abc", IDS_INTERVAL_NOT_INTEGER}};
    for (const auto& c : refused) {
        Type(*d, IDC_DEBUG_INTERVAL, QString::fromLatin1(c.interval));
        Click(autoSend);
        EXPECT_FALSE(autoSend->isChecked()) << c.interval;
        EXPECT_FALSE(d->Sender().AutoSendOn()) << c.interval;
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown().back().text, GetUiText(c.message)) << c.interval;
    }
    EXPECT_EQ(boxes.shown().size(), 3u);
    EXPECT_EQ(GetUiText(IDS_INTERVAL_RANGE), QStringLiteral("Please enter an integer between 100 and 10000."));

    // Rows 1 and 3 empty: rows 2, 4, 5 in turn at 100 ms.
    Type(*d, kText[1], QStringLiteral("02"));
    Click(d->GetDlgItem<QCheckBox>(kHex[1]));
    Type(*d, kText[3], QStringLiteral("b"));
    Type(*d, kText[4], QStringLiteral("05"));
    Click(d->GetDlgItem<QCheckBox>(kHex[4]));
    Type(*d, IDC_DEBUG_INTERVAL, QStringLiteral("100"));
    Click(autoSend);
    EXPECT_TRUE(autoSend->isChecked());
    EXPECT_EQ(d->Sender().Timer().interval(), 100);
    EXPECT_EQ(m_pty.Read(6), QByteArray("\x02" "b\x05\x02" "b\x05", 6));

    // A refused interval while on leaves it running; unticking always stops.
    Type(*d, IDC_DEBUG_INTERVAL, QStringLiteral("x"));
    Click(autoSend);
    EXPECT_FALSE(autoSend->isChecked());
    EXPECT_FALSE(d->Sender().AutoSendOn());
    m_pty.ReadFor(200ms);
    EXPECT_TRUE(m_pty.ReadFor(400ms).isEmpty());
}

} // namespace
