// DrawPictureFile. UI thread; the file is read into memory first, so a picture that changes on
// disk while it is drawn is seen either whole or not at all.
#include "kit/draw_picture_file.h"

#include <QFile>
#include <QImage>
#include <QPainter>

bool DrawPictureFile(QPainter& dc, const QString& path, const QRect& rect)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    QImage picture;
    if (bytes.isEmpty() || !picture.loadFromData(bytes) || picture.isNull())
        return false;
    if (!dc.isActive())
        return false;
    dc.drawImage(rect, picture);
    return true;
}
