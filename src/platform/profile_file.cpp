// The private-profile reader and writer behind every Setting.ini loader and saver. Runs on the
// caller's thread (the UI thread); the object is short-lived and owns no shared state.
#include "platform/profile_file.h"

#include "platform/file_replace.h"
#include "platform/gbk.h"

#include <QFile>
#include <QVarLengthArray>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

char FoldAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

// Names are mostly ASCII, so they are scanned eight bytes at a time while no byte has its high bit.
constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

std::uint64_t LoadWord(const char* p)
{
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// FoldAscii on each byte of a word whose bytes are all below 0x80: no sum carries into the next byte.
std::uint64_t FoldAsciiWord(std::uint64_t w)
{
    const std::uint64_t fromA = w + kEveryByte * (0x80 - 'A');
    const std::uint64_t pastZ = w + kEveryByte * (0x80 - 'Z' - 1);
    return w | (((fromA & ~pastZ) & kHighBits) >> 2);
}

// Whether some byte of the word is zero; never misses one.
std::uint64_t HasZeroByte(std::uint64_t w)
{
    return (w - kEveryByte) & ~w & kHighBits;
}

// [begin, end) of p without blanks on either side.
void Trim(const char* p, qsizetype& begin, qsizetype& end)
{
    while (begin < end && IsBlank(p[begin]))
        ++begin;
    while (end > begin && IsBlank(p[end - 1]))
        --end;
}

// A name as lookups compare it, with its hash. Names compare without regard to ASCII case. The
// trail byte of a double-byte character may be a letter, so it is kept as it is: two different
// characters must never fold to one name. Short names fold on the stack.
class FoldedName {
public:
    explicit FoldedName(QByteArrayView name)
        : m_bytes(name.size())
    {
        const char* p = name.data();
        const qsizetype n = name.size();
        char* d = m_bytes.data();
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8) {
            const std::uint64_t w = LoadWord(p + i);
            if (w & kHighBits)
                break;
            const std::uint64_t folded = FoldAsciiWord(w);
            std::memcpy(d + i, &folded, sizeof folded);
        }
        for (; i < n; ++i) {
            if (IsGbkLead(p[i]) && i + 1 < n) {
                d[i] = p[i];
                d[i + 1] = p[i + 1];
                ++i;
                continue;
            }
            d[i] = FoldAscii(p[i]);
        }
        m_hash = Hash(d, n);
    }

    std::size_t hash() const { return m_hash; }
    QByteArrayView bytes() const { return {m_bytes.constData(), m_bytes.size()}; }

    // Whether a name as it stands in the file folds to this one. Where the bytes so far agree,
    // both names pair their double-byte characters alike, since folding keeps lead bytes.
    static bool Matches(QByteArrayView folded, QByteArrayView name)
    {
        const qsizetype n = name.size();
        if (folded.size() != n)
            return false;
        const char* p = name.data();
        const char* d = folded.data();
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8) {
            const std::uint64_t w = LoadWord(p + i);
            if (w & kHighBits)
                break;
            if (FoldAsciiWord(w) != LoadWord(d + i))
                return false;
        }
        for (; i < n; ++i) {
            if (IsGbkLead(p[i]) && i + 1 < n) {
                if (p[i] != d[i] || p[i + 1] != d[i + 1])
                    return false;
                ++i;
                continue;
            }
            if (FoldAscii(p[i]) != d[i])
                return false;
        }
        return true;
    }

private:
    // Eight bytes at a time, each word mixed in with a multiply and a shift.
    static std::size_t Hash(const char* p, qsizetype n)
    {
        std::uint64_t h = 0x9E3779B97F4A7C15ull ^ std::uint64_t(n);
        for (; n >= 8; p += 8, n -= 8) {
            h = (h ^ LoadWord(p)) * 0xBF58476D1CE4E5B9ull;
            h ^= h >> 31;
        }
        if (n > 0) {
            std::uint64_t w = 0;
            for (qsizetype i = 0; i < n; ++i)
                w |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
            h = (h ^ w) * 0x94D049BB133111EBull;
            h ^= h >> 29;
        }
        h *= 0xBF58476D1CE4E5B9ull;
        return std::size_t(h ^ (h >> 32));
    }

    QVarLengthArray<char, 128> m_bytes;
    std::size_t m_hash = 0;
};

