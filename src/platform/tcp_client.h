// One TCP client socket: non-blocking, TCP_NODELAY, a small send buffer, every send with MSG_NOSIGNAL.
// Thread use: the connect thread drives connectStep()/waitConnect(), one writer thread calls send(),
// the UI thread calls receive(); wake() may come from any thread. The owner closes (destroys) it
// only once no thread is inside a call on it.
#pragma once

#include <QByteArray>
#include <atomic>
#include <chrono>
#include <cstdint>

namespace vx {

class TcpClient {
public:
    enum class ConnectStep { Connected, InProgress, Failed };
    enum class ReceiveResult { Data, Nothing, Closed, Error };

    TcpClient();
    ~TcpClient(); // closes
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    // Makes the socket; false (lastError() tells why) when the system refuses.
    bool open();
    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    // One connect call to the address (network byte order) and port: Connected once the connection
    // stands, InProgress while it is being made, Failed when this try failed (the next call starts
    // a new one). The unspecified address 0.0.0.0 names no server and fails every try at once
    // (EADDRNOTAVAIL); the system would take it for this host.
    ConnectStep connectStep(uint32_t address, uint16_t port);
    // Waits until the connection under way is made or fails, or the time passes; false when woken.
    bool waitConnect(std::chrono::milliseconds limit);
    // Whether the connection stands now, without another connect call.
    bool isConnected() const;

    // Puts every byte on the wire, waiting for room as long as the peer goes on taking bytes: false
    // when none moved for the stall limit (ETIMEDOUT), the connection failed or wake() was called
    // first. However long the bytes, a peer that stops reading ends the send one stall limit after
    // its last byte moved. A stalled connection is aborted on close, so what it did not take is
    // dropped rather than delivered late. Never raises SIGPIPE.
    bool send(const QByteArray& bytes, std::chrono::milliseconds stallLimit);

    // Reads what is there, at most maxBytes, without waiting.
    ReceiveResult receive(QByteArray& bytes, int maxBytes);

    // Ends every wait now and every later one until the socket is closed: a closing link must not
    // wait out a connect or a send.
    void wake();
    bool woken() const { return m_bWoken; }

    // errno of the last failure; 0 while nothing failed.
    int lastError() const { return m_lastError; }

private:
    // Polls the socket for the events and the wake descriptor; <0 error, 0 time-out or woken, >0 ready.
    int waitFor(short events, int timeoutMs);

    int m_fd = -1;
    int m_wakeFd = -1; // eventfd: never drained, so a wake stays in force until close
    std::atomic<bool> m_bWoken{false};
    std::atomic<int> m_lastError{0};
};

} // namespace vx
