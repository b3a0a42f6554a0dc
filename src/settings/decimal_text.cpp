// Conversion of a settings text to a number, the way the stored files have always been read: the
// C library's decimal conversion; and the decimal entries of a number list. Pure functions; any thread.
#include "settings/decimal_text.h"

#include <climits>
#include <cstdint>

namespace vx {

int DecimalTextToInt(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // The blanks of the C locale's isspace.
    while (i < n) {
        const char16_t c = text[i].unicode();
        if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\v' && c != u'\f' && c != u'\r')
            break;
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Accumulate towards the limit so that a long run of digits cannot overflow.
    const int64_t limit = negative ? -int64_t(INT_MIN) : int64_t(INT_MAX);
    int64_t value = 0;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c - u'0');
        if (value >= limit) {
            value = limit;
            break;
        }
    }
    return int(negative ? -value : value);
}

QStringList NumberEntries(int first, int last)
{
    QStringList entries;
    entries.reserve(last - first + 1);
    for (int n = first; n <= last; ++n)
        entries << QString::number(n);
    return entries;
}

} // namespace vx
