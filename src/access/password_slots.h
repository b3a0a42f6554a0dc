// The twelve password slots and the build marker in the store: their value names, their stored
// values, the start-up check, the match of a typed password and the reset to the factory values.
// Window-free; runs on the UI thread (the store is used there only).
#pragma once

#include "access/factory_passwords.h"

#include <QString>
#include <array>
#include <optional>

namespace vx {
class RegistryStore;
}

// One row of the slot table.
struct PasswordSlot {
    const char* m_pszSlot;  // "0".."11"; its digest names the store value
    const char* m_pszLevel; // the access level bound into the slot's stored value
    // The installation setting that holds the digest of the slot's factory password: the key of the
    // slot in the [Slots] section of the factory password file.
    const char* m_pszDefault;
};

extern const std::array<PasswordSlot, FactoryPasswords::kSlotCount> g_passwordSlotTable;

// This build's customer number, the text behind the build marker.
inline constexpr char kBuildMarkerText[] = "1";

// Every digest of the slots, the marker and the restart token uses this many rounds.
inline constexpr int kDigestRounds = 10;

// The store value name of a slot: DigestText(slot text).
QString SlotValueName(const PasswordSlot& slot);
// The stored value for a password and a level text: DigestText(DigestText(P) + DigestText(T)).
QString SlotValue(const QString& password, const QString& levelText);
// The same from the password's digest, for factory passwords that exist only as digests.
QString SlotValueFromDigest(const QString& passwordDigest, const QString& levelText);
// The factory value of a row; empty when the factory passwords are not valid.
QString FactorySlotValue(int row, const FactoryPasswords& factory);

QString BuildMarkerName();
QString BuildMarkerData(const QString& markerText = QString::fromLatin1(kBuildMarkerText));

// The start-up check: opens (or creates) the store, fills every missing slot with its factory
// value, and restores all slots when the build marker is missing or belongs to another build. The
// marker is written only once the slots it vouches for are in place. False when the store could not
// be opened or any write failed.
bool InitPasswordSlots(vx::RegistryStore& store, const FactoryPasswords& factory,
                       const QString& markerText = QString::fromLatin1(kBuildMarkerText));

struct SlotMatch {
    int m_nRow;   // index into g_passwordSlotTable
    int m_nLevel; // 0..11, the number of the level text bound into the slot
};

// The first slot, in table order, whose stored value the typed text reproduces with some level
// 0..11; a missing or unreadable value matches nothing.
std::optional<SlotMatch> MatchPasswordSlots(const vx::RegistryStore& store, const QString& typed);

// Writes every slot's factory value. False when the factory passwords are not valid or a write failed.
bool ResetPasswordSlots(vx::RegistryStore& store, const FactoryPasswords& factory);

// True when the typed text is the installation's master reset password.
bool IsMasterResetPassword(const FactoryPasswords& factory, const QString& typed);

// Gives a matched slot a new password, keeping its level. False when the write failed.
bool ChangeSlotPassword(vx::RegistryStore& store, const SlotMatch& match, const QString& newPassword);
