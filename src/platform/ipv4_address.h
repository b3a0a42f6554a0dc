// IPv4 addresses as the link speaks them: dotted text to and from the 32-bit address in network byte
// order, and the host's own addresses. Any thread.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <netinet/in.h>
#include <optional>

namespace vx {

// The address inet_addr gives for a text (its forms included: "1.2.3", hex and octal parts), in
// network byte order; INADDR_NONE (0xFFFFFFFF) for a text it refuses, the limited broadcast address
// as well.
uint32_t InetAddr(const QString& text);
// Dotted form of an address in network byte order.
QString InetNtoa(uint32_t address);
// The socket address of an IPv4 address (network byte order) and a port (host byte order).
sockaddr_in SocketAddress(uint32_t address, uint16_t port);
// True only for the plain dotted form: four decimal numbers 0..255 with three dots.
bool IsDottedIPv4(const QString& text);

// The IPv4 addresses of the host's interfaces that are up and not loopback, in interface order;
// nullopt when the system cannot list them.
std::optional<QStringList> HostIPv4Addresses();

} // namespace vx
