// Port management of the wall link: opening, closing, the toggle, the shared-name rule and the port
// settings. UI thread.
#include "link/wall_link.h"

#include "app/vexilo_app.h"
#include "settings/decimal_text.h"

namespace vx {

// Opens and closes the link's serial ports and its network connection, and copies the port
// settings to and from theApp's settings. Serial opening goes through OpenPort, which acts as a
// switch: asked to open a port already open, it closes it. An opened port gets its threads from
// StartPortThreads. In network mode the link runs on port 0 alone, and m_bNetConnected decides
// whether it counts as closed.
bool WallLink::IsPortClosed(int nPort) const
{
    if (IsNetwork())
        return !m_bNetConnected;
    return nPort < 0 || nPort >= kPortCount || !m_ports[nPort].IsOpen();
}

bool WallLink::IsPortNameShared(int nPort) const
{
    for (int lower = 0; lower < nPort && lower < kPortCount; ++lower) {
        // Only enabled lower ports count, so the lowest enabled port keeps the name: with ports 0
        // and 1 both enabled on COM3, port 1 is refused.
        if (m_ports[lower].m_bEnable && m_ports[lower].m_strPortName == m_ports[nPort].m_strPortName)
            return true;
    }
    return false;
}

void WallLink::OpenPort(bool bOpen, int nPort)
{
    if (nPort < 0 || nPort >= kPortCount)
        return;
    CSerialPort& port = m_ports[nPort];
    if (!port.m_bEnable)
        return;
    if (!bOpen || IsPortNameShared(nPort) || port.IsOpen()) {
        ClosePort(nPort);
        return;
    }
    if (port.Open(port.m_strPortName, port.m_nBaudRate, m_nDataBits, m_nStopBits, m_nParity))
        StartPortThreads(nPort);
    else
        ClosePort(nPort);
}

void WallLink::OpenAllPorts()
{
    if (IsNetwork()) {
        StartPortThreads(0);
    } else {
        for (int n = 0; n < kPortCount; ++n) {
            if (m_ports[n].m_bAutoConnect)
                OpenPort(true, n);
        }
    }
    UpdateCommStatus();
}

void WallLink::TogglePorts()
{
    if (IsNetwork()) {
        StartPortThreads(0);
    } else {
        // A port that is open closes and a closed one opens, each on its own.
        for (int n = 0; n < kPortCount; ++n)
            OpenPort(true, n);
    }
    UpdateCommStatus();
}

void WallLink::CloseAllPorts()
{
    if (IsNetwork()) {
        StopNetLink();
        EmptyQueue();
        AbandonAttempt(0);
    } else {
        for (int n = 0; n < kPortCount; ++n) {
            if (m_ports[n].m_bEnable)
                ClosePort(n);
        }
    }
    UpdateCommStatus();
}

void WallLink::StopNetLink()
{
    CSerialPort& port = m_ports[0];
    m_bNetConnected = false;
    // The run flag before the socket: a network call that begins after the close sees the flag
    // and stays off the network, while the close ends the one under way.
    port.m_bRun = false;
    CloseNetSocket();
    port.StopThreads();
    // An attempt that connected during the join set the flag again and holds a socket: with the
    // writer gone the link is down, and that socket goes too.
    m_bNetConnected = false;
    CloseNetSocket();
}

void WallLink::ClosePort(int nPort)
{
    if (IsPortClosed(nPort))
        return;
    // The ports share one queue, so entries bound for other ports are dropped too.
    EmptyQueue();
    m_ports[nPort].Close();
    AbandonAttempt(nPort);
}

void WallLink::LoadPortSettings()
{
    for (int n = 0; n < kPortCount; ++n) {
        const PortSettings& settings = theApp.m_settings.m_ports[n];
        CSerialPort& port = m_ports[n];
        // Any non-zero number enables the port; SavePortSettings writes it back as 1.
        port.m_bEnable = DecimalTextToInt(settings.m_strEnable) != 0;
        port.m_bAutoConnect = DecimalTextToInt(settings.m_strConn) != 0;
        port.m_nBaudRate = DecimalTextToInt(settings.m_strBaudRate);
        port.m_strPortName = settings.m_strName;
    }
}

bool WallLink::SavePortSettings()
{
    for (int n = 0; n < kPortCount; ++n) {
        PortSettings& settings = theApp.m_settings.m_ports[n];
        const CSerialPort& port = m_ports[n];
        settings.m_strEnable = QString::number(port.m_bEnable ? 1 : 0);
        settings.m_strConn = QString::number(port.m_bAutoConnect ? 1 : 0);
        settings.m_strBaudRate = QString::number(port.m_nBaudRate);
        settings.m_strName = port.m_strPortName;
    }
    return theApp.SavePortConfig();
}

} // namespace vx
