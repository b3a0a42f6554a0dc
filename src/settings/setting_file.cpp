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

QString IndexedKey(const char* name, int i)
{
    return QLatin1String(name) + QLatin1Char('[') + QString::number(i) + QLatin1Char(']');
}

QString IndexedKey(const char* name, int r, int c)
{
    return QLatin1String(name) + QLatin1Char('[') + QString::number(r) + QLatin1String("][")
        + QString::number(c) + QLatin1Char(']');
}

} // namespace vx
