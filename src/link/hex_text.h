// Hex text, the form in which every device frame is assembled: upper-case digits, two per byte.
// Pure functions; safe on any thread (the UI thread builds the text, the port's writer turns it into bytes).
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// The byte as two upper-case hex digits: 0x0A -> "0A", 0xE8 -> "E8".
QString ByteToHex(uint8_t byte);

// Appends to bytes what the hex digits of text spell; bytes is not emptied first. Every character
// that is not a hex digit (blanks, separators, letters beyond F) is skipped. Digits pair up in order,
// the first of a pair as the high half; of an odd count of three or more the last digit is dropped,
// while a single digit alone makes one byte ("A" -> 0x0A). A text without digits appends nothing.
void HexToBytes(const QString& text, QByteArray& bytes);
