// Received bytes as the debug window shows them in text display: GBK characters, with a character
// split between two reads shown whole once its second byte arrives, and everything that is not a
// printable character (NUL, control bytes, bytes that are no GBK) as U+FFFD. UI thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace vx {

class RxTextDecoder {
public:
    // The text of these bytes after whatever the last call kept back; keeps back a last lead byte.
    QString Decode(const QByteArray& bytes);
    void Reset() { m_carry.clear(); }

private:
    QByteArray m_carry;
};

} // namespace vx
