// GBK conversion through iconv. Each thread keeps its own pair of conversion descriptors, so the
// functions are safe on any thread without a lock.
#include "platform/gbk.h"

#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace vx {
namespace {

// glibc knows the code page under both names; older or other C libraries may know only one.
iconv_t OpenConverter(const char* to, const char* from)
{
    for (const char* name : {"CP936", "GBK"}) {
        iconv_t cd = iconv_open(to == nullptr ? name : to, from == nullptr ? name : from);
        if (cd != iconv_t(-1))
            return cd;
    }
    return iconv_t(-1);
}

struct Converters {
    iconv_t toGbk = OpenConverter(nullptr, "UTF-8");
    // Straight to the text's own units, without a pass through UTF-8: the code page holds no
    // character outside the 16-bit range, so a character is always one unit.
    iconv_t fromGbk = OpenConverter(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE", nullptr);
    ~Converters()
    {
        if (toGbk != iconv_t(-1))
            iconv_close(toGbk);
        if (fromGbk != iconv_t(-1))
            iconv_close(fromGbk);
    }
};

Converters& ThreadConverters()
{
    thread_local Converters converters;
    return converters;
}

bool IsAscii(const char* p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    }
    return true;
}

// Length of the UTF-8 sequence that starts with this byte; 1 for a stray byte, so that skipping
// over an unconvertible character always advances.
int Utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Runs the whole input through cd into a QByteArray or a QString, whose sizes iconv counts in
// bytes. At a sequence it cannot convert it appends the replacement and skips skipLength(first
// byte) input bytes; an incomplete sequence at the end is replaced likewise.
template <typename Array, typename SkipLength>
Array Convert(iconv_t cd, const QByteArray& input, const Array& replacement, SkipLength skipLength)
{
    constexpr qsizetype unit = sizeof(*replacement.constData());
    Array out;
    out.resize((input.size() * 2 + 16) / unit);
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // fresh shift state
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = size_t(input.size());
    qsizetype used = 0; // bytes
    while (inLeft > 0) {
        char* base = reinterpret_cast<char*>(out.data());
        char* dst = base + used;
        size_t outLeft = size_t(out.size() * unit - used);
        const size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
        used = dst - base;
        if (rc != size_t(-1))
            break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL: replace and step over the offending bytes.
        if (out.size() * unit - used < replacement.size() * unit)
            out.resize(out.size() * 2 + replacement.size());
        std::memcpy(reinterpret_cast<char*>(out.data()) + used, replacement.constData(),
                    size_t(replacement.size() * unit));
        used += replacement.size() * unit;
        const size_t skip = std::min(inLeft, size_t(skipLength(static_cast<unsigned char>(*in))));
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used / unit);
    return out;
}

} // namespace

QByteArray ToGbk(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    if (IsAscii(utf8.constData(), utf8.size()))
        return utf8;
    iconv_t cd = ThreadConverters().toGbk;
    if (cd == iconv_t(-1))
        return text.toLatin1(); // no converter at all: keep at least the ASCII part
    return Convert(cd, utf8, QByteArray("?"), Utf8SequenceLength);
}

QString FromGbk(const QByteArray& bytes)
{
    if (IsAscii(bytes.constData(), bytes.size()))
        return QString::fromLatin1(bytes);
    iconv_t cd = ThreadConverters().fromGbk;
    if (cd == iconv_t(-1))
        return QString::fromLatin1(bytes);
    // One byte at a time past an invalid sequence, so that an ASCII byte after a bad lead byte
    // survives.
    return Convert(cd, bytes, QString(QChar(0xFFFD)), [](unsigned char) { return 1; });
}

} // namespace vx
