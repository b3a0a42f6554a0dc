// The wall's unit grid: one cell per display unit, selected with the mouse. Owned by the wall view,
// which sets the cells' texts and colours; UI thread only.
#pragma once

#include "link/wall_frame.h"

#include <QColor>
#include <QPoint>
#include <QTableWidget>

namespace vx {

class WallGrid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 22;
    static constexpr int kColumnWidth = 23;

    explicit WallGrid(QWidget* parent = nullptr);

    // Sets every kit option the wall needs (no editing, no resizing, rectangles of cells selectable,
    // no focus frame) and the grid's colours, then makes rows x columns empty cells.
    void Setup(int rows, int cols);

    // The bounding range of the selected cells, rows and columns from 0. With nothing selected the
    // grid answers first = its row and column counts and last = -1, so the range holds no cell.
    UnitRange selectedRange() const;
    // Selects exactly the cells of the range (none for a range without cells).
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

    // Set whenever a left-button click or drag on the grid ends; only the software addressing page
    // reads and clears it.
    bool m_bMouseSelected = false;

signals:
    // After the grid has handled a released button, so the selection is final.
    void leftButtonReleased();
    void rightButtonReleased(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The cells changed since the last repaint of them; empty when none.
    UnitRange m_changed{0, 0, -1, -1};
};

} // namespace vx
