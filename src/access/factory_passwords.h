// The installation's factory passwords: the digest of each password slot's factory password and of
// the master reset password, read from a file the installation ships beside the executable. Only
// digests are ever held; plain passwords exist nowhere in the program. Any thread (pure reads).
#pragma once

#include <QString>
#include <array>
#include <optional>

struct FactoryPasswords {
    static constexpr int kSlotCount = 12;

    // DigestText(factory password, 10) of each slot, in slot order.
    std::array<QString, kSlotCount> m_slotDigests;
    // DigestText(master reset password, 10).
    QString m_masterDigest;
    // False when the file was missing or incomplete: no slot is then filled or reset, and the
    // master reset matches nothing.
    bool m_bValid = false;
};

namespace vx {

// The file's name beside the executable.
inline constexpr char kFactoryPasswordFile[] = "factory_passwords.ini";
// The copy of the shipped file that is compiled into the program (a Qt resource of the GUI).
inline constexpr char kPackagedFactoryPasswords[] = ":/access/factory_passwords.ini";

// Parses the file's text:
//   [Slots]       0=<digest> ... 11=<digest>
//   [MasterReset] Digest=<digest>
// Each digest is 32 upper-case hex digits; lines starting with ';' or '#' are comments. The result
// is valid only when all twelve slots and the master digest are present and well formed, so a
// damaged file never leaves some slots with a factory password and others without.
FactoryPasswords ParseFactoryPasswords(const QByteArray& text);
FactoryPasswords LoadFactoryPasswordFile(const QString& path);

// The factory passwords in force: the file beside the executable when it exists (an installation
// changes its passwords there), else the shipped copy compiled into the program. A file that exists
// but is not valid is not replaced by the shipped copy: the installation meant other passwords.
FactoryPasswords InstalledFactoryPasswords();

// What the dialogs use: InstalledFactoryPasswords(), unless an override is in place (tests that
// must not depend on the installation's passwords). UI thread.
FactoryPasswords ActiveFactoryPasswords();
void SetFactoryPasswordsOverride(std::optional<FactoryPasswords> factory);

bool IsDigestText(const QString& text);

} // namespace vx
