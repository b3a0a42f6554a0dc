// A serial device on POSIX termios and poll. open()/close() run on the UI thread while no worker
// uses the device; then the port's writer thread calls write(), its reader thread waitRead() and
// read(), and any thread wake().
#include "platform/serial_device.h"

#include "platform/custom_baud_rate.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

namespace vx {
namespace {

struct StandardRate {
    int rate;
    speed_t code;
};

// The rates with a constant of their own; any other rate goes through the custom-speed call.
const StandardRate kStandardRates[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},         {150, B150},
    {200, B200},         {300, B300},         {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},       {4800, B4800},       {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},     {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

const StandardRate* FindStandardRate(int rate)
{
    for (const StandardRate& r : kStandardRates) {
        if (r.rate == rate)
            return &r;
    }
    return nullptr;
}

// Pseudo-terminal slaves (Unix98 and the old BSD ones) carry no real line: the kernel may keep
// whatever speed it likes there, and a speed it does not keep is no reason to refuse the device.
bool IsPseudoTerminal(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    const unsigned m = major(st.st_rdev);
    return (m >= 136 && m <= 143) || m == 3;
}

// A UART divides its clock: the rate it reports back may differ slightly from the one asked for.
// Beyond 3 % the far end no longer reads the bytes correctly.
bool RateIsClose(int actual, int wanted)
{
    return actual > 0 && std::abs(double(actual) - double(wanted)) <= wanted * 0.03;
}

int PollTimeoutMs(std::chrono::steady_clock::duration left)
{
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return int(std::clamp<long long>(ms, 0, 60 * 60 * 1000));
}

} // namespace

SerialDevice::SerialDevice() = default;

SerialDevice::~SerialDevice()
{
    close();
}

QString SerialDevice::DevicePath(const QString& portName)
{
    if (portName.isEmpty())
        return {};
    if (portName.startsWith(u'/'))
        return portName;
    if (portName.size() > 3 && portName.left(3).compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0) {
        bool digits = true;
        for (const QChar c : portName.mid(3))
            digits = digits && c >= u'0' && c <= u'9';
        bool ok = false;
        const int number = portName.mid(3).toInt(&ok);
        if (digits && ok && number >= 1)
            return QStringLiteral("/dev/ttyS%1").arg(number - 1);
    }
    // A relative name stays below /dev.
    for (const QString& part : portName.split(u'/')) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return {};
    }
    return QStringLiteral("/dev/") + portName;
}

std::chrono::milliseconds SerialDevice::WriteTimeout(qint64 byteCount)
{
    return std::chrono::milliseconds(500) + std::chrono::seconds(std::max<qint64>(byteCount, 0));
}

bool SerialDevice::fail(int error)
{
    m_lastError = error;
    close();
    return false;
}

int SerialDevice::OpenLocked(const QString& portName, int& fd)
{
    fd = -1;
    const QString path = DevicePath(portName);
    if (path.isEmpty())
        return ENOENT;
    fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno;
    if (!::isatty(fd))
        return ENOTTY;
    // TIOCEXCL keeps other programs out but not root; the lock keeps out everyone who asks,
    // this program's other ports included.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? EBUSY : errno;
    return 0;
}

bool SerialDevice::Probe(const QString& portName)
{
    int fd = -1;
    const bool free = OpenLocked(portName, fd) == 0;
    if (fd >= 0)
        ::close(fd); // drops the lock with the descriptor
    return free;
}

bool SerialDevice::open(const QString& portName, int baudRate)
{
    close();
    m_lastError = 0;
    m_closed = false;
    if (baudRate <= 0)
        return fail(EINVAL);
    if (const int error = OpenLocked(portName, m_fd))
        return fail(error);
    if (::ioctl(m_fd, TIOCEXCL) != 0)
        return fail(errno);

    struct termios tio {};
    if (::tcgetattr(m_fd, &tio) != 0)
        return fail(errno);
    ::cfmakeraw(&tio);
    tio.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    tio.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    const StandardRate* standard = FindStandardRate(baudRate);
    if (standard) {
        ::cfsetispeed(&tio, standard->code);
        ::cfsetospeed(&tio, standard->code);
    }
    if (::tcsetattr(m_fd, TCSANOW, &tio) != 0)
        return fail(errno);

    const bool pty = IsPseudoTerminal(m_fd);
    if (!standard) {
        const int error = SetCustomBaudRate(m_fd, baudRate);
        if (error != 0 && !pty)
            return fail(error);
    }
    // tcsetattr succeeds when any part of the change was taken: check what the line holds now.
    struct termios now {};
    if (::tcgetattr(m_fd, &now) != 0)
        return fail(errno);
    const bool lineOk = (now.c_cflag & CSIZE) == CS8 && !(now.c_cflag & (PARENB | CSTOPB | CRTSCTS))
        && !(now.c_iflag & (IXON | IXOFF));
    if (!lineOk)
        return fail(EINVAL);
    if (!pty && !RateIsClose(ReadBaudRate(m_fd), baudRate))
        return fail(EINVAL);

    if (::tcflush(m_fd, TCIOFLUSH) != 0)
        return fail(errno);
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0)
        return fail(errno);
    m_cancelFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_cancelFd < 0)
        return fail(errno);
    return true;
}

