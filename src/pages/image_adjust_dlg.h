// The picture adjustment window: step buttons for every picture setting of the selected units, the
// quick colour correction by a picked colour, the backlight drive and two resets. Each control sends
// one wall command at once; the window keeps no values. Modeless and topmost, at most one (the wall
// view's open flag); UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "kit/swatch_bar.h"
#include "res/dialog_ids.h"

#include <QRect>

class CVexiloView;

class CImageAdjustDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_IMAGE_ADJUST;

    explicit CImageAdjustDlg(QWidget* parent = nullptr);
    ~CImageAdjustDlg() override;

    // The view's factory of the window: built with the view as parent, opened modeless and topmost
    // as a window of its own; when it goes, the view's open flag is cleared.
    static QWidget* OpenFor(CVexiloView& view);

    vx::SwatchBar* m_colorBar = nullptr;

protected:
    bool OnInitDialog() override;

private:
    void OnStep(uint32_t nButtonId);
    void OnQuickCorrection(bool bUp);
    void OnBacklightMode();
    void OnReset(uint32_t nButtonId);

    // Where the colour bar lies in the template.
    QRect m_rcColorBar;
};
