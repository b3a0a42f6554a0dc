// The interface setup dialog (template 350): the logo, the main window's title, the wall's rows and
// columns, the preview mode without a link and the login skip; it leads on to the board type and
// unit colour dialogs. The wall view runs a fresh one modally for each opening. UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/dialog_ids.h"

#include <QImage>

#include <functional>

class CVexiloView;
class QComboBox;
class QFileDialog;
class QFrame;

class CInterfaceSetupDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_INTERFACE_SETUP;

    explicit CInterfaceSetupDlg(CVexiloView& view, QWidget* parent = nullptr);
    ~CInterfaceSetupDlg() override;

    // Runs the logo's file chooser; true when the operator confirmed a file. Tests answer the real,
    // fully set-up chooser through this seam instead of its modal loop.
    using FileDialogRunner = std::function<bool(QFileDialog& chooser)>;
    static void SetFileDialogRunner(FileDialogRunner runner);

    void FillControls();
    void OnConfirm();
    void OnChooseLogo();
    void OnUnitColors();
    void OnSkipLogin();
    void OnMode15x15();
    void OnMode7x31();
    void OnBoardType();

    QComboBox* m_cmbRows = nullptr;
    QComboBox* m_cmbCols = nullptr;
    QComboBox* m_cmbPreviewMode = nullptr;
    QFrame* m_stcLogo = nullptr;

protected:
    bool OnInitDialog() override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OnPaint();
    // Decodes the stored logo for the area; null when it is missing or broken.
    void LoadLogo();
    void DrawLogo(QPainter& dc);

    CVexiloView& m_view;
    // The stored logo as last read, so a paint does not read the file again.
    QImage m_logo;
};
