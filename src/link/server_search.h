// The search for the wall server on the LAN: a UDP request broadcast on each local subnet in turn,
// in rounds paced by a timer, until a subnet answers. Window-free; owned by the wall link, so its
// success and failure counts last as long as the view. UI thread; the event loop stays served.
#pragma once

#include "platform/udp_socket.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

namespace vx {

class ServerSearch {
public:
    static constexpr uint16_t kSearchPort = 52077;
    static constexpr int kRoundsPerSubnet = 20;
    static constexpr int kDatagramBytes = 1024;

    // A server answered: its address in dotted form (called once per reply).
    using FoundFn = std::function<void(const QString& strAddress)>;
    // The search is over: the status text with its count ("搜索成功(1)" and the like).
    using FinishedFn = std::function<void(bool bFound, const QString& strStatus)>;

    ServerSearch();
    ServerSearch(const ServerSearch&) = delete;
    ServerSearch& operator=(const ServerSearch&) = delete;

    // Searches the subnet of each address in order and stops after the first subnet with a reply.
    // False while a search runs (nothing new is started).
    bool Start(const QStringList& addresses, FoundFn onFound, FinishedFn onFinished);
    // Ends a search under way: no count, no more callbacks, no datagram read after this.
    void Cancel();
    bool IsRunning() const { return m_bRunning; }

    // The status text while a search runs.
    static QString SearchingText();
    // An address up to and including its last dot (the whole text when it has none).
    static QString SubnetPrefix(const QString& strAddress);
    // The request datagram: "SetClientToServer", then zero bytes up to 1024.
    static QByteArray Request();
    // Whether a datagram is a server's reply: not cut, and its bytes up to the first zero byte (or
    // its end) are exactly "SetServerToClient".
    static bool IsReply(const UdpSocket::Datagram& datagram);

    uint16_t m_nSuccessCount = 0;
    uint16_t m_nFailureCount = 0;
    // The server's search port and the wait of a round; tests point them at their own responder.
    uint16_t m_nPort = kSearchPort;
    std::chrono::milliseconds m_roundWait{150};

private:
    void BeginSubnet();
    void SendRound();
    void ReadRound();
    void EndSubnet();
    void Finish(bool bFound);

    QTimer m_timer;
    UdpSocket m_socket;
    QStringList m_addresses;
    FoundFn m_onFound;
    FinishedFn m_onFinished;
    int m_nSubnet = 0;
    int m_nRound = 0;
    uint32_t m_nDestination = 0;
    bool m_bFound = false;
    bool m_bRunning = false;
    bool m_bWaitingForReply = false;
};

} // namespace vx