// Names and values are C strings to the callers, and a line break would split the line: both end
// the text.
QByteArrayView UpToLineBreak(const QByteArray& text)
{
    const char* p = text.constData();
    qsizetype i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        const std::uint64_t w = LoadWord(p + i);
        if (HasZeroByte(w) || HasZeroByte(w ^ (kEveryByte * '\r')) || HasZeroByte(w ^ (kEveryByte * '\n')))
            break;
    }
    for (; i < text.size(); ++i) {
        if (p[i] == '\0' || p[i] == '\r' || p[i] == '\n')
            return {p, i};
    }
    return {p, text.size()};
}

// The length of the longest prefix of at most maxBytes bytes that does not end inside a
// double-byte character.
qsizetype GbkPrefix(const char* p, qsizetype n, int maxBytes)
{
    if (n <= maxBytes)
        return n;
    qsizetype i = 0;
    while (i < n) {
        const qsizetype len = (IsGbkLead(p[i]) && i + 1 < n) ? 2 : 1;
        if (i + len > maxBytes)
            break;
        i += len;
    }
    return i;
}

QByteArray CutGbk(const QByteArray& text, int maxBytes)
{
    const qsizetype n = GbkPrefix(text.constData(), text.size(), maxBytes);
    return n == text.size() ? text : text.left(n);
}

// One line of p from pos: [begin, end) without its line end, and where the next line starts.
struct LineSpan {
    qsizetype begin;
    qsizetype end;
    qsizetype next;
    unsigned char lineEnd; // as ProfileFile::LineEnd: 0 none, 1 LF, 2 CR LF, 3 CR alone
};

LineSpan NextLine(const char* p, qsizetype pos, qsizetype size)
{
    const void* lf = std::memchr(p + pos, '\n', size_t(size - pos));
    const qsizetype lfAt = lf ? static_cast<const char*>(lf) - p : size;
    // A CR before the LF ends the line: with the LF right after it the two are one line end,
    // alone it is a line end of its own.
    if (const void* cr = std::memchr(p + pos, '\r', size_t(lfAt - pos))) {
        const qsizetype crAt = static_cast<const char*>(cr) - p;
        if (lf && crAt + 1 == lfAt)
            return {pos, crAt, lfAt + 1, 2};
        return {pos, crAt, crAt + 1, 3};
    }
    if (!lf)
        return {pos, size, size, 0};
    return {pos, lfAt, lfAt + 1, 1};
}

// The section name of a header line [begin, end) of p, or false when the line is not a header. A
// header without its closing bracket runs to the end of the line.
bool HeaderBounds(const char* p, qsizetype begin, qsizetype size, qsizetype& nameBegin, qsizetype& nameEnd)
{
    while (begin < size && IsBlank(p[begin]))
        ++begin;
    if (begin == size || p[begin] != '[')
        return false;
    ++begin;
    const void* close = std::memchr(p + begin, ']', size_t(size - begin));
    qsizetype end = close ? static_cast<const char*>(close) - p : size;
    Trim(p, begin, end);
    nameBegin = begin;
    nameEnd = end;
    return true;
}

// For a key line [begin, size) of p ("name=value", not a comment): the name bounds and the offset
// of the '='. False for blank lines, comments and lines without '='.
bool KeyBounds(const char* p, qsizetype begin, qsizetype size, qsizetype& nameBegin, qsizetype& nameEnd,
               qsizetype& equals)
{
    while (begin < size && IsBlank(p[begin]))
        ++begin;
    if (begin == size || p[begin] == ';' || p[begin] == '[')
        return false;
    const void* eq = std::memchr(p + begin, '=', size_t(size - begin));
    if (!eq)
        return false;
    equals = static_cast<const char*>(eq) - p;
    nameBegin = begin;
    nameEnd = equals;
    Trim(p, nameBegin, nameEnd);
    return true;
}

bool KeyBounds(const QByteArray& line, qsizetype& nameBegin, qsizetype& nameEnd, qsizetype& equals)
{
    return KeyBounds(line.constData(), 0, line.size(), nameBegin, nameEnd, equals);
}

