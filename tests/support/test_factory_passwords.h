// Factory passwords made up for the tests, so that no test depends on the installation's own
// passwords (which exist only as digests in its file). Header-only: the digest lives in the core
// library, which every program that includes this links. Test thread only.
#pragma once

#include "access/digest.h"
#include "access/factory_passwords.h"
#include "access/password_slots.h"

#include <QString>

namespace vxtest {

// Factory password of slot n: "" for slot 0, "factory-n" otherwise; master reset "mr00001".
inline QString TestFactoryPassword(int slot)
{
    return slot == 0 ? QString() : QStringLiteral("factory-%1").arg(slot);
}
inline const QString kTestMasterPassword = QStringLiteral("mr00001");

inline FactoryPasswords TestFactoryPasswords()
{
    FactoryPasswords factory;
    for (int slot = 0; slot < FactoryPasswords::kSlotCount; ++slot)
        factory.m_slotDigests[slot] = DigestText(TestFactoryPassword(slot), kDigestRounds);
    factory.m_masterDigest = DigestText(kTestMasterPassword, kDigestRounds);
    factory.m_bValid = true;
    return factory;
}

// Puts the test factory passwords in force for the dialogs while it lives.
class ScopedTestFactoryPasswords {
public:
    ScopedTestFactoryPasswords() { vx::SetFactoryPasswordsOverride(TestFactoryPasswords()); }
    ~ScopedTestFactoryPasswords() { vx::SetFactoryPasswordsOverride(std::nullopt); }
    ScopedTestFactoryPasswords(const ScopedTestFactoryPasswords&) = delete;
    ScopedTestFactoryPasswords& operator=(const ScopedTestFactoryPasswords&) = delete;
};

} // namespace vxtest
