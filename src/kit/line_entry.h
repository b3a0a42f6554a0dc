// The kit's one-line entry: what a one-line edit whose text is stored as GBK bytes or sent to a device
// takes of what is typed, pasted, dropped or composed into it. Installed on an edit as its validator;
// UI thread only.
#pragma once

#include "platform/gbk.h"

#include <QString>
#include <QValidator>

class QLineEdit;

namespace vx {

class LineEntryValidator : public QValidator {
    Q_OBJECT
public:
    // How one change of the edit's text is taken.
    struct Outcome {
        State state = Acceptable;
        QString text;   // the text the edit keeps (when Acceptable)
        int cursor = 0; // and its cursor
    };

    // Judges the edit's text before and after one change, the cursor standing after what the change
    // put in: the text put in keeps what GbkLineEntry keeps of it within the bytes left beside the
    // text around it (nMaxBytes for the whole text; kNoGbkByteLimit: none). When nothing of it is
    // kept the change is refused (Invalid: the edit goes back to its text before, selection and
    // all), as a key typed at the limit is; otherwise the rest of it stands where it was put.
    // Removing text is always taken.
    static Outcome Judge(const QString& before, const QString& after, int cursor, qsizetype nMaxBytes);

    LineEntryValidator(QLineEdit* edit, qsizetype nMaxBytes);

    State validate(QString& input, int& pos) const override;
    qsizetype MaxBytes() const { return m_nMaxBytes; }

private:
    QString m_before; // the edit's text as it stood after its last change
    mutable bool m_bAdjusted = false; // the change now being taken is one that validate() cut
    qsizetype m_nMaxBytes;
};

// Gives the edit the one-line entry, with at most nMaxBytes GBK bytes of text. The edit's own
// character limit stays as it is (a paste is cut to it before it is judged).
void InstallLineEntry(QLineEdit* edit, qsizetype nMaxBytes = kNoGbkByteLimit);

} // namespace vx
