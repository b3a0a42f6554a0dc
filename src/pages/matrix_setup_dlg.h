// The matrix setup: the grid of which matrix output feeds each wall unit, the three protocol forms
// on tabs, the numbering buttons and the linkage switch. Made by the wall view's dialog factory and
// run modally; its changes go into theApp's matrix records at once, its OK saves them and refreshes
// the main window. UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "kit/kit_grid.h"
#include "pages/matrix_setup_form.h"
#include "res/dialog_ids.h"

#include <cstdint>

class CVexiloView;
class QTabWidget;

class CMatrixSetupDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_MATRIX_SETUP;
    static constexpr int kCellHeight = 22;
    static constexpr int kCellWidth = 23;

    explicit CMatrixSetupDlg(CVexiloView& view, QWidget* parent = nullptr);
    ~CMatrixSetupDlg() override;

    CVexiloView& View() const { return m_view; }

    // The grid's cells for the wall, from the active matrix's record.
    void FillOutputGrid();
    // FillOutputGrid, and cells that can be edited exactly in the manual mode.
    void RefreshOutputGrid();
    // Manual mode only: the grid's cells into the active matrix's outputs.
    void ApplyManualMapping();

    void OnOkButton();
    void OnForwardNumbering();
    void OnReverseNumbering();
    void OnLinkage();
    void OnActiveTabChanged();
    // The first turn of the event loop after the opening fills the VGA and HDMI forms.
    void OnTimer();

    vx::KitGrid m_gridCtrl;
    QTabWidget* m_wndTab = nullptr;
    CMatrixVideoSetupForm m_videoForm;
    CMatrixVgaSetupForm m_vgaForm;
    CMatrixHdmiSetupForm m_hdmiForm;
    // The matrix of the tab shown: 0 AV, 1 VGA, 2 HDMI.
    uint8_t m_nCurMatrix = 0;
    bool m_bFillForms = false;

protected:
    bool OnInitDialog() override;

private:
    CVexiloView& m_view;
};
