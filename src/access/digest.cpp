// The password digest over the GBK bytes of a text. Pure functions; safe on any thread.
#include "access/digest.h"

#include "platform/gbk.h"

#include <QCryptographicHash>

namespace {

QByteArray md5HexOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper();
}

} // namespace

QString Md5Hex(const QString& text)
{
    return QString::fromLatin1(md5HexOf(vx::ToGbk(text)));
}

QString DigestText(const QString& text, int rounds)
{
    // Every intermediate digest is ASCII hex, so only the input needs the code-page conversion.
    QByteArray d = md5HexOf(vx::ToGbk(text));
    for (int round = 0; round < rounds; ++round) {
        const QByteArray a = md5HexOf(d.left(8));
        const QByteArray b = md5HexOf(d.left(16));
        const QByteArray c = md5HexOf(d.left(24));
        const QByteArray e = md5HexOf(d);
        d = md5HexOf(d + a + b + c + e);
    }
    return QString::fromLatin1(d);
}
