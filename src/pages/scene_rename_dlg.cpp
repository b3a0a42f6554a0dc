// The scene rename dialog. UI thread only.
#include "pages/scene_rename_dlg.h"

#include "kit/line_entry.h"
#include "kit/message_box.h"
#include "pages/control_names.h"
#include "pages/scene_seup_dlg.h"
#include "platform/profile_file.h"
#include "res/control_ids.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Edits the name of the scene selected on the page and hands the result back to that page, which
// holds the names, the list and the saving. The change button and Enter in the edit both end in
// OnModify, while the exit button leaves the name as it was. The edit's event filter is installed
// here, since without it eventFilter would never see the Enter key.
CSceneRenameDlg::CSceneRenameDlg(CSceneSeupDlg* page) : vx::KitDialog(IDD, page), m_page(page)
{
    setWindowTitle(QStringLiteral("更改名称"));
    setFixedSize(300, 110);

    auto* label = AddControl<QLabel>(IDC_SCENE_RENAME_LABEL, QStringLiteral("输入更改名称："));
    label->setGeometry(14, 14, 272, 22);
    m_edtName = AddControl<QLineEdit>(IDC_SCENE_RENAME_EDIT);
    m_edtName->setGeometry(14, 38, 272, 24);
    vx::InstallLineEntry(m_edtName, vx::ProfileFile::kMaxValueBytes);
    m_edtName->installEventFilter(this);

    auto* change = AddControl<QPushButton>(IDC_SCENE_RENAME_CHANGE, QStringLiteral("修改"));
    change->setGeometry(60, 72, 80, 28);
    change->setDefault(true);
    connect(change, &QPushButton::clicked, this, [this] { OnModify(); });
    auto* exit = AddControl<QPushButton>(IDC_SCENE_RENAME_EXIT, QStringLiteral("退出"));
    exit->setGeometry(160, 72, 80, 28);
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, [this] { OnCancel(); });
}

CSceneRenameDlg::~CSceneRenameDlg() = default;

bool CSceneRenameDlg::OnInitDialog()
{
    vx::NameControlsByText(*this, {{IDC_SCENE_RENAME_EDIT, IDC_SCENE_RENAME_LABEL}});
    m_edtName->setText(m_page->SceneList()->currentText());
    m_edtName->selectAll();
    m_edtName->setFocus();
    return true;
}

void CSceneRenameDlg::OnModify()
{
    // The index is -1 when the list has no selection; the dialog then closes without storing
    // anything.
    const int selected = m_page->SceneList()->currentIndex();
    if (selected >= 0 && selected < vx::kSceneCount) {
        // The name goes into the page's array first, because SaveSceneName stores from there and
        // RefillSceneList shows it from there, even when saving failed.
        m_page->m_strSceneNames[selected] = vx::SceneNameFromInput(m_edtName->text());
        const bool bSaved = m_page->SaveSceneName();
        m_page->RefillSceneList();
        EndDialog(IDOK);
        // Comes after EndDialog and is given the page, not the closing dialog, as its window.
        vx::ReportSettingsSaved(m_page, bSaved);
        return;
    }
    EndDialog(IDOK);
}

bool CSceneRenameDlg::PreTranslateMessage(QObject* target, QEvent* event)
{
    if (target != m_edtName || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Key_Return is the main key, Key_Enter the one on the keypad.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    OnModify();
    // Consuming the key keeps it from also pressing the default button, which would run OnModify a
    // second time.
    return true;
}

bool CSceneRenameDlg::eventFilter(QObject* watched, QEvent* event)
{
    return PreTranslateMessage(watched, event) || vx::KitDialog::eventFilter(watched, event);
}
