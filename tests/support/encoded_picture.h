// A picture's bytes in an image format, as a file of that format holds them, for the tests that store
// or read picture files. Header only: it needs QtGui, which the tests of widget folders link.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace vxtest {

// quality as QImage::save takes it: -1 the format's default.
inline QByteArray EncodedPicture(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

// A picture of one colour.
inline QByteArray EncodedPicture(QColor colour, QSize size, const char* format, int quality = -1)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return EncodedPicture(image, format, quality);
}

} // namespace vxtest
