// CopyLogoFile. UI thread; the source is read into memory once, so what is checked is what is
// written.
#include "kit/logo_copy.h"

#include "kit/draw_picture_file.h"

#include <QFile>
#include <QSaveFile>

namespace vx {

LogoCopyResult CopyLogoFile(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return LogoCopyResult::Unreadable;
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return LogoCopyResult::Unreadable;
    in.close();
    if (DecodePicture(bytes).isNull())
        return LogoCopyResult::NotPicture;

    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return LogoCopyResult::NotWritten;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        out.commit();
        return LogoCopyResult::NotWritten;
    }
    return out.commit() ? LogoCopyResult::Copied : LogoCopyResult::NotWritten;
}

} // namespace vx