bool SerialDevice::isOpen() const
{
    return m_fd >= 0;
}

void SerialDevice::close()
{
    if (m_fd >= 0) {
        // Output the driver still holds is dropped: the port is closing, and a close that drains it
        // may wait for many seconds on a line that does not take the bytes.
        ::tcflush(m_fd, TCOFLUSH);
        // The exclusive flag outlives this descriptor while another one is open on the terminal.
        ::ioctl(m_fd, TIOCNXCL);
        ::close(m_fd); // also drops the lock
        m_fd = -1;
    }
    if (m_wakeFd >= 0) {
        ::close(m_wakeFd);
        m_wakeFd = -1;
    }
    if (m_cancelFd >= 0) {
        ::close(m_cancelFd);
        m_cancelFd = -1;
    }
}

qint64 SerialDevice::write(const QByteArray& bytes, std::chrono::milliseconds deadline)
{
    if (m_fd < 0) {
        m_lastError = EBADF;
        return 0;
    }
    const auto end = std::chrono::steady_clock::now() + deadline;
    const char* data = bytes.constData();
    const qint64 size = bytes.size();
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::write(m_fd, data + done, size_t(size - done));
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN) {
            m_lastError = errno;
            return done;
        }
        const auto left = end - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) {
            m_lastError = ETIMEDOUT;
            return done;
        }
        pollfd p[2] = {{m_fd, POLLOUT, 0}, {m_cancelFd, POLLIN, 0}};
        const int r = ::poll(p, 2, PollTimeoutMs(left));
        if (r < 0 && errno != EINTR) {
            m_lastError = errno;
            return done;
        }
        if (p[1].revents & POLLIN) {
            m_lastError = ECANCELED;
            return done;
        }
        if (p[0].revents & (POLLERR | POLLHUP | POLLNVAL)) {
            m_lastError = EIO;
            return done;
        }
    }

    // Wait until the driver has sent what it holds, as far as the deadline allows. tcdrain()
    // would wait without limit, forever on a pseudo-terminal whose other end does not read.
    for (;;) {
        int queued = 0;
        if (::ioctl(m_fd, TIOCOUTQ, &queued) != 0 || queued <= 0)
            break;
        const auto left = end - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            break;
        pollfd cancel{m_cancelFd, POLLIN, 0};
        if (::poll(&cancel, 1, std::min(PollTimeoutMs(left), 2)) > 0 && (cancel.revents & POLLIN))
            break;
    }
    return done;
}

SerialDevice::WaitResult SerialDevice::waitRead()
{
    if (m_fd < 0 || m_wakeFd < 0 || m_closed)
        return WaitResult::Closed;
    for (;;) {
        pollfd p[2] = {{m_wakeFd, POLLIN, 0}, {m_fd, POLLIN, 0}};
        if (::poll(p, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            m_lastError = errno;
            return WaitResult::Error;
        }
        // A wake-up first: closing must not wait behind a stream of received bytes.
        if (p[0].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t n = ::read(m_wakeFd, &count, sizeof count);
            return WaitResult::Woken;
        }
        if (p[1].revents & POLLIN)
            return WaitResult::Readable; // read() tells a hang-up with data still queued
        if (p[1].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            m_closed = true;
            return WaitResult::Closed;
        }
    }
}

QByteArray SerialDevice::read(int maxBytes)
{
    if (m_fd < 0 || maxBytes <= 0 || m_closed)
        return {};
    QByteArray buffer(maxBytes, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer.data(), size_t(maxBytes));
        if (n > 0) {
            buffer.truncate(qsizetype(n));
            return buffer;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return {};
        // End of file or a device error: the line is gone (peer hung up, adapter pulled). Every
        // later wait reports it at once instead of waking the reader again and again.
        m_lastError = n < 0 ? errno : EIO;
        m_closed = true;
        return {};
    }
}

void SerialDevice::wake()
{
    if (m_wakeFd < 0)
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
}

void SerialDevice::cancelWrites()
{
    if (m_cancelFd < 0)
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = ::write(m_cancelFd, &one, sizeof one);
}

} // namespace vx
