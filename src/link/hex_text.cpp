// Hex text helpers; pure, safe on any thread.
#include "link/hex_text.h"

#include <vector>

// Converts between bytes and hex digits. ByteToHex splits a byte into two table lookups;
// HexToBytes first collects the digit values, with NibbleOf as both decoder and filter, and then
// joins them in pairs.
QString ByteToHex(uint8_t byte)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const char text[2] = {kDigits[byte >> 4], kDigits[byte & 0x0F]};
    return QString::fromLatin1(text, 2);
}

namespace {

int NibbleOf(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    // Outside 0 to 15, so a skipped character differs from the digit 0.
    return -1;
}

} // namespace

void HexToBytes(const QString& text, QByteArray& bytes)
{
    std::vector<uint8_t> nibbles;
    nibbles.reserve(size_t(text.size()));
    for (QChar ch : text) {
        const int n = NibbleOf(ch);
        if (n >= 0)
            nibbles.push_back(uint8_t(n));
    }
    if (nibbles.size() == 1) {
        bytes.append(char(nibbles[0]));
        return;
    }
    // "1 2G3" leaves 1, 2, 3 and appends just 0x12.
    for (size_t i = 0; i + 1 < nibbles.size(); i += 2)
        bytes.append(char((nibbles[i] << 4) | nibbles[i + 1]));
}
