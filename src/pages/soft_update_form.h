// The firmware upgrade page of the extension bar: one button that makes every unit start its
// upgrade from the USB disk plugged into it, and the section for loading a firmware file onto a
// disk, which this system shows disabled. UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/dialog_ids.h"

class QLineEdit;

class CSoftUpdateForm : public vx::KitFormPage {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_SOFT_UPDATE;

    explicit CSoftUpdateForm(QWidget* parent = nullptr);
    ~CSoftUpdateForm() override;

    QLineEdit* m_editDiskState = nullptr;
    QLineEdit* m_editFilePath = nullptr;

protected:
    bool OnInitDialog() override;
};
