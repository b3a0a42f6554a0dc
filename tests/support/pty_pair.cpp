// A pseudo-terminal pair for tests that drive a serial device; test's thread only.
#include "pty_pair.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace vxtest {

// Makes the pair, switches the slave to raw mode and the master to non-blocking. The object keeps
// its own slave descriptor open, so the master sees no hang-up when the code under test closes the
// device and opens it again.
PtyPair::PtyPair()
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    // Without raw mode the terminal layer would echo, translate line ends and hold bytes back
    // until a line is complete.
    termios raw{};
    ::tcgetattr(m_slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(m_slave, TCSANOW, &raw);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_path = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair()
{
    Close();
}

void PtyPair::Write(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            // A write may take only part of the bytes; done keeps the offset, so the retry after a
            // full buffer continues there.
            done += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd fd{m_master, POLLOUT, 0};
            ::poll(&fd, 1, 100);
        } else {
            return;
        }
    }
}

QByteArray PtyPair::Read(int nBytes, std::chrono::milliseconds limit)
{
    QByteArray bytes;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (bytes.size() < nBytes && std::chrono::steady_clock::now() < deadline) {
        char buffer[4096];
        // Asks for no more than is still missing, so later bytes stay queued for the next Read.
        const ssize_t n = ::read(m_master, buffer, std::min<size_t>(sizeof buffer, size_t(nBytes - bytes.size())));
        if (n > 0) {
            bytes.append(buffer, n);
            continue;
        }
        pollfd fd{m_master, POLLIN, 0};
        ::poll(&fd, 1, 20);
    }
    return bytes;
}

int PtyPair::PendingToSlave() const
{
    int pending = 0;
    ::ioctl(m_slave, FIONREAD, &pending);
    return pending;
}

void PtyPair::Close()
{
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    // The -1 values let the destructor run after an explicit Close without closing a descriptor
    // twice.
    m_master = m_slave = -1;
}

} // namespace vxtest
