// The kit's editable grid: a table whose in-place editor ends with Enter without the key reaching the
// dialog around it, and whose open edit a dialog can commit before it reads the cells. UI thread only.
#pragma once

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
};

} // namespace vx
