// The input rename of one video matrix (the view's m_nRenameType): the operator types new names
// beside the current ones and OK takes every name typed. Opened from the ribbon (the view's pending
// flag set: OK also saves and refreshes the main window) or from a matrix form (memory only). A local
// of its opener, run modally; UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/dialog_ids.h"

#include <memory>

class CMatrixReNameCtrl;
class CVexiloView;

class CMatrixReNameDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_MATRIX_RENAME;

    explicit CMatrixReNameDlg(CVexiloView& view, QWidget* parent = nullptr);
    ~CMatrixReNameDlg() override;

    CMatrixReNameCtrl* Grid() const { return m_pGrid.get(); }

    void OnOkButton();
    void OnEnterButton();

    void done(int result) override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CVexiloView& m_view;
    std::unique_ptr<CMatrixReNameCtrl> m_pGrid;
};
