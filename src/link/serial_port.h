// One of the four ports of the device link: its settings, its device, its transmit slot and its
// threads. Owned by the wall link and managed on the UI thread; the port's writer and reader threads
// see only the run flag, the transmit slot and the device pointer they were started with.
#pragma once

#include "link/port_device.h"
#include "link/tx_slot.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

class CSerialPort {
public:
    CSerialPort();
    ~CSerialPort(); // stops the threads, then closes the device
    CSerialPort(const CSerialPort&) = delete;
    CSerialPort& operator=(const CSerialPort&) = delete;

    // Opens the port for the COM name (or device name or path) with 8 data bits (byte size 8), one
    // stop bit (code 0) and no parity (code 0), the only line format the devices speak; another
    // format fails with EINVAL. A device that is open already is closed first (its threads stopped).
    // On failure the port stays closed with the system error in m_dwLastError.
    bool Open(const QString& portName, int baudRate, uint8_t byteSize, uint8_t stopBits, uint8_t parity);
    bool IsOpen() const { return m_hComm != nullptr; }
    // Stops the threads (stop, wake, join), then closes the device. Harmless on a closed port.
    void Close();

    // Threads. A port has at most one writer and one reader; StopThreads returns once both ended,
    // and drops the records the writer had not taken.
    bool ThreadsRunning() const;
    void StopThreads();

    // The open device; null while the port is closed. Replaced only while no thread runs.
    std::unique_ptr<vx::PortDevice> m_hComm;
    uint32_t m_dwLastError = 0;
    // The port's threads run while it is set; cleared by the UI thread to stop them.
    std::atomic<bool> m_bRun{false};
    bool m_bEnable = false;
    bool m_bAutoConnect = false;
    QString m_strPortName;
    int m_nBaudRate = 0;
    // The transmit slot: records of m_strTxData and m_bHexSend waiting in order, and the event
    // m_hTxEvent that wakes the writer (TxSlot::SetEvent).
    vx::TxSlot m_txSlot;

    // Counts successful opens, so that news from a device that has since been closed is ignored.
    uint64_t m_nOpenGeneration = 0;
    // Makes the device an open uses; the terminal device unless a test scripts one.
    vx::PortDeviceFactory m_makeDevice;

    // Started by the wall link; set here so StopThreads can join them.
    std::thread m_writerThread;
    std::thread m_readerThread;
    std::thread m_connectThread;
    // Cleared by each thread as it ends, so a port whose writer ended by itself can be started again.
    std::atomic<bool> m_bWriterAlive{false};
    std::atomic<bool> m_bReaderAlive{false};
    std::atomic<bool> m_bConnectAlive{false};
};
