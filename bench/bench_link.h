// What the link benchmarks share: one port of a link opened on a pseudo-terminal in serial mode.
// Benchmark thread only (the link's own threads start with the port).
#pragma once

#include "app/vexilo_app.h"
#include "link/wall_link.h"

#include <QString>

namespace vxbench {

// Opens port `port` of the link on the terminal at `path`, at 115200 baud with 15 x 15 addressing;
// false when it did not open.
inline bool OpenPortOnPty(vx::WallLink& link, int port, const QString& path)
{
    theApp.m_settings.m_strUiUnitMode = QStringLiteral("0");
    theApp.m_strNetConnEn = QStringLiteral("0");
    link.m_ports[port].m_bEnable = true;
    link.m_ports[port].m_strPortName = path;
    link.m_ports[port].m_nBaudRate = 115200;
    link.OpenPort(true, port);
    return !link.IsPortClosed(port);
}

} // namespace vxbench
