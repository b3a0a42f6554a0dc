// The serial-number character filter. Pure.
#include "link/serial_number_filter.h"

namespace vx {

// Sorts a typed character by its code, and lets the Ctrl state decide only for codes 3, 22 and 24.
bool SerialCharAccepted(char32_t ch, bool bCtrlDown)
{
    if ((ch >= U'0' && ch <= U'9') || (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z'))
        return true;
    if (ch == 8)
        return true;
    if (ch == 3 || ch == 22 || ch == 24)
        return bCtrlDown;
    return false;
}

} // namespace vx
