// The debug window's receive area: a read-only text view that takes plain text only, appended at
// the end in a colour and scrolled into view. Its line count is of laid-out lines, so one long
// hex line counts as many as it wraps into. UI thread.
#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QString>

class CMyRichEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CMyRichEdit(QWidget* parent = nullptr);

    // Inserts the text at the end as plain text (never markup) in the colour, neither bold nor
    // underlined, and scrolls to it.
    void AppendColoredLine(const QString& text, const QColor& colour);
    // The lines the text is laid out in at the area's width.
    int LaidOutLineCount() const;
};
