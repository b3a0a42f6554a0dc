// The geometry of the preview windows, free of any widget: numbers in the window table, the tiling of
// a new-window command, unit spans, the relative rectangle and its rescale, hit zones, dragging,
// resizing, snapping to the half-unit lines, and the set-up dialog's rectangle. Any thread; the view
// and its windows call it on the UI thread.
#pragma once

#include "workspace/window_record.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vx {

inline constexpr int kWindowTableSize = 1024;
inline constexpr int kFirstWindow = 1;
inline constexpr int kLastWindow = 900;
// What FindFreeWindow answers when every number is in use.
inline constexpr int kNoFreeWindow = 1925;
// No edge of a window comes closer than this to the opposite one.
inline constexpr int kMinWindowSide = 2;

using WindowTable = std::array<WindowRecord, kWindowTableSize>;

// The wall as the windows see it: units and the grid's client size, pixels.
struct WallGeometry {
    int rows = 0;
    int cols = 0;
    int unitWidth = 0;
    int unitHeight = 0;
    int wallWidth = 0;
    int wallHeight = 0;

    int HalfWidth() const { return unitWidth / 2; }
    int HalfHeight() const { return unitHeight / 2; }
    QSize WallSize() const { return {wallWidth, wallHeight}; }
};

int FindFreeWindow(const WindowTable& windows);
int CountUsedWindows(const WindowTable& windows);

// One window a new-window command creates: its number and rectangle in the grid.
struct NewWindowPlace {
    int number;
    QRect rect;
};
// The windows a new-window command creates on this table, in creation order: one per half-unit cell,
// row by row, while a number is free and fewer than one per cell exist. None while a half unit is
// under two pixels (the grid has no layout yet).
std::vector<NewWindowPlace> PlanNewWindows(const WindowTable& windows, const WallGeometry& wall);

void ComputeWindowUnitSpan(WindowRecord& window, const WallGeometry& wall);
// The text painted for the span: "(%X-%X)" of row x 16 + column for the first and the last unit.
QString WindowSpanText(const WindowRecord& window);

// Stores the rectangle relative to the grid's client size; false (nothing stored) while the grid
// has no size.
bool StoreWindowRelativeRect(WindowRecord& window, QSize client);
// The stored relative rectangle on a grid of that client size.
QRect RescaledWindowRect(const WindowRecord& window, QSize client);

// The zone of a point in a window's own client rectangle (left L, top T, right Rt, bottom B).
uint8_t HitZoneAt(int left, int top, int right, int bottom, QPoint point);

// A point of a drag held inside the grid's client area shrunk by 2 pixels at the left and top and
// 1 at the right and bottom, as far as the cursor may go.
QPoint ClampToGrid(QPoint gridPoint, QSize client);
// The top-left corner of a window dragged to the grid point, grabbed at `down` in its own client
// coordinates, kept on the wall.
QPoint DraggedWindowPos(QPoint gridPoint, QPoint down, QSize windowSize, QSize wall);
// Resizes the record by the zone's edges to the point in the window's own client coordinates;
// width and height stay at least kMinWindowSide, and the opposite edges stay put.
void ResizeWindowByZone(WindowRecord& window, uint8_t zone, QPoint point);

// Moves the left and top edges down to the half-unit lines they lie between.
void SnapPosition(WindowRecord& window, const WallGeometry& wall);
// Moves the right and bottom edges (given) up to the half-unit line they reach.
void SnapSize(WindowRecord& window, int right, int bottom, const WallGeometry& wall);

// The set-up dialog's rectangle from its four spins, kept on the wall.
QRect SetupWindowRect(int x, int y, int width, int height, QSize wall);
// The index of the first source name (not "NULL") equal to the name, or `current` when none is.
uint8_t SetupWindowSource(std::span<const QString> sourceNames, const QString& name, uint8_t current);

} // namespace vx
