// Loopback peers for the network tests: a TCP listener and its accepted connections, and a UDP
// peer, all on 127.0.0.x addresses at ports the system picks. Plain POSIX calls, so the peers never
// share code with the sockets under test. A connection may be read on a thread of its own; every
// other call is made on the test's thread.
#pragma once

#include <QByteArray>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace vxtest {

class PeerConnection {
public:
    explicit PeerConnection(int fd);
    ~PeerConnection();
    PeerConnection(const PeerConnection&) = delete;
    PeerConnection& operator=(const PeerConnection&) = delete;

    int Fd() const { return m_fd; }
    // Reads until nBytes arrived, the peer closed or the limit passed; returns what arrived.
    QByteArray Read(qsizetype nBytes, std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Waits up to the limit for bytes and returns what came (empty when none did).
    QByteArray ReadSome(std::chrono::milliseconds limit);
    // True when the other side closed within the limit (reads drain what it still sent).
    bool WaitClosed(std::chrono::milliseconds limit = std::chrono::seconds(10));
    void Write(const QByteArray& bytes);
    // A small receive buffer, so a peer that reads slowly holds the sender up early.
    void ShrinkReceiveBuffer();
    // Closes with a reset instead of an orderly close.
    void Reset();
    void Close();

private:
    int m_fd = -1;
};

class LoopbackListener {
public:
    // Listens on the address (dotted, 127.0.0.x) with the backlog at a free port.
    explicit LoopbackListener(const char* address = "127.0.0.1", int backlog = 8);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    uint16_t Port() const { return m_port; }
    // Connections made from now on start with a small receive buffer: one that is never read holds
    // the sender up after a few kilobytes, as a stalled server does (a buffer shrunk after the
    // accept still takes the tens of kilobytes of window it offered at first).
    void ShrinkReceiveBuffers();
    // The next connection within the limit, or null.
    std::unique_ptr<PeerConnection> Accept(std::chrono::milliseconds limit = std::chrono::seconds(10));
    // True when a connection waits to be accepted within the limit.
    bool WaitPending(std::chrono::milliseconds limit);
    void Close();

private:
    int m_fd = -1;
    uint16_t m_port = 0;
};

// A port on 127.0.0.1 that nothing listens on (the system picked it, then it was freed).
uint16_t UnusedLoopbackPort();

// The number of open descriptors of this process.
int OpenDescriptorCount();

class UdpPeer {
public:
    struct Datagram {
        QByteArray bytes;
        uint32_t sender = 0; // network byte order
        uint16_t senderPort = 0;
    };

    // Bound to the address (dotted, 127.0.0.x) and port (0: the system picks).
    explicit UdpPeer(const char* address, uint16_t port = 0);
    ~UdpPeer();
    UdpPeer(const UdpPeer&) = delete;
    UdpPeer& operator=(const UdpPeer&) = delete;

    bool IsValid() const { return m_fd >= 0; }
    uint16_t Port() const { return m_port; }
    std::optional<Datagram> Receive(std::chrono::milliseconds limit);
    bool SendTo(const QByteArray& bytes, uint32_t address, uint16_t port);

private:
    int m_fd = -1;
    uint16_t m_port = 0;
};

} // namespace vxtest
