// Reading the factory password file. Pure file reads; any thread. Nothing here logs a digest.
#include "access/factory_passwords.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace vx {

namespace {

// Digests come from an override held here if one is set, otherwise from the file beside the
// executable or, when that file is absent, from the packaged copy. Both files pass through
// LoadFactoryPasswordFile to ParseFactoryPasswords, which accepts a file whole or returns a blank
// result. Only the override is kept between calls, so without one each request reads and parses
// the file again.
std::optional<FactoryPasswords>& Override()
{
    static std::optional<FactoryPasswords> factory;
    return factory;
}

} // namespace

FactoryPasswords ActiveFactoryPasswords()
{
    // An override counts even when its m_bValid is false, so it can also stand for an unusable
    // file.
    if (Override())
        return *Override();
    return InstalledFactoryPasswords();
}

void SetFactoryPasswordsOverride(std::optional<FactoryPasswords> factory)
{
    Override() = std::move(factory);
}

bool IsDigestText(const QString& text)
{
    if (text.size() != 32)
        return false;
    for (const QChar c : text) {
        // Lower-case hex is refused because digests are compared as exact text with DigestText's
        // upper-case output.
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

FactoryPasswords ParseFactoryPasswords(const QByteArray& text)
{
    FactoryPasswords result;
    std::array<bool, FactoryPasswords::kSlotCount> seen{};
    bool masterSeen = false;
    bool wellFormed = true;
    // Empty until the first header, so keys above it match neither section and are ignored.
    QString section;

    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray& raw : lines) {
        // Trimming also drops the '\r' that a CRLF file leaves after the split at '\n'.
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (section == QLatin1String("Slots")) {
            bool ok = false;
            const int slot = key.toInt(&ok);
            // The round trip through the number rejects other spellings: "03" parses to 3 but
            // differs from "3", so the line is skipped and slot 3 still counts as missing.
            if (!ok || slot < 0 || slot >= FactoryPasswords::kSlotCount || key != QString::number(slot))
                continue;
            // A repeated slot spoils the whole file, even if both lines hold the same digest.
            if (seen[slot] || !IsDigestText(value))
                wellFormed = false;
            seen[slot] = true;
            result.m_slotDigests[slot] = value;
        } else if (section == QLatin1String("MasterReset") && key == QLatin1String("Digest")) {
            if (masterSeen || !IsDigestText(value))
                wellFormed = false;
            masterSeen = true;
            result.m_masterDigest = value;
        }
    }

    bool complete = masterSeen;
    for (bool s : seen)
        complete = complete && s;
    result.m_bValid = complete && wellFormed;
    // Digests gathered before the fault was found are dropped, so no caller can pick up part of a
    // rejected file.
    if (!result.m_bValid)
        result = FactoryPasswords{};
    return result;
}

FactoryPasswords LoadFactoryPasswordFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseFactoryPasswords(file.readAll());
}

FactoryPasswords InstalledFactoryPasswords()
{
    const QString installed = QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(kFactoryPasswordFile));
    if (QFileInfo::exists(installed)) {
        const FactoryPasswords passwords = LoadFactoryPasswordFile(installed);
        if (!passwords.m_bValid)
            qWarning("The factory password file %s is not complete; password slots are neither filled nor reset.",
                     qPrintable(installed));
        return passwords;
    }
    return LoadFactoryPasswordFile(QLatin1String(kPackagedFactoryPasswords));
}

} // namespace vx
