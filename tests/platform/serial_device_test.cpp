// The serial device on pseudo-terminal pairs: the port-name rule, which devices open, exclusive use,
// raw 8N1 at the configured rates, byte-exact transfer both ways, wake-ups and hang-ups.
// Every thread a test starts is joined before the test ends.
#include "platform/serial_device.h"

#include "platform/custom_baud_rate.h"
#include "support/temp_dir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <future>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using vx::SerialDevice;

// Long enough never to matter on a loaded machine; only there so that a broken wait fails the test
// instead of hanging it.
constexpr int kHangGuardMs = 10000;

class PtyPair {
public:
    PtyPair()
    {
        char name[256] = {};
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) == 0)
            m_slavePath = QString::fromLocal8Bit(name);
    }
    ~PtyPair()
    {
        closeMaster();
        if (m_slave >= 0)
            ::close(m_slave);
    }
    bool ok() const { return !m_slavePath.isEmpty(); }
    int master() const { return m_master; }
    int slave() const { return m_slave; }
    const QString& slavePath() const { return m_slavePath; }
    void closeMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

// Reads n bytes from fd; stops early only when nothing arrives within the hang guard.
QByteArray ReadExactly(int fd, qsizetype n)
{
    QByteArray out;
    char buffer[4096];
    while (out.size() < n) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kHangGuardMs) <= 0)
            break;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        out.append(buffer, qsizetype(got));
    }
    return out;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        if (n > 0)
            done += n;
    }
    return true;
}

// Reads n bytes through the device the way the reader thread does.
QByteArray ReadThroughDevice(SerialDevice& device, qsizetype n)
{
    QByteArray out;
    while (out.size() < n) {
        if (device.waitRead() != SerialDevice::WaitResult::Readable)
            break;
        out += device.read(1024);
    }
    return out;
}

// Every byte value, control characters, XON/XOFF and CR/LF included, many times over.
QByteArray AllByteValues(int repeat)
{
    QByteArray bytes;
    for (int r = 0; r < repeat; ++r) {
        for (int i = 0; i < 256; ++i)
            bytes += char((i + r) & 0xFF);
    }
    return bytes;
}

TEST(SerialDevicePath, FollowsThePortNameRule)
{
    struct Case {
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"COM1", "/dev/ttyS0"},
        {"COM3", "/dev/ttyS2"},
        {"COM20", "/dev/ttyS19"},
        {"com2", "/dev/ttyS1"},
        {"COM0", "/dev/COM0"},
        {"COMX", "/dev/COMX"},
        {"COM1a", "/dev/COM1a"},
        {"ttyUSB0", "/dev/ttyUSB0"},
        {"pts/3", "/dev/pts/3"},
        {"/dev/pts/7", "/dev/pts/7"},
        {"/tmp/x", "/tmp/x"},
        {"", ""},
        {"..", ""},
        {"../etc/passwd", ""},
        {"pts/../../etc", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SerialDevice::DevicePath(c.name), QString(c.path)) << c.name;
}

TEST(SerialDevicePath, WriteTimeoutGrowsWithTheFrame)
{
    EXPECT_EQ(SerialDevice::WriteTimeout(0), 500ms);
    EXPECT_EQ(SerialDevice::WriteTimeout(13), 13500ms);
}

TEST(SerialDeviceOpen, RefusesWhatIsNotATerminal)
{
    vxtest::ScopedWorkDir dir;
    dir.write("plain", "not a device");
    QDir(dir.path()).mkdir("folder");
    struct Case {
        QString name;
        int error;
    };
    const Case cases[] = {
        {dir.filePath("plain"), ENOTTY},
        {"/dev/null", ENOTTY},
        {dir.filePath("missing"), ENOENT},
        {dir.filePath("folder"), EISDIR},
        {"", ENOENT},
        {"../x", ENOENT},
    };
    for (const Case& c : cases) {
        SerialDevice device;
        EXPECT_FALSE(device.open(c.name, 9600)) << c.name.toStdString();
        EXPECT_FALSE(device.isOpen()) << c.name.toStdString();
        EXPECT_EQ(device.lastError(), c.error) << c.name.toStdString();
    }
}

