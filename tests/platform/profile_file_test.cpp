// Private-profile reading and writing on real files in a scratch folder: lookup rules, where writes
// land, byte-for-byte preservation, the atomic replacement and hostile content.
#include "platform/profile_file.h"

#include "platform/gbk.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Checks the profile file largely by tables: a row gives the bytes on disk, the lookups or writes
// to do, and the exact value or bytes that must come out. The fixture puts those bytes into
// Setting.ini in a scratch folder, and a fresh object is then built on that path. Writes change
// only the object until save() carries them to the file, so what the object reads, what isDirty()
// tells and what the file holds are compared as separate things.
class ProfileFileTest : public ::testing::Test {
protected:
    QString iniPath() const { return m_dir.filePath("Setting.ini"); }
    void store(const QByteArray& bytes) const { m_dir.write("Setting.ini", bytes); }
    QByteArray stored() const { return m_dir.read("Setting.ini"); }

    vxtest::ScopedWorkDir m_dir;
};

// One lookup in one whole file. An expected "DEF" means that the section or key was not found, so
// no row may use that text as a real value.
struct ReadCase {
    const char* name;
    QByteArray file;
    QByteArray section;
    QByteArray key;
    QByteArray expected; // the default is always "DEF"
};

// Blanks around a value go first, then one matching pair of quotes, and blanks inside the quotes
// stay: k="  q  " gives q with two blanks on each side. A single quote character is no pair and is
// kept.
TEST_F(ProfileFileTest, ReadFollowsLookupRules)
{
    const QByteArray v300(300, 'v');
    // 258 letters and two bytes make 260, one more than a value may have. A plain cut at 259 would
    // leave the lead byte alone, so the whole character goes and 258 bytes remain.
    const QByteArray cutGbk = QByteArray(258, 'a') + "\xD6\xD0"; // the double-byte character ends at byte 260
    // The search ends at the first section that matches, even when the key is not in it: with x in
    // [A] and k in a later [a], looking for k gives the default.
    const ReadCase cases[] = {
        {"missing section", "[A]\r\nk=1\r\n", "B", "k", "DEF"},
        {"missing key", "[A]\r\nk=1\r\n", "A", "x", "DEF"},
        {"plain", "[A]\r\nk=1\r\n", "A", "k", "1"},
        {"section and key ignore case", "[Port Config]\r\nSlicePortName=COM3\r\n", "port CONFIG", "sliceportname", "COM3"},
        {"blanks around names and value", "  [ A ]  \r\n  k  =  a b  \r\n", "A", "k", "a b"},
        {"tabs are blanks", "[A]\n\tk\t=\tv\t\n", "A", "k", "v"},
        {"first duplicate key wins", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
        {"first duplicate section wins", "[A]\r\nx=0\r\n[B]\r\n[a]\r\nk=2\r\n", "A", "k", "DEF"},
        {"double quotes dropped", "[A]\r\nk=\"  q  \"\r\n", "A", "k", "  q  "},
        {"single quotes dropped", "[A]\r\nk='q'\r\n", "A", "k", "q"},
        {"mismatched quotes kept", "[A]\r\nk=\"q'\r\n", "A", "k", "\"q'"},
        {"lone quote kept", "[A]\r\nk=\"\r\n", "A", "k", "\""},
        {"empty value", "[A]\r\nk=\r\n", "A", "k", ""},
        {"value with '='", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        {"comment never matches", "[A]\r\n;k=1\r\n  ;k=2\r\n", "A", "k", "DEF"},
        {"line without '=' is no key", "[A]\r\nk\r\nk=3\r\n", "A", "k", "3"},
        {"LF and CRLF mixed", "[A]\nx=1\r\n[B]\r\nk=2\n", "B", "k", "2"},
        {"last line without line end", "[A]\r\nk=9", "A", "k", "9"},
        {"keys before any section are invisible", "k=1\r\n[A]\r\n", "A", "k", "DEF"},
        {"header without ']'", "[A\r\nk=4\r\n", "A", "k", "4"},
        {"text after ']' ignored", "[A] junk\r\nk=5\r\n", "A", "k", "5"},
        {"value cut to 259 bytes", "[A]\r\nk=" + v300 + "\r\n", "A", "k", QByteArray(259, 'v')},
        {"cut never splits a GBK character", "[A]\r\nk=" + cutGbk + "\r\n", "A", "k", QByteArray(258, 'a')},
        {"value ends at a zero byte", QByteArray("[A]\r\nk=ab\0cd\r\n", 14), "A", "k", "ab"},
        {"GBK names", "[\xD6\xD0]\r\n\xCE\xC4=1\r\n", "\xD6\xD0", "\xCE\xC4", "1"},
        // 0x81 0x41 and 0x81 0x61 are two different characters, not one name in two cases.
        {"no case folding inside a GBK character", "[A]\r\n\x81\x41=1\r\n", "A", "\x81\x61", "DEF"},
    };
    for (const ReadCase& c : cases) {
        store(c.file);
        const vx::ProfileFile ini(iniPath());
        EXPECT_EQ(ini.readBytes(c.section, c.key, "DEF"), c.expected) << c.name;
        // contains() must agree with the read on the same row. A key with an empty value counts as
        // present, which the value alone could not tell from a missing key with an empty default.
        EXPECT_EQ(ini.contains(vx::FromGbk(c.section), vx::FromGbk(c.key)), c.expected != "DEF") << c.name;
    }
}

TEST_F(ProfileFileTest, ACrWithoutLfEndsALineAsWindowsReadsIt)
{
    // A CR ends a line by itself unless an LF follows, and then the two are one line end. In
    // "[A]\r\r\nk=4" the first CR ends the header and the CR LF after it ends an empty line, so k
    // is still found in A.
    const ReadCase cases[] = {
        {"CR alone after every line", "[A]\rk=1\r", "A", "k", "1"},
        {"CR alone between keys", "[A]\r\nk=a\rb=2\r\n", "A", "k", "a"},
        {"the key after the CR", "[A]\r\nk=a\rb=2\r\n", "A", "b", "2"},
        {"CR alone before a header", "[A]\rx=1\r[B]\rk=3", "B", "k", "3"},
        {"CR CR LF: an empty line between", "[A]\r\r\nk=4\r\n", "A", "k", "4"},
        {"value up to a CR at the file's end", "[A]\nk=5\r", "A", "k", "5"},
        {"blanks before the CR dropped", "[A]\rk= 6 \rz=0", "A", "k", "6"},
        {"CR LF stays one line end", "[A]\r\nk=7\r\nz=0\r\n", "A", "k", "7"},
    };
    for (const ReadCase& c : cases) {
        store(c.file);
        const vx::ProfileFile ini(iniPath());
        EXPECT_EQ(ini.readBytes(c.section, c.key, "DEF"), c.expected) << c.name;
    }

    // Rewriting keeps each untouched line's own end; a key added after a CR line ends in CR LF.
    const struct {
        const char* name;
        QByteArray file;
        const char* section;
        const char* key;
        QByteArray after;
    } writes[] = {
        {"change after CR lines", "[A]\rk=1\r[B]\r\nz=0\r\n", "B", "z", "[A]\rk=1\r[B]\r\nz=5\r\n"},
        {"change a CR line", "[A]\rk=1\rz=0\r", "A", "k", "[A]\rk=5\rz=0\r"},
        {"add behind a CR line", "[A]\rk=1\r[B]\n", "A", "n", "[A]\rk=1\rn=5\r\n[B]\n"},
    };
    // The whole file is compared, so a change that turned the CR or LF of a neighbouring line into
    // CR LF would fail here even though the values still read correctly.
    for (const auto& w : writes) {
        store(w.file);
        vx::ProfileFile ini(iniPath());
        ini.write(QString::fromLatin1(w.section), QString::fromLatin1(w.key), QStringLiteral("5"));
        ASSERT_TRUE(ini.save()) << w.name;
        EXPECT_EQ(stored(), w.after) << w.name;
    }
}

TEST_F(ProfileFileTest, ADefaultLosesItsTrailingBlanks)
{
    const struct {
        const char* name;
        QByteArray def;
        QByteArray expected;
    } cases[] = {
        {"trailing blanks", "100   ", "100"},
        {"leading blanks stay", "  100", "  100"},
        {"blanks inside stay", "a b  ", "a b"},
        {"only blanks", "   ", ""},
        {"empty", "", ""},
        {"a tab is not a blank here", "1\t", "1\t"},
        {"cut to 259 bytes after the blanks went", QByteArray(300, 'd') + "  ", QByteArray(259, 'd')},
    };
    // The key k is there without a value, so the same file serves for a missing key, a missing
    // section and an empty value that must not fall back to the default.
    store("[A]\r\nk=\r\n");
    const vx::ProfileFile ini(iniPath());
    for (const auto& c : cases) {
        // The default comes back by two ways, from a section without the key and from no section
        // at all. Both must trim and cut it alike.
        EXPECT_EQ(ini.readBytes("A", "missing", c.def), c.expected) << c.name;
        EXPECT_EQ(ini.readBytes("Missing", "k", c.def), c.expected) << c.name;
        // A key that is there gives its value, empty or not, never the default.
        EXPECT_EQ(ini.readBytes("A", "k", c.def), QByteArray()) << c.name;
    }
    // The text form follows the same rule: two blanks go from the end and the double-byte
    // characters before them stay whole.
    EXPECT_EQ(ini.read(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("默认配置  ")), QStringLiteral("默认配置"));
}

TEST_F(ProfileFileTest, MissingFileReadsDefaultsAndIsNotCreatedWithoutWrites)
{
    vx::ProfileFile ini(iniPath());
    EXPECT_EQ(ini.read("A", "k", "x"), "x");
    // With no write pending there is nothing to do, so save() succeeds and leaves the folder
    // without a file.
    EXPECT_TRUE(ini.save());
    EXPECT_FALSE(QFile::exists(iniPath()));
}

struct Write {
    QByteArray section;
    QByteArray key;
    QByteArray value;
};

// The writes of a row run in order on one object and are saved once, so later writes must find the
// sections and keys that earlier ones added in memory.
struct WriteCase {
    const char* name;
    QByteArray before; // empty: no file
    std::vector<Write> writes;
    QByteArray after;
};

TEST_F(ProfileFileTest, WritesLandWhereExpectedAndKeepOtherLines)
{
    // A new key goes behind the last real key of its section, or right behind the header when
    // there is none. Comments and lines without '=' are no keys: in the row with ";k=1" and
    // "noequals", k=5 lands above both. A value ends at its first line break or zero byte, so
    // "1\r\n[B]" is stored as 1 and cannot open a section of its own.
    const WriteCase cases[] = {
        {"new file", "", {{"A", "k", "1"}}, "[A]\r\nk=1\r\n"},
        {"new file, sections in write order", "", {{"A", "k", "1"}, {"B", "j", "2"}, {"A", "m", "3"}},
         "[A]\r\nk=1\r\nm=3\r\n[B]\r\nj=2\r\n"},
        {"new section after a file ending in CRLF", "[A]\r\nk=1\r\n", {{"B", "j", "2"}}, "[A]\r\nk=1\r\n[B]\r\nj=2\r\n"},
        {"new section after a file without final line end", "[A]\r\nk=1", {{"B", "j", "2"}},
         "[A]\r\nk=1\r\n[B]\r\nj=2\r\n"},
        {"new section after trailing blank lines", "[A]\r\nk=1\r\n\r\n", {{"B", "j", "2"}},
         "[A]\r\nk=1\r\n\r\n[B]\r\nj=2\r\n"},
        {"new key after the last key, before blank lines", "[A]\r\nk=1\r\n\r\n[B]\r\nj=2\r\n", {{"A", "m", "3"}},
         "[A]\r\nk=1\r\nm=3\r\n\r\n[B]\r\nj=2\r\n"},
        {"new key in a section without keys", "[A]\r\n\r\n[B]\r\n", {{"A", "m", "3"}}, "[A]\r\nm=3\r\n\r\n[B]\r\n"},
        {"new key at end of file without line end", "[A]\r\nk=1", {{"A", "m", "3"}}, "[A]\r\nk=1\r\nm=3\r\n"},
        {"replace in place, LF lines stay LF", "[A]\nk=1\nj=2\n", {{"A", "k", "9"}}, "[A]\nk=9\nj=2\n"},
        {"replace keeps key spelling and spacing", "[A]\r\n  Key = old  \r\n", {{"a", "KEY", "new"}},
         "[A]\r\n  Key = new\r\n"},
        {"replace drops quotes", "[A]\r\nk=\"q\"\r\n", {{"A", "k", "q"}}, "[A]\r\nk=q\r\n"},
        {"write changes the first duplicate key", "[A]\r\nk=1\r\nk=2\r\n", {{"A", "k", "3"}}, "[A]\r\nk=3\r\nk=2\r\n"},
        {"write goes to the first duplicate section", "[A]\r\nx=0\r\n[A]\r\nk=2\r\n", {{"A", "k", "3"}},
         "[A]\r\nx=0\r\nk=3\r\n[A]\r\nk=2\r\n"},
        {"comments, garbage and keys before any section untouched", "k=0\n;c\r\n[A]\r\n;k=1\r\nnoequals\r\n",
         {{"A", "k", "5"}}, "k=0\n;c\r\n[A]\r\nk=5\r\n;k=1\r\nnoequals\r\n"},
        {"line break in a value ends it", "", {{"A", "k", "1\r\n[B]"}}, "[A]\r\nk=1\r\n"},
        {"zero byte in a value ends it", "", {{"A", "k", QByteArray("ab\0cd", 5)}}, "[A]\r\nk=ab\r\n"},
    };
    for (const WriteCase& c : cases) {
        // The file of the row before is still there and would be read by a row that has to start
        // without one.
        QFile::remove(iniPath());
        if (!c.before.isEmpty())
            store(c.before);
        vx::ProfileFile ini(iniPath());
        for (const Write& w : c.writes)
            ini.writeBytes(w.section, w.key, w.value);
        EXPECT_TRUE(ini.save()) << c.name;
        EXPECT_EQ(stored(), c.after) << c.name;
        // What was written reads back, from the same object and from the file.
        const vx::ProfileFile again(iniPath());
        for (const Write& w : c.writes) {
            // The two reads are compared with each other and not with the value written, because a
            // value may be shortened on the way: "ab", a zero byte and "cd" must read as ab from
            // both objects.
            EXPECT_EQ(ini.readBytes(w.section, w.key, "DEF"), again.readBytes(w.section, w.key, "DEF")) << c.name;
        }
    }
}

TEST_F(ProfileFileTest, WritingTheStoredValueChangesNothing)
{
    const QByteArray before = "[A]\nk = 1 \n;x\n";
    store(before);
    vx::ProfileFile ini(iniPath());
    // The value read is 1, without the blank behind it, so writing it back changes the line by
    // that one byte.
    ini.write("A", "k", ini.read("A", "k", "0"));
    EXPECT_EQ(ini.read("A", "k", "0"), "1");
    // "k = 1 " becomes "k = 1": the trailing blank is part of what the file held, not of the value.
    EXPECT_TRUE(ini.isDirty());
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(stored(), QByteArray("[A]\nk = 1\n;x\n"));

    vx::ProfileFile second(iniPath());
    // The names differ in case only and the line already holds this value, so the object stays
    // clean. The spelling in the file counts as the same key and is not rewritten.
    second.write("a", "K", "1");
    EXPECT_FALSE(second.isDirty());
}

TEST_F(ProfileFileTest, GbkTextsRoundTrip)
{
    vx::ProfileFile ini(iniPath());
    ini.write(QString::fromUtf8("---AV MATRIX CONFIG---"), QString::fromUtf8("Configure-ch"), QString::fromUtf8("默认配置"));
    ASSERT_TRUE(ini.save());
    // The bytes are compared directly, because a wrong encoding used both for writing and for
    // reading would still give the right text back.
    EXPECT_EQ(stored(), QByteArray("[---AV MATRIX CONFIG---]\r\nConfigure-ch=\xC4\xAC\xC8\xCF\xC5\xE4\xD6\xC3\r\n"));
    const vx::ProfileFile again(iniPath());
    EXPECT_EQ(again.read("---av matrix config---", "CONFIGURE-CH", "x"), QString::fromUtf8("默认配置"));
}

TEST_F(ProfileFileTest, LongValueIsCutWhenWrittenBack)
{
    store("[A]\r\nk=" + QByteArray(300, 'z') + "\r\n");
    vx::ProfileFile ini(iniPath());
    const QString value = ini.read("A", "k", "");
    // The value is plain ASCII, so the 259 characters counted here are also 259 bytes. Writing it
    // back shortens the stored line for good: 41 of the 300 bytes are lost.
    EXPECT_EQ(value.size(), 259);
    ini.write("A", "k", value);
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(stored(), "[A]\r\nk=" + QByteArray(259, 'z') + "\r\n");
}

TEST_F(ProfileFileTest, SaveReplacesTheFileOnceAndKeepsItsMode)
{
    store("[A]\r\nk=1\r\n");
    // Saving puts a new file in place of the old one, and a new file would have a mode of its own.
    // 0640 shows whether the old mode was carried over.
    ASSERT_EQ(::chmod(QFile::encodeName(iniPath()).constData(), 0640), 0);
    vx::ProfileFile ini(iniPath());
    ini.write("A", "k", "2");
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(stored(), QByteArray("[A]\r\nk=2\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(iniPath()).constData(), &st), 0);
    // st_mode also holds the file type, and the mask leaves just the permission bits for the
    // comparison.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Hidden entries are listed too, so a temporary file whose name starts with a dot would be
    // found.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Setting.ini"}); // no temporary left

    // Someone else changes the file; a second save of the same object has nothing to write.
    store("[A]\r\nk=other\r\n");
    // The first save left nothing pending. If this one wrote all the same, it would put k=2 over
    // the other program's value.
    EXPECT_TRUE(ini.save());
    EXPECT_EQ(stored(), QByteArray("[A]\r\nk=other\r\n"));
}

TEST_F(ProfileFileTest, SaveFailsWithoutDestroyingAnything)
{
    // A folder that does not exist: nothing can be created.
    vx::ProfileFile missingFolder(m_dir.filePath("no/such/dir/Setting.ini"));
    missingFolder.write("A", "k", "1");
    EXPECT_FALSE(missingFolder.save());
    // A failed save keeps the change pending, so the object still knows that it differs from the
    // disk and a later save can try again.
    EXPECT_TRUE(missingFolder.isDirty());

    // Something that exists but cannot be read (here a folder) is never replaced.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("Setting.ini"));
    // A folder under the file's name cannot be read as a file even by root, which a mode without
    // read permission would not ensure. Reads give the default, and save() has to refuse, since it
    // does not know what it would replace.
    vx::ProfileFile unreadable(iniPath());
    EXPECT_EQ(unreadable.read("A", "k", "d"), "d");
    unreadable.write("A", "k", "1");
    EXPECT_FALSE(unreadable.save());
    EXPECT_TRUE(QFileInfo(iniPath()).isDir());
}

TEST_F(ProfileFileTest, ReadOnlyFileIsNeverReplaced)
{
    // Read-only for everyone: the write fails as it would on Windows, for root as well, and the
    // values stay in memory only.
    store("[A]\r\nk=1\r\n");
    // Replacing a file by renaming needs write permission on the folder, not on the file, and root
    // passes permission checks in any case. The refusal therefore has to come from the file's mode
    // and not from a failing system call.
    ASSERT_EQ(::chmod(QFile::encodeName(iniPath()).constData(), 0444), 0);
    vx::ProfileFile ini(iniPath());
    ini.write("A", "k", "2");
    EXPECT_FALSE(ini.save());
    // The object answers with the new value although the file still holds the old one, so the
    // program goes on with the setting for as long as the object lives.
    EXPECT_EQ(ini.read("A", "k", "d"), "2");
    EXPECT_EQ(stored(), QByteArray("[A]\r\nk=1\r\n"));
    ::chmod(QFile::encodeName(iniPath()).constData(), 0644);
}

TEST_F(ProfileFileTest, HostileContentIsKeptByteForByte)
{
    QByteArray garbage;
    for (int i = 0; i < 256; ++i)
        garbage += char(i);
    const QByteArray hugeLine(10 * 1024 * 1024, 'x');
    // The rows hold every byte value twice, zero bytes between the parts of a header and a key,
    // lines of 10 MiB, headers and keys without names, and lead bytes with no trail byte. Lengths
    // are given where a zero byte would end the literal early.
    const QByteArray cases[] = {
        garbage + "\n" + garbage,
        QByteArray("\0\0[A]\0\n\0k=\0\n", 12),
        "[A]\r\n" + hugeLine + "\r\nk=" + hugeLine + "\r\n",
        "[" + hugeLine + "\n=\n==\n[\n]\n[]\n=v\n",
        "[A]\r\n\xFF\xFE=\x81\r\n\x81",
    };
    for (const QByteArray& before : cases) {
        store(before);
        vx::ProfileFile ini(iniPath());
        const QByteArray value = ini.readBytes("A", "k", "d");
        // In the row with the 10 MiB value the limit does the work; the others give short values
        // or the default.
        EXPECT_LE(value.size(), vx::ProfileFile::kMaxValueBytes);
        // No row has a section Z, so the write must append one. That lets the old content be
        // checked as an unbroken front part of the new file.
        ini.writeBytes("Z", "k", "1");
        ASSERT_TRUE(ini.save());
        const QByteArray after = stored();
        // The old bytes stay in front, followed by at most a line end and the new section.
        ASSERT_GE(after.size(), before.size());
        EXPECT_EQ(after.left(before.size()), before);
        EXPECT_TRUE(after.endsWith("[Z]\r\nk=1\r\n"));
        EXPECT_EQ(vx::ProfileFile(iniPath()).readBytes("Z", "k", "d"), "1");
    }
}

} // namespace
