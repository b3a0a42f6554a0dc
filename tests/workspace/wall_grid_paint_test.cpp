// The unit grid's cells look exactly as the style draws them, also where only the visible middle of
// a long text is laid out: each cell of a grid is compared pixel for pixel with the same cell drawn
// by the style's own item painting. The current unit's frame stands out from its cell in every
// visual style while the grid has the focus, and is not drawn without it.
#include "workspace/wall_grid.h"

#include "kit/visual_style.h"

#include <QImage>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The style's own painting of an item, without the focus frame: what the wall showed before.
class StyleDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

QString Repeat(const QString& piece, int times)
{
    QString text;
    for (int n = 0; n < times; ++n)
        text += piece;
    return text;
}

TEST(WallGridPaint, CellsLookAsTheStyleDrawsThem)
{
    const QStringList texts = {
        QStringLiteral("1:1 "),
        QStringLiteral("2:3 HDMI (001_DVD) (P:√)"),
        QStringLiteral("7:8 HDMI (001_") + QString(129, QChar(0x6444)) + QStringLiteral("A)"),
        QStringLiteral("15:15 VGA (255_") + Repeat(QStringLiteral("Camera "), 37) + QStringLiteral(") (R:√)"),
        QStringLiteral("3:1 DVI (012_") + Repeat(QStringLiteral("会议室"), 20) + Repeat(QStringLiteral("Hall"), 30) + QStringLiteral(")"),
        QStringLiteral("4:4 HDMI (002_") + Repeat(QStringLiteral("ابت"), 40) + QStringLiteral(")"),
    };
    const struct {
        int rows, cols, width, height;
    } walls[] = {{2, 3, 640, 200}, {15, 15, 1500, 700}, {4, 2, 331, 97}};
    for (const auto& wall : walls) {
        SCOPED_TRACE(wall.cols);
        vx::WallGrid grid;
        vx::WallGrid reference;
        reference.setItemDelegate(new StyleDelegate(&reference));
        for (vx::WallGrid* g : {&grid, &reference}) {
            g->Setup(wall.rows, wall.cols);
            g->resize(wall.width, wall.height);
            for (int r = 0; r < wall.rows; ++r)
                for (int c = 0; c < wall.cols; ++c)
                    g->SetCell(r, c, texts[(r * wall.cols + c) % texts.size()], QColor(192, 192, 192));
            g->FitCellsToClient();
            g->selectRange(vx::UnitRange{0, 0, 0, 1});
        }
        const QImage mine = grid.grab().toImage();
        const QImage theirs = reference.grab().toImage();
        ASSERT_EQ(mine.size(), theirs.size());
        for (int r = 0; r < wall.rows; ++r) {
            for (int c = 0; c < wall.cols; ++c) {
                const QRect cell = grid.visualRect(grid.model()->index(r, c));
                EXPECT_TRUE(mine.copy(cell) == theirs.copy(cell)) << "cell " << r << ", " << c;
            }
        }
    }
}

TEST(WallGridPaint, TheCurrentUnitStandsOutInEveryStyleWhileTheGridHasTheFocus)
{
    const vx::CommandId saved = vx::VisualStyle::applied();
    // Silver (unit colours off), then palette colours from light to dark.
    const QColor units[] = {{192, 192, 192}, {255, 255, 0}, {0, 94, 21}, {33, 30, 96}};
    for (vx::CommandId id = vx::VisualStyle::kFirst; id <= vx::VisualStyle::kLast; ++id) {
        const vx::VisualStyleRow& style = *vx::VisualStyle::find(id);
        if (!style.selects)
            continue;
        SCOPED_TRACE(style.name);
        ASSERT_TRUE(vx::VisualStyle::apply(id));
        vx::WallGrid grid;
        grid.Setup(2, 4);
        for (int c = 0; c < 4; ++c) {
            grid.SetCell(0, c, QStringLiteral("1:%1 ").arg(c + 1), units[c]);
            grid.SetCell(1, c, QStringLiteral("2:%1 HDMI").arg(c + 1), units[c]);
        }
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        // Sized once shown: the platform places a new window at a size of its own.
        grid.resize(400, 120);
        grid.FitCellsToClient();
        grid.setFocus();
        ASSERT_TRUE(grid.hasFocus());
        for (int c = 0; c < 4; ++c) {
            // The current unit selected (the style's selection colour), then beside the selection
            // (the unit's own colour).
            for (const bool selected : {true, false}) {
                SCOPED_TRACE(testing::Message() << "unit colour " << c << (selected ? ", selected" : ", not selected"));
                grid.selectRange(vx::UnitRange{selected ? 1 : 0, c, selected ? 1 : 0, c});
                grid.selectionModel()->setCurrentIndex(grid.model()->index(1, c), QItemSelectionModel::NoUpdate);
                const QRect cell = grid.visualRect(grid.model()->index(1, c));
                const QImage shot = grid.grab().toImage();
                const QColor fill = shot.pixelColor(cell.left() + 5, cell.top() + 5);
                EXPECT_EQ(fill, selected ? grid.palette().color(QPalette::Active, QPalette::Highlight) : units[c]);
                const QColor frame = vx::CurrentUnitFrameColor(fill);
                EXPECT_GE(vx::VisualStyle::contrast(frame, fill), 4.5);
                // Two pixels wide on every side, one pixel inside the cell.
                const QPoint y(0, cell.center().y());
                const QPoint x(cell.center().x(), 0);
                for (const QPoint& p : {QPoint(cell.left() + 1, 0) + y, QPoint(cell.left() + 2, 0) + y,
                                        QPoint(cell.right() - 1, 0) + y, QPoint(0, cell.top() + 1) + x,
                                        QPoint(0, cell.bottom() - 2) + x})
                    EXPECT_EQ(shot.pixelColor(p), frame) << p.x() << ", " << p.y();
                EXPECT_EQ(shot.pixelColor(cell.topLeft()), fill);
                EXPECT_EQ(shot.pixelColor(cell.left() + 3, cell.center().y()), fill);
            }
        }
        // Without the focus the wall shows no current unit.
        grid.clearFocus();
        const QRect cell = grid.visualRect(grid.currentIndex());
        const QImage shot = grid.grab().toImage();
        EXPECT_EQ(shot.pixelColor(cell.left() + 1, cell.center().y()), shot.pixelColor(cell.left() + 5, cell.top() + 5));
    }
    if (saved != 0)
        vx::VisualStyle::apply(saved);
}

} // namespace
