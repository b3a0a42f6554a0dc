// Setting.ini, opened afresh for one loader or saver call. UI thread only.
#pragma once

#include "platform/profile_file.h"

#include <QByteArray>
#include <QString>

namespace vx {

// The file name, looked up in the current directory at every opening.
inline constexpr char kSettingFileName[] = "Setting.ini";

// Setting.ini in the current directory of this moment.
QString SettingFilePath();

// Reads the whole of Setting.ini once; the caller saves it once at the end of its call.
ProfileFile OpenSettingFile();

// The value of a key (or its default), written straight back so that a missing key is created and
// the file holds exactly what is in memory.
QString ReadWriteBack(ProfileFile& ini, const QString& section, const QString& key, const QString& def);

// The per-index keys are many (a save of the matrices looks up 1530 of them), so they are built and
// looked up as the file's bytes, without a text conversion per key, one after another in one buffer.
class IndexedKeys {
public:
    explicit IndexedKeys(const char* name);
    // "<name>[<i>]", the key of entry i of a per-index table; valid until the next call.
    const QByteArray& operator()(int i);
    // "<name>[<r>][<c>]", the key of a cell of a per-unit grid; valid until the next call.
    const QByteArray& operator()(int r, int c);

private:
    void appendIndex(int i);

    QByteArray m_key;
    qsizetype m_nameLength;
};

} // namespace vx
