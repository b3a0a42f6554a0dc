// The preview windows' geometry without a widget: numbers, tiling, unit spans, relative rectangles,
// hit zones, drags, resizes, snapping and the set-up rectangle, as tables of cases.
#include "workspace/window_layout.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

using vx::WallGeometry;
using vx::WindowTable;

// A wall of rows x columns units of 100 x 60 pixels.
WallGeometry Wall(int rows, int cols, int unitWidth = 100, int unitHeight = 60)
{
    // The last two fields are the wall's whole pixel size, so Wall(2, 2) is 200 x 120 and its half
    // units are 50 x 30. Most expected values below rest on these numbers.
    return {rows, cols, unitWidth, unitHeight, cols * unitWidth, rows * unitHeight};
}

// The table lives on the heap and is handed over to the test. The tests rely on a fresh table
// having no entry marked used.
std::unique_ptr<WindowTable> EmptyTable()
{
    return std::make_unique<WindowTable>();
}

// Sets position and size only. Every other field keeps what WindowRecord gives it by default,
// which the relative rectangle test relies on when it expects m_fx to be still 0.
WindowRecord Rect(int x, int y, int cx, int cy)
{
    WindowRecord w;
    w.m_x = x;
    w.m_y = y;
    w.m_cx = cx;
    w.m_cy = cy;
    return w;
}

QRect RectOf(const WindowRecord& w)
{
    return QRect(w.m_x, w.m_y, w.m_cx, w.m_cy);
}

TEST(WindowNumbersTest, FreeAndUsedCountOnlyNumbersOneTo900)
{
    auto table = EmptyTable();
    EXPECT_EQ(vx::FindFreeWindow(*table), 1);
    EXPECT_EQ(vx::CountUsedWindows(*table), 0);
    // Entry 0 and the entries past 900 are never counted or handed out.
    (*table)[0].m_bUsed = true;
    (*table)[901].m_bUsed = true;
    (*table)[1023].m_bUsed = true;
    (*table)[1].m_bUsed = true;
    (*table)[3].m_bUsed = true;
    // 1 and 3 are taken, so the lowest gap is handed out, not the number after the highest one in
    // use.
    EXPECT_EQ(vx::FindFreeWindow(*table), 2);
    EXPECT_EQ(vx::CountUsedWindows(*table), 2);
    for (int n = 1; n <= 900; ++n)
        (*table)[n].m_bUsed = true;
    // With 1 to 900 all taken the result is 1925, a value outside the usable numbers. A caller has
    // to check for it before using the result as a window number.
    EXPECT_EQ(vx::FindFreeWindow(*table), 1925);
    // 903 entries are flagged by now, 0, 901 and 1023 among them, but the count stays at 900.
    EXPECT_EQ(vx::CountUsedWindows(*table), 900);
}

// Each unit holds two half units across and two down, so a 2 x 2 wall has 4 x 4 cells. Index 5
// lies in column 1 of row 1, at (50, 30).
TEST(NewWindowPlanTest, EmptyTwoByTwoWallGetsSixteenHalfUnitsRowByRow)
{
    auto table = EmptyTable();
    const auto places = vx::PlanNewWindows(*table, Wall(2, 2));
    // An assertion that ends the test, because the loop below indexes sixteen entries.
    ASSERT_EQ(places.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(places[i].number, i + 1);
        EXPECT_EQ(places[i].rect, QRect(50 * (i % 4), 30 * (i / 4), 50, 30)) << i;
    }
}

TEST(NewWindowPlanTest, FullTableGetsNoneAndAFreedNumberIsReusedAtTheFirstCell)
{
    auto table = EmptyTable();
    for (int n = 1; n <= 16; ++n)
        (*table)[n].m_bUsed = true;
    // Sixteen used windows equal the sixteen cells, so nothing is planned although numbers 17 to
    // 900 are still free.
    EXPECT_TRUE(vx::PlanNewWindows(*table, Wall(2, 2)).empty());
    (*table)[3].m_bUsed = false;
    const auto places = vx::PlanNewWindows(*table, Wall(2, 2));
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(places[0].number, 3);
    // The place follows the position in the plan, not the window number: number 3 goes to the
    // first cell, not the third. Where the existing windows stand is not taken into account.
    EXPECT_EQ(places[0].rect, QRect(0, 0, 50, 30));
    // Windows numbered beyond the wall's cells count against the cells as well.
    auto sparse = EmptyTable();
    (*sparse)[20].m_bUsed = true;
    (*sparse)[40].m_bUsed = true;
    // Two windows in use leave 16 - 2 = 14 to plan, whatever their numbers are.
    const auto more = vx::PlanNewWindows(*sparse, Wall(2, 2));
    ASSERT_EQ(more.size(), 14u);
    EXPECT_EQ(more.front().number, 1);
    EXPECT_EQ(more.back().number, 14);
    // The fourteenth place has index 13: column 13 % 4 = 1 gives x 50, and row 13 / 4 = 3 gives y
    // 90.
    EXPECT_EQ(more.back().rect, QRect(50, 90, 50, 30));
}

