// The search's UDP socket. UI thread.
#include "platform/udp_socket.h"

#include "platform/ipv4_address.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vx {

UdpSocket::~UdpSocket()
{
    close();
}

bool UdpSocket::open()
{
    // A second call keeps the socket as it is, binding included, and reports success.
    if (m_fd >= 0)
        return true;
    m_fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0) {
        m_lastError = errno;
        return false;
    }
    const int one = 1;
    if (::setsockopt(m_fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one) != 0) {
        m_lastError = errno;
        // errno is saved first, because the ::close inside close() may overwrite it.
        close();
        return false;
    }
    return true;
}

bool UdpSocket::bind(uint32_t address, uint16_t port)
{
    if (m_fd < 0)
        return false;
    const sockaddr_in local = SocketAddress(address, port);
    if (::bind(m_fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
        m_lastError = errno;
        return false;
    }
    return true;
}

void UdpSocket::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // The -1 makes a repeated close(), or the destructor after one, do nothing. A number kept here
    // could by then belong to another descriptor of the process.
    m_fd = -1;
}

uint16_t UdpSocket::localPort() const
{
    sockaddr_in local {};
    socklen_t size = sizeof local;
    if (m_fd < 0 || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &size) != 0)
        return 0;
    return ntohs(local.sin_port);
}

bool UdpSocket::sendTo(uint32_t address, uint16_t port, const QByteArray& bytes)
{
    if (m_fd < 0)
        return false;
    const sockaddr_in peer = SocketAddress(address, port);
    ssize_t n;
    do {
        n = ::sendto(m_fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL,
                     reinterpret_cast<const sockaddr*>(&peer), sizeof peer);
    } while (n < 0 && errno == EINTR);
    // A short count sets no errno, so EMSGSIZE stands for it. An empty datagram passes, since 0
    // bytes sent equals size 0.
    if (n != ssize_t(bytes.size())) {
        m_lastError = n < 0 ? errno : EMSGSIZE;
        return false;
    }
    return true;
}

std::optional<UdpSocket::Datagram> UdpSocket::receiveFrom(int maxBytes)
{
    if (m_fd < 0)
        return std::nullopt;
    Datagram datagram;
    datagram.bytes.resize(maxBytes);
    sockaddr_in from {};
    iovec io {datagram.bytes.data(), size_t(maxBytes)};
    msghdr message {};
    message.msg_name = &from;
    message.msg_namelen = sizeof from;
    message.msg_iov = &io;
    message.msg_iovlen = 1;
    ssize_t n;
    do {
        n = ::recvmsg(m_fd, &message, MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    // Only a negative count means no datagram. Zero is a valid empty one and is returned with
    // empty bytes. An empty queue leaves m_lastError alone, so an earlier error stays readable
    // there.
    if (n < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            m_lastError = errno;
        return std::nullopt;
    }
    datagram.bytes.resize(n);
    datagram.sender = from.sin_addr.s_addr;
    datagram.senderPort = ntohs(from.sin_port);
    // recvmsg is used because it hands back msg_flags: with maxBytes 512, a 600-byte datagram
    // gives n = 512 and MSG_TRUNC, and the other 88 bytes are lost.
    datagram.truncated = (message.msg_flags & MSG_TRUNC) != 0;
    return datagram;
}

} // namespace vx
