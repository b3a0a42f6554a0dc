// The shared login attempt. UI thread only; the typed text goes to the digest and nowhere else.
#include "app_ui/login_flow.h"

#include "access/factory_passwords.h"
#include "app/vexilo_app.h"
#include "kit/line_entry.h"
#include "kit/message_box.h"
#include "platform/registry_store.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <limits>

// Resources of a static library are kept only when asked for by name, outside any namespace.
static void LoadAccessResourceFiles()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(login_art);
        Q_INIT_RESOURCE(factory_passwords);
        return true;
    }();
    (void)loaded;
}

namespace vx {

void LoadAccessResources()
{
    LoadAccessResourceFiles();
}

void SetUpPasswordBox(QLineEdit* box, bool centred)
{
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(std::numeric_limits<int>::max());
    // A password is digested from its GBK bytes: one line of characters GBK holds, as typed.
    InstallLineEntry(box);
    if (centred)
        box->setAlignment(Qt::AlignCenter);
}

LoginAttempt RunLoginAttempt(QWidget* owner, QLineEdit* box)
{
    RegistryStore store;
    const LoginAttempt attempt = AttemptLogin(store, ActiveFactoryPasswords(), box->text());
    if (attempt.m_bLoggedIn)
        theApp.m_nUserLevel = static_cast<uint8_t>(attempt.m_nLevel);
    // Emptied after every attempt: a dialog that lives on never keeps a typed password.
    box->clear();
    ShowInfoMessage(owner, attempt.m_nMsgId);
    return attempt;
}

bool IsEnterKeyPress(const QObject* watched, const QObject* box, const QEvent* event)
{
    if (watched != box || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace vx
