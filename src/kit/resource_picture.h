// The program's own pictures (the PNG files compiled into it): read once and kept for the run. UI
// thread only.
#pragma once

#include <QPixmap>
#include <QString>

namespace vx {

// The picture of a resource path such as ":/res/ribbon_small_348.png"; a null picture when there is
// none. The built-in PNG reader decodes it straight away: a reader left to find the format itself
// first loads and asks every image plugin installed, which costs the start more than the decoding.
// A path asked for again gets the picture decoded the first time.
QPixmap LoadResourcePicture(const QString& path);

} // namespace vx
