// The unit grid's cells look exactly as the style draws them, also where only the visible middle of
// a long text is laid out: each cell of a grid is compared pixel for pixel with the same cell drawn
// by the style's own item painting.
#include "workspace/wall_grid.h"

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

} // namespace
