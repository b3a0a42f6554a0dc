// The base of every dialog (vx::KitDialog) and every embedded configuration page (vx::KitFormPage):
// the template id, the control ids of the children, and the fixed order in which a dialog opens.
// UI thread only.
#pragma once

#include "kit/control_id.h"
#include "kit/wheel_guard.h"

#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>

class QButtonGroup;

// Results of a dialog, as its OK and Cancel buttons report them.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

namespace vx {

// The visual style's part of a dialog's opening: styles the dialog and its controls. The visual
// style code installs it; until then dialogs open unstyled.
using DialogStyleHook = std::function<void(QWidget* dialog)>;
void SetDialogStyleHook(DialogStyleHook hook);
void ApplyDialogStyle(QWidget* dialog);

// What dialogs and pages share. A dialog builds its controls as direct children, each with its
// control id (AddControl), in its constructor - that is its template, written in Chinese. Opening
// then runs, in this order: the kit's set-up, the visual style (unless the dialog opts out),
// TranslateDialog with the template id, and last the dialog's own OnInitDialog.
class DialogCore {
public:
    DialogCore(const DialogCore&) = delete;
    DialogCore& operator=(const DialogCore&) = delete;

    uint32_t templateId() const { return m_nTemplateId; }

    // The direct child with that control id, or nullptr (also when it is not a W).
    template <class W = QWidget>
    W* GetDlgItem(uint32_t id) const
    {
        return qobject_cast<W*>(FindDlgItem(m_self, id));
    }
    QString GetDlgItemText(uint32_t id) const;
    void SetDlgItemText(uint32_t id, const QString& text);
    // The id of the first checked radio button among the controls firstId..lastId, searched in
    // ascending id order; 0 when none is checked.
    uint32_t GetCheckedRadioButton(uint32_t firstId, uint32_t lastId) const;
    // The text of that checked radio button; nullopt when none is checked.
    std::optional<QString> GetCheckedRadioText(uint32_t firstId, uint32_t lastId) const;

protected:
    DialogCore(QWidget* self, uint32_t templateId);
    virtual ~DialogCore();

    // Makes a control of the template: new W(args..., dialog) with the given control id. Labels
    // show their text as plain text, as every text of a dialog is meant.
    template <class W, class... Args>
    W* AddControl(uint32_t id, Args&&... args)
    {
        W* control = new W(std::forward<Args>(args)..., m_self);
        SetDlgCtrlID(control, id);
        if constexpr (std::is_base_of_v<QLabel, W>)
            control->setTextFormat(Qt::PlainText);
        // A list, spin or slider changes by the operator's choice only, never by a page scrolled past it.
        GuardChoiceWheel(control);
        return control;
    }
    // Radio buttons that sit side by side in one dialog are exclusive only within their group.
    QButtonGroup* AddRadioGroup(std::initializer_list<uint32_t> ids);

    // The dialog's own part of opening: fill or change its controls after the translation. A focus
    // it sets here is kept whatever it returns; dialogs return true.
    virtual bool OnInitDialog();
    // For dialogs that open without the visual style; call in the constructor.
    void SkipVisualStyle() { m_bStyled = false; }

    // Runs the opening order once; the next call after EndOpening runs it again.
    void RunOpening();
    void EndOpening() { m_bOpen = false; }

private:
    QWidget* m_self;
    uint32_t m_nTemplateId;
    bool m_bStyled = true;
    bool m_bOpen = false;
};

// A dialog window. Modal: DoModal opens it and returns the code its EndDialog gave (IDOK, IDCANCEL).
// Every opening refills it: a dialog object that opens again runs the whole opening order again, as
// a fresh window from its template would, so OnInitDialog must reset what it fills.
class KitDialog : public QDialog, public DialogCore {
    Q_OBJECT
public:
    explicit KitDialog(uint32_t templateId, QWidget* parent = nullptr);
    ~KitDialog() override;

    int DoModal();
    void EndDialog(int result);

    // Opens the dialog modeless as a top-level window of its own, not owned by the main window, and
    // shows it. It does not keep the program running: closing the main window ends the run. It deletes itself when it closes; `onClosed` then runs, unless `opener` is gone by
    // then. A topmost dialog stays above other windows and does not take the focus when it appears.
    // Keeping it single is the opener's business (its open flag, cleared in `onClosed`, which may
    // run while the dialog is being destroyed and so must not use it).
    void CreateModeless(QObject* opener, std::function<void()> onClosed, bool topmost);

    void setVisible(bool visible) override;
    void done(int result) override;
    // OK and Cancel (also Escape and the close box) go to OnOK and OnCancel.
    void accept() override;
    void reject() override;

protected:
    virtual void OnOK();
    virtual void OnCancel();
};

// A configuration page: a child window inside a host (a tab of the extension bar, a form of the
// matrix setup). It opens once, when it is created or first shown, and keeps its state while its
// host hides and shows it.
class KitFormPage : public QWidget, public DialogCore {
    Q_OBJECT
public:
    explicit KitFormPage(uint32_t templateId, QWidget* parent = nullptr);
    ~KitFormPage() override;

    // Places the page in its host and opens it, so its timers run even while it stays hidden.
    void Create(QWidget* host);

    void setVisible(bool visible) override;
};

} // namespace vx
