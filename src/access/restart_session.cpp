// The restart token in the store. UI thread only: theApp and the store are used there.
#include "access/restart_session.h"

#include "access/digest.h"
#include "access/password_slots.h"
#include "app/vexilo_app.h"
#include "platform/registry_store.h"

namespace {

// Fixed texts of this program; a new installation has no older token to read.
const char kTokenNameMarker[] = "vexilo level key";    // 16 characters
const char kIdleMarker[] = "no restart pending";       // 18 characters
constexpr int kHighestTokenLevel = 11;

} // namespace

QString RestartTokenName()
{
    return DigestText(QString::fromLatin1(kTokenNameMarker), kDigestRounds);
}

QString IdleRestartToken()
{
    return DigestText(QString::fromLatin1(kIdleMarker), kDigestRounds);
}

QString PendingRestartToken(int level)
{
    return DigestText(DigestText(QString::number(level), kDigestRounds), kDigestRounds);
}

bool SaveRestartSession(vx::RegistryStore& store, int level)
{
    if (!store.openOrCreate())
        return false;
    return store.writeText(RestartTokenName(), PendingRestartToken(level));
}

bool SaveRestartSession()
{
    vx::RegistryStore store;
    return SaveRestartSession(store, theApp.m_nUserLevel);
}

bool WriteIdleRestartToken(vx::RegistryStore& store)
{
    if (!store.openOrCreate())
        return false;
    return store.writeText(RestartTokenName(), IdleRestartToken());
}

bool WriteIdleRestartToken()
{
    vx::RegistryStore store;
    return WriteIdleRestartToken(store);
}

std::optional<int> RestoreRestartSession(vx::RegistryStore& store)
{
    // Only an existing key holds a token: a first start leaves the store to the login, which
    // creates it with the password slots.
    if (!store.openExisting())
        return std::nullopt;
    const QString name = RestartTokenName();
    const QString idle = IdleRestartToken();
    const std::optional<QString> token = store.readText(name);
    std::optional<int> level;
    if (token && *token != idle) {
        for (int l = 0; l <= kHighestTokenLevel && !level; ++l) {
            if (*token == PendingRestartToken(l))
                level = l;
        }
    }
    // Cleared in every case; a pending token that can be neither set idle nor removed would skip the
    // login again at every start, so the restart is then not honoured.
    if (!store.writeText(name, idle) && !store.remove(name))
        return std::nullopt;
    return level;
}

bool RestoreRestartSession()
{
    vx::RegistryStore store;
    const std::optional<int> level = RestoreRestartSession(store);
    if (!level)
        return false;
    theApp.m_nUserLevel = static_cast<uint8_t>(*level);
    qInfo("Vexilo: restarted at access level %d; the login is skipped.", *level);
    return true;
}
