// The board type dialog (template 376): one of the five controller board types A to E; a change is
// stored and the program restarts so that every source list is built for the new type. Modeless,
// at most one at a time (the wall view's open flag). UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/dialog_ids.h"

class CVexiloView;

class CBoardTypeDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_BOARD_TYPE;

    explicit CBoardTypeDlg(CVexiloView& view);
    ~CBoardTypeDlg() override;

    // Makes the dialog for the view's board-type command: created with the desktop as its parent,
    // shown, and clearing the view's open flag however it closes.
    static CBoardTypeDlg* CreateFor(CVexiloView& view);

    void OnConfirm();

protected:
    bool OnInitDialog() override;

private:
    CVexiloView& m_view;
};
