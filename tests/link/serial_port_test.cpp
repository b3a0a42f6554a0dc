// The port object on pseudo-terminals: the one line format it opens with, and reopening.
#include "link_fixture.h"

#include <gtest/gtest.h>
#include <cerrno>

namespace {

using vxtest::PtyPair;

TEST(SerialPortTest, OpensOnlyWithEightDataBitsOneStopBitNoParity)
{
    const struct {
        uint8_t byteSize, stopBits, parity;
        bool opens;
    } cases[] = {
        {8, 0, 0, true},
        {7, 0, 0, false},
        {8, 2, 0, false}, // two stop bits
        {8, 0, 2, false}, // even parity
    };
    PtyPair pty;
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.byteSize) * 100 + c.stopBits * 10 + c.parity);
        CSerialPort port;
        EXPECT_EQ(port.Open(pty.Path(), 9600, c.byteSize, c.stopBits, c.parity), c.opens);
        EXPECT_EQ(port.IsOpen(), c.opens);
        EXPECT_EQ(port.m_dwLastError, c.opens ? 0u : uint32_t(EINVAL));
    }
}

TEST(SerialPortTest, OpeningAnOpenPortClosesTheDeviceFirst)
{
    PtyPair first, second;
    CSerialPort port;
    ASSERT_TRUE(port.Open(first.Path(), 9600, 8, 0, 0));
    // The device is held exclusively, so a second open of it works only after the first is closed.
    EXPECT_TRUE(port.Open(first.Path(), 115200, 8, 0, 0));
    EXPECT_TRUE(port.Open(second.Path(), 9600, 8, 0, 0));
    CSerialPort other;
    EXPECT_TRUE(other.Open(first.Path(), 9600, 8, 0, 0));
    EXPECT_FALSE(port.Open(first.Path(), 9600, 8, 0, 0));
    EXPECT_FALSE(port.IsOpen());
    EXPECT_NE(port.m_dwLastError, 0u);
}

} // namespace
