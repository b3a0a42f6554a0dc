// Loading and drawing pictures. UI thread; a file is read into memory first, so a picture that
// changes on disk while it is read is seen either whole or not at all.
#include "kit/draw_picture_file.h"

#include <QFile>
#include <QImage>
#include <QPainter>

QImage vx::DecodePicture(const QByteArray& bytes)
{
    QImage picture;
    if (bytes.isEmpty() || !picture.loadFromData(bytes))
        return {};
    return picture;
}

QImage vx::LoadPictureFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    file.close();
    return DecodePicture(bytes);
}

bool DrawPicture(QPainter& dc, const QImage& picture, const QRect& rect)
{
    if (picture.isNull() || !dc.isActive())
        return false;
    dc.drawImage(rect, picture);
    return true;
}

bool DrawPictureFile(QPainter& dc, const QString& path, const QRect& rect)
{
    return DrawPicture(dc, vx::LoadPictureFile(path), rect);
}
