// The input rename's grid. UI thread only.
#include "pages/matrix_re_name_ctrl.h"

#include "i18n/ui_text.h"
#include "matrix/matrix_input_names.h"
#include "platform/profile_file.h"
#include "platform/registry_store.h"
#include "res/string_ids.h"
#include "settings/app_settings.h"

#include <QHeaderView>

namespace {

// OnCreate reads and OnDestroy writes under this one name; changing it loses the layouts operators
// have saved.
const QString kLayoutName = QStringLiteral("MatrixReName");

struct ColumnRow {
    uint32_t m_nHead;
    int m_nWidth;
};
// Entries must stay in the order of the Column enum, since the index here is used as the column
// number.
constexpr ColumnRow kColumns[] = {{IDS_RENAME_HEAD_ID, 60}, {IDS_RENAME_HEAD_OLD, 150}, {IDS_RENAME_HEAD_NEW, 150}};

// Clears only the edit flag, so the cell can still be selected in a grid whose cells are otherwise
// editable. The caller hands the item to setItem, which takes ownership.
QTableWidgetItem* FixedItem(const QString& text)
{
    auto* item = new vx::KitGridItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

} // namespace

CMatrixReNameCtrl::CMatrixReNameCtrl(QWidget* parent) : vx::KitGrid(parent)
{
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    SetCellsEditable(true);
    // A new name goes into Setting.ini: no more than a read gives back.
    SetCellByteLimit(vx::ProfileFile::kMaxValueBytes);
}

// Runs while the header still exists, as the base class is destroyed later.
CMatrixReNameCtrl::~CMatrixReNameCtrl()
{
    OnDestroy();
}

// Row i stands for input i + 1, and NewName relies on that same order.
void CMatrixReNameCtrl::OnCreate(const MatrixConfig& matrix)
{
    setColumnCount(int(std::size(kColumns)));
    QStringList heads;
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        heads << GetUiText(kColumns[c].m_nHead);
        setColumnWidth(c, kColumns[c].m_nWidth);
    }
    setHorizontalHeaderLabels(heads);

    const int rows = vx::MatrixRenameRowCount(matrix);
    setRowCount(rows);
    for (int i = 0; i < rows; ++i) {
        setItem(i, kIdColumn, FixedItem(vx::MatrixInputNumberText(i)));
        setItem(i, kOldNameColumn, FixedItem(matrix.m_strInNm[size_t(i)]));
        setItem(i, kNewNameColumn, new vx::KitGridItem(QString()));
        // The height comes from the sizeHintForRow override, so it includes the extra two pixels.
        resizeRowToContents(i);
    }

    const vx::RegistryStore store;
    // Restored last so that a saved layout overrides the default widths; with none saved, 60, 150
    // and 150 stay.
    if (const auto layout = store.readSettingsValue(kLayoutName))
        horizontalHeader()->restoreState(layout->toByteArray());
    m_bCreated = true;
}

void CMatrixReNameCtrl::OnDestroy()
{
    // A grid that was never filled, or has already saved, must not write its layout over the
    // stored one.
    if (!m_bCreated)
        return;
    m_bCreated = false;
    vx::RegistryStore store;
    store.writeSettingsValue(kLayoutName, horizontalHeader()->saveState());
}

// Reads the stored cell only, so a caller must commit an open editor first or its text is missed.
QString CMatrixReNameCtrl::NewName(int i) const
{
    const QTableWidgetItem* cell = item(i, kNewNameColumn);
    return cell != nullptr ? cell->text() : QString();
}

int CMatrixReNameCtrl::sizeHintForRow(int row) const
{
    return vx::KitGrid::sizeHintForRow(row) + 2;
}
