// How many unit rows and columns the wall may have in an addressing mode: the limits that the wall
// size's loader checks and that the interface setup's lists offer. Pure; any thread.
#pragma once

#include <QString>

namespace vx {

struct PanelLimits {
    int m_nMaxRow;
    int m_nMaxCol;
};

// "0" is the 15 x 15 addressing; every other text the 7 x 31 one.
inline PanelLimits PanelLimitsOf(const QString& uiUnitMode)
{
    if (uiUnitMode == QLatin1String("0"))
        return {15, 15};
    return {7, 31};
}

} // namespace vx
