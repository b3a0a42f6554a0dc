// DrawPictureFile. UI thread; the file is read into memory first, so a picture that changes on
// disk while it is drawn is seen either whole or not at all.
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

bool DrawPictureFile(QPainter& dc, const QString& path, const QRect& rect)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    const QImage picture = vx::DecodePicture(bytes);
    if (picture.isNull())
        return false;
    if (!dc.isActive())
        return false;
    dc.drawImage(rect, picture);
    return true;
}