TEST(NewWindowPlanTest, WallSizesAndHalfUnitsUnderTwoPixels)
{
    struct Case {
        WallGeometry wall;
        size_t count;
        int lastNumber;
    };
    // The count is rows x columns x 4, so 15 x 15 gives exactly 900, the highest usable number. A
    // unit side of 3 halves to 1 pixel and yields no windows, while 4 halves to 2 and is accepted.
    // One side that is too small is enough to refuse the whole wall.
    const Case cases[] = {
        {Wall(8, 8), 256, 256},
        {Wall(15, 15, 40, 30), 900, 900},
        {Wall(1, 1), 4, 4},
        {Wall(3, 5), 60, 60},
        // No layout yet: nothing can be placed.
        {Wall(2, 2, 0, 0), 0, 0},
        {Wall(2, 2, 3, 60), 0, 0},
        {Wall(2, 2, 100, 3), 0, 0},
        {Wall(2, 2, 4, 4), 16, 16},
    };
    for (const Case& c : cases) {
        auto table = EmptyTable();
        const auto places = vx::PlanNewWindows(*table, c.wall);
        ASSERT_EQ(places.size(), c.count) << c.wall.rows << "x" << c.wall.cols << " unit " << c.wall.unitWidth;
        // Calling back() on an empty vector is undefined, so the last number is compared only
        // where windows are expected.
        if (c.count) {
            EXPECT_EQ(places.back().number, c.lastNumber);
        }
    }
}

// An edge counts for the next unit only once it is greater than the line, not when it lies on it.
// The rectangle at (50, 30) ends at x 100, past 99, so its last column is 2; it ends at y 60,
// which is not past 60, so its last row stays 1. An empty rectangle at the origin passes no line
// and gets 0 for its last row and column, painted as a single 0.
TEST(UnitSpanTest, StrictComparisonsWithColumnsAtUnitWidthLessOne)
{
    struct Case {
        QRect rect;
        int firstRow, firstCol, lastRow, lastCol;
        const char* text;
    };
    // Units of 100 x 60 on a 2 x 2 wall: columns step by 99, rows by 60.
    const Case cases[] = {
        {{0, 0, 50, 30}, 1, 1, 1, 1, "(11-11)"},
        {{50, 30, 50, 30}, 1, 1, 1, 2, "(11-12)"},
        {{0, 0, 99, 60}, 1, 1, 1, 1, "(11-11)"},
        {{0, 0, 100, 61}, 1, 1, 2, 2, "(11-22)"},
        {{99, 60, 50, 30}, 1, 1, 2, 2, "(11-22)"},
        {{100, 61, 50, 30}, 2, 2, 2, 2, "(22-22)"},
        {{0, 0, 200, 120}, 1, 1, 2, 2, "(11-22)"},
        {{0, 0, 0, 0}, 1, 1, 0, 0, "(11-0)"},
    };
    for (const Case& c : cases) {
        WindowRecord w = Rect(c.rect.x(), c.rect.y(), c.rect.width(), c.rect.height());
        vx::ComputeWindowUnitSpan(w, Wall(2, 2));
        // The casts give both arrays the element type int so that they compare. The outer
        // parentheses keep the macro from splitting its arguments at the commas inside the braces.
        EXPECT_EQ((std::array{int(w.m_nFirstRow), int(w.m_nFirstCol), int(w.m_nLastRow), int(w.m_nLastCol)}),
                  (std::array{c.firstRow, c.firstCol, c.lastRow, c.lastCol}))
            << c.text;
        EXPECT_EQ(vx::WindowSpanText(w), QString::fromLatin1(c.text));
    }
    // Rows and columns past 9 are painted as upper-case hex digits.
    WindowRecord far = Rect(1500, 600, 10, 10);
    // y 600 is past nine row lines but only on the tenth, so the first row is 10 (A); the bottom
    // at 610 is past it, giving 11 (B). Both x values fall in the last column, 15 (F).
    vx::ComputeWindowUnitSpan(far, Wall(15, 15, 100, 60));
    EXPECT_EQ(vx::WindowSpanText(far), QStringLiteral("(AF-BF)"));
}

