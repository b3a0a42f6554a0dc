// Cutting image strips and keying out their transparent colour. UI thread only.
#include "kit/image_list.h"

#include "kit/resource_picture.h"

#include <QBitmap>
#include <QImage>

#include <algorithm>

namespace vx {

namespace {

// Whether some pixel is exactly the key colour. Strips drawn with an alpha channel of their own
// mostly hold none, and masking them would still convert and rewrite every pixel. Pictures in
// other layouts are taken to hold it.
bool HoldsColor(const QPixmap& picture, const QColor& color)
{
    const QImage image = picture.toImage();
    const QImage::Format format = image.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return true;
    // An opaque pixel reads the same in all three layouts; the key colour is opaque.
    const QRgb key = color.rgba();
    if (qAlpha(key) != 255)
        return true;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::find(line, line + image.width(), key) != line + image.width())
            return true;
    }
    return false;
}

} // namespace

bool ImageList::Create(const QString& path, int width, const QColor& transparent)
{
    return Create(LoadResourcePicture(path), width, transparent);
}

bool ImageList::Create(const QPixmap& picture, int width, const QColor& transparent)
{
    m_images.clear();
    m_nWidth = 0;
    m_nHeight = 0;
    if (picture.isNull() || width <= 0 || picture.width() < width)
        return false;
    QPixmap keyed = picture;
    if (HoldsColor(picture, transparent))
        keyed.setMask(picture.createMaskFromColor(transparent, Qt::MaskInColor));
    const int count = picture.width() / width;
    m_images.reserve(count);
    for (int i = 0; i < count; ++i)
        m_images.push_back(keyed.copy(i * width, 0, width, picture.height()));
    m_nWidth = width;
    m_nHeight = picture.height();
    return true;
}

QPixmap ImageList::image(int index) const
{
    if (index < 0 || index >= GetImageCount())
        return {};
    return m_images[index];
}

// Without a normal image the icon stays null, even if the selected one exists; -1 gets a null
// picture from image() and adds nothing.
QIcon ImageList::icon(int normal, int selected) const
{
    QIcon result;
    const QPixmap base = image(normal);
    if (base.isNull())
        return result;
    result.addPixmap(base, QIcon::Normal);
    const QPixmap chosen = image(selected);
    if (!chosen.isNull())
        result.addPixmap(chosen, QIcon::Selected);
    return result;
}

} // namespace vx
