// What the wall link shows in the debug window while it is open: the received pieces, the area's
// laid-out line count, and the two counters; and how much of the received text is kept. The window
// implements it; the view hands it to the link's debug seams. UI thread.
#pragma once

#include <QString>

namespace vx {

// The receive area keeps the most recent this many characters of what it shows, with or without
// auto clear; older lines go from the top.
inline constexpr qsizetype kRxKeepChars = qsizetype(1) << 20;

// Keeps the most recent nMax characters of the text at most: whole lines go from the top, and of a
// last line longer than nMax only its most recent part stays.
inline void KeepRecentLines(QString& text, qsizetype nMax)
{
    const qsizetype excess = text.size() - nMax;
    if (excess <= 0)
        return;
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), excess - 1);
    text.remove(0, lineEnd >= 0 ? lineEnd + 1 : excess);
}

class DebugDisplay {
public:
    virtual ~DebugDisplay() = default;
    virtual void AppendRxText(const QString& piece) = 0;
    virtual int RxLineCount() const = 0;
    virtual void ClearRxText() = 0;
    virtual void ShowRxCount(qint64 nCount) = 0;
    virtual void ShowTxCount(int nCount) = 0;
};

} // namespace vx
