// Conversion of a settings text to a number, the way the stored files have always been read: the
// C library's decimal conversion. Pure function; any thread.
#pragma once

#include <QString>

namespace vx {

// Leading blanks, an optional sign and the decimal digits that follow; anything else ends the
// number, and a text without digits is 0. A number beyond the int range saturates at its limit.
int DecimalTextToInt(const QString& text);

} // namespace vx