TEST(RelativeRectTest, StoresOnlyWhileTheGridHasASizeAndRescalesExactly)
{
    WindowRecord w = Rect(97, 31, 49, 29);
    // One zero side is enough to refuse the store. The record must then stay untouched, since
    // dividing by that side would leave no usable fraction.
    for (const QSize empty : {QSize(0, 0), QSize(400, 0), QSize(0, 240)}) {
        EXPECT_FALSE(vx::StoreWindowRelativeRect(w, empty));
        EXPECT_EQ(w.m_fx, 0.0f);
    }
    ASSERT_TRUE(vx::StoreWindowRelativeRect(w, QSize(394, 240)));
    EXPECT_FLOAT_EQ(w.m_fx, 97.0f / 394.0f);
    EXPECT_FLOAT_EQ(w.m_fcy, 29.0f / 240.0f);
    // Rescaling to the same grid must give back the same pixels. As the result is truncated, a
    // float product falling just short of 97 would otherwise come out as 96.
    EXPECT_EQ(vx::RescaledWindowRect(w, QSize(394, 240)), QRect(97, 31, 49, 29));
    // Twice the grid is twice every value, for every pixel value on a grid that does not divide.
    for (int v = 0; v <= 397; ++v) {
        // The rectangle always ends at the grid's right and bottom edges. As v runs, x and the
        // width take each value from 0 to 397 and y each value from 0 to 240.
        WindowRecord r = Rect(v, v % 241, 397 - v, 241 - v % 241);
        ASSERT_TRUE(vx::StoreWindowRelativeRect(r, QSize(397, 241)));
        ASSERT_EQ(vx::RescaledWindowRect(r, QSize(794, 482)), QRect(2 * r.m_x, 2 * r.m_y, 2 * r.m_cx, 2 * r.m_cy))
            << v;
    }
    // A smaller grid truncates toward zero.
    WindowRecord odd = Rect(3, 3, 3, 3);
    vx::StoreWindowRelativeRect(odd, QSize(10, 10));
    // 3 / 10 of 5 is 1.5, which becomes 1.
    EXPECT_EQ(vx::RescaledWindowRect(odd, QSize(5, 5)), QRect(1, 1, 1, 1));
}

