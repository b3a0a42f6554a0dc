// The per-user store on a QSettings ini file. Used on the UI thread only; every call opens the
// file anew, so the store follows XDG_CONFIG_HOME as it is at the moment of the call.
#include "platform/registry_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

namespace vx {
namespace {

const char kOrganisation[] = "Pelmora";
const char kApplication[] = "Vexilo";
const char kSettingsGroup[] = "Settings";

// Set by the interface reset for the rest of the run.
bool g_settingsDiscarded = false;

// QSettings(IniFormat, UserScope, "Pelmora", "Vexilo") puts the file here; building the path per
// call (rather than letting QSettings remember the first one it saw) keeps a change of
// XDG_CONFIG_HOME in force.
QString StorePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + '/' + kOrganisation + '/'
        + kApplication + ".conf";
}

// QSettings reads '/' and '\' in a key as group separators and has no empty key; value names are
// arbitrary texts, so those are escaped. '%' is escaped first so the mapping stays reversible, and
// a lone "%" (which no escaped name can be) stands for the empty name.
QString EscapeName(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("%");
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'%')
            out += QLatin1String("%25");
        else if (c == u'/')
            out += QLatin1String("%2F");
        else if (c == u'\\')
            out += QLatin1String("%5C");
        else
            out += c;
    }
    return out;
}

QString SettingsKey(const QString& name)
{
    return QLatin1String(kSettingsGroup) + '/' + EscapeName(name);
}

bool MakePrivateDir(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return true;
    if (info.exists())
        return false;
    if (!MakePrivateDir(info.absolutePath()))
        return false;
    if (::mkdir(QFile::encodeName(path).constData(), 0700) == 0)
        return true;
    return QFileInfo(path).isDir(); // made by someone else meanwhile
}

// Opens the store for a change, creating the folders (user-only) that QSettings would otherwise
// create with the default mode.
bool PrepareFolder(const QString& file)
{
    return MakePrivateDir(QFileInfo(file).absolutePath());
}

// After sync(): the write must have reached an existing, writable file, which is then made
// readable by the user only (QSettings replaces the file on every write, with the default mode).
bool Finish(QSettings& settings)
{
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        return false;
    const QString path = settings.fileName();
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile() || !info.isWritable())
        return false;
    return ::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) == 0;
}

template <typename Change>
bool Modify(Change change)
{
    const QString path = StorePath();
    if (!PrepareFolder(path))
        return false;
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() == QSettings::AccessError)
        return false;
    // QSettings keeps a file's contents cached for the whole process, so a change that never reached
    // the file would still be read back by every later call. A failed write therefore puts the values
    // back as the file holds them: what the program reads is what is stored.
    QHash<QString, QVariant> before;
    const QStringList keysBefore = settings.allKeys();
    for (const QString& key : keysBefore)
        before.insert(key, settings.value(key));
    change(settings);
    if (Finish(settings))
        return true;
    const QStringList keysAfter = settings.allKeys();
    for (const QString& key : keysAfter) {
        if (!before.contains(key))
            settings.remove(key);
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        settings.setValue(it.key(), it.value());
    return false;
}

// Whether the file is readable and writable by its owner alone, as every write leaves it.
bool IsUserOnly(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & 07777) == (S_IRUSR | S_IWUSR);
}

std::optional<QVariant> ReadValue(const QString& key)
{
    const QString path = StorePath();
    if (!QFileInfo::exists(path))
        return std::nullopt;
    QSettings settings(path, QSettings::IniFormat);
    if (!settings.contains(key))
        return std::nullopt;
    return settings.value(key);
}

} // namespace

RegistryStore::RegistryStore() = default;

QString RegistryStore::filePath() const
{
    return StorePath();
}

bool RegistryStore::openOrCreate()
{
    if (openExisting())
        return true;
    const QString path = StorePath();
    if (!PrepareFolder(path))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    file.close();
    return ::chmod(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) == 0;
}

bool RegistryStore::openExisting() const
{
    const QFileInfo info(StorePath());
    return info.isFile() && info.isWritable();
}

std::optional<QString> RegistryStore::readText(const QString& name) const
{
    const std::optional<QVariant> value = ReadValue(EscapeName(name));
    if (!value)
        return std::nullopt;
    return value->toString();
}

bool RegistryStore::writeText(const QString& name, const QString& data)
{
    // A null text would be stored as an invalid value; the registry knows only empty strings.
    const QString text = data.isNull() ? QString(QLatin1String("")) : data;
    return Modify([&](QSettings& s) { s.setValue(EscapeName(name), text); });
}

bool RegistryStore::remove(const QString& name)
{
    if (!QFileInfo::exists(StorePath()))
        return true; // nothing to remove
    return Modify([&](QSettings& s) { s.remove(EscapeName(name)); });
}

int RegistryStore::readSettingsInt(const QString& name, int def) const
{
    const std::optional<QVariant> value = ReadValue(SettingsKey(name));
    if (!value)
        return def;
    bool ok = false;
    const int number = value->toInt(&ok);
    return ok ? number : def;
}

bool RegistryStore::writeSettingsInt(const QString& name, int value)
{
    if (g_settingsDiscarded)
        return true;
    // The frame stores its style at every start, mostly the value the store holds already: that
    // write would change no byte, yet lock, rewrite and flush the file twice over. It is still made
    // when the file is readable by others, since every write leaves the store readable by the user
    // alone, and the start's write is the one that mends a store whose mode was widened.
    const std::optional<QVariant> stored = ReadValue(SettingsKey(name));
    if (stored && stored->toString() == QString::number(value) && IsUserOnly(StorePath()))
        return true;
    return Modify([&](QSettings& s) { s.setValue(SettingsKey(name), value); });
}

std::optional<QVariant> RegistryStore::readSettingsValue(const QString& name) const
{
    return ReadValue(SettingsKey(name));
}

bool RegistryStore::writeSettingsValue(const QString& name, const QVariant& value)
{
    if (g_settingsDiscarded)
        return true;
    return Modify([&](QSettings& s) { s.setValue(SettingsKey(name), value); });
}

bool RegistryStore::removeSettingsGroup()
{
    if (!QFileInfo::exists(StorePath()))
        return true;
    return Modify([](QSettings& s) {
        // Key by key: removing the group as one key would take a top-level value of the same
        // name with it.
        s.beginGroup(QLatin1String(kSettingsGroup));
        const QStringList keys = s.allKeys();
        for (const QString& key : keys)
            s.remove(key);
        s.endGroup();
    });
}

bool RegistryStore::discardSettingsGroup()
{
    g_settingsDiscarded = true;
    return removeSettingsGroup();
}

void RegistryStore::keepSettingsGroup()
{
    g_settingsDiscarded = false;
}

} // namespace vx
