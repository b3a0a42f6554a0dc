// The preview windows' geometry: plain arithmetic on the window table and the wall's sizes. Any thread.
#include "workspace/window_layout.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// The Win32 hit-test rules measure within 10 pixels of a corner and 3 of an edge.
constexpr int kCornerReach = 10;
constexpr int kEdgeReach = 3;

// A relative value back on a grid of `size` pixels. The fraction is a float, so its product can fall
// a hair below the whole number it stands for; the guard keeps truncation from losing that pixel.
int Rescale(float fraction, int size)
{
    return int(std::trunc(double(fraction) * size + (fraction < 0 ? -1e-3 : 1e-3)));
}

bool HasLeftEdge(uint8_t zone)
{
    return zone == kZoneLeft || zone == kZoneTopLeft || zone == kZoneBottomLeft;
}

bool HasTopEdge(uint8_t zone)
{
    return zone == kZoneTop || zone == kZoneTopLeft || zone == kZoneTopRight;
}

bool HasRightEdge(uint8_t zone)
{
    return zone == kZoneRight || zone == kZoneTopRight || zone == kZoneBottomRight;
}

// The bottom edge also moves for any zone that names no edge of its own.
bool HasBottomEdge(uint8_t zone)
{
    return !(zone == kZoneLeft || zone == kZoneRight || HasTopEdge(zone));
}

// Moves a near edge (left or top) to the point p at offset `pos` of the edge; the far edge stays.
void DragNearEdge(int32_t& pos, int32_t& size, int p)
{
    int d = -p;
    if (size <= kMinWindowSide && p > 0) {
        d = 0;
        size = std::max<int32_t>(size, kMinWindowSide);
    } else if (size + d < kMinWindowSide) {
        d = kMinWindowSide - size;
    }
    pos -= d;
    size += d;
}

// Moves a far edge (right or bottom) to the point p; the near edge stays.
void DragFarEdge(int32_t& size, int p)
{
    size = std::max(p, kMinWindowSide);
}

} // namespace

int FindFreeWindow(const WindowTable& windows)
{
    for (int n = kFirstWindow; n <= kLastWindow; ++n) {
        if (!windows[n].m_bUsed)
            return n;
    }
    return kNoFreeWindow;
}

int CountUsedWindows(const WindowTable& windows)
{
    int count = 0;
    for (int n = kFirstWindow; n <= kLastWindow; ++n)
        count += windows[n].m_bUsed ? 1 : 0;
    return count;
}

std::vector<NewWindowPlace> PlanNewWindows(const WindowTable& windows, const WallGeometry& wall)
{
    std::vector<NewWindowPlace> places;
    const int hw = wall.HalfWidth();
    const int hh = wall.HalfHeight();
    if (hw < kMinWindowSide || hh < kMinWindowSide)
        return places;
    std::array<bool, kWindowTableSize> used{};
    for (int n = kFirstWindow; n <= kLastWindow; ++n)
        used[n] = windows[n].m_bUsed;
    int count = CountUsedWindows(windows);
    const int cells = 4 * wall.rows * wall.cols;
    int firstFree = kFirstWindow;
    for (int r = 0; r < 2 * wall.rows; ++r) {
        for (int c = 0; c < 2 * wall.cols; ++c) {
            while (firstFree <= kLastWindow && used[firstFree])
                ++firstFree;
            if (firstFree > kLastWindow || count >= cells)
                continue;
            used[firstFree] = true;
            ++count;
            places.push_back({firstFree, QRect(hw * c, hh * r, hw, hh)});
        }
    }
    return places;
}

void ComputeWindowUnitSpan(WindowRecord& window, const WallGeometry& wall)
{
    int firstRow = 0, lastRow = 0, firstCol = 0, lastCol = 0;
    for (int i = 0; i < wall.rows; ++i) {
        if (window.m_y > i * wall.unitHeight)
            ++firstRow;
        if (window.m_y + window.m_cy > i * wall.unitHeight)
            ++lastRow;
    }
    // Columns are counted in steps of the unit width less one, as the labels always were.
    for (int j = 0; j < wall.cols; ++j) {
        if (window.m_x > j * (wall.unitWidth - 1))
            ++firstCol;
        if (window.m_x + window.m_cx > j * (wall.unitWidth - 1))
            ++lastCol;
    }
    window.m_nFirstRow = uint8_t(std::max(firstRow, 1));
    window.m_nFirstCol = uint8_t(std::max(firstCol, 1));
    window.m_nLastRow = uint8_t(lastRow);
    window.m_nLastCol = uint8_t(lastCol);
}

QString WindowSpanText(const WindowRecord& window)
{
    const int first = window.m_nFirstRow * 16 + window.m_nFirstCol;
    const int last = window.m_nLastRow * 16 + window.m_nLastCol;
    return QStringLiteral("(%1-%2)").arg(first, 0, 16).arg(last, 0, 16).toUpper();
}

