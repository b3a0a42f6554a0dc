// Received bytes as the debug window shows them in text display: GBK characters, with a character
// split between two reads shown whole once its second byte arrives; CR, LF and CR LF each as one line
// break (a CR LF split between two reads too); everything else that is not a printable character
// (NUL, other control bytes, bytes that are no GBK) as U+FFFD. UI thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace vx {

class RxTextDecoder {
public:
    // The text of these bytes after whatever the last call kept back; keeps back a last lead byte.
    // A line break is "\n".
    QString Decode(const QByteArray& bytes);
    // Forgets a kept lead byte and a CR just shown, as after a gap in the bytes.
    void Reset()
    {
        m_carry.clear();
        m_bAfterCr = false;
    }

private:
    QByteArray m_carry;
    // The last character shown was a CR's line break: an LF right after it adds none.
    bool m_bAfterCr = false;
};

} // namespace vx
