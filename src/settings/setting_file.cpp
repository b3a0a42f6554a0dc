// Setting.ini, opened afresh for one loader or saver call. UI thread only.
#include "settings/setting_file.h"

#include "settings/cur_dir_path.h"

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

// Appends the decimal digits of a non-negative number.
void AppendDecimal(QByteArray& out, int value)
{
    char digits[12];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n > 0)
        out += digits[--n];
}

} // namespace

QByteArray IndexedKey(const char* name, int i)
{
    QByteArray key;
    key.reserve(32);
    key += name;
    key += '[';
    AppendDecimal(key, i);
    key += ']';
    return key;
}

QByteArray IndexedKey(const char* name, int r, int c)
{
    QByteArray key = IndexedKey(name, r);
    key += '[';
    AppendDecimal(key, c);
    key += ']';
    return key;
}

} // namespace vx
