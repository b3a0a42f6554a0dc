// The kit's one-line entry: how one change of an edit's text is judged (the text put in, where it
// stands, what is kept of it), then a real edit and a grid cell editor fed by every way text gets
// in: keys, Ctrl+V, Shift+Insert, a drop and an input method.
#include "kit/line_entry.h"

#include "kit/kit_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using vx::LineEntryValidator;

// Tests the rule for one-line entries at two levels. First the static Judge decides on tables of
// before and after texts, with no widget involved. Then InstallLineEntry is set on a real, focused
// QLineEdit, and the ways in kPaths feed it the same texts one after another. The last test
// repeats a paste in the editor a grid opens for a cell. The clipboard is shared by the whole
// application, so each paste sets it just before sending its key.
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");

TEST(LineEntry, AChangeKeepsWhatTheRuleKeepsOfTheTextPutIn)
{
    // One change as the edit reports it: the text before, the text after, and the cursor right
    // behind what was put in. Positions count UTF-16 units, so the emoji takes two: "a", emoji,
    // "b" puts the cursor at 4, not 3.
    struct Case {
        const char* name;
        QString before, after;
        int cursor;
        // Counted in GBK bytes, not characters: an ASCII letter takes one and a Chinese character
        // two.
        qsizetype maxBytes;
        QValidator::State state;
        QString text; // when Acceptable
        // Compared for accepted changes only, so the 0 in the Invalid rows is a filler.
        int keptCursor;
    };
    const QString zhong = QStringLiteral("中");
    // In "paste fills the room left" ABC uses 3 of 20 bytes; the 17 left hold 8 two-byte
    // characters, and the cursor ends at 1 + 8 = 9. In "paste that repeats its neighbours" three
    // units were put in and the cursor is at 4, so they are units 1 to 3, "b\na". The cut at the
    // break keeps "b", which gives "a" + "b" + "b" with the cursor at 2. Comparing the two texts
    // alone could not tell this place from others.
    const Case cases[] = {
        {"typed key", "AB", "ABC", 3, 20, QValidator::Acceptable, "ABC", 3},
        {"deletion", "ABC", "AC", 1, 20, QValidator::Acceptable, "AC", 1},
        {"paste LF at the end", "", "AB\nCD", 5, vx::kNoGbkByteLimit, QValidator::Acceptable, "AB", 2},
        {"paste CR LF in the middle", "xy", "xAB\r\nCDy", 7, vx::kNoGbkByteLimit, QValidator::Acceptable, "xABy", 3},
        {"paste over a selection", "xSELy", "xAB\nCy", 5, vx::kNoGbkByteLimit, QValidator::Acceptable, "xABy", 3},
        // The cursor tells where a paste that repeats the text around it went: "b\na" after the "a".
        {"paste that repeats its neighbours", "ab", "ab\nab", 4, vx::kNoGbkByteLimit, QValidator::Acceptable, "abb", 2},
        {"paste at the end", "ab", "abb\nc", 5, vx::kNoGbkByteLimit, QValidator::Acceptable, "abb", 3},
        {"emoji inside a paste", "", "a" + kEmoji + "b", 4, vx::kNoGbkByteLimit, QValidator::Acceptable, "ab", 2},
        {"emoji alone is refused", "ab", "a" + kEmoji + "b", 3, vx::kNoGbkByteLimit, QValidator::Invalid, "ab", 0},
        {"break alone is refused", "ab", "a\nb", 2, vx::kNoGbkByteLimit, QValidator::Invalid, "ab", 0},
        {"typed key at the limit", "12345", "123456", 6, 5, QValidator::Invalid, "12345", 0},
        {"25 zhong pasted in 20 bytes", "", QString(25, zhong[0]), 25, 20, QValidator::Acceptable, QString(10, zhong[0]),
         10},
        {"paste fills the room left", "ABC", "A" + QString(12, zhong[0]) + "BC", 13, 20, QValidator::Acceptable,
         "A" + QString(8, zhong[0]) + "BC", 9},
        {"whole character only", "ABC", "AB" + QString(10, zhong[0]) + "C", 12, 20, QValidator::Acceptable,
         "AB" + QString(8, zhong[0]) + "C", 10},
        {"zhong does not fit one byte", "0123456789012345678", "0123456789012345678" + zhong, 20, 20,
         QValidator::Invalid, "0123456789012345678", 0},
        {"programmatic text within the rule", "", "Pelmora", 7, 259, QValidator::Acceptable, "Pelmora", 7},
        {"undo puts a removed text back", "AC", "ABC", 3, 20, QValidator::Acceptable, "ABC", 3},
    };
    for (const Case& c : cases) {
        const LineEntryValidator::Outcome got = LineEntryValidator::Judge(c.before, c.after, c.cursor, c.maxBytes);
        EXPECT_EQ(got.state, c.state) << c.name;
        // A refused change leaves the edit's own text standing, so there is no outcome text to
        // compare.
        if (c.state == QValidator::Acceptable) {
            EXPECT_EQ(got.text, c.text) << c.name;
            EXPECT_EQ(got.cursor, c.keptCursor) << c.name;
        }
    }
}

class LineEntryEditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window = std::make_unique<QWidget>();
        m_edit = new QLineEdit(m_window.get());
        m_edit->setGeometry(10, 10, 300, 24);
        m_window->resize(320, 44);
        m_window->show();
        // Focus and synthetic input need a window that is really on the screen, so the test stops
        // here if it never shows.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        m_edit->setFocus();
    }
    void TearDown() override { m_window.reset(); }

    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its child; resetting the window in TearDown deletes it too.
    QLineEdit* m_edit = nullptr;
};

// Every way a text gets into an edit, as the operator or the desktop does it.
struct PastePath {
    const char* name;
    // The caller sets the start text and the cursor first; each way then inserts at that cursor,
    // apart from the drop, which goes by its own point.
    std::function<void(QLineEdit*, const QString&)> put;
};

const PastePath kPaths[] = {
    {"Ctrl+V",
     [](QLineEdit* e, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Shift+Insert",
     [](QLineEdit* e, const QString& text) {
         QApplication::clipboard()->setText(text);
         QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"drop",
     [](QLineEdit* e, const QString& text) {
         QMimeData data;
         data.setText(text);
         // Two pixels from the right edge lies beyond the short start texts, so the drop lands at
         // their end, where the other ways insert.
         const QPointF at(e->width() - 2, e->height() / 2);
         // Enter, move and drop are sent in the order a desktop delivers them. sendEvent returns
         // only after the edit has handled the event, so the data and events can live on the
         // stack.
         QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(e, &enter);
         QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(e, &move);
         QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(e, &drop);
     }},
    {"input method",
     [](QLineEdit* e, const QString& text) {
         QInputMethodEvent commit;
         // Only a commit string and no preedit text: the input method hands over finished text in
         // one piece.
         commit.setCommitString(text);
         QApplication::sendEvent(e, &commit);
     }},
};

TEST_F(LineEntryEditTest, EveryWayInKeepsOneLineOfGbkWithinTheLimit)
{
    vx::InstallLineEntry(m_edit, 20);
    struct Case {
        QString start;
        QString put;
        QString kept;
    };
    const QString zhong = QStringLiteral("中");
    // With 20 bytes, 25 two-byte characters shrink to 10, and "x" followed by 30 digits keeps 1 +
    // 19. An emoji alone leaves nothing to insert, so "x" stays as it was.
    const Case cases[] = {
        {"", "AB\nCD", "AB"},
        {"", "AB\r\nCD", "AB"},
        {"", "AB\rCD", "AB"},
        {"", QString(25, zhong[0]), QString(10, zhong[0])},
        {"x", "a" + kEmoji + "b", "xab"},
        {"x", QString(30, QLatin1Char('7')), "x" + QString(19, QLatin1Char('7'))},
        {"x", kEmoji, "x"},
    };
    for (const PastePath& path : kPaths) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(path.name) + " " + c.put.toStdString());
            // Resets the edit for each row, so that no row builds on what the last one left.
            m_edit->setText(c.start);
            // Moves the cursor to the end without selecting; a selection would be replaced by the
            // text put in.
            m_edit->end(false);
            path.put(m_edit, c.put);
            EXPECT_EQ(m_edit->text(), c.kept);
        }
    }
}

