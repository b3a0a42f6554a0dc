// The temperature page of the extension bar: the fan mode (always off, always on, automatic) and
// the temperature at which the automatic mode acts, each sent at once to the selected units. UI
// thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/dialog_ids.h"

class QComboBox;

class CTempCtrlDlg : public vx::KitFormPage {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_TEMP_CTRL;

    explicit CTempCtrlDlg(QWidget* parent = nullptr);
    ~CTempCtrlDlg() override;

    QComboBox* m_cboTemperature = nullptr;

protected:
    bool OnInitDialog() override;

private:
    void OnFanMode(uint32_t nRadioId);
    void OnTemperatureChosen(int nIndex);
};
