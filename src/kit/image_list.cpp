// Cutting image strips and keying out their transparent colour. UI thread only.
#include "kit/image_list.h"

#include "kit/resource_picture.h"

#include <QBitmap>

namespace vx {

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
