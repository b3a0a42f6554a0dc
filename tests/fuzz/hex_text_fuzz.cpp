// Fuzz target for HexToBytes, the reader of every hex text a port writer sends: whatever the text,
// the bytes appended follow from its hex digits alone, what was in the array stays, and the bytes
// read back unchanged from their own hex text.
#include "link/hex_text.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

int DigitCount(const QString& text)
{
    int n = 0;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        if ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))
            ++n;
    }
    return n;
}

void CheckText(const QString& text)
{
    const QByteArray prefix("\x7F\x00", 2);
    QByteArray bytes = prefix;
    HexToBytes(text, bytes);
    Check(bytes.startsWith(prefix));

    const QByteArray appended = bytes.mid(prefix.size());
    const int digits = DigitCount(text);
    Check(appended.size() == (digits == 1 ? 1 : digits / 2));

    QString again;
    for (char byte : appended)
        again += ByteToHex(uint8_t(byte));
    Check(again.size() == 2 * appended.size() && again == again.toUpper());
    QByteArray reread;
    HexToBytes(again, reread);
    Check(reread == appended);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* chars = reinterpret_cast<const char*>(data);
    const auto length = qsizetype(size);
    CheckText(QString::fromUtf8(chars, length));
    CheckText(QString::fromLatin1(chars, length));
    return 0;
}
