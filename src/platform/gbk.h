// GBK (code page 936) conversion for everything that leaves the program as bytes: Setting.ini,
// digested texts and the text frames of the devices. Pure functions; safe on any thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace vx {

// The GBK bytes of a text. A character GBK cannot hold becomes '?'.
QByteArray ToGbk(const QString& text);

// The text of GBK bytes. A byte that is not part of a valid character becomes the lone surrogate
// U+DC00 + byte, which ToGbk turns back into that byte, so bytes survive a round trip; a NUL byte ends
// nothing (it is kept).
QString FromGbk(const QByteArray& bytes);

// True for a byte that starts a two-byte GBK character.
constexpr bool IsGbkLead(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x81 && byte <= 0xFE;
}

} // namespace vx