TEST_F(LineEntryEditTest, KeysPastTheLimitAndRefusedPastesLeaveTheEditAsItWas)
{
    vx::InstallLineEntry(m_edit, 5);
    // Seven keys against five bytes: F and G are refused one by one, and the text stops at ABCDE.
    QTest::keyClicks(m_edit, QStringLiteral("ABCDEFG"));
    EXPECT_EQ(m_edit->text(), QStringLiteral("ABCDE"));
    // A double-byte character does not fit in the one byte left.
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    // Sent with its text spelled out because no key code stands for this character. ABCD plus two
    // bytes would make 6, over the limit of 5.
    QTest::sendKeyEvent(QTest::Press, m_edit, Qt::Key_unknown, QStringLiteral("中"), Qt::NoModifier);
    EXPECT_EQ(m_edit->text(), QStringLiteral("ABCD"));

    // A refused paste over a selection keeps the selection and its text.
    m_edit->setSelection(1, 2);
    QApplication::clipboard()->setText(kEmoji);
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_edit->text(), QStringLiteral("ABCD"));
    EXPECT_EQ(m_edit->selectedText(), QStringLiteral("BC"));
    // The refusal leaves the edit taking what comes next.
    QTest::keyClick(m_edit, Qt::Key_X);
    // X replaces the selected BC, which works only if the refused paste left the selection in
    // place.
    EXPECT_EQ(m_edit->text(), QStringLiteral("AxD"));
    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_edit->text(), QStringLiteral("ABCD"));
}

TEST_F(LineEntryEditTest, ACutPasteIsStillTheOperatorsChange)
{
    vx::InstallLineEntry(m_edit, 20);
    m_edit->setText(QStringLiteral("7"));
    // setText clears the modified flag, so a flag found set later can come only from the paste.
    ASSERT_FALSE(m_edit->isModified());
    int changes = 0;
    // Connected after setText, so only the paste is counted. One signal means the edit never
    // announced the uncut text and then a correction.
    QObject::connect(m_edit, &QLineEdit::textChanged, m_edit, [&] { ++changes; });
    m_edit->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("8\n"));
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_edit->text(), QStringLiteral("8"));
    // Putting the cut text back through setText would have cleared this flag, and the change would
    // look like the program's own.
    EXPECT_TRUE(m_edit->isModified());
    EXPECT_EQ(changes, 1);
}

TEST_F(LineEntryEditTest, AGridCellEditorHoldsToTheGridsLimit)
{
    // A child of the fixture's window but a local of the test: it is destroyed at the end of the
    // test, before TearDown deletes the window, so it is not deleted twice.
    vx::KitGrid grid(m_window.get());
    grid.setGeometry(0, 0, 300, 120);
    grid.setColumnCount(1);
    grid.setRowCount(1);
    grid.setItem(0, 0, new QTableWidgetItem(QString()));
    grid.SetCellsEditable(true);
    grid.SetCellByteLimit(4);
    grid.show();
    grid.setFocus();
    grid.setCurrentCell(0, 0);
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(grid.IsEditing());
    // The open editor is found through the current cell's index, so the grid must already be
    // editing that cell.
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.currentIndex()));
    ASSERT_NE(editor, nullptr);
    // The break cuts off "next" and the emoji is dropped. The first two characters fill the 4
    // bytes, so the third has no room.
    QApplication::clipboard()->setText(QStringLiteral("中") + kEmoji + QStringLiteral("文字\nnext"));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), QStringLiteral("中文"));
    // Return ends the editing and hands the text to the item, which the next check reads instead
    // of the editor.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("中文"));
}

} // namespace
