// Conversion of a settings text to a number, the way the stored files have always been read: the
// C library's decimal conversion; and the decimal entries of a number list. Pure functions; any thread.
#pragma once

#include <QString>
#include <QStringList>

namespace vx {

// Leading blanks, an optional sign and the decimal digits that follow; anything else ends the
// number, and a text without digits is 0. A number beyond the int range saturates at its limit.
int DecimalTextToInt(const QString& text);

// The numbers first .. last as decimal texts, ascending; empty when last < first.
QStringList NumberEntries(int first, int last);

} // namespace vx
