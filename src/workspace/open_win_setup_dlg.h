// The window set-up dialog: source, position, size and colour of the next preview window number. A
// member of the wall view; UI thread only.
#pragma once

#include "kit/kit_dialog.h"

#include <cstdint>

class CVexiloView;
class QComboBox;
class QSpinBox;

namespace vx {
class ColorButton;
}

class COpenWinSetupDlg : public vx::KitDialog {
    Q_OBJECT
public:
    COpenWinSetupDlg(CVexiloView& view, QWidget* parent);
    ~COpenWinSetupDlg() override;

    // OK: stores the choice in the record of the first free number.
    void OnConfirm();

    vx::ColorButton* m_btnColor = nullptr;
    QComboBox* m_comboSource = nullptr;
    QSpinBox* m_spinX = nullptr;
    QSpinBox* m_spinY = nullptr;
    QSpinBox* m_spinW = nullptr;
    QSpinBox* m_spinH = nullptr;
    int32_t m_nX = 0;
    int32_t m_nY = 0;
    int32_t m_nW = 0;
    int32_t m_nH = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CVexiloView& m_view;
};