TEST(HitZoneTest, CornersFirstThenEdgesThenInside)
{
    // Zones 13, 14, 16 and 17 are the top-left, top-right, bottom-left and bottom-right corners;
    // 10, 11, 12 and 15 are the left, right, top and bottom edges; 2 is the inside. Corners reach
    // 10 pixels in and edges 3, both inclusive. Corners must be tested first, because (0, 0) also
    // lies within the left and top edges. Points outside the window still get the edge they lie
    // beyond.
    struct Case {
        QPoint point;
        uint8_t zone;
    };
    // A window of 100 x 60: L 0, T 0, Rt 100, B 60.
    const Case cases[] = {
        {{0, 0}, 13},   {{10, 10}, 13},  {{90, 10}, 14},  {{100, 0}, 14},  {{10, 50}, 16},  {{0, 60}, 16},
        {{90, 50}, 17}, {{100, 60}, 17}, {{3, 30}, 10},   {{4, 30}, 2},    {{97, 30}, 11},  {{96, 30}, 2},
        {{50, 3}, 12},  {{50, 4}, 2},    {{50, 57}, 15},  {{50, 56}, 2},   {{11, 11}, 2},   {{50, 30}, 2},
        {{-5, 30}, 10}, {{120, 30}, 11}, {{50, -9}, 12},  {{50, 80}, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vx::HitZoneAt(0, 0, 100, 60, c.point), c.zone) << c.point.x() << "," << c.point.y();
}

TEST(DragTest, PointHeldInTheShrunkGridAndWindowKeptOnTheWall)
{
    const QSize grid(400, 240);
    struct ClampCase {
        QPoint in, out;
    };
    // Each coordinate is held between 2 and the grid's size less 2, here 2 to 398 and 2 to 238,
    // independently of the other.
    const ClampCase clamps[] = {
        {{100, 100}, {100, 100}}, {{-50, -50}, {2, 2}}, {{0, 1}, {2, 2}},
        {{399, 239}, {398, 238}}, {{398, 238}, {398, 238}}, {{900, 120}, {398, 120}},
    };
    for (const ClampCase& c : clamps)
        EXPECT_EQ(vx::ClampToGrid(c.in, grid), c.out) << c.in.x() << "," << c.in.y();

    // grid is the pointer on the wall and down is where the window was gripped, in its own
    // coordinates. Their difference is the new corner: (120, 80) - (20, 10) = (100, 70).
    struct MoveCase {
        QPoint grid, down;
        QSize size;
        QPoint pos;
    };
    // The corner is held between 0 and the grid size less the window size. For the 500-pixel
    // window that upper limit is 400 - 500 = -100, so the limit of 0 has to win.
    const MoveCase moves[] = {
        {{120, 80}, {20, 10}, {50, 30}, {100, 70}},
        {{10, 5}, {20, 10}, {50, 30}, {0, 0}},       // past the left and top edges
        {{398, 238}, {20, 10}, {50, 30}, {350, 210}}, // past the right and bottom edges
        {{369, 219}, {20, 10}, {50, 30}, {349, 209}}, // one short of the edges
        {{370, 220}, {20, 10}, {50, 30}, {350, 210}}, // exactly on them
        {{200, 100}, {20, 10}, {500, 300}, {0, 0}},  // a window larger than the wall
    };
    for (const MoveCase& m : moves)
        EXPECT_EQ(vx::DraggedWindowPos(m.grid, m.down, m.size, grid), m.pos) << m.grid.x() << "," << m.grid.y();
}

TEST(ResizeTest, EachZoneMovesItsEdgesAndKeepsTwoPixels)
{
    struct Case {
        const char* what;
        uint8_t zone;
        QPoint point; // in the window's own client coordinates
        QRect before, after;
    };
    // The right edge is at 150 and the bottom at 90; dragging the left or top edge must leave
    // these where they are.
    const QRect start(100, 60, 50, 30);
    // For the left and top edges the point is an offset from the old corner: 20 moves x to 120 and
    // leaves 150 - 120 = 30 of width. For the right and bottom edges the point is the new size
    // itself. At the minimum the left edge stops at 150 - 2 = 148. A 1-pixel window is the
    // exception: its left edge stays at 100 and the window grows to the right.
    const Case cases[] = {
        {"left outwards", 10, {-10, 15}, start, {90, 60, 60, 30}},
        {"left inwards", 10, {20, 15}, start, {120, 60, 30, 30}},
        {"left onto the right edge", 10, {49, 15}, start, {148, 60, 2, 30}},
        {"left exactly on the right edge", 10, {50, 15}, start, {148, 60, 2, 30}},
        {"left far past the right edge", 10, {90, 15}, start, {148, 60, 2, 30}},
        {"left of a 2-pixel window inwards", 10, {1, 15}, {100, 60, 2, 30}, {100, 60, 2, 30}},
        {"left of a 1-pixel window inwards", 10, {1, 15}, {100, 60, 1, 30}, {100, 60, 2, 30}},
        {"left of a 2-pixel window outwards", 10, {-5, 15}, {100, 60, 2, 30}, {95, 60, 7, 30}},
        {"top outwards", 12, {25, -10}, start, {100, 50, 50, 40}},
        {"top onto the bottom edge", 12, {25, 29}, start, {100, 88, 50, 2}},
        {"top far past the bottom edge", 12, {25, 80}, start, {100, 88, 50, 2}},
        {"top of a 1-pixel window inwards", 12, {25, 3}, {100, 60, 50, 1}, {100, 60, 50, 2}},
        {"right outwards", 11, {70, 15}, start, {100, 60, 70, 30}},
        {"right inwards", 11, {10, 15}, start, {100, 60, 10, 30}},
        {"right fast onto the left edge", 11, {1, 15}, start, {100, 60, 2, 30}},
        {"right fast past the left edge", 11, {-40, 15}, start, {100, 60, 2, 30}},
        {"bottom outwards", 15, {25, 45}, start, {100, 60, 50, 45}},
        {"bottom fast past the top edge", 15, {25, -40}, start, {100, 60, 50, 2}},
        {"top-left", 13, {-10, -5}, start, {90, 55, 60, 35}},
        {"top-left past both edges", 13, {80, 80}, start, {148, 88, 2, 2}},
        {"top-right", 14, {60, -5}, start, {100, 55, 60, 35}},
        {"bottom-left", 16, {5, 40}, start, {105, 60, 45, 40}},
        {"bottom-right", 17, {60, 40}, start, {100, 60, 60, 40}},
        {"bottom-right past both edges", 17, {-60, -60}, start, {100, 60, 2, 2}},
    };
    for (const Case& c : cases) {
        WindowRecord w = Rect(c.before.x(), c.before.y(), c.before.width(), c.before.height());
        vx::ResizeWindowByZone(w, c.zone, c.point);
        EXPECT_EQ(RectOf(w), c.after) << c.what;
    }
}

TEST(SnapTest, NearEdgesDownAndFarEdgesUpToHalfUnitLines)
{
    struct Case {
        QRect before, after;
    };
    // Half units of 50 x 30 on a 2 x 2 wall.
    const Case cases[] = {
        {{50, 30, 20, 10}, {50, 30, 50, 30}},    // on the lines: the near edges stay
        {{60, 40, 20, 10}, {50, 30, 50, 30}},    // between lines: down, and the far edges up
        {{10, 5, 50, 30}, {0, 0, 100, 60}},      // far edges reach past one line to the next
        {{0, 0, 100, 60}, {0, 0, 100, 60}},      // far edges exactly on lines stay
        {{0, 0, 0, 0}, {0, 0, 50, 30}},          // an empty window takes the first cell
        {{199, 119, 10, 10}, {150, 90, 10, 10}},   // past the last line the size stays
        {{210, 130, 10, 10}, {210, 130, 10, 10}},  // a window off the wall does not move
    };
    for (const Case& c : cases) {
        WindowRecord w = Rect(c.before.x(), c.before.y(), c.before.width(), c.before.height());
        // The far edges must be taken before SnapPosition moves the corner. Read afterwards, the
        // window at (10, 5) would end at 50 instead of 60 and snap to one cell instead of two.
        const int right = w.m_x + w.m_cx;
        const int bottom = w.m_y + w.m_cy;
        vx::SnapPosition(w, Wall(2, 2));
        vx::SnapSize(w, right, bottom, Wall(2, 2));
        EXPECT_EQ(RectOf(w), c.after) << c.before.x() << "," << c.before.y();
    }
}

TEST(SetupRectTest, SpinValuesHeldToTheWallByItsRules)
{
    struct Case {
        int x, y, w, h;
        QRect rect;
    };
    const QSize wall(200, 120);
    // The size is limited first and the position then to what is left: a width of 500 becomes 200,
    // which leaves only x 0. A width of 50 allows x up to 150, and a width of 0 allows x up to
    // 200. Negative values become 0.
    const Case cases[] = {
        {75, 45, 50, 30, {75, 45, 50, 30}},
        {180, 100, 50, 30, {150, 90, 50, 30}},  // pushed back so the right and bottom stay on
        {0, 0, 200, 120, {0, 0, 200, 120}},
        {10, 10, 500, 500, {0, 0, 200, 120}},   // typed beyond the spins
        {-30, -30, -5, -5, {0, 0, 0, 0}},
        {999, 999, 0, 0, {200, 120, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vx::SetupWindowRect(c.x, c.y, c.w, c.h, wall), c.rect) << c.x << "," << c.w;
}

TEST(SetupSourceTest, FirstNameThatIsNotNullOrTheCurrentIndex)
{
    const std::array<QString, 4> names = {QStringLiteral("NULL"), QStringLiteral("VGA"), QStringLiteral("DVI"),
                                          QStringLiteral("VGA")};
    // VGA stands at 1 and 3, and the lower index wins over both the later one and the current
    // index 9.
    EXPECT_EQ(vx::SetupWindowSource(names, QStringLiteral("VGA"), 9), 1);
    EXPECT_EQ(vx::SetupWindowSource(names, QStringLiteral("DVI"), 9), 2);
    // NULL does stand at index 0, yet it is not accepted as a match, so the current index comes
    // back as it does for an unknown or empty name.
    EXPECT_EQ(vx::SetupWindowSource(names, QStringLiteral("NULL"), 9), 9);
    EXPECT_EQ(vx::SetupWindowSource(names, QStringLiteral("HDMI"), 7), 7);
    EXPECT_EQ(vx::SetupWindowSource(names, QString(), 3), 3);
}

} // namespace
