// The wall's unit grid: one cell per display unit, selected with the mouse or the keyboard. Owned by
// the wall view, which sets the cells' texts and colours; UI thread only.
#pragma once

#include "link/wall_frame.h"

#include <QColor>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QTableWidget>

namespace vx {

// The colour of the current unit's frame on a cell filled with the colour: black or white, whichever
// contrasts more.
QColor CurrentUnitFrameColor(const QColor& fill);

class WallGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 22;
    static constexpr int kColumnWidth = 23;

    explicit WallGrid(QWidget* parent = nullptr);

    // Sets every kit option the wall needs (no editing, no resizing, rectangles of cells selectable,
    // reached by Tab and a click) and the grid's colours, then makes rows x columns empty cells.
    void Setup(int rows, int cols);

    // The bounding range of the selected cells, rows and columns from 0. With nothing selected the
    // grid answers first = its row and column counts and last = -1, so the range holds no cell.
    UnitRange selectedRange() const;
    // Selects exactly the cells of the range (none for a range without cells); its first cell becomes
    // the current unit, where the keys go on from.
    void selectRange(const UnitRange& range);

    // A cell's text (plain text, centred on one line) and background; a cell that changes is noted
    // for RepaintChangedCells.
    void SetCell(int row, int col, const QString& text, const QColor& background);
    // Repaints the cells changed since the last call at once: the rectangle spanning them all, so
    // many changed cells are drawn under one plain clip, not one clip of as many pieces.
    void RepaintChangedCells();
    // Gives every column and row its share of the client area; the pixels left over go to the first
    // columns and rows, one each, so the cells fill the grid exactly.
    void FitCellsToClient();

    // Set whenever a left-button click or drag on the grid ends, and whenever the keys end a choice of
    // units (see selectionEnded); only the software addressing page reads and clears it.
    bool m_bMouseSelected = false;

signals:
    // The operator has ended a choice of units, so the selection is final: after the grid has
    // handled a released left button, and after a key that changed the selection, or, while Shift
    // extends a block, once Shift is released or the grid loses the focus. The keys thus end a
    // choice where a drag over the same units would.
    void selectionEnded();
    void rightButtonReleased(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Typing does not pick units: a unit's text starts with its position, so a stray digit would
    // otherwise select some unit of that row.
    void keyboardSearch(const QString&) override {}

private:
    // Where a key that moves the current unit takes it; invalid for any other key. Home and End go
    // to the row's ends, with Ctrl to the wall's first and last unit.
    QModelIndex KeyTarget(int key, Qt::KeyboardModifiers modifiers) const;
    // Ends a choice that the keys left open while Shift was held.
    void EndPendingKeySelection();
    void EndSelection();

    // The unit a block extended with Shift starts from: where the last plain key, click or drag
    // started.
    QPersistentModelIndex m_anchor;
    // A key changed the selection while Shift was held: the block may still grow.
    bool m_bKeySelectionPending = false;
    // The cells changed since the last repaint of them; empty when none.
    UnitRange m_changed{0, 0, -1, -1};
};

} // namespace vx
