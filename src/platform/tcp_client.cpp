// The TCP client socket of the network link. See the header for which thread calls what.
#include "platform/tcp_client.h"

#include "platform/ipv4_address.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vx {

namespace {

using Clock = std::chrono::steady_clock;

// Bytes the system may hold for a peer that does not take them. Frames are small; a buffer of
// megabytes would let a server that stopped reading swallow every frame for minutes while the link
// looks up, and the send would never see the stall.
constexpr int kSendBufferBytes = 8192;

// Rounds down to whole milliseconds, so with 0.9 ms left it returns 0 and send() gives up with
// ETIMEDOUT. The cap of 1 << 30 ms, about 12 days, keeps the narrowing to int from overflowing.
int RemainingMs(Clock::time_point end)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left <= 0 ? 0 : int(std::min<long long>(left, 1 << 30));
}

} // namespace

TcpClient::TcpClient() = default;

TcpClient::~TcpClient()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

bool TcpClient::open()
{
    if (m_fd >= 0)
        return true;
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeFd < 0) {
        m_lastError = errno;
        return false;
    }
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        m_lastError = errno;
        return false;
    }
    // Frames are small and each should leave at once.
    const int one = 1;
    ::setsockopt(m_fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    ::setsockopt(m_fd, SOL_SOCKET, SO_SNDBUF, &kSendBufferBytes, sizeof kSendBufferBytes);
    return true;
}

TcpClient::ConnectStep TcpClient::connectStep(uint32_t address, uint16_t port)
{
    if (m_fd < 0)
        return ConnectStep::Failed;
    if (address == htonl(INADDR_ANY)) {
        m_lastError = EADDRNOTAVAIL;
        return ConnectStep::Failed;
    }
    const sockaddr_in peer = SocketAddress(address, port);
    if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0)
        return ConnectStep::Connected;
    const int error = errno;
    switch (error) {
    case EISCONN:
        return ConnectStep::Connected;
    case EINPROGRESS:
    case EALREADY:
    case EINTR:
        return ConnectStep::InProgress;
    default:
        m_lastError = error;
        return ConnectStep::Failed;
    }
}

// True means only that no error or wake-up ended the wait. A time-out gives true as well, so the
// caller has to ask connectStep() how the attempt stands.
bool TcpClient::waitConnect(std::chrono::milliseconds limit)
{
    return waitFor(POLLOUT, int(limit.count())) >= 0 && !m_bWoken;
}

bool TcpClient::isConnected() const
{
    if (m_fd < 0)
        return false;
    // Only a connection that stands has a peer; one under way or failed gives ENOTCONN.
    sockaddr_in peer {};
    socklen_t peerSize = sizeof peer;
    return ::getpeername(m_fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0;
}

// Returns -1 on a poll error, 0 on a time-out or wake-up, and 1 when the socket has an event. That
// event may also be POLLERR or POLLHUP, which poll reports unasked, so the caller's next socket
// call has to find out which.
int TcpClient::waitFor(short events, int timeoutMs)
{
    if (m_bWoken)
        return 0;
    pollfd fds[2] = {{m_fd, events, 0}, {m_wakeFd, POLLIN, 0}};
    for (;;) {
        const int ready = ::poll(fds, 2, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0) {
            m_lastError = errno;
            return -1;
        }
        // The wake-up is checked first, so it wins even when the socket is ready too. The eventfd
        // is not read here and stays readable for later waits.
        if (fds[1].revents)
            return 0;
        return ready;
    }
}

bool TcpClient::send(const QByteArray& bytes, std::chrono::milliseconds stallLimit)
{
    if (m_fd < 0)
        return false;
    // The limit counts from the last byte that moved, not from the start: a long text to a peer
    // that reads slowly takes as long as it takes.
    Clock::time_point stallEnd = Clock::now() + stallLimit;
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        if (m_bWoken)
            return false;
        const ssize_t n = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            sent += n;
            stallEnd = Clock::now() + stallLimit;
            continue;
        }
        const int error = n < 0 ? errno : EPIPE;
        if (error == EINTR)
            continue;
        if (error != EAGAIN && error != EWOULDBLOCK) {
            m_lastError = error;
            return false;
        }
        const int left = RemainingMs(stallEnd);
        if (left == 0) {
            m_lastError = ETIMEDOUT;
            // The close resets the connection: the rest of a frame the peer stalled on, arriving
            // whenever it reads again, would be stale.
            const linger abort {1, 0};
            ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
            return false;
        }
        if (waitFor(POLLOUT, left) < 0)
            return false;
    }
    return true;
}

TcpClient::ReceiveResult TcpClient::receive(QByteArray& bytes, int maxBytes)
{
    bytes.clear();
    if (m_fd < 0)
        return ReceiveResult::Error;
    bytes.resize(maxBytes);
    for (;;) {
        const ssize_t n = ::recv(m_fd, bytes.data(), size_t(maxBytes), MSG_DONTWAIT);
        if (n > 0) {
            // Cuts the buffer to what arrived: 10 bytes received into 4096 leave a size of 10.
            bytes.resize(n);
            return ReceiveResult::Data;
        }
        bytes.clear();
        if (n == 0)
            return ReceiveResult::Closed;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return ReceiveResult::Nothing;
        m_lastError = errno;
        return ReceiveResult::Error;
    }
}

void TcpClient::wake()
{
    // Set before the eventfd is written, so that a send() released from poll finds the flag. It
    // also covers a wake() that comes before open(), when there is no eventfd yet.
    m_bWoken = true;
    if (m_wakeFd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_wakeFd, &one, sizeof one);
    }
}

} // namespace vx
