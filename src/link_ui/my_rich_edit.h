// The debug window's receive area: a read-only text view that takes plain text only, appended at
// the end in a colour and scrolled into view. It lays the text out into lines itself, breaking at
// the area's width (after a blank where a short last word can move down; a blank that does not fit
// stays at the end of its line), and holds each line as a paragraph of its own: an append then lays
// out only the last line, however much the area holds, and the line count is the number of
// laid-out lines. A received line break ("\n") ends a line. The area keeps the most recent text:
// beyond its limit of characters, whole lines go from the top. UI thread.
#pragma once

#include "link/debug_display.h"

#include <QColor>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QString>
#include <array>

class CMyRichEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CMyRichEdit(QWidget* parent = nullptr);

    // Inserts the text at the end as plain text (never markup) in the colour, neither bold nor
    // underlined, and scrolls to it.
    void AppendColoredLine(const QString& text, const QColor& colour);
    // The lines the text is laid out in.
    int LaidOutLineCount() const { return blockCount(); }
    // Empties the area.
    void Clear();
    // The most characters the area keeps (line breaks included); the receive area's by default.
    void SetMaxChars(qsizetype nMax) { m_nMaxChars = nMax; }

private:
    int Advance(QChar c);
    // Beyond the limit, the oldest lines go, inside the caller's edit block.
    void DropOldestLines(QTextCursor& cursor);
    int LineWidth() const;

    QString m_lastLine; // the text of the last line
    int m_nLastLineWidth = 0;
    std::array<int, 128> m_asciiAdvance{}; // 0: not measured yet
    qsizetype m_nMaxChars = vx::kRxKeepChars;
};
