// The kit's one-line entry. UI thread only.
#include "kit/line_entry.h"

#include <QLineEdit>

#include <algorithm>

namespace vx {

LineEntryValidator::Outcome LineEntryValidator::Judge(const QString& before, const QString& after, int cursor,
                                                      qsizetype nMaxBytes)
{
    Outcome unchanged{Acceptable, after, cursor};
    if (after == before)
        return unchanged;
    // The edit puts text in at one place and leaves the text after the cursor as it was: that is the
    // part both texts end with. Where the cursor says otherwise (an undo), the longest common end
    // is taken instead.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype suffix = 0;
    while (suffix < shorter && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    suffix = std::min(suffix, after.size() - std::clamp<qsizetype>(cursor, 0, after.size()));
    qsizetype prefix = 0;
    while (prefix < before.size() - suffix && prefix < after.size() - suffix && before[prefix] == after[prefix])
        ++prefix;
    const QString put = after.mid(prefix, after.size() - suffix - prefix);
    if (put.isEmpty())
        return unchanged;

    const QString head = after.left(prefix);
    const QString tail = after.right(suffix);
    qsizetype room = kNoGbkByteLimit;
    if (nMaxBytes >= 0)
        room = std::max<qsizetype>(0, nMaxBytes - ToGbk(head).size() - ToGbk(tail).size());
    const QString kept = GbkLineEntry(put, room);
    if (kept == put)
        return unchanged;
    if (kept.isEmpty())
        return {Invalid, before, cursor};
    return {Acceptable, head + kept + tail, int(prefix + kept.size())};
}

LineEntryValidator::LineEntryValidator(QLineEdit* edit, qsizetype nMaxBytes)
    : QValidator(edit), m_before(edit->text()), m_nMaxBytes(nMaxBytes)
{
    // Every change the edit takes, its own or the program's, is the text the next change starts from.
    connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString& text) {
        m_before = text;
        // The edit puts a text the validator changed in place as if the program had set it, which
        // would clear its modified flag; the text is still the operator's.
        if (m_bAdjusted) {
            m_bAdjusted = false;
            edit->setModified(true);
        }
    });
}

QValidator::State LineEntryValidator::validate(QString& input, int& pos) const
{
    const Outcome outcome = Judge(m_before, input, pos, m_nMaxBytes);
    if (outcome.state == Acceptable) {
        m_bAdjusted = m_bAdjusted || outcome.text != input;
        input = outcome.text;
        pos = outcome.cursor;
    }
    return outcome.state;
}

void InstallLineEntry(QLineEdit* edit, qsizetype nMaxBytes)
{
    edit->setValidator(new LineEntryValidator(edit, nMaxBytes));
}

} // namespace vx
