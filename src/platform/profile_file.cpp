// The private-profile reader and writer behind every Setting.ini loader and saver. Runs on the
// caller's thread (the UI thread); the object is short-lived and owns no shared state.
#include "platform/profile_file.h"

#include "platform/gbk.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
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

bool IsGbkLead(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x81 && b <= 0xFE;
}

// [begin, end) of p without blanks on either side.
void Trim(const char* p, qsizetype& begin, qsizetype& end)
{
    while (begin < end && IsBlank(p[begin]))
        ++begin;
    while (end > begin && IsBlank(p[end - 1]))
        --end;
}

// Names compare without regard to ASCII case. The trail byte of a double-byte character may be a
// letter, so it is kept as it is: two different characters must never fold to one name.
QByteArray FoldName(const char* p, qsizetype n)
{
    QByteArray out(p, n);
    char* d = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        if (IsGbkLead(d[i]) && i + 1 < n) {
            ++i;
            continue;
        }
        if (d[i] >= 'A' && d[i] <= 'Z')
            d[i] = char(d[i] - 'A' + 'a');
    }
    return out;
}

QByteArray FoldName(const QByteArray& name)
{
    return FoldName(name.constData(), name.size());
}

// Names and values are C strings to the callers, and a line break would split the line: both end
// the text.
QByteArray CutAtLineBreak(const QByteArray& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0' || c == '\r' || c == '\n')
            return text.left(i);
    }
    return text;
}

// The longest prefix of at most maxBytes bytes that does not end inside a double-byte character.
QByteArray CutGbk(const QByteArray& text, int maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype len = (IsGbkLead(text[i]) && i + 1 < text.size()) ? 2 : 1;
        if (i + len > maxBytes)
            break;
        i += len;
    }
    return text.left(i);
}

// The section name of a header line, or false when the line is not a header. A header without its
// closing bracket runs to the end of the line.
bool HeaderName(const QByteArray& line, QByteArray& name)
{
    const char* p = line.constData();
    qsizetype begin = 0;
    const qsizetype size = line.size();
    while (begin < size && IsBlank(p[begin]))
        ++begin;
    if (begin == size || p[begin] != '[')
        return false;
    ++begin;
    const void* close = std::memchr(p + begin, ']', size_t(size - begin));
    qsizetype end = close ? static_cast<const char*>(close) - p : size;
    Trim(p, begin, end);
    name = QByteArray(p + begin, end - begin);
    return true;
}

// For a key line ("name=value", not a comment): the folded-free name bounds and the offset of the
// '='. False for blank lines, comments and lines without '='.
bool KeyBounds(const QByteArray& line, qsizetype& nameBegin, qsizetype& nameEnd, qsizetype& equals)
{
    const char* p = line.constData();
    const qsizetype size = line.size();
    qsizetype begin = 0;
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

// The value of a key line as a read returns it: blanks and one matching pair of quotes dropped,
// cut at a zero byte and to the read buffer.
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
    QByteArray value(p + begin, end - begin);
    const qsizetype zero = value.indexOf('\0');
    if (zero >= 0)
        value.truncate(zero);
    return CutGbk(value, ProfileFile::kMaxValueBytes);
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
    bytes.reserve(qsizetype(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            bytes.append(buffer, qsizetype(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            return ReadStatus::Failed;
        }
    }
    ::close(fd);
    return ReadStatus::Ok;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    return true;
}

// Replaces the file as a whole: a temporary file in the same folder, flushed to disk, renamed over
// the old one. A crash leaves either the old file or the new one, never a part of either.
bool ReplaceFile(const QString& path, const QByteArray& bytes)
{
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink() && info.exists())
        target = info.canonicalFilePath(); // keep the link, replace what it points to
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());

    // Whether the file may be written is the file's own business, as it is for a profile file on
    // Windows: a read-only Setting.ini stays as it is, even for root and even in a writable folder.
    struct stat existing {};
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (exists && ((existing.st_mode & 0222) == 0 || ::access(targetName.constData(), W_OK) != 0))
        return false;

    static std::atomic<unsigned> counter{0};
    QByteArray tempName;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tempName = targetName + ".tmp-" + QByteArray::number(qint64(::getpid())) + "-"
            + QByteArray::number(counter.fetch_add(1));
        fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        // No temporary file beside it (a folder we may not write), but the file itself is
        // writable: rewrite it in place rather than not at all.
        if (!exists)
            return false;
        const int inPlace = ::open(targetName.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (inPlace < 0)
            return false;
        bool ok = WriteAll(inPlace, bytes) && ::fsync(inPlace) == 0;
        ok = (::close(inPlace) == 0) && ok;
        return ok;
    }

    struct stat old {};
    bool ok = true;
    if (::stat(targetName.constData(), &old) == 0)
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tempName.constData(), targetName.constData()) == 0;
    if (!ok) {
        ::unlink(tempName.constData());
        return false;
    }
    const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd); // makes the rename itself durable; the data is already safe either way
        ::close(dirFd);
    }
    return true;
}

} // namespace

ProfileFile::ProfileFile(QString path)
    : m_path(std::move(path))
{
    QByteArray bytes;
    const ReadStatus status = ReadWholeFile(m_path, bytes);
    m_readFailed = status == ReadStatus::Failed;
    parse(bytes);
}

