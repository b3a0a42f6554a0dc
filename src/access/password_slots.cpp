// The slot table and the slot operations against the store. UI thread only. No typed text and no
// digest is ever logged.
#include "access/password_slots.h"

#include "access/digest.h"
#include "platform/registry_store.h"

// Each slot is one store value: its name is the digest of the slot text, and its data binds a
// password digest to a level digest. InitPasswordSlots fills or resets the slots,
// MatchPasswordSlots finds the row and level behind a typed text, and ChangeSlotPassword takes
// that match to write the row again. InitPasswordSlots opens the store itself; the other store
// functions here expect it to be open already.
const std::array<PasswordSlot, FactoryPasswords::kSlotCount> g_passwordSlotTable = {{
    // slot  level  factory setting
    {"0", "0", "0"},
    {"1", "1", "1"},
    {"2", "2", "2"},
    {"3", "3", "3"},
    {"4", "4", "4"},
    {"5", "5", "5"},
    {"6", "6", "6"},
    {"7", "7", "7"},
    {"8", "8", "8"},
    {"9", "7", "9"},
    {"10", "8", "10"},
    {"11", "9", "11"},
}};

namespace {

// Highest level tried in a match. The table's own levels end at 9, but a stored value bound to 10
// or 11 is recognised too.
constexpr int kMaxLevelText = 11;

QString Digest(const QString& text)
{
    return DigestText(text, kDigestRounds);
}

} // namespace

QString SlotValueName(const PasswordSlot& slot)
{
    return Digest(QString::fromLatin1(slot.m_pszSlot));
}

QString SlotValueFromDigest(const QString& passwordDigest, const QString& levelText)
{
    // Both parts are 32 hex digits, so the joined text has 64 characters with a fixed boundary
    // between password and level.
    return Digest(passwordDigest + Digest(levelText));
}

QString SlotValue(const QString& password, const QString& levelText)
{
    return SlotValueFromDigest(Digest(password), levelText);
}

QString FactorySlotValue(int row, const FactoryPasswords& factory)
{
    if (!factory.m_bValid || row < 0 || row >= static_cast<int>(g_passwordSlotTable.size()))
        return {};
    const PasswordSlot& slot = g_passwordSlotTable[row];
    // The digest index comes from the row's default text and the level from its level text: row 9
    // takes digest 9 but binds level "7".
    const int index = QString::fromLatin1(slot.m_pszDefault).toInt();
    return SlotValueFromDigest(factory.m_slotDigests[index], QString::fromLatin1(slot.m_pszLevel));
}

QString BuildMarkerName()
{
    return Digest(QStringLiteral("CUS_TYPE"));
}

QString BuildMarkerData(const QString& markerText)
{
    return Digest(markerText);
}

bool InitPasswordSlots(vx::RegistryStore& store, const FactoryPasswords& factory, const QString& markerText)
{
    if (!store.openOrCreate())
        return false;

    const QString markerName = BuildMarkerName();
    const QString markerData = BuildMarkerData(markerText);
    const std::optional<QString> marker = store.readText(markerName);
    // A missing marker is a fresh store (or one from before markers): it gets this build's slots.
    bool resetDue = !marker.has_value() || *marker != markerData;

    bool ok = true;
    if (!resetDue) {
        // With a matching marker only missing values are filled, so passwords changed by operators
        // survive a start.
        for (int row = 0; row < static_cast<int>(g_passwordSlotTable.size()); ++row) {
            const QString name = SlotValueName(g_passwordSlotTable[row]);
            if (store.readText(name).has_value())
                continue;
            // Validity is tested first because FactorySlotValue would return an empty text, which
            // would then be stored as the slot's value. A failure does not stop the loop, so later
            // rows are still checked.
            if (!factory.m_bValid || !store.writeText(name, FactorySlotValue(row, factory)))
                ok = false;
        }
        return ok;
    }

    // The marker claims the slots for this build, so it goes in only after they are all reset;
    // a failed reset leaves the marker as it was and the next start tries again.
    if (!ResetPasswordSlots(store, factory))
        return false;
    // If this write fails the slots are already reset, and the next start resets them again.
    return store.writeText(markerName, markerData);
}

std::optional<SlotMatch> MatchPasswordSlots(const vx::RegistryStore& store, const QString& typed)
{
    const QString typedDigest = Digest(typed);
    // A candidate depends on the typed text and the level but not on the row, so these 12 serve
    // all 12 rows instead of 144 being computed, each taking several iterated digests.
    std::array<QString, kMaxLevelText + 1> candidates;
    for (int level = 0; level <= kMaxLevelText; ++level)
        candidates[level] = SlotValueFromDigest(typedDigest, QString::number(level));

    for (int row = 0; row < static_cast<int>(g_passwordSlotTable.size()); ++row) {
        const std::optional<QString> stored = store.readText(SlotValueName(g_passwordSlotTable[row]));
        if (!stored)
            continue;
        for (int level = 0; level <= kMaxLevelText; ++level) {
            // The level is learned from the stored value, not from the table: row 9 at its factory
            // setting equals candidate 7 and gives {9, 7}.
            if (*stored == candidates[level])
                return SlotMatch{row, level};
        }
    }
    return std::nullopt;
}

bool ResetPasswordSlots(vx::RegistryStore& store, const FactoryPasswords& factory)
{
    if (!factory.m_bValid)
        return false;
    bool ok = true;
    for (int row = 0; row < static_cast<int>(g_passwordSlotTable.size()); ++row) {
        // Overwrites changed passwords as well. After a failed write the remaining rows are still
        // written, so a false result can leave the slots partly reset.
        if (!store.writeText(SlotValueName(g_passwordSlotTable[row]), FactorySlotValue(row, factory)))
            ok = false;
    }
    return ok;
}

bool IsMasterResetPassword(const FactoryPasswords& factory, const QString& typed)
{
    return factory.m_bValid && Digest(typed) == factory.m_masterDigest;
}

bool ChangeSlotPassword(vx::RegistryStore& store, const SlotMatch& match, const QString& newPassword)
{
    if (match.m_nRow < 0 || match.m_nRow >= static_cast<int>(g_passwordSlotTable.size()))
        return false;
    // The level comes from the match rather than the table row, so a slot stored with a level
    // other than the table's keeps it.
    return store.writeText(SlotValueName(g_passwordSlotTable[match.m_nRow]),
                           SlotValue(newPassword, QString::number(match.m_nLevel)));
}
