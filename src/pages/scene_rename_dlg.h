// The rename dialog of the scenes page: the name of the scene selected on the page, changed and
// stored. Run modally by the page; UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/dialog_ids.h"

class CSceneSeupDlg;
class QLineEdit;

class CSceneRenameDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_SCENE_RENAME;

    // The page whose selected scene the dialog renames; also its owner.
    explicit CSceneRenameDlg(CSceneSeupDlg* page);
    ~CSceneRenameDlg() override;

    void OnModify();

protected:
    bool OnInitDialog() override;
    // Enter in the name edit is one change and presses no button.
    bool PreTranslateMessage(QObject* target, QEvent* event);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CSceneSeupDlg* m_page;
    QLineEdit* m_edtName = nullptr;
};