TEST(SerialDeviceOpen, IsExclusiveUntilClosed)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    SerialDevice first;
    SerialDevice second;
    ASSERT_TRUE(first.open(pty.slavePath(), 9600)) << first.lastError();
    EXPECT_FALSE(second.open(pty.slavePath(), 9600));
    EXPECT_EQ(second.lastError(), EBUSY);
    EXPECT_FALSE(second.isOpen());

    first.close();
    EXPECT_FALSE(first.isOpen());
    ASSERT_TRUE(second.open(pty.slavePath(), 9600)) << second.lastError();
    // Reopening the same object closes its own descriptor first instead of locking itself out.
    EXPECT_TRUE(second.open(pty.slavePath(), 115200)) << second.lastError();
}

TEST(SerialDeviceOpen, RefusesAnImpossibleRate)
{
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    SerialDevice device;
    for (int rate : {0, -9600}) {
        EXPECT_FALSE(device.open(pty.slavePath(), rate)) << rate;
        EXPECT_EQ(device.lastError(), EINVAL) << rate;
    }
}

class SerialDeviceRate : public ::testing::TestWithParam<int> {};

TEST_P(SerialDeviceRate, OpensRaw8N1AndTransfersEveryByteBothWays)
{
    const int rate = GetParam();
    PtyPair pty;
    ASSERT_TRUE(pty.ok());
    // Leftovers from before the open are purged. Raw first, so that the terminal does not echo them.
    termios before {};
    ASSERT_EQ(::tcgetattr(pty.slave(), &before), 0);
    ::cfmakeraw(&before);
    ASSERT_EQ(::tcsetattr(pty.slave(), TCSANOW, &before), 0);
    ASSERT_TRUE(WriteAll(pty.master(), "stale"));
    pollfd arrived{pty.slave(), POLLIN, 0};
    ASSERT_EQ(::poll(&arrived, 1, kHangGuardMs), 1);
    SerialDevice device;
    ASSERT_TRUE(device.open(pty.slavePath(), rate)) << device.lastError();

    termios tio {};
    ASSERT_EQ(::tcgetattr(pty.slave(), &tio), 0);
    EXPECT_EQ(tio.c_cflag & CSIZE, tcflag_t(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(tio.c_cflag & (CLOCAL | CREAD), tcflag_t(CLOCAL | CREAD));
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL | ISTRIP), 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    // Linux pseudo-terminals keep any speed, custom ones included.
    EXPECT_EQ(vx::ReadBaudRate(pty.slave()), rate);

    // Device to peer, while the peer reads, so the device meets a full buffer on the way.
    const QByteArray out = AllByteValues(256); // 64 KiB
    auto sent = std::async(std::launch::async, [&] { return device.write(out, SerialDevice::WriteTimeout(out.size())); });
    const QByteArray atPeer = ReadExactly(pty.master(), out.size());
    EXPECT_EQ(sent.get(), out.size());
    EXPECT_TRUE(atPeer == out) << "peer got " << atPeer.size() << " bytes";

    // Peer to device, through waitRead()/read() as the reader thread does.
    const QByteArray in = AllByteValues(64);
    auto peerWrite = std::async(std::launch::async, [&] { return WriteAll(pty.master(), in); });
    const QByteArray atDevice = ReadThroughDevice(device, in.size());
    EXPECT_TRUE(peerWrite.get());
    EXPECT_TRUE(atDevice == in) << "device got " << atDevice.size() << " bytes";
}

INSTANTIATE_TEST_SUITE_P(Rates, SerialDeviceRate, ::testing::Values(9600, 14400, 115200));

class SerialDeviceIo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_pty.ok());
        ASSERT_TRUE(m_device.open(m_pty.slavePath(), 9600)) << m_device.lastError();
    }

    // Runs waitRead() on another thread, the way the reader does; if it is still blocked after the
    // hang guard, the peer is closed so that the thread can be joined.
    SerialDevice::WaitResult waitOnThread(const std::function<void()>& whileWaiting)
    {
        auto result = std::async(std::launch::async, [&] { return m_device.waitRead(); });
        whileWaiting();
        if (result.wait_for(std::chrono::milliseconds(kHangGuardMs)) != std::future_status::ready) {
            ADD_FAILURE() << "waitRead() still blocked";
            m_pty.closeMaster();
        }
        return result.get();
    }

    PtyPair m_pty;
    SerialDevice m_device;
};

