// What a login attempt and a password change decide, apart from their dialogs: which message the
// operator sees and what changes in the store. Window-free; UI thread (the store is used there).
#pragma once

#include "access/factory_passwords.h"

#include <QString>
#include <cstdint>

namespace vx {
class RegistryStore;
}

struct LoginAttempt {
    uint32_t m_nMsgId = 0;  // the message to show
    bool m_bLoggedIn = false; // a slot matched: the dialog ends with OK
    int m_nLevel = 0;       // the matched level when logged in
};

// A slot that the typed text opens logs in at its level (message 40036 for level 0, 40037 above);
// otherwise the master reset password restores the factory slots (40038, or the save-failed message
// when a write failed); anything else, or a store that cannot be opened, is a wrong password (40039).
LoginAttempt AttemptLogin(vx::RegistryStore& store, const FactoryPasswords& factory, const QString& typed);

struct PasswordChange {
    uint32_t m_nMsgId = 0;
    bool m_bChanged = false; // the new password is stored: the dialogs close
};

// Empty field 40040, new and confirm differ 40041, no slot opened by the old text (or no store)
// 40043, stored 40042, the write failed: the save-failed message. Checked in this order, so the
// store is not touched before the texts pass.
PasswordChange AttemptPasswordChange(vx::RegistryStore& store, const QString& oldPassword,
                                     const QString& newPassword, const QString& confirmPassword);
