// The dialog base: control lookup, the opening order, modal and modeless opening. Dialogs and pages
// live and run on the UI thread only.
#include "kit/kit_dialog.h"

#include "kit/translate_dialog.h"
#include "kit/window_text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <memory>

namespace vx {

namespace {

DialogStyleHook& StyleHook()
{
    static DialogStyleHook hook;
    return hook;
}

} // namespace

void SetDialogStyleHook(DialogStyleHook hook)
{
    StyleHook() = std::move(hook);
}

void ApplyDialogStyle(QWidget* dialog)
{
    if (StyleHook())
        StyleHook()(dialog);
}

// ---- DialogCore ----

DialogCore::DialogCore(QWidget* self, uint32_t templateId) : m_self(self), m_nTemplateId(templateId) {}

DialogCore::~DialogCore() = default;

QString DialogCore::GetDlgItemText(uint32_t id) const
{
    return GetWindowText(GetDlgItem(id));
}

void DialogCore::SetDlgItemText(uint32_t id, const QString& text)
{
    SetWindowText(GetDlgItem(id), text);
}

uint32_t DialogCore::GetCheckedRadioButton(uint32_t firstId, uint32_t lastId) const
{
    for (uint64_t id = firstId; id <= lastId; ++id) {
        auto* button = GetDlgItem<QAbstractButton>(static_cast<uint32_t>(id));
        if (button != nullptr && button->isCheckable() && button->isChecked())
            return static_cast<uint32_t>(id);
    }
    return 0;
}

std::optional<QString> DialogCore::GetCheckedRadioText(uint32_t firstId, uint32_t lastId) const
{
    if (const uint32_t checked = GetCheckedRadioButton(firstId, lastId))
        return GetDlgItemText(checked);
    return std::nullopt;
}

QButtonGroup* DialogCore::AddRadioGroup(std::initializer_list<uint32_t> ids)
{
    auto* group = new QButtonGroup(m_self);
    group->setExclusive(true);
    for (uint32_t id : ids) {
        if (auto* button = GetDlgItem<QAbstractButton>(id))
            group->addButton(button, static_cast<int>(id));
    }
    return group;
}

bool DialogCore::OnInitDialog()
{
    return true;
}

void DialogCore::RunOpening()
{
    if (m_bOpen)
        return;
    m_bOpen = true;
    // The kit's own set-up is done by the widget system as the controls are made; what is left is
    // the style, then the texts, then whatever the dialog fills in itself.
    if (m_bStyled)
        ApplyDialogStyle(m_self);
    TranslateDialog(m_self, m_nTemplateId);
    OnInitDialog();
}

// ---- KitDialog ----

KitDialog::KitDialog(uint32_t templateId, QWidget* parent) : QDialog(parent), DialogCore(this, templateId) {}

KitDialog::~KitDialog() = default;

int KitDialog::DoModal()
{
    return exec();
}

void KitDialog::EndDialog(int result)
{
    done(result);
}

void KitDialog::CreateModeless(QObject* opener, std::function<void()> onClosed, bool topmost)
{
    setParent(nullptr, windowFlags() | Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    // Such a window goes with the window of its opener, deleted rather than closed, so it must not
    // count as a window that keeps the program running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    if (topmost) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
    if (onClosed) {
        // Closing ends in done(); a dialog deleted without closing (the program ending) still
        // reports once, so the opener's flag never outlives the window.
        auto pending = std::make_shared<std::function<void()>>(std::move(onClosed));
        auto fire = [pending] {
            if (*pending)
                std::exchange(*pending, {})();
        };
        QObject* context = opener != nullptr ? opener : this;
        connect(this, &QDialog::finished, context, fire);
        connect(this, &QObject::destroyed, context, fire);
    }
    RunOpening();
    show();
}

void KitDialog::setVisible(bool visible)
{
    if (visible && !isVisible())
        RunOpening();
    QDialog::setVisible(visible);
}

void KitDialog::done(int result)
{
    EndOpening();
    QDialog::done(result);
}

void KitDialog::accept()
{
    OnOK();
}

void KitDialog::reject()
{
    OnCancel();
}

void KitDialog::OnOK()
{
    EndDialog(IDOK);
}

void KitDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

// ---- KitFormPage ----

KitFormPage::KitFormPage(uint32_t templateId, QWidget* parent) : QWidget(parent), DialogCore(this, templateId) {}

KitFormPage::~KitFormPage() = default;

void KitFormPage::Create(QWidget* host)
{
    if (host != nullptr && host != parentWidget())
        setParent(host);
    RunOpening();
}

void KitFormPage::setVisible(bool visible)
{
    if (visible)
        RunOpening();
    QWidget::setVisible(visible);
}

} // namespace vx
