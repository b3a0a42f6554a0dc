// Text display of received bytes: GBK characters and line breaks. UI thread.
#include "link/rx_text_decoder.h"

#include "platform/gbk.h"

namespace vx {

QString RxTextDecoder::Decode(const QByteArray& bytes)
{
    QByteArray all = m_carry + bytes;
    m_carry.clear();
    // Walk the characters: a lead byte with nothing after it waits for the next read.
    qsizetype i = 0;
    while (i < all.size()) {
        if (!IsGbkLead(all[i])) {
            ++i;
        } else if (i + 1 < all.size()) {
            i += 2;
        } else {
            m_carry = all.right(1);
            all.chop(1);
            break;
        }
    }
    const QString decoded = FromGbk(all);
    QString text;
    text.reserve(decoded.size());
    for (const QChar c : decoded) {
        const char16_t u = c.unicode();
        // The CR was shown as the break at once, so that a line shows before its LF arrives.
        const bool bAfterCr = m_bAfterCr;
        m_bAfterCr = u == u'\r';
        if (u == u'\r' || u == u'\n') {
            if (!(u == u'\n' && bAfterCr))
                text += QLatin1Char('\n');
        } else if (u < 0x20 || u == 0x7F || (u >= 0xDC00 && u <= 0xDCFF)) {
            // FromGbk keeps a byte that is no GBK as U+DC00 + byte; here it is shown as what it is.
            text += QChar(QChar::ReplacementCharacter);
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace vx