TEST_F(SerialDeviceIo, WakeReleasesAWaitNowOrTheNextTime)
{
    EXPECT_EQ(waitOnThread([&] { m_device.wake(); }), SerialDevice::WaitResult::Woken);

    m_device.wake(); // before anyone waits
    EXPECT_EQ(m_device.waitRead(), SerialDevice::WaitResult::Woken);

    // The wake-up is used up: the next wait is for data again.
    EXPECT_EQ(waitOnThread([&] { WriteAll(m_pty.master(), "x"); }), SerialDevice::WaitResult::Readable);
    EXPECT_EQ(m_device.read(), QByteArray("x"));
    EXPECT_EQ(m_device.read(), QByteArray()); // nothing more: no wait
}

TEST_F(SerialDeviceIo, PeerHangUpIsReportedAsClosedEveryTime)
{
    ASSERT_TRUE(WriteAll(m_pty.master(), "last"));
    QByteArray received;
    SerialDevice::WaitResult result = SerialDevice::WaitResult::Readable;
    for (int i = 0; i < 100 && result == SerialDevice::WaitResult::Readable; ++i) {
        if (i == 1)
            m_pty.closeMaster();
        result = m_device.waitRead();
        if (result == SerialDevice::WaitResult::Readable)
            received += m_device.read();
    }
    EXPECT_EQ(result, SerialDevice::WaitResult::Closed);
    EXPECT_EQ(received, QByteArray("last"));
    // Final for this open: no busy wake-ups for a reader that waits again.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(m_device.waitRead(), SerialDevice::WaitResult::Closed);
    EXPECT_EQ(m_device.read(), QByteArray());
    // Writing to the dead line fails instead of blocking.
    EXPECT_LT(m_device.write("frame", 1s), 5);
    EXPECT_NE(m_device.lastError(), 0);
}

TEST_F(SerialDeviceIo, WriteGivesUpAtTheDeadlineWhenThePeerDoesNotRead)
{
    const QByteArray big(4 * 1024 * 1024, 'w');
    const qint64 written = m_device.write(big, 100ms);
    EXPECT_LT(written, big.size());
    EXPECT_EQ(m_device.lastError(), ETIMEDOUT);
    // Whatever was accepted arrives intact once the peer reads.
    const QByteArray atPeer = ReadExactly(m_pty.master(), written);
    EXPECT_EQ(atPeer.size(), written);
    EXPECT_EQ(atPeer.count('w'), written);
}

TEST_F(SerialDeviceIo, CancelEndsAStalledWriteAndLaterWritesUntilReopen)
{
    // The peer never reads, so without the cancel this write would wait out its whole deadline.
    const QByteArray big(4 * 1024 * 1024, 'w');
    auto stalled = std::async(std::launch::async, [&] { return m_device.write(big, 10min); });
    EXPECT_EQ(stalled.wait_for(50ms), std::future_status::timeout);
    m_device.cancelWrites();
    if (stalled.wait_for(std::chrono::milliseconds(kHangGuardMs)) != std::future_status::ready) {
        ADD_FAILURE() << "write() still blocked after cancelWrites()";
        m_pty.closeMaster();
    }
    EXPECT_LT(stalled.get(), big.size());
    EXPECT_EQ(m_device.lastError(), ECANCELED);
    EXPECT_LT(m_device.write(big, 10min), big.size()); // still cancelled: returns at once

    // A new open starts without the cancel.
    m_device.close();
    ASSERT_TRUE(m_device.open(m_pty.slavePath(), 9600)) << m_device.lastError();
    EXPECT_EQ(m_device.write("frame", 1s), 5);
    // The peer may still hold bytes of the cancelled write; the new frame follows them whole.
    QByteArray atPeer;
    while (!atPeer.endsWith("frame") && atPeer.size() < big.size() + 5) {
        const QByteArray more = ReadExactly(m_pty.master(), 1);
        if (more.isEmpty())
            break;
        atPeer += more;
    }
    EXPECT_TRUE(atPeer.endsWith("frame"));
    EXPECT_EQ(atPeer.count('w'), atPeer.size() - 5);
}

TEST(SerialDeviceClosed, CallsOnAClosedDeviceAreHarmless)
{
    SerialDevice device;
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(device.write("x", 10ms), 0);
    EXPECT_EQ(device.read(), QByteArray());
    EXPECT_EQ(device.waitRead(), SerialDevice::WaitResult::Closed);
    device.wake();
    device.close();
    device.close();
}

} // namespace