// The value of a key line as a read returns it: blanks and one matching pair of quotes dropped,
// cut at a zero byte and to the read buffer. Always a copy of its own, never a view of the line.
QByteArray LineValue(const QByteArray& line, qsizetype equals)
{
    const char* p = line.constData();
    qsizetype begin = equals + 1;
    qsizetype end = line.size();
    Trim(p, begin, end);
    if (end - begin >= 2 && (p[begin] == '"' || p[begin] == '\'') && p[end - 1] == p[begin]) {
        ++begin;
        --end;
    }
    if (const void* zero = std::memchr(p + begin, '\0', size_t(end - begin)))
        end = static_cast<const char*>(zero) - p;
    return QByteArray(p + begin, GbkPrefix(p + begin, end - begin, ProfileFile::kMaxValueBytes));
}

// A view of bytes that outlive it, without a copy.
QByteArray View(const char* p, qsizetype begin, qsizetype end)
{
    return QByteArray::fromRawData(p + begin, end - begin);
}

enum class ReadStatus { Ok, Missing, Failed };

ReadStatus ReadWholeFile(const QString& path, QByteArray& bytes)
{
    // O_NONBLOCK so that a FIFO in place of the file cannot hang the caller.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return ReadStatus::Failed;
    }
    // Straight into the array: one byte more than the size, so that the read that sees the end
    // needs no growth; a file that grows meanwhile is read to its new end.
    bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(used + std::max<qsizetype>(used, 65536));
        const ssize_t n = ::read(fd, bytes.data() + used, size_t(bytes.size() - used));
        if (n > 0) {
            used += qsizetype(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            bytes.resize(used); // what was read still reads; the file is never replaced
            return ReadStatus::Failed;
        }
    }
    ::close(fd);
    bytes.resize(used);
    return ReadStatus::Ok;
}

} // namespace

ProfileFile::ProfileFile(QString path)
    : m_path(std::move(path))
{
    const ReadStatus status = ReadWholeFile(m_path, m_bytes);
    m_readFailed = status == ReadStatus::Failed;
    parse();
}

void ProfileFile::parse()
{
    m_sections.clear();
    m_sections.emplace_back(); // the lines before the first header

    const char* p = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    qsizetype pos = 0;
    while (pos < size) {
        const LineSpan line = NextLine(p, pos, size);
        qsizetype nameBegin = 0, nameEnd = 0;
        if (HeaderBounds(p, line.begin, line.end, nameBegin, nameEnd)) {
            m_sections.back().restEnd = pos;
            const FoldedName folded(QByteArrayView(p + nameBegin, nameEnd - nameBegin));
            if (findSection(folded.hash(), folded.bytes()) < 0)
                m_sectionIndex.insert(folded.hash(), int(m_sections.size()));
            Section& section = m_sections.emplace_back();
            section.lines.push_back({View(p, line.begin, line.end), View(p, nameBegin, nameEnd), LineEnd(line.lineEnd)});
            section.restBegin = line.next;
        }
        pos = line.next;
    }
    m_sections.back().restEnd = size;
}

ProfileFile::Section& ProfileFile::splitSection(int index) const
{
    Section& section = m_sections[size_t(index)];
    if (section.split)
        return section;
    section.split = true;
    const char* p = m_bytes.constData();
    const qsizetype end = section.restEnd;
    qsizetype pos = section.restBegin;
    while (pos < end) {
        const LineSpan line = NextLine(p, pos, end);
        pos = line.next;
        qsizetype nameBegin = 0, nameEnd = 0, equals = 0;
        const bool isKey = index > 0 && KeyBounds(p, line.begin, line.end, nameBegin, nameEnd, equals);
        if (!isKey) {
            section.lines.push_back({View(p, line.begin, line.end), QByteArray(), LineEnd(line.lineEnd)});
            continue;
        }
        const int at = int(section.lines.size());
        section.lines.push_back({View(p, line.begin, line.end), View(p, nameBegin, nameEnd), LineEnd(line.lineEnd)});
        const FoldedName folded(QByteArrayView(p + nameBegin, nameEnd - nameBegin));
        if (findKey(section, folded.hash(), folded.bytes()) < 0)
            section.keys.insert(folded.hash(), at);
        section.lastKeyLine = at;
    }
    section.restBegin = section.restEnd = 0;
    return section;
}

