// The wall's unit grid: kit options, selection range, cell fitting, the current unit's frame, the
// keys that move and extend the selection, and the signals that end a choice. UI thread only.
#include "workspace/wall_grid.h"

#include "kit/visual_style.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QApplication>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QSignalBlocker>
#include <QRawFont>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace vx {

QColor CurrentUnitFrameColor(const QColor& fill)
{
    const QColor black(0, 0, 0), white(255, 255, 255);
    return VisualStyle::contrast(black, fill) >= VisualStyle::contrast(white, fill) ? black : white;
}

namespace {

// Draws a unit's cell as the style draws an item; the current unit, while the grid has the focus,
// gets a frame of its own instead of the style's focus rectangle, which is a faint dotted line that
// vanishes on some unit colours and selection colours. A unit's text carries matrix input names of
// up to 259 bytes; centred on one line in a cell a few dozen pixels wide, all but its middle is cut
// off. The style lays such a line out again for every paint, several times over, which made a
// repaint of the wall cost tens of milliseconds; here a line wider than its cell is laid out once
// per text, and of its glyphs only those that can reach the cell are drawn, clipped to the cell,
// where the style would put them.
class UnitCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const bool current = opt.state & QStyle::State_HasFocus;
        opt.state &= ~QStyle::State_HasFocus;
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);

        const LaidOutLine* line = OverflowingLine(opt, textRect.width());
        if (!line) {
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
            if (current)
                DrawCurrentUnitFrame(painter, opt);
            return;
        }
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

        // Centred as the text engine centres a line too wide for its width, in its 1/64 pixel units,
        // and placed vertically as the style places its text.
        const qint64 offset64 = (qint64(textRect.width()) * 64 - std::llround(line->width * 64)) / 2;
        const QPointF position(textRect.x() + qreal(offset64) / 64,
                               textRect.y() + std::floor((textRect.height() - line->height) / 2));
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                                : QPalette::Inactive;
        painter->save();
        painter->setClipRect(opt.rect);
        painter->setPen(opt.palette.color(group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                        : QPalette::Text));
        // Of a line several times as wide as its cell only the glyphs near the cell can reach it;
        // drawing the others, which the clip would drop pixel by pixel, cost most of the repaint.
        const qreal left = opt.rect.left() - position.x() - line->reach;
        const qreal right = opt.rect.right() + 1 - position.x() + line->reach;
        for (const QGlyphRun& run : line->runs) {
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            QList<quint32> nearGlyphs;
            QList<QPointF> nearPositions;
            for (qsizetype n = 0; n < glyphs.size(); ++n) {
                if (positions[n].x() >= left && positions[n].x() <= right) {
                    nearGlyphs.append(glyphs[n]);
                    nearPositions.append(positions[n]);
                }
            }
            if (nearGlyphs.isEmpty())
                continue;
            QGlyphRun near(run);
            near.setRawData(nearGlyphs.constData(), nearPositions.constData(), nearGlyphs.size());
            painter->drawGlyphRun(position, near);
        }
        painter->restore();
        if (current)
            DrawCurrentUnitFrame(painter, opt);
    }

