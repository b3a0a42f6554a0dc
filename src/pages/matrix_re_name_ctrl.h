// The input rename's grid: one row per input of a matrix with its number, its current name and an
// empty cell for a new one, the only cell that can be edited. Keeps its column layout in the kit's
// window state under "MatrixReName". Owned by the rename dialog; UI thread only.
#pragma once

#include "kit/kit_grid.h"

struct MatrixConfig;

class CMatrixReNameCtrl : public vx::KitGrid {
    Q_OBJECT
public:
    enum Column { kIdColumn, kOldNameColumn, kNewNameColumn };

    explicit CMatrixReNameCtrl(QWidget* parent = nullptr);
    ~CMatrixReNameCtrl() override; // OnDestroy, unless it already ran

    // The columns, one row per input of the record, then the saved column layout.
    void OnCreate(const MatrixConfig& matrix);
    // Saves the column layout once per OnCreate.
    void OnDestroy();
    // The text typed for input i + 1; empty when none.
    QString NewName(int i) const;

protected:
    int sizeHintForRow(int row) const override;

private:
    bool m_bCreated = false;
};
