// The message dialog: one text line, CVexiloApp::m_strMsgText, and an OK button. Nothing in the
// program opens it; it is kept with the application object's dialogs. UI thread only.
#pragma once

#include "kit/kit_dialog.h"
#include "res/dialog_ids.h"

class CMyMessageBoxDlg : public vx::KitDialog {
    Q_OBJECT
public:
    static constexpr uint32_t IDD = IDD_MESSAGE_BOX;

    explicit CMyMessageBoxDlg(QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
};
