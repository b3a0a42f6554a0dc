// The kit's editable grid: a table whose in-place editor ends with Enter without the key reaching the
// dialog around it, takes text as the kit's one-line entry, and whose open edit a dialog can commit
// before it reads the cells. UI thread only.
#pragma once

#include "platform/gbk.h"

#include <QTableWidget>

namespace vx {

class KitGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit KitGrid(QWidget* parent = nullptr);

    // Stores the text of an editor that is still open into its cell and closes the editor.
    void CommitOpenEdit();
    // Cells can be edited in place (double click, typing, F2) or not at all; locking drops an open edit.
    void SetCellsEditable(bool editable);
    bool CellsEditable() const { return editTriggers() != NoEditTriggers; }
    bool IsEditing() const { return state() == EditingState; }
    // The most GBK bytes a cell's editor takes (kNoGbkByteLimit: no limit); editors opened afterwards
    // hold to it.
    void SetCellByteLimit(qsizetype nMaxBytes) { m_nCellMaxBytes = nMaxBytes; }
    qsizetype CellByteLimit() const { return m_nCellMaxBytes; }

private:
    qsizetype m_nCellMaxBytes = kNoGbkByteLimit;
};

// A cell of the grid. An empty cell still reads to a screen reader, by its column's head and its
// row (the row's first cell, else the row's head): "新名称 001".
class KitGridItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;

    QVariant data(int role) const override;
    QTableWidgetItem* clone() const override { return new KitGridItem(*this); }
};

} // namespace vx
