// Whether the link runs over the network instead of the serial ports, from theApp.m_strNetConnEn.
// Reads theApp unlocked: UI thread, or a link thread while the link is open.
#include "settings/network_mode.h"

#include "app/vexilo_app.h"
#include "settings/decimal_text.h"

bool IsNetworkMode()
{
    return vx::DecimalTextToInt(theApp.m_strNetConnEn) != 0;
}
