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
// Reads the whole file and decodes it; a null image when it cannot be read or decoded.
QImage LoadPictureFile(const QString& path);

} // namespace vx

// Draws the picture upright, stretched to fill `rect` (the aspect ratio is not kept). False when
// the picture is null or the painter cannot paint.
bool DrawPicture(QPainter& dc, const QImage& picture, const QRect& rect);
// LoadPictureFile, then DrawPicture: false when the file cannot be read or decoded, or the painter
// cannot paint.
bool DrawPictureFile(QPainter& dc, const QString& path, const QRect& rect);
