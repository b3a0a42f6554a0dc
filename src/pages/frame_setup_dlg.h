// The frame page of the extension bar: the horizontal and vertical frame size of the whole wall,
// sent as one two-frame batch by Apply, usable only while its enable box is ticked. Lives in the bar
// from start-up to exit; UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/dialog_ids.h"

class QCheckBox;
class QSlider;

class CFrameSetupDlg : public vx::KitFormPage {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_FRAME_SETUP;

    explicit CFrameSetupDlg(QWidget* parent = nullptr);
    ~CFrameSetupDlg() override;

    QSlider* m_sliderH = nullptr;
    QSlider* m_sliderV = nullptr;
    QCheckBox* m_chkEnable = nullptr;

protected:
    bool OnInitDialog() override;

private:
    void InitSliders();
    // A slider moved: its label shows the new value.
    void OnHScroll(QSlider* slider);
    void UpdateEnable();
    void OnApply();
};
