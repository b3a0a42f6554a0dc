// One open serial device: POSIX termios on a terminal device, raw 8N1 without flow control, opened
// exclusively. Thread use: one writer thread calls write(), one reader thread calls waitRead()/read();
// any thread may call wake(). close() is called only after both threads have been joined.
#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>

namespace vx {

class SerialDevice {
public:
    enum class WaitResult { Readable, Woken, Closed, Error };

    SerialDevice();
    ~SerialDevice(); // closes
    SerialDevice(const SerialDevice&) = delete;
    SerialDevice& operator=(const SerialDevice&) = delete;

    // "COMn" -> /dev/ttyS(n-1); another bare name -> /dev/NAME; an absolute path as it is.
    static QString DevicePath(const QString& portName);

    // How long a write of byteCount bytes may take: 500 ms plus one second per byte.
    static std::chrono::milliseconds WriteTimeout(qint64 byteCount);

    // Opens the device for the port name at the baud rate (any rate, 14400 included), raw 8N1, no flow
    // control, purges both directions. False when the name is not a terminal, is already open
    // (by anyone, root included) or the line cannot be set; lastError() tells why.
    bool open(const QString& portName, int baudRate);
    bool isOpen() const;
    // Drops output not yet sent, then closes; the caller has joined every thread that used the device.
    void close();

    // Whether the port name's device could be opened as open() would (a terminal, not held by anyone):
    // opens it, takes and drops the lock, and closes it again without touching its line settings.
    static bool Probe(const QString& portName);

    // Writes all bytes, waiting until they are handed to the device or the deadline passes.
    // Returns the number of bytes written (less than size on time-out or error).
    qint64 write(const QByteArray& bytes, std::chrono::milliseconds deadline);

    // Waits until bytes can be read, wake() is called, the device goes away, or an error occurs.
    WaitResult waitRead();
    // Reads what is there without waiting (empty when nothing is).
    QByteArray read(int maxBytes = 4096);
    // Releases a waitRead() at once, now or the next time it is called.
    void wake();
    // Ends a write() that waits for the device, and makes every later write() until the next open
    // return at once: a port being closed must not wait out the deadline of a stalled write.
    void cancelWrites();

    // errno of the last failure (open, write or read); 0 while nothing failed.
    int lastError() const { return m_lastError; }

private:
    bool fail(int error); // keeps the error, closes what is open, returns false
    // Opens the port name's device and takes its lock: 0, or the errno of the step that failed.
    // fd is the descriptor opened (-1 when none), the caller's to close whatever the outcome.
    static int OpenLocked(const QString& portName, int& fd);

    int m_fd = -1;
    int m_wakeFd = -1;   // eventfd: releases the reader
    int m_cancelFd = -1; // eventfd: ends writes; never drained, so it stays set until close
    std::atomic<int> m_lastError{0};  // set by the writer and the reader thread
    std::atomic<bool> m_closed{false}; // the device went away: final until the next open
};

} // namespace vx
