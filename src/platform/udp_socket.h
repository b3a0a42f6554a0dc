// One non-blocking UDP socket that may send to broadcast addresses: the server search's. UI thread.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace vx {

class UdpSocket {
public:
    struct Datagram {
        QByteArray bytes;         // at most the size asked for
        uint32_t sender = 0;      // network byte order
        uint16_t senderPort = 0;
        bool truncated = false;   // the datagram was longer than the size asked for
    };

    UdpSocket() = default;
    ~UdpSocket(); // closes
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    // Makes the socket, non-blocking, allowed to broadcast; false (lastError()) when refused.
    bool open();
    // Binds to the address and port (network byte order address, 0 for any port).
    bool bind(uint32_t address, uint16_t port);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // The port the socket is bound to (after bind, or after the first send); 0 when unknown.
    uint16_t localPort() const;

    // Sends one datagram whole; false when the system did not take it.
    bool sendTo(uint32_t address, uint16_t port, const QByteArray& bytes);
    // Takes one waiting datagram, at most maxBytes of it; nullopt when none is waiting.
    std::optional<Datagram> receiveFrom(int maxBytes);

    int lastError() const { return m_lastError; }

private:
    int m_fd = -1;
    int m_lastError = 0;
};

} // namespace vx
