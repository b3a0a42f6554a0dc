// The remote keys and serial number page with real clicks and keys: every key's frame to the
// selected units, the serial batch (the wall frame, then the text a queue tick later), the edit's
// filter, length limit, Enter and click, and the empty serial.
#include "unit_page_fixture.h"

#include "kit/message_box.h"
#include "pages/keypad_func_dlg.h"
#include "platform/gbk.h"
#include "res/command_ids.h"
#include "res/control_ids.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QGuiApplication>

namespace {

using vxtest::UnitPageTest;

class KeypadTest : public UnitPageTest {
protected:
    void SetUp() override
    {
        UnitPageTest::SetUp();
        OpenFrame();
        m_page = static_cast<CKeypadFuncDlg*>(Page(ID_PAGE_KEYPAD));
        vxtest::DragUnits(*m_view, 0, 0, 1, 1);
    }
    CLimitEdit* Edit() { return m_page->m_editSerial; }
    void PressWithCtrl(Qt::Key key)
    {
        QTest::keyPress(Edit(), Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(Edit(), key, Qt::ControlModifier);
        QTest::keyRelease(Edit(), Qt::Key_Control);
    }

    CKeypadFuncDlg* m_page = nullptr;
};

TEST_F(KeypadTest, EveryKeySendsItsFrameToTheSelectedUnits)
{
    const std::pair<uint32_t, const char*> keys[] = {
        {IDC_KEYPAD_MENU, "E301"},  {IDC_KEYPAD_UP, "E302"},    {IDC_KEYPAD_INPUT, "E303"},    {IDC_KEYPAD_LEFT, "E304"},
        {IDC_KEYPAD_ENTER, "E305"}, {IDC_KEYPAD_RIGHT, "E306"}, {IDC_KEYPAD_PLAY, "E307"},     {IDC_KEYPAD_DOWN, "E308"},
        {IDC_KEYPAD_EXIT, "E309"},  {IDC_KEYPAD_PAUSE, "E30A"}, {IDC_KEYPAD_PREVIOUS, "E30B"}, {IDC_KEYPAD_NEXT, "E30C"},
    };
    for (const auto& [id, code] : keys) {
        Click(*m_page, id);
        EXPECT_EQ(Next(), Frame("1122", code)) << id;
    }
    // A second press sends the frame again.
    Click(*m_page, IDC_KEYPAD_MENU);
    EXPECT_EQ(Next(), Frame("1122", "E301"));
}

TEST_F(KeypadTest, TypedKeysAreFilteredAPasteWithCtrlIsNot)
{
    Click(Edit());
    QTest::keyClicks(Edit(), QStringLiteral("A-1 b"));
    EXPECT_EQ(Edit()->text(), QStringLiteral("A1b"));
    for (const QString& text : {QStringLiteral("é"), QStringLiteral("中"), QStringLiteral("!")})
        QTest::sendKeyEvent(QTest::Press, Edit(), Qt::Key_unknown, text, Qt::NoModifier);
    EXPECT_EQ(Edit()->text(), QStringLiteral("A1b"));
    QTest::keyClick(Edit(), Qt::Key_Backspace);
    EXPECT_EQ(Edit()->text(), QStringLiteral("A1"));

    QGuiApplication::clipboard()->setText(QStringLiteral("x-y z"));
    // Without the Ctrl key seen going down (it went down before the edit had the focus), the paste
    // key is dropped.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(Edit(), &paste);
    EXPECT_EQ(Edit()->text(), QStringLiteral("A1"));
    PressWithCtrl(Qt::Key_V);
    EXPECT_EQ(Edit()->text(), QStringLiteral("A1x-y z"));
    EXPECT_EQ(Edit()->m_bCtrlDown, 0);

    // Twenty characters at most, typed or pasted.
    Edit()->clear();
    QTest::keyClicks(Edit(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(Edit()->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    Edit()->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("0123456789 0123456789 0123456789"));
    PressWithCtrl(Qt::Key_V);
    EXPECT_EQ(Edit()->text(), QStringLiteral("0123456789 012345678"));

    // Shift+Insert types no character: the edit pastes on its own, unfiltered, within the limit.
    Edit()->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("a-b c"));
    QTest::keyClick(Edit(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(Edit()->text(), QStringLiteral("a-b c"));
}

TEST_F(KeypadTest, SerialGoesOutAsTheWallFrameThenTheTextOnALaterTick)
{
    Click(Edit());
    QTest::keyClicks(Edit(), QStringLiteral("ABCDEFGHIJ0123456789"));
    Click(*m_page, IDC_KEYPAD_SEND);
    EXPECT_EQ(m_view->m_nQueueCount, 2);
    EXPECT_EQ(Next(), Frame("1122", "7E0F01"));
    EXPECT_EQ(Next(24), QByteArray("{:ABCDEFGHIJ0123456789:}"));
}

// A paste is one line, as a one-line edit takes it, and the limit counts the bytes that go out: what
// the edit shows is what the units get.
TEST_F(KeypadTest, APastedSerialIsItsFirstLineWithinTwentyBytes)
{
    const QString zhong = QStringLiteral("中");
    struct Case {
        const char* name;
        QString clipboard;
        bool shiftInsert;
        QString shown;
    };
    const Case cases[] = {
        {"LF, Ctrl+V", QStringLiteral("AB\nCD"), false, QStringLiteral("AB")},
        {"CR LF, Ctrl+V", QStringLiteral("AB\r\nCD"), false, QStringLiteral("AB")},
        {"CR LF, Shift+Insert", QStringLiteral("SN-7\r\n"), true, QStringLiteral("SN-7")},
        {"25 zhong", QString(25, zhong[0]), false, QString(10, zhong[0])},
        {"emoji", QStringLiteral("A") + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("B"), true,
         QStringLiteral("AB")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Edit()->clear();
        Click(Edit());
        QGuiApplication::clipboard()->setText(c.clipboard);
        if (c.shiftInsert)
            QTest::keyClick(Edit(), Qt::Key_Insert, Qt::ShiftModifier);
        else
            PressWithCtrl(Qt::Key_V);
        EXPECT_EQ(Edit()->text(), c.shown);
        Click(*m_page, IDC_KEYPAD_SEND);
        EXPECT_EQ(Next(), Frame("1122", "7E0F01"));
        const QByteArray text = "{:" + vx::ToGbk(c.shown) + ":}";
        EXPECT_EQ(Next(text.size()), text);
    }
    // Ten double-byte characters fill the twenty bytes: a further key is refused.
    Edit()->setText(QString(10, zhong[0]));
    QTest::keyClick(Edit(), Qt::Key_End);
    QTest::keyClick(Edit(), Qt::Key_A);
    EXPECT_EQ(Edit()->text(), QString(10, zhong[0]));
}

// For a person to look at: the page after a paste of 25 Chinese characters, in both languages.
TEST_F(KeypadTest, ShotsAfterAPaste)
{
    const QString shots = QStringLiteral("/tmp/vexilo-shots/fix-edits/");
    ASSERT_TRUE(QDir().mkpath(shots));
    // The fixture's frame is the English one; the Chinese one is built after it.
    for (uint8_t language : {1, 0}) {
        if (language == 0) {
            m_frame.reset();
            OpenFrame(0);
            m_page = static_cast<CKeypadFuncDlg*>(Page(ID_PAGE_KEYPAD));
            vxtest::DragUnits(*m_view, 0, 0, 1, 1);
        }
        Edit()->clear();
        Click(Edit());
        QGuiApplication::clipboard()->setText(QString(25, QChar(0x4E2D)) + QStringLiteral("\r\nAB"));
        PressWithCtrl(Qt::Key_V);
        EXPECT_EQ(Edit()->text(), QString(10, QChar(0x4E2D)));
        const QString file = QStringLiteral("keypad-serial-paste-%1.png").arg(language ? "en" : "zh");
        EXPECT_TRUE(m_page->grab().save(shots + file));
    }
}

TEST_F(KeypadTest, EnterSendsNothingAndAClickSelectsTheWholeText)
{
    Click(Edit());
    QTest::keyClicks(Edit(), QStringLiteral("SN42"));
    QTest::keyClick(Edit(), Qt::Key_Return);
    QTest::keyClick(Edit(), Qt::Key_Enter);
    EXPECT_EQ(m_view->m_nQueueCount, 0);
    EXPECT_TRUE(m_page->isVisible());

    Edit()->deselect();
    Click(Edit());
    ASSERT_TRUE(vxtest::WaitUntil([&] { return Edit()->selectedText() == QStringLiteral("SN42"); }));
    // A second click, into the selection, keeps it whole.
    Click(Edit());
    ASSERT_TRUE(vxtest::WaitUntil([&] { return Edit()->selectedText() == QStringLiteral("SN42"); }));

    // The first bytes at the wall are those of the next key.
    Click(*m_page, IDC_KEYPAD_NEXT);
    EXPECT_EQ(Next(), Frame("1122", "E30C"));
}

TEST_F(KeypadTest, EmptySerialShowsTheRefusalAndLeavesARunningBatchAlone)
{
    // A batch of another page still waiting in the queue.
    m_view->m_nQueueCount = 0;
    m_view->m_nQueuePos = 0;
    m_view->m_bQueueRun = false;
    m_view->EnqueueCommand(0, 0, 0, 0, 0, QStringLiteral("5A00"));
    m_view->EnqueueCommand(0, 0, 0, 0, 0, QStringLiteral("5B00"));
    vx::MessageBoxRecorder recorder;
    Click(*m_page, IDC_KEYPAD_SEND);
    ASSERT_EQ(recorder.shown().size(), 1u);
    EXPECT_EQ(recorder.shown()[0].text, QStringLiteral("Send Fail！Please input the content"));
    EXPECT_EQ(recorder.shown()[0].caption, QStringLiteral("Information"));
    EXPECT_EQ(recorder.shown()[0].owner.data(), m_page);
    EXPECT_EQ(m_view->m_nQueueCount, 2);
    EXPECT_EQ(m_view->m_queue[1].m_strText, QStringLiteral("5B00"));
}

} // namespace
