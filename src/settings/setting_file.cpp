// Setting.ini, opened afresh for one loader or saver call. UI thread only.
#include "settings/setting_file.h"

#include "settings/cur_dir_path.h"

namespace vx {

// Hands each caller a freshly read settings file and composes bracketed keys by cutting one buffer
// back to its bare name before appending indices.
QString SettingFilePath()
{
    return GetCurDirFilePath(QString::fromLatin1(kSettingFileName));
}

ProfileFile OpenSettingFile()
{
    return ProfileFile(SettingFilePath());
}

QString ReadWriteBack(ProfileFile& ini, const QString& section, const QString& key, const QString& def)
{
    QString value = ini.read(section, key, def);
    ini.write(section, key, value);
    return value;
}

IndexedKeys::IndexedKeys(const char* name)
    : m_key(name)
    , m_nameLength(m_key.size())
{
    // Two ten-digit indices with their brackets take 24 bytes, so appending never outgrows this.
    m_key.reserve(m_nameLength + 26);
}

void IndexedKeys::appendIndex(int i)
{
    char digits[12];
    int n = 0;
    // Digits come out lowest first, so 105 is stored as 5, 0, 1 and copied backwards; testing last
    // lets 0 yield one digit.
    do {
        digits[n++] = char('0' + i % 10);
        i /= 10;
    } while (i > 0);
    m_key += '[';
    while (n > 0)
        m_key += digits[--n];
    m_key += ']';
}

const QByteArray& IndexedKeys::operator()(int i)
{
    m_key.truncate(m_nameLength);
    appendIndex(i);
    return m_key;
}

const QByteArray& IndexedKeys::operator()(int r, int c)
{
    m_key.truncate(m_nameLength);
    appendIndex(r);
    appendIndex(c);
    return m_key;
}

} // namespace vx