void ProfileFile::parse(const QByteArray& bytes)
{
    m_sections.clear();
    m_sectionIndex.clear();
    m_sections.emplace_back(); // the lines before the first header

    const char* p = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    while (pos < size) {
        const void* lf = std::memchr(p + pos, '\n', size_t(size - pos));
        qsizetype end = lf ? static_cast<const char*>(lf) - p : size;
        const qsizetype next = lf ? end + 1 : size;
        LineEnd lineEnd = LineEnd::None;
        if (lf) {
            lineEnd = LineEnd::Lf;
            if (end > pos && p[end - 1] == '\r') {
                lineEnd = LineEnd::CrLf;
                --end;
            }
        }
        Line line{QByteArray(p + pos, end - pos), lineEnd};
        pos = next;

        QByteArray name;
        if (HeaderName(line.text, name)) {
            const QByteArray folded = FoldName(name);
            if (!m_sectionIndex.contains(folded))
                m_sectionIndex.insert(folded, int(m_sections.size()));
            m_sections.emplace_back();
            m_sections.back().lines.push_back(std::move(line));
            continue;
        }
        Section& section = m_sections.back();
        qsizetype nameBegin = 0, nameEnd = 0, equals = 0;
        const bool isKey = m_sections.size() > 1 && KeyBounds(line.text, nameBegin, nameEnd, equals);
        section.lines.push_back(std::move(line));
        if (isKey) {
            const int index = int(section.lines.size() - 1);
            const QByteArray folded = FoldName(section.lines.back().text.constData() + nameBegin, nameEnd - nameBegin);
            if (!section.keys.contains(folded))
                section.keys.insert(folded, index);
            section.lastKeyLine = index;
        }
    }
}

QByteArray ProfileFile::readBytes(const QByteArray& section, const QByteArray& key, const QByteArray& def) const
{
    const auto s = m_sectionIndex.constFind(FoldName(CutAtLineBreak(section)));
    if (s == m_sectionIndex.constEnd())
        return CutGbk(CutAtLineBreak(def), kMaxValueBytes);
    const Section& sec = m_sections[size_t(*s)];
    const auto k = sec.keys.constFind(FoldName(CutAtLineBreak(key)));
    if (k == sec.keys.constEnd())
        return CutGbk(CutAtLineBreak(def), kMaxValueBytes);
    const QByteArray& text = sec.lines[size_t(*k)].text;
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
    const auto s = m_sectionIndex.constFind(FoldName(CutAtLineBreak(ToGbk(section))));
    if (s == m_sectionIndex.constEnd())
        return false;
    return m_sections[size_t(*s)].keys.contains(FoldName(CutAtLineBreak(ToGbk(key))));
}

ProfileFile::Line* ProfileFile::lastLine()
{
    for (auto it = m_sections.rbegin(); it != m_sections.rend(); ++it) {
        if (!it->lines.empty())
            return &it->lines.back();
    }
    return nullptr;
}

void ProfileFile::writeBytes(const QByteArray& rawSection, const QByteArray& rawKey, const QByteArray& rawValue)
{
    const QByteArray sectionName = CutAtLineBreak(rawSection);
    const QByteArray key = CutAtLineBreak(rawKey);
    const QByteArray value = CutAtLineBreak(rawValue);
    const QByteArray foldedSection = FoldName(sectionName);
    const QByteArray foldedKey = FoldName(key);

    const auto s = m_sectionIndex.constFind(foldedSection);
    if (s == m_sectionIndex.constEnd()) {
        // A new section goes at the end of the file, right after its last line.
        if (Line* last = lastLine(); last && last->end == LineEnd::None)
            last->end = LineEnd::CrLf;
        Section section;
        section.lines.push_back({'[' + sectionName + ']', LineEnd::CrLf});
        section.lines.push_back({key + '=' + value, LineEnd::CrLf});
        section.keys.insert(foldedKey, 1);
        section.lastKeyLine = 1;
        m_sectionIndex.insert(foldedSection, int(m_sections.size()));
        m_sections.push_back(std::move(section));
        m_dirty = true;
        return;
    }

    Section& section = m_sections[size_t(*s)];
    const auto k = section.keys.constFind(foldedKey);
    if (k != section.keys.constEnd()) {
        // Keep the line up to where its value starts, so only the value changes.
        Line& line = section.lines[size_t(*k)];
        qsizetype nameBegin = 0, nameEnd = 0, equals = 0;
        KeyBounds(line.text, nameBegin, nameEnd, equals);
        qsizetype valueBegin = equals + 1;
        while (valueBegin < line.text.size() && IsBlank(line.text[valueBegin]))
            ++valueBegin;
        const QByteArray text = line.text.left(valueBegin) + value;
        if (text != line.text) {
            line.text = text;
            m_dirty = true;
        }
        return;
    }

    // A new key goes after the last key line of its section, before any trailing blank lines.
    // Only non-key lines follow that line, so the line numbers in the key index stay valid.
    const int at = section.lastKeyLine + 1;
    Line& before = section.lines[size_t(at - 1)];
    if (before.end == LineEnd::None)
        before.end = LineEnd::CrLf;
    section.lines.insert(section.lines.begin() + at, Line{key + '=' + value, LineEnd::CrLf});
    section.keys.insert(foldedKey, at);
    section.lastKeyLine = at;
    m_dirty = true;
}

void ProfileFile::write(const QString& section, const QString& key, const QString& value)
{
    writeBytes(ToGbk(section), ToGbk(key), ToGbk(value));
}

QByteArray ProfileFile::serialize() const
{
    QByteArray out;
    qsizetype total = 0;
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines)
            total += line.text.size() + 2;
    }
    out.reserve(total);
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines) {
            out += line.text;
            if (line.end == LineEnd::CrLf)
                out += "\r\n";
            else if (line.end == LineEnd::Lf)
                out += '\n';
        }
    }
    return out;
}

bool ProfileFile::save()
{
    if (!m_dirty)
        return true;
    if (m_readFailed)
        return false; // the old content was never seen; replacing it would lose it
    if (!ReplaceFile(m_path, serialize()))
        return false;
    m_dirty = false;
    return true;
}

} // namespace vx
