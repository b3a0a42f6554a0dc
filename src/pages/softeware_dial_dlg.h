// The software DIP addressing page of the extension bar: the units show identification codes, the
// operator types the code a unit shows, and Apply gives that unit the next wall position of the
// running cell number (or the clicked cell). Lives in the bar from start-up to exit; the running
// number is not saved. UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "link/soft_dial_counter.h"
#include "res/dialog_ids.h"

class QLineEdit;

class CSoftewareDialDlg : public vx::KitFormPage {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_SOFTWARE_DIAL;

    explicit CSoftewareDialDlg(QWidget* parent = nullptr);
    ~CSoftewareDialDlg() override;

    // m_nLastIdCode, m_nCurCell and m_nNextCell of the running number.
    vx::SoftDialCounter m_counter;
    // The id code of the last Apply that had one.
    uint32_t m_nIdCode = 0;

protected:
    bool OnInitDialog() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Enter in the code edit runs Apply; a left-button release in it selects its whole text.
    bool PreTranslateMessage(QObject* watched, QEvent* event);
    void OnApplyAddress();
    void OnButton(uint32_t nButtonId);
    void FocusCode();

    QLineEdit* m_editCode = nullptr;
};
