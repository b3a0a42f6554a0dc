// GBK conversion through iconv. Each thread keeps its own pair of conversion descriptors, so the
// functions are safe on any thread without a lock.
#include "platform/gbk.h"

#include <algorithm>
#include <cerrno>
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
    iconv_t fromGbk = OpenConverter("UTF-8", nullptr);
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

// Runs the whole input through cd. At a sequence it cannot convert it appends the replacement and
// skips skipLength(first byte) input bytes; an incomplete sequence at the end is replaced likewise.
template <typename SkipLength>
QByteArray Convert(iconv_t cd, const QByteArray& input, const QByteArray& replacement, SkipLength skipLength)
{
    QByteArray out;
    out.resize(input.size() * 2 + 16);
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // fresh shift state
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = size_t(input.size());
    qsizetype used = 0;
    while (inLeft > 0) {
        char* dst = out.data() + used;
        size_t outLeft = size_t(out.size() - used);
        const size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
        used = dst - out.data();
        if (rc != size_t(-1))
            break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL: replace and step over the offending bytes.
        if (out.size() - used < replacement.size())
            out.resize(out.size() * 2 + replacement.size());
        std::copy(replacement.begin(), replacement.end(), out.data() + used);
        used += replacement.size();
        const size_t skip = std::min(inLeft, size_t(skipLength(static_cast<unsigned char>(*in))));
        in += skip;
        inLeft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
    return out;
}

} // namespace

// A byte that is not part of a valid GBK character is held in memory as the lone surrogate
// U+DC00 + byte and written back as that byte, so a value read from Setting.ini or a device and
// written again keeps its bytes even where they are not valid GBK.
constexpr char16_t kEscapeBase = 0xDC00;

bool IsEscapedByte(QChar c)
{
    return c.unicode() >= kEscapeBase + 0x80 && c.unicode() <= kEscapeBase + 0xFF;
}

QByteArray ToGbk(const QString& text)
{
    bool escaped = false;
    for (QChar c : text) {
        if (IsEscapedByte(c)) {
            escaped = true;
            break;
        }
    }
    iconv_t cd = ThreadConverters().toGbk;
    auto convert = [cd](const QString& part) {
        const QByteArray utf8 = part.toUtf8();
        if (IsAscii(utf8.constData(), utf8.size()))
            return utf8;
        if (cd == iconv_t(-1))
            return part.toLatin1(); // no converter at all: keep at least the ASCII part
        return Convert(cd, utf8, QByteArray("?"), Utf8SequenceLength);
    };
    if (!escaped)
        return convert(text);
    QByteArray out;
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!IsEscapedByte(text[i]))
            continue;
        out += convert(text.mid(from, i - from));
        out += char(text[i].unicode() - kEscapeBase);
        from = i + 1;
    }
    out += convert(text.mid(from));
    return out;
}

QString FromGbk(const QByteArray& bytes)
{
    if (IsAscii(bytes.constData(), bytes.size()))
        return QString::fromLatin1(bytes);
    iconv_t cd = ThreadConverters().fromGbk;
    if (cd == iconv_t(-1))
        return QString::fromLatin1(bytes);

    QString out;
    out.reserve(bytes.size());
    QByteArray utf8;
    utf8.resize(bytes.size() * 2 + 16);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char* dst = utf8.data();
        size_t outLeft = size_t(utf8.size());
        const size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
        out += QString::fromUtf8(utf8.constData(), dst - utf8.data());
        if (rc != size_t(-1))
            break;
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: keep the offending byte as it is and go on with the next one, so that
        // an ASCII byte after a bad lead byte survives.
        out += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(*in)));
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
}

qsizetype GbkCharBytes(QStringView ch)
{
    if (ch.isEmpty())
        return 0;
    const char16_t first = ch.front().unicode();
    if (first < 0x80)
        return 1;
    if (IsEscapedByte(ch.front()))
        return 1;
    // Any other lone surrogate, and every character beyond the basic plane, is outside GBK.
    if (QChar::isSurrogate(first))
        return 0;
    const QByteArray bytes = ToGbk(ch.left(1).toString());
    return bytes == "?" ? 0 : bytes.size();
}

QString GbkLineEntry(QStringView entered, qsizetype nMaxBytes)
{
    QString kept;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < entered.size();) {
        const QChar ch = entered[i];
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || ch == QChar(0))
            break;
        const qsizetype length = ch.isHighSurrogate() && i + 1 < entered.size() && entered[i + 1].isLowSurrogate() ? 2 : 1;
        const QStringView one = entered.mid(i, length);
        i += length;
        const qsizetype n = GbkCharBytes(one);
        if (n == 0)
            continue;
        if (nMaxBytes >= 0 && bytes + n > nMaxBytes)
            break;
        bytes += n;
        kept += one;
    }
    return kept;
}

} // namespace vx
