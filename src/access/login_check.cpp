// The decisions of the login, administrator and password change dialogs. UI thread only.
#include "access/login_check.h"

#include "access/password_slots.h"
#include "platform/registry_store.h"
#include "res/string_ids.h"

// Both functions turn typed text into a message id and a result, return at the first check that
// decides, and leave the digest work to the slot functions. The store has to be open before those
// are called.
LoginAttempt AttemptLogin(vx::RegistryStore& store, const FactoryPasswords& factory, const QString& typed)
{
    if (!store.openOrCreate())
        return {IDS_PASSWORD_WRONG, false, 0};
    if (const std::optional<SlotMatch> match = MatchPasswordSlots(store, typed))
        return {match->m_nLevel == 0 ? IDS_LOGIN_NO_PASSWORD : IDS_LOGIN_OK, true, match->m_nLevel};
    // A reset does not log in: the operator still has to enter a slot password afterwards.
    if (IsMasterResetPassword(factory, typed))
        return {ResetPasswordSlots(store, factory) ? IDS_PASSWORD_RESET : IDS_PASSWORD_NOT_SAVED, false, 0};
    return {IDS_PASSWORD_WRONG, false, 0};
}

PasswordChange AttemptPasswordChange(vx::RegistryStore& store, const QString& oldPassword,
                                     const QString& newPassword, const QString& confirmPassword)
{
    if (oldPassword.isEmpty() || newPassword.isEmpty() || confirmPassword.isEmpty())
        return {IDS_PASSWORD_EMPTY, false};
    if (newPassword != confirmPassword)
        return {IDS_PASSWORD_MISMATCH, false};
    if (!store.openOrCreate())
        return {IDS_PASSWORD_OLD_WRONG, false};
    const std::optional<SlotMatch> match = MatchPasswordSlots(store, oldPassword);
    if (!match)
        return {IDS_PASSWORD_OLD_WRONG, false};
    // Only the first matching slot is rewritten; another slot with the same password keeps it. The
    // match also supplies the level to store again.
    if (!ChangeSlotPassword(store, *match, newPassword))
        return {IDS_PASSWORD_NOT_SAVED, false};
    return {IDS_PASSWORD_CHANGED, true};
}
