// The port object; every function here runs on the UI thread.
#include "link/serial_port.h"

#include <cerrno>

// Opens and closes one port and ends its threads. Open and the destructor both go through Close,
// which joins the threads before it destroys the device they work on. The constructor only sets
// the factory, and a device is made when Open asks for one.
CSerialPort::CSerialPort()
    : m_makeDevice([] { return std::make_unique<vx::TerminalPortDevice>(); })
{
}

CSerialPort::~CSerialPort()
{
    Close();
}

bool CSerialPort::Open(const QString& portName, int baudRate, uint8_t byteSize, uint8_t stopBits, uint8_t parity)
{
    Close();
    if (byteSize != 8 || stopBits != 0 || parity != 0) {
        m_dwLastError = EINVAL;
        return false;
    }
    std::unique_ptr<vx::PortDevice> device = m_makeDevice();
    if (!device || !device->open(portName, baudRate)) {
        m_dwLastError = device ? uint32_t(device->lastError()) : uint32_t(ENODEV);
        return false;
    }
    // A device is stored only once it has opened, so a failed open leaves m_hComm null and the
    // generation unchanged.
    m_hComm = std::move(device);
    ++m_nOpenGeneration;
    return true;
}

void CSerialPort::Close()
{
    StopThreads();
    if (m_hComm) {
        m_hComm->close();
        m_hComm.reset();
    }
}

bool CSerialPort::ThreadsRunning() const
{
    return m_bWriterAlive.load() || m_bReaderAlive.load() || m_bConnectAlive.load();
}

void CSerialPort::StopThreads()
{
    // Cleared before the wake-ups below, so that a woken thread finds it false; in the other order
    // the thread could go back to waiting and the join would hang.
    m_bRun = false;
    if (m_writerThread.joinable() || m_readerThread.joinable()) {
        m_txSlot.SetEvent();
        if (m_hComm) {
            m_hComm->wake();
            m_hComm->cancelWrites();
        }
    }
    if (m_writerThread.joinable())
        m_writerThread.join();
    if (m_readerThread.joinable())
        m_readerThread.join();
    if (m_connectThread.joinable())
        m_connectThread.join();
    // What the writer had not taken is dropped with it.
    m_txSlot.Reset();
}
