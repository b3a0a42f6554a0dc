// ReplaceFileContents and RemoveStaleTemporaries, on POSIX file calls. Runs on the caller's thread;
// the temporary-name counter is the only state and is atomic.
#include "platform/file_replace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <limits>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vx {
namespace {

constexpr char kTempMark[] = ".tmp-";

bool WriteAllAt(int fd, const QByteArray& bytes, off_t offset)
{
    const char* p = bytes.constData();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, p, left, offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= size_t(n);
        offset += n;
    }
    return true;
}

// A write past the file-size limit stops part-way (or ends the process by SIGXFSZ where the signal
// is not ignored), so content that cannot fit under it is refused before a byte is written.
bool FitsFileSizeLimit(qsizetype size)
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return true;
    return rlim_t(size) <= limit.rlim_cur;
}

// Root may write anything, but a file or folder that carries no write bit at all was made
// read-only on purpose, and is left so.
bool MayWrite(const QByteArray& name, const struct stat& st)
{
    return (st.st_mode & 0222) != 0 && ::access(name.constData(), W_OK) == 0;
}

bool FolderTakesNewFiles(const QByteArray& folder)
{
    struct stat st {};
    return ::stat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && MayWrite(folder, st)
        && ::access(folder.constData(), X_OK) == 0;
}

// The file's own bytes are overwritten only once the whole new content is sure to fit: its blocks
// are reserved first, so a full disk is found while the old content is still whole.
bool RewriteInPlace(const QByteArray& name, const QByteArray& bytes)
{
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st {};
    const off_t newSize = off_t(bytes.size());
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok && newSize > st.st_size && ::posix_fallocate(fd, 0, newSize) != 0) {
        ::ftruncate(fd, st.st_size); // an emulated reservation may have grown the file with zeros
        ok = false;
    }
    ok = ok && WriteAllAt(fd, bytes, 0) && ::ftruncate(fd, newSize) == 0 && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    return ok;
}

bool IsTemporaryNameOf(const QString& candidate, const QString& name)
{
    const QString prefix = name + QLatin1String(kTempMark);
    if (!candidate.startsWith(prefix))
        return false;
    // Digits, or digits, "-" and digits: the process id and the counter of the replace.
    const QStringView rest = QStringView(candidate).mid(prefix.size());
    const qsizetype dash = rest.indexOf(u'-');
    auto allDigits = [](QStringView part) {
        if (part.isEmpty())
            return false;
        for (QChar c : part) {
            if (c < u'0' || c > u'9')
                return false;
        }
        return true;
    };
    if (dash < 0)
        return allDigits(rest);
    return allDigits(rest.left(dash)) && allDigits(rest.mid(dash + 1));
}

// The process id a temporary name carries, 0 where it is not one of the names a replace makes.
pid_t WriterOfTemporary(const QString& candidate, const QString& name)
{
    if (!IsTemporaryNameOf(candidate, name))
        return 0;
    QStringView rest = QStringView(candidate).mid(name.size() + qsizetype(sizeof kTempMark) - 1);
    if (const qsizetype dash = rest.indexOf(u'-'); dash >= 0)
        rest = rest.left(dash);
    bool ok = false;
    const long pid = rest.toLong(&ok);
    return ok && pid > 0 && pid <= std::numeric_limits<pid_t>::max() ? pid_t(pid) : 0;
}

// A console still running in the same folder may be writing its temporary file right now.
bool IsRunningElsewhere(pid_t pid)
{
    if (pid == ::getpid())
        return false;
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

} // namespace

bool ReplaceFileContents(const QString& path, const QByteArray& bytes, LinkHandling links)
{
    QString target = path;
    if (links == LinkHandling::ReplaceTarget) {
        const QFileInfo info(path);
        if (info.isSymLink() && info.exists())
            target = info.canonicalFilePath();
    }
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    if (!FitsFileSizeLimit(bytes.size()))
        return false;

    struct stat existing {};
    const bool exists = ::lstat(targetName.constData(), &existing) == 0;
    if (exists && S_ISDIR(existing.st_mode))
        return false;
    // Whether a file may be written is the file's own business, as it is on Windows: a read-only
    // file stays as it is, even in a writable folder. A link replaced as a name asks nothing of the
    // file it pointed to.
    const bool isLink = exists && S_ISLNK(existing.st_mode);
    if (exists && !isLink && !MayWrite(targetName, existing))
        return false;

    static std::atomic<unsigned> counter{0};
    QByteArray tempName;
    int fd = -1;
    if (FolderTakesNewFiles(folder)) {
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            tempName = targetName + kTempMark + QByteArray::number(qint64(::getpid())) + "-"
                + QByteArray::number(counter.fetch_add(1));
            fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                break;
        }
    }
    if (fd < 0) {
        // No temporary file beside it, but a settings file that is itself writable is rewritten
        // in place rather than not at all. A name that must become a new file cannot be.
        if (links == LinkHandling::ReplaceTarget && exists && !isLink)
            return RewriteInPlace(targetName, bytes);
        return false;
    }

    bool ok = true;
    if (exists && !isLink)
        ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
    ok = ok && WriteAllAt(fd, bytes, 0) && ::fsync(fd) == 0;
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

int RemoveStaleTemporaries(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    const QDir folder = info.absoluteDir();
    int removed = 0;
    const QStringList candidates =
        folder.entryList({name + QLatin1String(kTempMark) + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& candidate : candidates) {
        const pid_t writer = WriterOfTemporary(candidate, name);
        if (writer == 0 || IsRunningElsewhere(writer))
            continue;
        const QByteArray candidateName = QFile::encodeName(folder.filePath(candidate));
        struct stat st {};
        // Only a file a replace could have made; a link of that name is not ours to follow or drop.
        if (::lstat(candidateName.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::unlink(candidateName.constData()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace vx
