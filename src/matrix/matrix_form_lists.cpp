// The matrix forms' lists. UI thread only (the mode texts follow g_language).
#include "matrix/matrix_form_lists.h"

#include "i18n/ui_text.h"
#include "matrix/matrix_protocol_tags.h"
#include "res/string_ids.h"
#include "settings/decimal_text.h"

namespace vx {

QStringList MatrixProtocolEntries(uint8_t matrix)
{
    // The tag lists are kept by matrix type (1 AV, 2 VGA, 3 HDMI) and start with "NotUsed".
    QStringList entries;
    for (const char* tag : MatrixProtocolTags(uint8_t(matrix + 1)))
        entries << QLatin1String(tag);
    return entries;
}

QStringList MatrixInputCountEntries()
{
    return NumberEntries(1, 255);
}

QStringList MatrixAddressEntries()
{
    return NumberEntries(0, 255);
}

QStringList MatrixDelayEntries()
{
    return {QStringLiteral("50"),  QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("300"),
            QStringLiteral("400"), QStringLiteral("500"), QStringLiteral("600"), QStringLiteral("700"),
            QStringLiteral("800"), QStringLiteral("900")};
}

QStringList MatrixMappingEntries()
{
    return {GetUiText(IDS_MATRIX_CONFIG_DEFAULT), GetUiText(IDS_MATRIX_CONFIG_MANUAL)};
}

int MatrixEntryFor(const QStringList& entries, const QString& stored)
{
    return int(entries.indexOf(stored));
}

} // namespace vx
