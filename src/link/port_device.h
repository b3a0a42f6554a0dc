// The device behind a serial port, as the port's writer and reader threads use it: the real terminal
// device, or a scripted one in the tests. Opened and closed on the UI thread, and closed only after
// the port's threads have been joined; while open, one writer and one reader use it.
#pragma once

#include "platform/serial_device.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace vx {

class PortDevice {
public:
    using WaitResult = SerialDevice::WaitResult;

    virtual ~PortDevice() = default;

    virtual bool open(const QString& portName, int baudRate) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual int lastError() const = 0;

    // Writer thread.
    virtual qint64 write(const QByteArray& bytes, std::chrono::milliseconds deadline) = 0;
    // Reader thread; wake() from any thread releases a waiting waitRead().
    virtual WaitResult waitRead() = 0;
    virtual QByteArray read(int maxBytes) = 0;
    virtual void wake() = 0;
    // Any thread: ends a write that waits for the device; later writes return at once until the
    // next open. Used by the close path so a stalled peer cannot hold the UI thread in a join.
    virtual void cancelWrites() {}
};

using PortDeviceFactory = std::function<std::unique_ptr<PortDevice>()>;

// The terminal device of the platform layer.
class TerminalPortDevice final : public PortDevice {
public:
    bool open(const QString& portName, int baudRate) override { return m_device.open(portName, baudRate); }
    void close() override { m_device.close(); }
    bool isOpen() const override { return m_device.isOpen(); }
    int lastError() const override { return m_device.lastError(); }
    qint64 write(const QByteArray& bytes, std::chrono::milliseconds deadline) override
    {
        return m_device.write(bytes, deadline);
    }
    WaitResult waitRead() override { return m_device.waitRead(); }
    QByteArray read(int maxBytes) override { return m_device.read(maxBytes); }
    void wake() override { m_device.wake(); }
    void cancelWrites() override { m_device.cancelWrites(); }

private:
    SerialDevice m_device;
};

} // namespace vx
