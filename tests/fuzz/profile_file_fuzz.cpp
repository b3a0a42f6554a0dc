// Fuzz target of the Setting.ini reader and writer: any bytes as the file, a few reads, writes and a
// save, then the written keys must read back from the saved file. Single-threaded, like libFuzzer.
#include "platform/profile_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

QString ScratchFile()
{
    static const QString path = [] {
        QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/vx-profile-fuzz-XXXXXX";
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return QFile::decodeName(pattern) + "/Setting.ini";
    }();
    return path;
}

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = ScratchFile();
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(input);
    }

    struct Key {
        const char* section;
        const char* key;
        const char* value;
    };
    static const Key keys[] = {
        {"---PORT CONFIG---", "SlicePortName", "COM2"},
        {"A", "k", "\xC4\xAC\xC8\xCF"},
        {"a", "NEW", " spaced "},
        {"", "", "empty"},
        {"\xD6\xD0", "\x81\x41", "\"quoted\""},
    };

    // Names taken from the input itself, so that the fuzzer can steer reads and writes at what the
    // file contains. Only letters and digits: a name holding ']', '=' or edge blanks cannot be
    // written so that it reads back, here as in any profile file.
    QByteArray head;
    for (char c : input.left(16)) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            head += c;
    }
    vx::ProfileFile ini(path);
    for (const Key& k : keys)
        Check(ini.readBytes(k.section, k.key, "d").size() <= vx::ProfileFile::kMaxValueBytes);
    Check(ini.readBytes(head, head, "d").size() <= vx::ProfileFile::kMaxValueBytes);
    for (const Key& k : keys)
        ini.writeBytes(k.section, k.key, k.value);
    ini.writeBytes(head, head.right(3), head);
    const QByteArray headValue = ini.readBytes(head, head.right(3), "d");
    Check(ini.save());

    const vx::ProfileFile again(path);
    for (const Key& k : keys)
        Check(again.readBytes(k.section, k.key, "d") == ini.readBytes(k.section, k.key, "d"));
    Check(again.readBytes(head, head.right(3), "d") == headValue);
    return 0;
}
