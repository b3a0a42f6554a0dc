// Setting.ini, opened afresh for one loader or saver call. UI thread only.
#include "settings/setting_file.h"

#include "settings/cur_dir_path.h"

#include <cstring>
#include <initializer_list>

namespace vx {

ProfileFile OpenSettingFile()
{
    return ProfileFile(GetCurDirFilePath(QString::fromLatin1(kSettingFileName)));
}

QString ReadWriteBack(ProfileFile& ini, const QString& section, const QString& key, const QString& def)
{
    QString value = ini.read(section, key, def);
    ini.write(section, key, value);
    return value;
}

namespace {

// Writes the decimal digits of a non-negative number at d; returns the end.
char* PutDecimal(char* d, int value)
{
    char digits[12];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n > 0)
        *d++ = digits[--n];
    return d;
}

// "<name>" followed by "[<i>]" for each index, built in one piece.
QByteArray IndexedKeyOf(const char* name, std::initializer_list<int> indexes)
{
    const size_t nameLength = std::strlen(name);
    QByteArray key(qsizetype(nameLength + indexes.size() * 13), Qt::Uninitialized);
    char* d = key.data();
    std::memcpy(d, name, nameLength);
    d += nameLength;
    for (int i : indexes) {
        *d++ = '[';
        d = PutDecimal(d, i);
        *d++ = ']';
    }
    key.truncate(d - key.data());
    return key;
}

} // namespace

QByteArray IndexedKey(const char* name, int i)
{
    return IndexedKeyOf(name, {i});
}

QByteArray IndexedKey(const char* name, int r, int c)
{
    return IndexedKeyOf(name, {r, c});
}

} // namespace vx
