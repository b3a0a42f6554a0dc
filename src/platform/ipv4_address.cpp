// IPv4 address texts and the host's interface addresses. Any thread.
#include "platform/ipv4_address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace vx {

uint32_t InetAddr(const QString& text)
{
    return ::inet_addr(text.toLatin1().constData());
}

sockaddr_in SocketAddress(uint32_t address, uint16_t port)
{
    sockaddr_in socketAddress {};
    socketAddress.sin_family = AF_INET;
    socketAddress.sin_port = htons(port);
    socketAddress.sin_addr.s_addr = address;
    return socketAddress;
}

QString InetNtoa(uint32_t address)
{
    char buffer[INET_ADDRSTRLEN] = {};
    in_addr in {};
    in.s_addr = address;
    ::inet_ntop(AF_INET, &in, buffer, sizeof buffer);
    return QString::fromLatin1(buffer);
}

bool IsDottedIPv4(const QString& text)
{
    // inet_pton takes exactly four decimal parts of 0..255; only leading zeros it refuses, which
    // a typed address never has.
    // The system reads the text up to its first NUL, so a text holding one is refused here.
    in_addr in {};
    return !text.isEmpty() && text.size() <= 15 && !text.contains(QChar(u'\0')) &&
           ::inet_pton(AF_INET, text.toLatin1().constData(), &in) == 1;
}

std::optional<QStringList> HostIPv4Addresses()
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0)
        return std::nullopt;
    QStringList addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        if (!(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        const auto* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        addresses << InetNtoa(in->sin_addr.s_addr);
    }
    ::freeifaddrs(list);
    return addresses;
}

} // namespace vx
