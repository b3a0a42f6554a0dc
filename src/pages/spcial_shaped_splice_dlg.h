// The special-shaped splicing dialog (template 374): whether shaped splicing is in use, its form,
// the picture wall's total size and where the selected units start in it; Apply queues the two
// frames to the selected units. Modeless, at most one at a time (the wall view's open flag); its
// texts stay Chinese in both languages. UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/dialog_ids.h"

#include <array>

class CVexiloView;
class QComboBox;
class QLineEdit;

class CSpcialShapedSpliceDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_SPECIAL_SHAPED_SPLICE;

    explicit CSpcialShapedSpliceDlg(CVexiloView& view);
    ~CSpcialShapedSpliceDlg() override;

    // Makes the dialog for the view's splicing command: a window of its own, shown, clearing the
    // view's open flag however it closes.
    static CSpcialShapedSpliceDlg* CreateFor(CVexiloView& view);

    void OnApply();
    // Keeps an edit to the number its digits make (see ShapedSpliceNumberText).
    void OnNumberEdit(QLineEdit* edit);

    QComboBox* m_cboUse = nullptr;
    QComboBox* m_cboForm = nullptr;

protected:
    bool OnInitDialog() override;

private:
    CVexiloView& m_view;
    // Width, height, row start, column start.
    std::array<QLineEdit*, 4> m_edits{};
};
