// The server search's rounds on the UI thread's timer.
#include "link/server_search.h"

#include "i18n/ui_text.h"
#include "platform/ipv4_address.h"

namespace vx {

namespace {

// Runs the search as a small state machine on one single-shot timer and one socket. Start enters
// the first subnet through BeginSubnet; then SendRound and ReadRound take turns, and
// m_bWaitingForReply tells the timeout which of them is due. EndSubnet moves on to the next
// address or, after a reply, to Finish, which counts the result and reports it. Cancel drops the
// callbacks, so nothing is reported.
constexpr char kRequestText[] = "SetClientToServer";
constexpr char kReplyText[] = "SetServerToClient";

} // namespace

ServerSearch::ServerSearch()
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (m_bWaitingForReply)
            ReadRound();
        else
            SendRound();
    });
}

QString ServerSearch::SearchingText()
{
    return GetUiText(40126);
}

QString ServerSearch::SubnetPrefix(const QString& strAddress)
{
    const qsizetype dot = strAddress.lastIndexOf(QLatin1Char('.'));
    // The dot is kept so that BeginSubnet can append "255" directly.
    return dot < 0 ? strAddress : strAddress.left(dot + 1);
}

QByteArray ServerSearch::Request()
{
    QByteArray request(kDatagramBytes, '\0');
    // The literal's closing zero byte is left out of the count: 17 characters are copied and the
    // other 1007 bytes stay zero.
    std::copy_n(kRequestText, sizeof kRequestText - 1, request.begin());
    return request;
}

bool ServerSearch::IsReply(const UdpSocket::Datagram& datagram)
{
    if (datagram.truncated)
        return false;
    const qsizetype zero = datagram.bytes.indexOf('\0');
    const QByteArray text = zero < 0 ? datagram.bytes : datagram.bytes.left(zero);
    return text == QByteArray(kReplyText);
}

bool ServerSearch::Start(const QStringList& addresses, FoundFn onFound, FinishedFn onFinished)
{
    if (m_bRunning)
        return false;
    m_addresses = addresses;
    m_onFound = std::move(onFound);
    m_onFinished = std::move(onFinished);
    m_nSubnet = 0;
    m_bRunning = true;
    // With an empty address list, or when the socket opens for no subnet, this runs straight
    // through to Finish, so onFinished is called before Start returns.
    BeginSubnet();
    return true;
}

void ServerSearch::Cancel()
{
    m_timer.stop();
    m_socket.close();
    m_bRunning = false;
    m_bWaitingForReply = false;
    m_onFound = nullptr;
    m_onFinished = nullptr;
}

void ServerSearch::BeginSubnet()
{
    if (m_nSubnet >= m_addresses.size()) {
        Finish(false);
        return;
    }
    m_socket.close();
    m_nRound = 0;
    m_bFound = false;
    m_bWaitingForReply = false;
    // The subnet's broadcast address; a prefix that makes no address leaves every send failing.
    m_nDestination = InetAddr(SubnetPrefix(m_addresses.at(m_nSubnet)) + QStringLiteral("255"));
    if (!m_socket.open()) {
        EndSubnet();
        return;
    }
    SendRound();
}

void ServerSearch::SendRound()
{
    // A reply does not end the rounds early, so one subnet can lead to several onFound calls. At
    // 150 ms a round, 20 rounds take about 3 seconds.
    if (m_nRound >= kRoundsPerSubnet) {
        EndSubnet();
        return;
    }
    ++m_nRound;
    if (m_socket.sendTo(m_nDestination, m_nPort, Request())) {
        m_bWaitingForReply = true;
        m_timer.start(m_roundWait);
    } else {
        // A refused send waits for nothing; the next round follows, through the event loop.
        m_bWaitingForReply = false;
        m_timer.start(0);
    }
}

void ServerSearch::ReadRound()
{
    m_bWaitingForReply = false;
    if (const std::optional<UdpSocket::Datagram> datagram = m_socket.receiveFrom(kDatagramBytes)) {
        // Only a server's reply counts, and only it redirects the later rounds to its sender.
        if (IsReply(*datagram)) {
            m_bFound = true;
            m_nDestination = datagram->sender;
            if (m_onFound)
                m_onFound(InetNtoa(datagram->sender));
            // Without this check SendRound would go on after the cancel and start the timer again.
            if (!m_bRunning)
                return; // the callback cancelled the search
        }
    }
    SendRound();
}

void ServerSearch::EndSubnet()
{
    m_socket.close();
    if (m_bFound) {
        Finish(true);
        return;
    }
    ++m_nSubnet;
    BeginSubnet();
}

void ServerSearch::Finish(bool bFound)
{
    m_timer.stop();
    m_socket.close();
    m_bRunning = false;
    QString status;
    if (bFound) {
        ++m_nSuccessCount;
        status = GetUiText(40127) + QStringLiteral("(") + QString::number(m_nSuccessCount) + QStringLiteral(")");
    } else {
        ++m_nFailureCount;
        status = GetUiText(40128) + QStringLiteral("(") + QString::number(m_nFailureCount) + QStringLiteral(")");
    }
    // Taken out of the members before the call, with m_bRunning already false, so the callback may
    // call Start again and the new search keeps its own callbacks.
    const FinishedFn onFinished = std::move(m_onFinished);
    m_onFound = nullptr;
    m_onFinished = nullptr;
    if (onFinished)
        onFinished(bFound, status);
}

} // namespace vx
