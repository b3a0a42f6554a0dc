// CopyLogoFile. UI thread; the source is read into memory once, so what is checked is what is
// written.
#include "kit/logo_copy.h"

#include "kit/draw_picture_file.h"
#include "platform/file_replace.h"

#include <QFile>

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

    // "Logo.jpg" is replaced as a name: a link there gives way to a regular file, and the file it
    // pointed to is never written.
    return ReplaceFileContents(target, bytes, LinkHandling::ReplaceLink) ? LogoCopyResult::Copied
                                                                          : LogoCopyResult::NotWritten;
}

} // namespace vx
