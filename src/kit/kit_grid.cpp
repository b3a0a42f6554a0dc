// The kit's editable grid. UI thread only.
#include "kit/kit_grid.h"

#include "kit/line_entry.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace vx {

namespace {

// Enter or Return in an editor stores the text and closes the editor, and goes no further: in a
// dialog it would otherwise also press the default button with the grid half read. A cell's text
// editor is a one-line entry with the grid's byte limit.
class EnterEndsEditDelegate : public QStyledItemDelegate {
public:
    explicit EnterEndsEditDelegate(KitGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
            InstallLineEntry(edit, m_grid->CellByteLimit());
        return editor;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor != nullptr && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    KitGrid* m_grid;
};

} // namespace

KitGrid::KitGrid(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new EnterEndsEditDelegate(this));
}

void KitGrid::CommitOpenEdit()
{
    if (state() != EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void KitGrid::SetCellsEditable(bool editable)
{
    if (!editable && state() == EditingState) {
        if (QWidget* editor = indexWidget(currentIndex()))
            closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
    setEditTriggers(editable ? (DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed) : NoEditTriggers);
}

QVariant KitGridItem::data(int role) const
{
    if (role != Qt::AccessibleTextRole || !text().isEmpty() || tableWidget() == nullptr)
        return QTableWidgetItem::data(role);
    const QTableWidget* grid = tableWidget();
    const QAbstractItemModel* model = grid->model();
    const int r = row();
    const int c = column();
    QString rowName;
    if (c > 0 && grid->item(r, 0) != nullptr)
        rowName = grid->item(r, 0)->text();
    if (rowName.isEmpty())
        rowName = model->headerData(r, Qt::Vertical).toString();
    return (model->headerData(c, Qt::Horizontal).toString() + QLatin1Char(' ') + rowName).trimmed();
}

} // namespace vx