int ProfileFile::findSection(std::size_t hash, QByteArrayView folded) const
{
    return m_sectionIndex.find(hash, [&](int index) {
        return FoldedName::Matches(folded, m_sections[size_t(index)].lines[0].name);
    });
}

int ProfileFile::findKey(const Section& section, std::size_t hash, QByteArrayView folded) const
{
    return section.keys.find(hash, [&](int line) {
        return FoldedName::Matches(folded, section.lines[size_t(line)].name);
    });
}

void ProfileFile::Found::remember(const QByteArray& found, int foundSection, int foundLine)
{
    // Into the bytes it already has where they suffice: a saver finds a new key at every call.
    name.resize(found.size());
    std::memcpy(name.data(), found.constData(), size_t(found.size()));
    section = foundSection;
    line = foundLine;
}

int ProfileFile::lookUpSection(const QByteArray& name) const
{
    if (m_lastSection.section >= 0 && name == m_lastSection.name)
        return m_lastSection.section;
    const FoldedName folded(UpToLineBreak(name));
    const int s = findSection(folded.hash(), folded.bytes());
    if (s >= 0)
        m_lastSection.remember(name, s, -1);
    return s;
}

int ProfileFile::lookUpKey(int section, const QByteArray& name) const
{
    if (m_lastKey.section == section && name == m_lastKey.name)
        return m_lastKey.line;
    const Section& sec = splitSection(section);
    const FoldedName folded(UpToLineBreak(name));
    const int k = findKey(sec, folded.hash(), folded.bytes());
    if (k >= 0)
        m_lastKey.remember(name, section, k);
    return k;
}

QByteArray ProfileFile::readBytes(const QByteArray& section, const QByteArray& key, const QByteArray& def) const
{
    const int s = lookUpSection(section);
    const int k = s < 0 ? -1 : lookUpKey(s, key);
    if (k < 0) {
        // The default loses its trailing blanks before it is cut to the buffer, as on Windows.
        QByteArrayView text = UpToLineBreak(def);
        while (!text.isEmpty() && text.back() == ' ')
            text.chop(1);
        return CutGbk(text.size() == def.size() ? def : text.toByteArray(), kMaxValueBytes);
    }
    // The value starts after the line's first '=', whatever name the index holds for it.
    const QByteArray& text = m_sections[size_t(s)].lines[size_t(k)].text;
    qsizetype nameBegin = 0, nameEnd = 0, equals = 0;
    KeyBounds(text, nameBegin, nameEnd, equals);
    return LineValue(text, equals);
}

QString ProfileFile::read(const QString& section, const QString& key, const QString& def) const
{
    return FromGbk(readBytes(ToGbk(section), ToGbk(key), ToGbk(def)));
}

bool ProfileFile::contains(const QString& section, const QString& key) const
{
    const int s = lookUpSection(ToGbk(section));
    return s >= 0 && lookUpKey(s, ToGbk(key)) >= 0;
}

void ProfileFile::endLastLine()
{
    for (int i = int(m_sections.size()) - 1; i >= 0; --i) {
        Section& section = m_sections[size_t(i)];
        if (!section.split && section.restEnd > section.restBegin) {
            if (m_bytes[section.restEnd - 1] == '\n' || m_bytes[section.restEnd - 1] == '\r')
                return;
            splitSection(i);
        }
        if (!section.lines.empty()) {
            if (section.lines.back().end == LineEnd::None)
                section.lines.back().end = LineEnd::CrLf;
            return;
        }
    }
}