bool StoreWindowRelativeRect(WindowRecord& window, QSize client)
{
    if (client.width() <= 0 || client.height() <= 0)
        return false;
    const float w = float(client.width());
    const float h = float(client.height());
    window.m_fx = float(window.m_x) / w;
    window.m_fy = float(window.m_y) / h;
    window.m_fcx = float(window.m_cx) / w;
    window.m_fcy = float(window.m_cy) / h;
    return true;
}

QRect RescaledWindowRect(const WindowRecord& window, QSize client)
{
    return QRect(Rescale(window.m_fx, client.width()), Rescale(window.m_fy, client.height()),
                 Rescale(window.m_fcx, client.width()), Rescale(window.m_fcy, client.height()));
}

uint8_t HitZoneAt(int left, int top, int right, int bottom, QPoint point)
{
    const int x = point.x();
    const int y = point.y();
    if (x <= left + kCornerReach && y <= top + kCornerReach)
        return kZoneTopLeft;
    if (x >= right - kCornerReach && y <= top + kCornerReach)
        return kZoneTopRight;
    if (x <= left + kCornerReach && y >= bottom - kCornerReach)
        return kZoneBottomLeft;
    if (x >= right - kCornerReach && y >= bottom - kCornerReach)
        return kZoneBottomRight;
    if (x <= left + kEdgeReach)
        return kZoneLeft;
    if (x >= right - kEdgeReach)
        return kZoneRight;
    if (y <= top + kEdgeReach)
        return kZoneTop;
    if (y >= bottom - kEdgeReach)
        return kZoneBottom;
    return kZoneInside;
}

QPoint ClampToGrid(QPoint gridPoint, QSize client)
{
    // The confining rectangle ends one pixel short of the grid's right and bottom, and a cursor
    // stays one pixel inside a rectangle's right and bottom edges.
    const int maxX = std::max(2, client.width() - 2);
    const int maxY = std::max(2, client.height() - 2);
    return QPoint(std::clamp(gridPoint.x(), 2, maxX), std::clamp(gridPoint.y(), 2, maxY));
}

QPoint DraggedWindowPos(QPoint gridPoint, QPoint down, QSize windowSize, QSize wall)
{
    int x = std::max(0, gridPoint.x() - down.x());
    int y = std::max(0, gridPoint.y() - down.y());
    if (x + windowSize.width() >= wall.width())
        x = wall.width() - windowSize.width();
    if (y + windowSize.height() >= wall.height())
        y = wall.height() - windowSize.height();
    // A window wider than the wall keeps its left edge on it.
    return QPoint(std::max(0, x), std::max(0, y));
}

void ResizeWindowByZone(WindowRecord& window, uint8_t zone, QPoint point)
{
    if (HasLeftEdge(zone))
        DragNearEdge(window.m_x, window.m_cx, point.x());
    if (HasTopEdge(zone))
        DragNearEdge(window.m_y, window.m_cy, point.y());
    if (HasRightEdge(zone))
        DragFarEdge(window.m_cx, point.x());
    if (HasBottomEdge(zone))
        DragFarEdge(window.m_cy, point.y());
}

void SnapPosition(WindowRecord& window, const WallGeometry& wall)
{
    const int hw = wall.HalfWidth();
    const int hh = wall.HalfHeight();
    for (int i = 0; i < 2 * wall.cols; ++i) {
        if (i * hw < window.m_x && window.m_x < (i + 1) * hw) {
            window.m_x = i * hw;
            break;
        }
    }
    for (int j = 0; j < 2 * wall.rows; ++j) {
        if (j * hh < window.m_y && window.m_y < (j + 1) * hh) {
            window.m_y = j * hh;
            break;
        }
    }
}

void SnapSize(WindowRecord& window, int right, int bottom, const WallGeometry& wall)
{
    const int hw = wall.HalfWidth();
    const int hh = wall.HalfHeight();
    for (int i = 0; i < 2 * wall.cols; ++i) {
        if (i * hw <= right && right <= (i + 1) * hw) {
            window.m_cx = (i + 1) * hw - window.m_x;
            break;
        }
    }
    for (int j = 0; j < 2 * wall.rows; ++j) {
        if (j * hh <= bottom && bottom <= (j + 1) * hh) {
            window.m_cy = (j + 1) * hh - window.m_y;
            break;
        }
    }
}

QRect SetupWindowRect(int x, int y, int width, int height, QSize wall)
{
    // The spins hold 0 to the wall's width or height; a typed value beyond them is held there.
    x = std::clamp(x, 0, std::max(0, wall.width()));
    y = std::clamp(y, 0, std::max(0, wall.height()));
    width = std::clamp(width, 0, std::max(0, wall.width()));
    height = std::clamp(height, 0, std::max(0, wall.height()));
    x = std::min(x, wall.width() - width);
    y = std::min(y, wall.height() - height);
    return QRect(x, y, width, height);
}

uint8_t SetupWindowSource(std::span<const QString> sourceNames, const QString& name, uint8_t current)
{
    for (size_t i = 0; i < sourceNames.size(); ++i) {
        if (sourceNames[i] != QLatin1String("NULL") && sourceNames[i] == name)
            return uint8_t(i);
    }
    return current;
}

} // namespace vx
