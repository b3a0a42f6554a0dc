// The debug window's receive area. UI thread.
#include "link/ui/my_rich_edit.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextLayout>

// Shows appended text in a wrapping view the user cannot edit, and counts its lines block by
// block.
CMyRichEdit::CMyRichEdit(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void CMyRichEdit::AppendColoredLine(const QString& text, const QColor& colour)
{
    // Read-only mode stops the user's edits, not those made through a document cursor.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(colour);
    format.setFontWeight(QFont::Normal);
    format.setFontUnderline(false);
    // No line break is added, so text without its own continues the last line.
    cursor.insertText(text, format);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

int CMyRichEdit::LaidOutLineCount() const
{
    int lines = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // A block with no laid-out lines yet falls back to its stored count; blocks wrapped into 3
        // and 1 lines give 4.
        lines += layout && layout->lineCount() > 0 ? layout->lineCount() : block.lineCount();
    }
    return lines;
}
