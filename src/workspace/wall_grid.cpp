// The wall's unit grid: kit options, selection range, cell fitting and the button-release signals.
// UI thread only.
#include "workspace/wall_grid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>
#include <limits>

namespace vx {

namespace {

// The wall has no current cell to show: cells are drawn without the focus frame.
class NoFocusDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
    }
};

const QColor kGridLineColor(16, 16, 16);
const QColor kCellColor(192, 192, 192);

// Sizes of n sections filling total pixels: the quotient each, one more for the first total % n.
int SectionSize(int total, int n, int section)
{
    return total / n + (section < total % n ? 1 : 0);
}

} // namespace

WallGrid::WallGrid(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new NoFocusDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // The cells always share the client area exactly, however many units and however small the
    // window: no header minimum may widen a cell past its share, and nothing may scroll the wall.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setAutoScroll(false);
}

void WallGrid::Setup(int rows, int cols)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDragEnabled(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A click selects one unit, a drag a rectangle, a ctrl-click adds or removes a unit.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSortingEnabled(false);
    setFocusPolicy(Qt::NoFocus);

    clear();
    setRowCount(rows);
    setColumnCount(cols);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setTextAlignment(Qt::AlignCenter);
            setItem(r, c, item);
        }
    }

    QPalette pal = palette();
    pal.setColor(QPalette::Base, kCellColor);
    pal.setColor(QPalette::Window, kCellColor);
    setPalette(pal);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(%1, %2, %3); }")
                      .arg(kGridLineColor.red())
                      .arg(kGridLineColor.green())
                      .arg(kGridLineColor.blue()));
}

UnitRange WallGrid::selectedRange() const
{
    UnitRange range;
    range.firstRow = rowCount();
    range.firstCol = columnCount();
    range.lastRow = -1;
    range.lastCol = -1;
    const QModelIndexList cells = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (cells.isEmpty())
        return range;
    range.firstRow = range.firstCol = std::numeric_limits<int>::max();
    for (const QModelIndex& cell : cells) {
        range.firstRow = std::min(range.firstRow, cell.row());
        range.firstCol = std::min(range.firstCol, cell.column());
        range.lastRow = std::max(range.lastRow, cell.row());
        range.lastCol = std::max(range.lastCol, cell.column());
    }
    return range;
}

void WallGrid::selectRange(const UnitRange& range)
{
    clearSelection();
    if (!range.HasCells() || range.lastRow >= rowCount() || range.lastCol >= columnCount())
        return;
    setRangeSelected(QTableWidgetSelectionRange(range.firstRow, range.firstCol, range.lastRow, range.lastCol), true);
}

void WallGrid::SetCell(int row, int col, const QString& text, const QColor& background)
{
    QTableWidgetItem* cell = item(row, col);
    if (!cell)
        return;
    cell->setText(text);
    cell->setBackground(background);
}

void WallGrid::FitCellsToClient()
{
    const QSize client = viewport()->size();
    const int cols = columnCount();
    const int rows = rowCount();
    for (int c = 0; c < cols; ++c)
        setColumnWidth(c, SectionSize(client.width(), cols, c));
    for (int r = 0; r < rows; ++r)
        setRowHeight(r, SectionSize(client.height(), rows, r));
}

void WallGrid::mousePressEvent(QMouseEvent* event)
{
    // The right button opens the unit menu for the units already selected; it must not select.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void WallGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    const QPoint globalPos = event->globalPosition().toPoint();
    QTableWidget::mouseReleaseEvent(event);
    if (button == Qt::LeftButton) {
        m_bMouseSelected = true;
        emit leftButtonReleased();
    } else if (button == Qt::RightButton) {
        emit rightButtonReleased(globalPos);
    }
}

} // namespace vx
