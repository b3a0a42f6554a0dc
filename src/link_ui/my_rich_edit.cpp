// The debug window's receive area: its own line layout and its bound. UI thread.
#include "link_ui/my_rich_edit.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>

namespace {

// A last word longer than this stays where the line breaks it.
constexpr int kMaxMovedWord = 16;

} // namespace

CMyRichEdit::CMyRichEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

int CMyRichEdit::Advance(QChar c)
{
    const char16_t u = c.unicode();
    if (u < m_asciiAdvance.size()) {
        int& advance = m_asciiAdvance[u];
        if (advance == 0)
            advance = std::max(1, fontMetrics().horizontalAdvance(c));
        return advance;
    }
    return fontMetrics().horizontalAdvance(c);
}

int CMyRichEdit::LineWidth() const
{
    const int width = viewport()->width() - 2 * int(document()->documentMargin()) - 4;
    return std::max(width, 40);
}

void CMyRichEdit::AppendColoredLine(const QString& text, const QColor& colour)
{
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(QFont::Normal);
    format.setFontUnderline(false);
    cursor.setCharFormat(format);
    // One layout pass for the whole piece, whatever number of lines it adds.
    cursor.beginEditBlock();

    const int lineWidth = LineWidth();
    QString run; // what goes into the last line next
    for (const QChar c : text) {
        if (c == QLatin1Char('\n')) {
            // A received line break ends the line where it stands.
            cursor.insertText(run, format);
            run.clear();
            cursor.insertBlock(QTextBlockFormat(), format);
            m_lastLine.clear();
            m_nLastLineWidth = 0;
            continue;
        }
        const int advance = Advance(c);
        // A blank that does not fit hangs past the edge, so no line but the first starts with one.
        if (m_nLastLineWidth + advance > lineWidth && !m_lastLine.isEmpty() && c != QLatin1Char(' ')) {
            cursor.insertText(run, format);
            run.clear();
            // A short last word moves down with the character that does not fit.
            QString moved;
            const qsizetype blank = m_lastLine.lastIndexOf(QLatin1Char(' '));
            if (c != QLatin1Char(' ') && blank >= 0 && m_lastLine.size() - 1 - blank <= kMaxMovedWord) {
                moved = m_lastLine.mid(blank + 1);
                cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, int(moved.size()));
                cursor.removeSelectedText();
            }
            cursor.insertBlock(QTextBlockFormat(), format);
            m_lastLine = moved;
            m_nLastLineWidth = 0;
            for (const QChar m : moved)
                m_nLastLineWidth += Advance(m);
            run = moved;
        }
        run += c;
        m_lastLine += c;
        m_nLastLineWidth += advance;
    }
    cursor.insertText(run, format);
    DropOldestLines(cursor);
    cursor.endEditBlock();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void CMyRichEdit::DropOldestLines(QTextCursor& cursor)
{
    // Without the last paragraph's end, which is no character of the text.
    const qsizetype excess = qsizetype(document()->characterCount()) - 1 - m_nMaxChars;
    if (excess <= 0)
        return;
    // Whole lines from the top, up to the one that the most recent text starts in.
    QTextBlock block = document()->firstBlock();
    qsizetype dropped = 0;
    while (dropped < excess && block.next().isValid()) {
        dropped += block.length();
        block = block.next();
    }
    // One line longer than the whole limit (blanks never break a line) keeps its most recent part.
    if (dropped < excess)
        dropped = excess;
    cursor.setPosition(0);
    cursor.setPosition(int(dropped), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (!block.next().isValid() && dropped > block.position()) {
        m_lastLine = block.text();
        m_nLastLineWidth = 0;
        for (const QChar c : m_lastLine)
            m_nLastLineWidth += Advance(c);
    }
}

void CMyRichEdit::Clear()
{
    clear();
    m_lastLine.clear();
    m_nLastLineWidth = 0;
}
