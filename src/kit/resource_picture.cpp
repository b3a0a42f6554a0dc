// Reading and keeping the program's own pictures. UI thread only: the kept pictures are pixmaps.
#include "kit/resource_picture.h"

#include <QImage>
#include <QImageReader>
#include <QPixmapCache>

namespace vx {

QPixmap LoadResourcePicture(const QString& path)
{
    // A handful of small pictures, several of them asked for by more than one widget (the ribbon and
    // the navigation bar share their strips). The application's pixmap cache keeps them, and goes
    // with the application.
    const QString key = QLatin1String("vx-resource:") + path;
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    picture = QPixmap::fromImage(image);
    QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace vx