void ProfileFile::writeBytes(const QByteArray& rawSection, const QByteArray& rawKey, const QByteArray& rawValue)
{
    const QByteArrayView sectionName = UpToLineBreak(rawSection);
    const QByteArrayView key = UpToLineBreak(rawKey);
    const QByteArrayView value = UpToLineBreak(rawValue);
    auto keyLine = [&] {
        QByteArray text(key.size() + 1 + value.size(), Qt::Uninitialized);
        char* d = text.data();
        std::memcpy(d, key.data(), size_t(key.size()));
        d[key.size()] = '=';
        std::memcpy(d + key.size() + 1, value.data(), size_t(value.size()));
        return text;
    };

    const int s = lookUpSection(rawSection);
    if (s < 0) {
        // A new section goes at the end of the file, right after its last line.
        endLastLine();
        Section section;
        section.split = true;
        QByteArray header(sectionName.size() + 2, Qt::Uninitialized);
        header[0] = '[';
        std::memcpy(header.data() + 1, sectionName.data(), size_t(sectionName.size()));
        header[header.size() - 1] = ']';
        section.lines.push_back({header, sectionName.toByteArray(), LineEnd::CrLf});
        section.lines.push_back({keyLine(), key.toByteArray(), LineEnd::CrLf});
        section.keys.insert(FoldedName(key).hash(), 1);
        section.lastKeyLine = 1;
        m_sectionIndex.insert(FoldedName(sectionName).hash(), int(m_sections.size()));
        m_sections.push_back(std::move(section));
        m_dirty = true;
        return;
    }

    const int k = lookUpKey(s, rawKey);
    Section& section = m_sections[size_t(s)];
    if (k >= 0) {
        // Keep the line up to where its value starts, so only the value changes.
        Line& line = section.lines[size_t(k)];
        qsizetype nameBegin = 0, nameEnd = 0, equals = 0;
        KeyBounds(line.text, nameBegin, nameEnd, equals);
        qsizetype valueBegin = equals + 1;
        while (valueBegin < line.text.size() && IsBlank(line.text[valueBegin]))
            ++valueBegin;
        const qsizetype keep = std::min(valueBegin, line.text.size());
        if (QByteArrayView(line.text).sliced(keep) == value)
            return;
        QByteArray text(keep + value.size(), Qt::Uninitialized);
        std::memcpy(text.data(), line.text.constData(), size_t(keep));
        std::memcpy(text.data() + keep, value.data(), size_t(value.size()));
        line.text = std::move(text);
        m_dirty = true;
        return;
    }

    // A new key goes after the last key line of its section, before any trailing blank lines.
    // Only non-key lines follow that line, so the line numbers in the key index stay valid.
    const int at = section.lastKeyLine + 1;
    Line& before = section.lines[size_t(at - 1)];
    if (before.end == LineEnd::None)
        before.end = LineEnd::CrLf;
    section.lines.insert(section.lines.begin() + at, Line{keyLine(), key.toByteArray(), LineEnd::CrLf});
    section.keys.insert(FoldedName(key).hash(), at);
    section.lastKeyLine = at;
    m_dirty = true;
}

void ProfileFile::write(const QString& section, const QString& key, const QString& value)
{
    writeBytes(ToGbk(section), ToGbk(key), ToGbk(value));
}

QByteArray ProfileFile::serialize() const
{
    auto endText = [](LineEnd end) {
        return end == LineEnd::CrLf ? QByteArrayView("\r\n")
               : end == LineEnd::Lf ? QByteArrayView("\n")
               : end == LineEnd::Cr ? QByteArrayView("\r")
                                    : QByteArrayView();
    };
    auto endLength = [&](LineEnd end) { return endText(end).size(); };
    qsizetype total = 0;
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines)
            total += line.text.size() + endLength(line.end);
        total += section.restEnd - section.restBegin;
    }
    QByteArray out(total, Qt::Uninitialized);
    char* d = out.data();
    auto put = [&d](const char* p, qsizetype n) {
        if (n > 0)
            std::memcpy(d, p, size_t(n));
        d += n;
    };
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines) {
            put(line.text.constData(), line.text.size());
            put(endText(line.end).data(), endLength(line.end));
        }
        put(m_bytes.constData() + section.restBegin, section.restEnd - section.restBegin);
    }
    return out;
}

bool ProfileFile::save()
{
    if (!m_dirty)
        return true;
    if (m_readFailed)
        return false; // the old content was never seen; replacing it would lose it
    if (!ReplaceFileContents(m_path, serialize(), LinkHandling::ReplaceTarget))
        return false;
    m_dirty = false;
    return true;
}

} // namespace vx
