// The per-user store that stands in for HKEY_CURRENT_USER\Software\Pelmora\Vexilo: a QSettings file
// (organisation "Pelmora", application "Vexilo") in the user's configuration folder, readable by the
// user only. Values of the key itself live at the top level; the GUI kit's window state lives in the
// group "Settings". Use on the UI thread only.
#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace vx {

class RegistryStore {
public:
    RegistryStore();

    // Opens the store for reading and writing, creating its folder and an empty file when missing;
    // false when neither works (the key cannot be opened or created).
    bool openOrCreate();
    // Opens the store only when it exists already and can be written (the key exists); creates
    // nothing.
    bool openExisting() const;

    // The text of a value of the key itself; nullopt when the value does not exist.
    std::optional<QString> readText(const QString& name) const;
    // Writes and flushes one value; false when the store could not be created or written.
    bool writeText(const QString& name, const QString& data);
    bool remove(const QString& name);

    // Values of the "Settings" group (the GUI kit's workspace integers and window state).
    int readSettingsInt(const QString& name, int def) const;
    bool writeSettingsInt(const QString& name, int value);
    std::optional<QVariant> readSettingsValue(const QString& name) const;
    bool writeSettingsValue(const QString& name, const QVariant& value);
    // Deletes the whole "Settings" group (the interface reset).
    bool removeSettingsGroup();
    // The interface reset of a closing instance: deletes the group and keeps it deleted for the rest
    // of this run - later writes to the group are dropped (and count as done), so the window state
    // of the closing windows never comes back. False when the group could not be deleted.
    bool discardSettingsGroup();
    // Lets writes to the group through again (a run that goes on after all, tests).
    static void keepSettingsGroup();

    // The file behind the store, for tests and the README.
    QString filePath() const;
};

} // namespace vx
