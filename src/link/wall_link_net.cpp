// The network link of the wall link: the connection to the server, the sends of port 0's writer, the
// received bytes, the link going down, and the local addresses of the server search. The connect
// thread runs ConnectController, port 0's writer NetSend; everything else runs on the UI thread.
#include "link/wall_link.h"

#include "platform/ipv4_address.h"
#include "platform/registry_store.h"
#include "platform/tcp_client.h"

#include <QSocketNotifier>

#include <netinet/in.h>

namespace vx {

namespace {

constexpr int kConnectTries = 10;
constexpr std::chrono::milliseconds kConnectTryWait{100};
// One read takes at most this many bytes; the notifier fires again for the rest.
constexpr int kNetReadBytes = 1024;
constexpr int kMaxHostAddresses = WallLink::kMaxLocalIP - 1;
const QString kExtraSearchAddressName = QStringLiteral("ExtraSearchAddress");
// The default server's subnet.
const QString kDefaultExtraSearchAddress = QStringLiteral("192.168.1.100");

} // namespace

void WallLink::ConnectController()
{
    m_bNetConnected = false;
    const uint32_t address = InetAddr(m_strConnectAddr);
    if (address == INADDR_NONE)
        return;
    auto socket = std::make_shared<TcpClient>();
    if (!socket->open())
        return;
    {
        std::lock_guard lock(m_csNet);
        // A link being closed stays off the network; otherwise the close can end our waits.
        if (!m_ports[0].m_bRun)
            return;
        m_sockServer = socket;
    }
    bool bConnected = false;
    TcpClient::ConnectStep step = TcpClient::ConnectStep::Failed;
    for (int attempt = 0; attempt < kConnectTries && !socket->woken(); ++attempt) {
        step = ConnectTry(*socket, address, attempt);
        if (step == TcpClient::ConnectStep::Connected) {
            bConnected = true;
            break;
        }
        // A refused try goes on to the next at once; one under way gets its time.
        if (step == TcpClient::ConnectStep::InProgress)
            socket->waitConnect(kConnectTryWait);
    }
    // A connection that came up during the last try's wait has no later try to report it.
    if (!bConnected && step == TcpClient::ConnectStep::InProgress && !socket->woken())
        bConnected = socket->isConnected();
    std::lock_guard lock(m_csNet);
    if (m_sockServer != socket)
        return; // closed meanwhile
    if (!bConnected || !m_ports[0].m_bRun) {
        m_sockServer.reset();
        return;
    }
    ++m_nNetGeneration;
    m_bNetConnected = true;
}

TcpClient::ConnectStep WallLink::ConnectTry(TcpClient& socket, uint32_t nAddress, int)
{
    return socket.connectStep(nAddress, m_nServerPort);
}

bool WallLink::NetSend(const TxRecord& record)
{
    if (!m_bNetConnected)
        return false;
    std::shared_ptr<TcpClient> socket;
    uint64_t generation;
    {
        std::lock_guard lock(m_csNet);
        if (!m_ports[0].m_bRun || !m_sockServer)
            return false;
        socket = m_sockServer;
        generation = m_nNetGeneration;
    }
    // The bytes the serial writer would write for the record.
    const QByteArray bytes = WireBytes(record);
    if (bytes.isEmpty())
        return true;
    // Not the serial write time-out, which grows by a second a byte: a server that stops reading
    // must not hold the link for hours while it looks up.
    if (socket->send(bytes, std::chrono::milliseconds(m_nNetStallLimitMs.load())))
        return true;
    // A send the close ended is the close's business; any other failure takes the link down.
    if (!socket->woken())
        PostNetLost(generation);
    return false;
}

void WallLink::CloseNetSocket()
{
    DropNetNotifier();
    m_watchedSocket.reset();
    std::shared_ptr<TcpClient> socket;
    {
        std::lock_guard lock(m_csNet);
        socket.swap(m_sockServer);
    }
    if (socket)
        socket->wake(); // ends a connect or send under way; the last reference closes it
}

void WallLink::WatchNetSocket()
{
    std::shared_ptr<TcpClient> socket;
    uint64_t generation;
    {
        std::lock_guard lock(m_csNet);
        if (!m_bNetConnected || !m_sockServer || m_sockServer == m_watchedSocket)
            return;
        socket = m_sockServer;
        generation = m_nNetGeneration;
    }
    DropNetNotifier();
    m_watchedSocket = socket;
    m_nWatchedGeneration = generation;
    m_netNotifier = new QSocketNotifier(socket->fd(), QSocketNotifier::Read);
    QObject::connect(m_netNotifier, &QSocketNotifier::activated, m_uiContext.get(), [this] { OnNetSocket(); });
}

void WallLink::DropNetNotifier()
{
    if (!m_netNotifier)
        return;
    m_netNotifier->setEnabled(false);
    // Inside the notifier's own signal it may only go once the event loop is back.
    if (m_bInNetSocket)
        m_netNotifier->deleteLater();
    else
        delete m_netNotifier;
    m_netNotifier = nullptr;
}

void WallLink::OnNetSocket()
{
    if (!m_watchedSocket)
        return;
    m_bInNetSocket = true;
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{m_bInNetSocket};
    QByteArray bytes;
    switch (m_watchedSocket->receive(bytes, kNetReadBytes)) {
    case TcpClient::ReceiveResult::Data:
        // Every byte counts, zero bytes and what follows them included, whatever the receive switch;
        // the bytes take the serial reader's way to the display.
        PostRxBytes(bytes);
        break;
    case TcpClient::ReceiveResult::Nothing:
        break;
    case TcpClient::ReceiveResult::Closed:
    case TcpClient::ReceiveResult::Error:
        {
            const std::shared_ptr<TcpClient> ended = m_watchedSocket;
            OnNetLost(m_nWatchedGeneration);
            // An ended connection stays readable for ever: even when its news is stale, its
            // notifier must not fire again.
            if (m_watchedSocket == ended) {
                DropNetNotifier();
                m_watchedSocket.reset();
            }
        }
        break;
    }
}

void WallLink::OnNetLost(uint64_t nGeneration)
{
    if (!IsNetwork() || !m_bNetConnected)
        return;
    {
        std::lock_guard lock(m_csNet);
        if (!m_sockServer || nGeneration != m_nNetGeneration)
            return; // an older connection's news
    }
    CloseAllPorts();
}

void WallLink::PostNetLost(uint64_t nGeneration)
{
    PostNews([&] { m_netLost.push_back(nGeneration); });
}

QString WallLink::ExtraSearchAddress()
{
    const std::optional<QString> stored = RegistryStore().readText(kExtraSearchAddressName);
    return stored && IsDottedIPv4(*stored) ? *stored : kDefaultExtraSearchAddress;
}

void WallLink::CollectLocalAddresses()
{
    const std::optional<QStringList> host = m_hostAddresses ? m_hostAddresses() : HostIPv4Addresses();
    if (!host)
        return; // the list stays as it was
    int count = 0;
    for (const QString& address : *host) {
        if (count == kMaxHostAddresses)
            break;
        m_strLocalIP[count++] = address;
    }
    m_strLocalIP[count++] = ExtraSearchAddress();
    for (int n = count; n < kMaxLocalIP; ++n)
        m_strLocalIP[n].clear();
    m_nLocalIPCount = uint8_t(count);
}

QStringList WallLink::LocalAddresses() const
{
    QStringList addresses;
    for (int n = 0; n < m_nLocalIPCount; ++n)
        addresses << m_strLocalIP[n];
    return addresses;
}

} // namespace vx
