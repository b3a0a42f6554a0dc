// Address texts as inet_addr reads them, the strict dotted check, and the host's own addresses.
#include "platform/ipv4_address.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

namespace {

TEST(Ipv4AddressTest, InetAddrKeepsItsMeaning)
{
    struct Case {
        const char* text;
        const char* dotted; // nullptr: refused
    };
    const Case cases[] = {
        {"192.168.1.100", "192.168.1.100"},
        {"127.0.0.1", "127.0.0.1"},
        {"0.0.0.0", "0.0.0.0"},
        {"1.2.3", "1.2.0.3"},        // the short forms inet_addr takes
        {"0x7f.1", "127.0.0.1"},
        {"192.168.1.256", nullptr},  // a part above 255
        {"255.255.255.255", nullptr}, // the limited broadcast address reads as INADDR_NONE
        {"", nullptr},
        {"server", nullptr},
        {"1.2.3.4.5", nullptr},
    };
    for (const Case& c : cases) {
        const uint32_t address = vx::InetAddr(QString::fromLatin1(c.text));
        if (c.dotted)
            EXPECT_EQ(vx::InetNtoa(address), QString::fromLatin1(c.dotted)) << c.text;
        else
            EXPECT_EQ(address, INADDR_NONE) << c.text;
    }
}

TEST(Ipv4AddressTest, DottedCheckTakesOnlyFourDecimalParts)
{
    for (const char* good : {"192.168.1.100", "127.0.0.1", "0.0.0.0", "255.255.255.255"})
        EXPECT_TRUE(vx::IsDottedIPv4(QString::fromLatin1(good))) << good;
    for (const char* bad : {"", "1.2.3", "0x7f.0.0.1", "256.1.1.1", "1.2.3.4.", " 1.2.3.4", "a.b.c.d", "1.2.3.4 "})
        EXPECT_FALSE(vx::IsDottedIPv4(QString::fromLatin1(bad))) << bad;
    // A NUL ends the text for the system, not for the operator: the rest must not be ignored.
    EXPECT_FALSE(vx::IsDottedIPv4(QString::fromLatin1("1.2.3.4\0junk", 12)));
}

TEST(Ipv4AddressTest, HostAddressesLeaveOutLoopback)
{
    const std::optional<QStringList> addresses = vx::HostIPv4Addresses();
    ASSERT_TRUE(addresses);
    for (const QString& address : *addresses) {
        EXPECT_TRUE(vx::IsDottedIPv4(address)) << address.toStdString();
        EXPECT_FALSE(address.startsWith(QStringLiteral("127."))) << address.toStdString();
    }
}

} // namespace
