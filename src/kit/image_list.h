// A strip of equally wide images cut from one picture, with a key colour made transparent: the tree
// images and the navigation bar's page icons. Owned by the widget that shows them; UI thread only.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include <vector>

namespace vx {

class ImageList {
public:
    // The pictures are drawn on magenta wherever they are meant to be see-through.
    static inline const QColor kMagenta = QColor(255, 0, 255);

    // Cuts the picture into images `width` pixels wide (a narrower rest is dropped); false when the
    // picture cannot be read or holds no whole image. Replaces what the list held before. A path names
    // one of the program's own pictures (LoadResourcePicture).
    bool Create(const QString& path, int width, const QColor& transparent = kMagenta);
    bool Create(const QPixmap& picture, int width, const QColor& transparent = kMagenta);

    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    int width() const { return m_nWidth; }
    int height() const { return m_nHeight; }
    // The image at `index`; a null picture outside the list.
    QPixmap image(int index) const;
    // An icon of image `normal` that shows image `selected` while its item is selected (-1: none).
    QIcon icon(int normal, int selected = -1) const;

private:
    std::vector<QPixmap> m_images;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

} // namespace vx
