// The restart token: one store value that carries the operator's access level from an instance
// that restarts itself to the instance it starts. Only digests are stored. UI thread only.
#pragma once

#include <QString>
#include <optional>

namespace vx {
class RegistryStore;
}

// The token's value name and its data when no restart is pending.
QString RestartTokenName();
QString IdleRestartToken();
// The data of a pending restart at a level: DigestText(DigestText(level), 10).
QString PendingRestartToken(int level);

// Writes the pending token for theApp.m_nUserLevel. False when the store could not be written, so
// the new instance will ask for the password.
bool SaveRestartSession();
bool SaveRestartSession(vx::RegistryStore& store, int level);

// Consumes the token: a pending one restores theApp.m_nUserLevel and reports true; a missing, idle
// or unknown one reports false. The token is idle afterwards in every case; a pending token that
// cannot be cleared is not honoured, so it can never skip the login twice.
bool RestoreRestartSession();
std::optional<int> RestoreRestartSession(vx::RegistryStore& store);

// Puts the token back to idle (a restart whose new instance could not be started). False when the
// write failed.
bool WriteIdleRestartToken();
bool WriteIdleRestartToken(vx::RegistryStore& store);
