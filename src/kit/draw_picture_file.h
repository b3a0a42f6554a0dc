// Drawing a picture file (JPEG, PNG, BMP, GIF) stretched into a rectangle: the login dialog's
// logo and the interface setup's preview. UI thread (it paints).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace vx {

// Decodes picture bytes by their content (not by a file name); a null image when they are none.
QImage DecodePicture(const QByteArray& bytes);

} // namespace vx

// Reads the whole file, decodes it and draws it upright, stretched to fill `rect` (the aspect
// ratio is not kept). False when the file cannot be read or decoded, or the painter cannot paint.
bool DrawPictureFile(QPainter& dc, const QString& path, const QRect& rect);
