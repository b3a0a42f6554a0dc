// The unit colour dialog (template 372): switches the grid's unit colours on or off and gives the
// picked colour to every unit selected in the wall grid. The colours live on this PC only: nothing
// goes to the wall. Modeless and topmost beside the wall view, at most one at a time (the view's
// open flag). UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/dialog_ids.h"

class CVexiloView;
class QFrame;

namespace vx {
class SwatchBar;
}

class CUnitColorMgrDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_UNIT_COLOR_MGR;

    explicit CUnitColorMgrDlg(CVexiloView& view);
    ~CUnitColorMgrDlg() override;

    // Makes the dialog for the view: its own window, topmost without taking the focus, clearing the
    // view's open flag however it closes. The view places it.
    static CUnitColorMgrDlg* CreateFor(CVexiloView& view);

    void OnPickColor();
    void OnColorEnable();

    vx::SwatchBar* m_colorBar = nullptr;
    QFrame* m_stcColors = nullptr;

protected:
    bool OnInitDialog() override;

private:
    CVexiloView& m_view;
};
