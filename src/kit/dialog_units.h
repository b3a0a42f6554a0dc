// Dialog templates give positions in dialog units; these turn them into pixels for the dialog
// font the templates were drawn with (a base unit of 6 x 13 pixels: 4 units across a character,
// 8 units down a line). Plain arithmetic; any thread.
#pragma once

#include <QRect>
#include <QSize>

namespace vx {

constexpr int DluToPixelsX(int x) { return x * 6 / 4; }
constexpr int DluToPixelsY(int y) { return y * 13 / 8; }

inline QRect DluRect(int x, int y, int width, int height)
{
    return QRect(DluToPixelsX(x), DluToPixelsY(y), DluToPixelsX(width), DluToPixelsY(height));
}

inline QSize DluSize(int width, int height)
{
    return QSize(DluToPixelsX(width), DluToPixelsY(height));
}

} // namespace vx