private:
    // A frame two pixels wide, one pixel inside the cell so the cell's own colour parts it from the
    // grid lines, in black or white, whichever stands out more from what the cell is filled with:
    // the selection colour of the style or the unit's colour. One of the two always reaches 4.5 : 1.
    static void DrawCurrentUnitFrame(QPainter* painter, const QStyleOptionViewItem& opt)
    {
        const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                                : QPalette::Inactive;
        const QColor fill = (opt.state & QStyle::State_Selected) ? opt.palette.color(group, QPalette::Highlight)
                            : opt.backgroundBrush.style() != Qt::NoBrush ? opt.backgroundBrush.color()
                                                                         : opt.palette.color(group, QPalette::Base);
        const QColor frame = CurrentUnitFrameColor(fill);
        // A unit of a large wall in a small window may be only a few pixels across: the frame then
        // takes its edge, one pixel wide.
        const bool tiny = opt.rect.width() < 8 || opt.rect.height() < 8;
        const int inset = tiny ? 0 : 1;
        const int width = tiny ? 1 : 2;
        const QRect r = opt.rect.adjusted(inset, inset, -inset, -inset);
        if (r.width() < 2 * width || r.height() < 2 * width) {
            painter->fillRect(r, frame);
            return;
        }
        painter->fillRect(QRect(r.left(), r.top(), r.width(), width), frame);
        painter->fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), frame);
        painter->fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), frame);
        painter->fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width), frame);
    }

    // A text laid out on one unbounded line: its width and height, the glyphs with their positions
    // from the line's top left, and how far a glyph's pixels may lie from its position.
    struct LaidOutLine {
        qreal width = 0;
        qreal height = 0;
        qreal reach = 0;
        QList<QGlyphRun> runs;
    };

    // The laid-out line of a text wider than the width, or nothing: short texts, texts that fit and
    // layouts other than one centred line are left to the style.
    const LaidOutLine* OverflowingLine(const QStyleOptionViewItem& opt, int width) const
    {
        if (opt.text.size() < kShortText || (opt.features & QStyleOptionViewItem::WrapText) ||
            opt.direction != Qt::LeftToRight || opt.textElideMode != Qt::ElideNone ||
            !(opt.displayAlignment & Qt::AlignHCenter) || opt.text.contains(QChar::LineSeparator) ||
            opt.text.contains(QLatin1Char('\n')))
            return nullptr;
        if (opt.font != m_font) {
            m_font = opt.font;
            m_lines.clear();
        }
        auto it = m_lines.find(opt.text);
        if (it == m_lines.end()) {
            // The texts on the wall change a cell at a time; the cache holds what a wall shows.
            if (m_lines.size() >= kMaxCachedLines)
                m_lines.clear();
            QTextLayout layout(opt.text, opt.font);
            QTextOption textOption;
            textOption.setWrapMode(QTextOption::ManualWrap);
            textOption.setTextDirection(opt.direction);
            layout.setTextOption(textOption);
            layout.beginLayout();
            QTextLine textLine = layout.createLine();
            textLine.setLineWidth(kUnboundedWidth);
            layout.endLayout();
            auto line = std::make_shared<LaidOutLine>();
            line->width = textLine.naturalTextWidth();
            line->height = textLine.height();
            line->runs = textLine.glyphRuns();
            for (const QGlyphRun& run : line->runs) {
                const QRawFont font = run.rawFont();
                line->reach = std::max(line->reach, 2 * (font.maxCharWidth() + font.pixelSize()));
            }
            it = m_lines.insert(opt.text, std::move(line));
        }
        const LaidOutLine* line = it.value().get();
        return line->width > width ? line : nullptr;
    }

    static constexpr qsizetype kShortText = 24;
    static constexpr qsizetype kMaxCachedLines = 4096;
    static constexpr qreal kUnboundedWidth = 1e6;

    mutable QFont m_font;
    mutable QHash<QString, std::shared_ptr<LaidOutLine>> m_lines;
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
    setItemDelegate(new UnitCellDelegate(this));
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
    // Tab and a click reach the wall like any control; Tab then goes on to the next control rather
    // than from unit to unit, which the arrow keys do.
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false);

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
    const QModelIndex first = model()->index(range.firstRow, range.firstCol);
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    m_anchor = first;
}

void WallGrid::SetCell(int row, int col, const QString& text, const QColor& background)
{
    QTableWidgetItem* cell = item(row, col);
    if (!cell)
        return;
    if (cell->text() == text && cell->background() == QBrush(background))
        return;
    cell->setText(text);
    cell->setBackground(background);
    if (!m_changed.HasCells()) {
        m_changed = UnitRange{row, col, row, col};
        return;
    }
    m_changed.firstRow = std::min(m_changed.firstRow, row);
    m_changed.firstCol = std::min(m_changed.firstCol, col);
    m_changed.lastRow = std::max(m_changed.lastRow, row);
    m_changed.lastCol = std::max(m_changed.lastCol, col);
}

void WallGrid::RepaintChangedCells()
{
    if (!m_changed.HasCells())
        return;
    // Each changed cell has asked for its own rectangle already; the cells sit apart by the grid
    // lines, so together they would make a clip of one piece per cell, which costs every glyph
    // drawn a walk through all the pieces of its line. One rectangle over them all contains those
    // pieces, and the few unchanged cells it may hold paint as they were.
    const QRect first = visualRect(model()->index(m_changed.firstRow, m_changed.firstCol));
    const QRect last = visualRect(model()->index(m_changed.lastRow, m_changed.lastCol));
    m_changed = UnitRange{0, 0, -1, -1};
    viewport()->update(first.united(last));
}

void WallGrid::FitCellsToClient()
{
    const QSize client = viewport()->size();
    const int cols = columnCount();
    const int rows = rowCount();
    // Each resized section would have the table repaint from it to the client's edge once more,
    // after the repaint the resize itself causes; one update of the whole client covers them all.
    bool resized = false;
    {
        const QSignalBlocker quietColumns(horizontalHeader());
        const QSignalBlocker quietRows(verticalHeader());
        for (int c = 0; c < cols; ++c) {
            const int width = SectionSize(client.width(), cols, c);
            if (columnWidth(c) != width) {
                setColumnWidth(c, width);
                resized = true;
            }
        }
        for (int r = 0; r < rows; ++r) {
            const int height = SectionSize(client.height(), rows, r);
            if (rowHeight(r) != height) {
                setRowHeight(r, height);
                resized = true;
            }
        }
    }
    if (resized) {
        updateGeometries();
        viewport()->update();
    }
}

