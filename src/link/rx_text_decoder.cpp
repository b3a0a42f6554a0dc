// Text display of received bytes. UI thread.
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
    QString text = FromGbk(all);
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        // FromGbk keeps a byte that is no GBK as U+DC00 + byte; here it is shown as what it is.
        if (u < 0x20 || u == 0x7F || (u >= 0xDC00 && u <= 0xDCFF))
            c = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

} // namespace vx
