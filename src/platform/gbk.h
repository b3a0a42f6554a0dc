// GBK (code page 936) conversion for everything that leaves the program as bytes: Setting.ini,
// digested texts and the text frames of the devices. Pure functions; safe on any thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace vx {

// The GBK bytes of a text. A character GBK cannot hold becomes '?'.
QByteArray ToGbk(const QString& text);

// The text of GBK bytes. A byte that is not part of a valid character becomes the lone surrogate
// U+DC00 + byte, which ToGbk turns back into that byte, so bytes survive a round trip; a NUL byte ends
// nothing (it is kept).
QString FromGbk(const QByteArray& bytes);

// The GBK bytes one character takes (a surrogate pair is one character): 1 or 2, and 1 for a byte
// that FromGbk escaped; 0 for a character GBK cannot hold, which ToGbk would turn into '?'.
qsizetype GbkCharBytes(QStringView ch);

inline constexpr qsizetype kNoGbkByteLimit = -1;

// What a one-line entry bound for GBK bytes keeps of a text entered into it, typed or pasted: the text
// up to its first line break (LF, CR LF or CR) or NUL, as a one-line edit ends a pasted text there;
// without the characters GBK cannot hold; and, in order, the whole characters whose bytes fit in
// nMaxBytes (kNoGbkByteLimit: no limit). A character that does not fit ends the text there, so a
// double-byte character is never halved.
QString GbkLineEntry(QStringView entered, qsizetype nMaxBytes = kNoGbkByteLimit);

// True for a byte that starts a two-byte GBK character.
constexpr bool IsGbkLead(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x81 && byte <= 0xFE;
}

} // namespace vx