void WallGrid::mousePressEvent(QMouseEvent* event)
{
    // A block the keys are still growing ends before the mouse starts anything of its own.
    EndPendingKeySelection();
    // The right button opens the unit menu for the units already selected; it must not select.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTableWidget::mousePressEvent(event);
    // A block that Shift and the arrows extend starts where the last plain click or drag started.
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier))
        m_anchor = currentIndex();
}

void WallGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    const QPoint globalPos = event->globalPosition().toPoint();
    QTableWidget::mouseReleaseEvent(event);
    if (button == Qt::LeftButton)
        EndSelection();
    else if (button == Qt::RightButton)
        emit rightButtonReleased(globalPos);
}

QModelIndex WallGrid::KeyTarget(int key, Qt::KeyboardModifiers modifiers) const
{
    const QModelIndex current = currentIndex();
    const int lastRow = rowCount() - 1;
    const int lastCol = columnCount() - 1;
    if (lastRow < 0 || lastCol < 0)
        return {};
    int row = current.isValid() ? current.row() : 0;
    int col = current.isValid() ? current.column() : 0;
    const bool wall = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Left: col = std::max(col - 1, 0); break;
    case Qt::Key_Right: col = std::min(col + 1, lastCol); break;
    case Qt::Key_Up: row = std::max(row - 1, 0); break;
    case Qt::Key_Down: row = std::min(row + 1, lastRow); break;
    // The whole wall is always one page.
    case Qt::Key_PageUp: row = 0; break;
    case Qt::Key_PageDown: row = lastRow; break;
    case Qt::Key_Home:
        col = 0;
        if (wall)
            row = 0;
        break;
    case Qt::Key_End:
        col = lastCol;
        if (wall)
            row = lastRow;
        break;
    default: return {};
    }
    return model()->index(row, col);
}

void WallGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Ctrl with an arrow moves the current unit alone and Ctrl+Space adds or removes it, as a
    // ctrl-click does; the table's own handling does that, and Ctrl+A, which selects the wall.
    const QModelIndex target = (arrow && (modifiers & Qt::ControlModifier)) || (modifiers & Qt::AltModifier)
                                   ? QModelIndex()
                                   : KeyTarget(key, modifiers);
    const QItemSelection before = selectionModel()->selection();
    if (!target.isValid()) {
        const QModelIndex current = currentIndex();
        QTableWidget::keyPressEvent(event);
        if (currentIndex() != current && !(modifiers & Qt::ShiftModifier))
            m_anchor = currentIndex();
    } else {
        event->accept();
        const bool extend = modifiers & Qt::ShiftModifier;
        if (!extend || !m_anchor.isValid())
            m_anchor = extend && currentIndex().isValid() ? QPersistentModelIndex(currentIndex())
                                                          : QPersistentModelIndex(target);
        // The block from the anchor to the target replaces the selection, as a drag from the one to
        // the other does.
        const QModelIndex topLeft = model()->index(std::min(m_anchor.row(), target.row()),
                                                   std::min(m_anchor.column(), target.column()));
        const QModelIndex bottomRight = model()->index(std::max(m_anchor.row(), target.row()),
                                                       std::max(m_anchor.column(), target.column()));
        selectionModel()->setCurrentIndex(target, QItemSelectionModel::NoUpdate);
        selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
    }
    if (selectionModel()->selection() == before)
        return;
    // While Shift is held the block may still grow, as a drag goes on until the button is released.
    if (modifiers & Qt::ShiftModifier)
        m_bKeySelectionPending = true;
    else
        EndSelection();
}

void WallGrid::keyReleaseEvent(QKeyEvent* event)
{
    QTableWidget::keyReleaseEvent(event);
    if (event->key() == Qt::Key_Shift)
        EndPendingKeySelection();
}

void WallGrid::focusOutEvent(QFocusEvent* event)
{
    EndPendingKeySelection();
    QTableWidget::focusOutEvent(event);
}

void WallGrid::EndPendingKeySelection()
{
    if (m_bKeySelectionPending)
        EndSelection();
}

void WallGrid::EndSelection()
{
    m_bKeySelectionPending = false;
    m_bMouseSelected = true;
    emit selectionEnded();
}

} // namespace vx
