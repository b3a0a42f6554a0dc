// The entries of the matrix forms' five lists (protocol, inputs, address, delay, mapping mode) and
// the entry a stored text picks. Constant data and pure lookups; the mode texts follow g_language,
// so UI thread only.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace vx {

// "NotUsed", then the protocol tags of the matrix (0 AV, 1 VGA, 2 HDMI) in their list order.
QStringList MatrixProtocolEntries(uint8_t matrix);
// "1" .. "255".
QStringList MatrixInputCountEntries();
// "0" .. "255".
QStringList MatrixAddressEntries();
// The command delays in milliseconds, "50" to "900".
QStringList MatrixDelayEntries();
// The default and the manual mapping, in the current language.
QStringList MatrixMappingEntries();

// The entry equal to the stored text (exactly, letter case included), so a list never shows a value
// that is not in force; -1 when there is none.
int MatrixEntryFor(const QStringList& entries, const QString& stored);

} // namespace vx
