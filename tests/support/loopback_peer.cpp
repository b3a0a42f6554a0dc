// Loopback peers of the network tests; see the header.
#include "support/loopback_peer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vxtest {

namespace {

using Clock = std::chrono::steady_clock;

// The result goes to poll as its timeout, where a negative number means wait without end, so a
// deadline already passed must give 0. The cast drops fractions: 0.9 ms left also gives 0.
int MsLeft(Clock::time_point end)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left < 0 ? 0 : int(left);
}

// True means the next recv or accept on fd returns at once, not that bytes are there: poll also
// wakes for a close or an error. A wait of 0 ms only looks at the present state.
bool WaitReadable(int fd, int ms)
{
    pollfd p {fd, POLLIN, 0};
    int r;
    do {
        r = ::poll(&p, 1, ms);
    } while (r < 0 && errno == EINTR);
    return r > 0;
}

sockaddr_in LoopbackAddress(const char* address, uint16_t port)
{
    sockaddr_in in {};
    in.sin_family = AF_INET;
    in.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &in.sin_addr);
    return in;
}

// Needed after a bind to port 0, where only the kernel knows the port it picked.
uint16_t BoundPort(int fd)
{
    sockaddr_in in {};
    socklen_t size = sizeof in;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&in), &size);
    return ntohs(in.sin_port);
}

} // namespace

// Takes ownership of fd: Close, Reset or the destructor closes it.
PeerConnection::PeerConnection(int fd) : m_fd(fd) {}

PeerConnection::~PeerConnection()
{
    Close();
}

QByteArray PeerConnection::Read(qsizetype nBytes, std::chrono::milliseconds limit)
{
    QByteArray got;
    const Clock::time_point end = Clock::now() + limit;
    char buffer[65536];
    // All rounds share one deadline, so a sender that trickles bytes cannot stretch the limit.
    while (got.size() < nBytes && m_fd >= 0) {
        if (!WaitReadable(m_fd, MsLeft(end)))
            break;
        // Asks for no more than is still wanted, so later bytes stay in the socket for the next
        // call. For 100000 bytes the first round takes at most 65536; if it gets them all, the
        // second asks for 34464.
        const ssize_t n = ::recv(m_fd, buffer, std::min<size_t>(sizeof buffer, size_t(nBytes - got.size())), 0);
        if (n <= 0)
            break;
        got.append(buffer, n);
    }
    return got;
}

QByteArray PeerConnection::ReadSome(std::chrono::milliseconds limit)
{
    char buffer[65536];
    if (m_fd < 0 || !WaitReadable(m_fd, int(limit.count())))
        return {};
    const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
    // A timeout, a close and an error all give an empty array; WaitClosed tells a close from a
    // timeout.
    return n > 0 ? QByteArray(buffer, n) : QByteArray();
}

bool PeerConnection::WaitClosed(std::chrono::milliseconds limit)
{
    const Clock::time_point end = Clock::now() + limit;
    char buffer[65536];
    while (m_fd >= 0) {
        if (!WaitReadable(m_fd, MsLeft(end)))
            return false;
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        // 0 is an orderly close and -1 an error such as a reset; both count as closed. Bytes read
        // before that are dropped.
        if (n <= 0)
            return true;
    }
    return true;
}

void PeerConnection::Write(const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (m_fd >= 0 && sent < bytes.size()) {
        // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE and end the
        // test program. send may take only part of the bytes, so the loop goes on from sent.
        const ssize_t n = ::send(m_fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        sent += n;
    }
}

void PeerConnection::ShrinkReceiveBuffer()
{
    const int size = 4096;
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
}

void PeerConnection::Reset()
{
    if (m_fd < 0)
        return;
    // Lingering switched on with a time of zero makes close drop unsent data and send a reset, so
    // it must be set before Close.
    const linger reset {1, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    Close();
}

void PeerConnection::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // With -1 a second Close does nothing; the old number may by then belong to another
    // descriptor.
    m_fd = -1;
}

LoopbackListener::LoopbackListener(const char* address, int backlog)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in in = LoopbackAddress(address, 0);
    // On failure m_port stays 0, and Accept and WaitPending fail at once.
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr*>(&in), sizeof in) != 0 || ::listen(m_fd, backlog) != 0) {
        Close();
        return;
    }
    m_port = BoundPort(m_fd);
}

LoopbackListener::~LoopbackListener()
{
    Close();
}

void LoopbackListener::ShrinkReceiveBuffers()
{
    // Accepted connections take the listener's buffer size, and their first window from it.
    const int size = 4096;
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
}

std::unique_ptr<PeerConnection> LoopbackListener::Accept(std::chrono::milliseconds limit)
{
    // The wait comes first because accept4 on this blocking socket has no time limit of its own.
    if (m_fd < 0 || !WaitReadable(m_fd, int(limit.count())))
        return nullptr;
    const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    return fd < 0 ? nullptr : std::make_unique<PeerConnection>(fd);
}

bool LoopbackListener::WaitPending(std::chrono::milliseconds limit)
{
    // The connection stays in the queue, so a later Accept still gets it.
    return m_fd >= 0 && WaitReadable(m_fd, int(limit.count()));
}

void LoopbackListener::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // m_port keeps its value, so Port still names the port that was listened on.
    m_fd = -1;
}

uint16_t UnusedLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in in = LoopbackAddress("127.0.0.1", 0);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&in), sizeof in);
    const uint16_t port = BoundPort(fd);
    ::close(fd);
    return port;
}

// With 0, 1 and 2 open, opendir adds a fourth entry: 4 are counted and 3 returned. Gives 0 when
// the folder cannot be opened.
int OpenDescriptorCount()
{
    int count = 0;
    if (DIR* dir = ::opendir("/proc/self/fd")) {
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] != '.')
                ++count;
        }
        ::closedir(dir);
        --count; // the directory's own descriptor
    }
    return count;
}

UdpPeer::UdpPeer(const char* address, uint16_t port)
{
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in in = LoopbackAddress(address, port);
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr*>(&in), sizeof in) != 0) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_port = BoundPort(m_fd);
}

UdpPeer::~UdpPeer()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::optional<UdpPeer::Datagram> UdpPeer::Receive(std::chrono::milliseconds limit)
{
    if (m_fd < 0 || !WaitReadable(m_fd, int(limit.count())))
        return std::nullopt;
    Datagram datagram;
    // More than the largest UDP payload over IPv4, 65507 bytes, so no datagram is cut short.
    datagram.bytes.resize(65536);
    sockaddr_in from {};
    socklen_t size = sizeof from;
    const ssize_t n = ::recvfrom(m_fd, datagram.bytes.data(), size_t(datagram.bytes.size()), 0,
                                 reinterpret_cast<sockaddr*>(&from), &size);
    // 0 is a valid empty datagram here, not a close as on a TCP stream.
    if (n < 0)
        return std::nullopt;
    datagram.bytes.resize(n);
    // The address stays in network order while the port is turned to host order, just as SendTo
    // takes them, so a reply can pass both back unchanged.
    datagram.sender = from.sin_addr.s_addr;
    datagram.senderPort = ntohs(from.sin_port);
    return datagram;
}

bool UdpPeer::SendTo(const QByteArray& bytes, uint32_t address, uint16_t port)
{
    sockaddr_in to {};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = address;
    return ::sendto(m_fd, bytes.constData(), size_t(bytes.size()), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) ==
           ssize_t(bytes.size());
}

} // namespace vxtest
