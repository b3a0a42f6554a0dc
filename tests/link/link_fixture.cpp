// Test doubles of the link tests.
#include "link_fixture.h"

#include "link/hex_text.h"

#include <QCoreApplication>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace vxtest {

int FakeWire::Started() const
{
    std::lock_guard lock(m_mutex);
    return m_nStarted;
}

std::vector<QByteArray> FakeWire::Writes() const
{
    std::lock_guard lock(m_mutex);
    return m_writes;
}

void FakeWire::Hold()
{
    std::lock_guard lock(m_mutex);
    m_bHold = true;
}

void FakeWire::Release()
{
    {
        std::lock_guard lock(m_mutex);
        m_bHold = false;
    }
    m_changed.notify_all();
}

void FakeWire::Feed(const QByteArray& bytes)
{
    {
        std::lock_guard lock(m_mutex);
        m_rx += bytes;
    }
    m_changed.notify_all();
}

void FakeWire::Pull()
{
    {
        std::lock_guard lock(m_mutex);
        m_bPulled = true;
    }
    m_changed.notify_all();
}

void FakeWire::FailOpens(bool bFail)
{
    std::lock_guard lock(m_mutex);
    m_bFailOpen = bFail;
}

int FakeWire::Opens() const
{
    std::lock_guard lock(m_mutex);
    return m_nOpens;
}

bool FakeWire::WaitForStarted(int nCount, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_nStarted >= nCount; });
}

bool FakeWire::Open()
{
    std::lock_guard lock(m_mutex);
    if (m_bFailOpen)
        return false;
    ++m_nOpens;
    m_bPulled = false;
    return true;
}

qint64 FakeWire::Write(const QByteArray& bytes)
{
    std::unique_lock lock(m_mutex);
    ++m_nStarted;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_bHold; });
    m_writes.push_back(bytes);
    return bytes.size();
}

bool FakeWire::WaitForReaderIdle(std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [&] { return m_rx.isEmpty() && m_nWaitsEntered > m_nWaitsAtEmpty; });
}

vx::PortDevice::WaitResult FakeWire::WaitRead()
{
    std::unique_lock lock(m_mutex);
    ++m_nWaitsEntered;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return m_bWoken || m_bPulled || !m_rx.isEmpty(); });
    if (m_bWoken) {
        m_bWoken = false;
        return vx::PortDevice::WaitResult::Woken;
    }
    if (m_bPulled)
        return vx::PortDevice::WaitResult::Closed;
    return vx::PortDevice::WaitResult::Readable;
}

QByteArray FakeWire::Read(int nMax)
{
    std::lock_guard lock(m_mutex);
    const QByteArray bytes = m_rx.left(nMax);
    m_rx.remove(0, bytes.size());
    if (m_rx.isEmpty())
        m_nWaitsAtEmpty = m_nWaitsEntered;
    return bytes;
}

void FakeWire::Wake()
{
    {
        std::lock_guard lock(m_mutex);
        m_bWoken = true;
    }
    m_changed.notify_all();
}

PtyPair::PtyPair()
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    termios raw{};
    ::tcgetattr(m_slave, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(m_slave, TCSANOW, &raw);
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);
    m_path = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair()
{
    Close();
}

void PtyPair::Write(const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd fd{m_master, POLLOUT, 0};
            ::poll(&fd, 1, 100);
        } else {
            return;
        }
    }
}

QByteArray PtyPair::Read(int nBytes, std::chrono::milliseconds limit)
{
    QByteArray bytes;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (bytes.size() < nBytes && std::chrono::steady_clock::now() < deadline) {
        char buffer[4096];
        const ssize_t n = ::read(m_master, buffer, std::min<size_t>(sizeof buffer, size_t(nBytes - bytes.size())));
        if (n > 0) {
            bytes.append(buffer, n);
            continue;
        }
        pollfd fd{m_master, POLLIN, 0};
        ::poll(&fd, 1, 20);
    }
    return bytes;
}

int PtyPair::PendingToSlave() const
{
    int pending = 0;
    ::ioctl(m_slave, FIONREAD, &pending);
    return pending;
}

void PtyPair::Close()
{
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
    m_master = m_slave = -1;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QThread::usleep(200);
    }
    return true;
}

std::shared_ptr<FakeWire> TestLink::FakePort(int nPort, const QString& strName)
{
    auto wire = std::make_shared<FakeWire>();
    CSerialPort& port = m_ports[nPort];
    port.m_makeDevice = [wire] { return std::make_unique<FakeDevice>(wire); };
    port.m_bEnable = true;
    port.m_bAutoConnect = true;
    port.m_strPortName = strName.isEmpty() ? QStringLiteral("fake%1").arg(nPort) : strName;
    port.m_nBaudRate = 9600;
    return wire;
}

void TestLink::UsePath(int nPort, const QString& strPath, int nBaudRate, bool bAutoConnect)
{
    CSerialPort& port = m_ports[nPort];
    port.m_bEnable = true;
    port.m_bAutoConnect = bAutoConnect;
    port.m_strPortName = strPath;
    port.m_nBaudRate = nBaudRate;
}

void TestLink::StartBatch(const std::function<void()>& fill)
{
    m_nQueueCount = 0;
    m_nQueuePos = 0;
    m_bQueueRun = false;
    fill();
    m_bQueueRun = true;
}

std::vector<vx::TxRecord> TestLink::NetSent() const
{
    std::lock_guard lock(m_netMutex);
    return m_netSent;
}

bool TestLink::NetSend(const vx::TxRecord& record)
{
    std::lock_guard lock(m_netMutex);
    m_netSent.push_back(record);
    return true;
}

QByteArray Bytes(const char* hex)
{
    QByteArray bytes;
    HexToBytes(QString::fromLatin1(hex), bytes);
    return bytes;
}

} // namespace vxtest
