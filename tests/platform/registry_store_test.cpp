// The per-user store in a scratch XDG_CONFIG_HOME: where the file lives, its mode, round trips of
// arbitrary names and values, missing against empty values, and reported failures.
#include "platform/registry_store.h"

#include "support/file_write_limit.h"
#include "support/temp_dir.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Runs the store against a real file in a scratch config folder and checks both what it answers
// and what lies on disk. Values live at the top level or in a settings group of their own, and the
// tests make sure that neither reaches into the other. Later tests make writes fail or discard the
// group and then look for changes that linger in memory. The mode helper gives 0 for a path it
// cannot examine, so a missing file fails a comparison with 0600.
mode_t ModeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

class RegistryStoreTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the scratch folder is there
    // before the store is made and outlasts it.
    vxtest::ScopedWorkDir m_dir;
    vx::RegistryStore m_store;
};

TEST_F(RegistryStoreTest, FileLivesInTheUserConfigFolderReadableByTheUserOnly)
{
    const QString expected = m_dir.filePath("config/Pelmora/Vexilo.conf");
    EXPECT_EQ(m_store.filePath(), expected);
    // Asking for the path and reading a missing value must leave the disk alone; the file appears
    // with the first write.
    EXPECT_FALSE(QFile::exists(expected)); // reading alone creates nothing
    EXPECT_FALSE(m_store.readText("x").has_value());
    EXPECT_FALSE(QFile::exists(expected));

    ASSERT_TRUE(m_store.writeText("x", "1"));
    EXPECT_EQ(ModeOf(expected), 0600u);
    EXPECT_EQ(ModeOf(m_dir.filePath("config/Pelmora")), 0700u);

    // Every write replaces the file; the mode must survive each one.
    ASSERT_EQ(::chmod(QFile::encodeName(expected).constData(), 0644), 0);
    // The mode was just widened to 0644 by hand. The write has to narrow it again and not carry
    // over the mode it finds, or the values would stay readable by others.
    ASSERT_TRUE(m_store.writeSettingsInt("ApplicationLook", 32836));
    EXPECT_EQ(ModeOf(expected), 0600u);
}

TEST_F(RegistryStoreTest, OpenOrCreateMakesAnEmptyPrivateStore)
{
    ASSERT_TRUE(m_store.openOrCreate());
    EXPECT_TRUE(QFileInfo(m_store.filePath()).isFile());
    EXPECT_EQ(ModeOf(m_store.filePath()), 0600u);
    EXPECT_FALSE(m_store.readText("anything").has_value());
    EXPECT_TRUE(m_store.openOrCreate()); // and opens an existing one
}

TEST_F(RegistryStoreTest, ArbitraryNamesAndValuesRoundTrip)
{
    struct Case {
        QString name;
        QString value;
    };
    // All rows are written into one store before the first is read, so two names that ended up as
    // the same key would show: the later value would come back for the earlier name. The values
    // from v1 on include text with a meaning of its own in Qt's ini format, such as a comma
    // between list items or @Invalid() for no value, and must still come back as plain text.
    const Case cases[] = {
        {"1564255DB7B796AA9B9DD0B797434324", "B5B6067759CFE764F585E4EC16E72B55"},
        {"", "empty name"},
        {"/", "slash"},
        {"a/b", "inner slash"},
        {"//a//", "slashes"},
        {"\\", "backslash"},
        {"a\\b", "inner backslash"},
        {"%", "percent"},
        {"%2F", "escaped-looking"},
        {"%25", "escaped percent"},
        {"General", "ini's own group name"},
        {"Settings", "named like the group"},
        {"a b=c;d#e[f]", "ini punctuation"},
        {"line\nbreak", "new line in a name"},
        {QString::fromUtf8("中文"), QString::fromUtf8("值")},
        {"v1", ""},
        {"v2", "a, b"},
        {"v3", "@Invalid()"},
        {"v4", "  spaced  "},
        {"v5", "line\r\nbreak"},
        {"v6", "\"quoted\""},
        {"v7", "true"},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(m_store.writeText(c.name, c.value)) << c.name.toStdString();
    // A second object does the reading, so nothing held in the members of the writing one can
    // answer for it.
    const vx::RegistryStore fresh;
    for (const Case& c : cases) {
        const std::optional<QString> read = fresh.readText(c.name);
        ASSERT_TRUE(read.has_value()) << c.name.toStdString();
        EXPECT_EQ(*read, c.value) << c.name.toStdString();
    }
    // Names differing only by escaping stay distinct values.
    EXPECT_EQ(fresh.readText("/"), "slash");
    EXPECT_EQ(fresh.readText("%2F"), "escaped-looking");
}

TEST_F(RegistryStoreTest, MissingValueDiffersFromEmptyValue)
{
    EXPECT_FALSE(m_store.readText("v").has_value());
    // A null string is stored as an empty value. It must read back as present, since the optional
    // is empty for missing names only.
    ASSERT_TRUE(m_store.writeText("v", QString()));
    ASSERT_TRUE(m_store.readText("v").has_value());
    EXPECT_EQ(*m_store.readText("v"), "");

    ASSERT_TRUE(m_store.remove("v"));
    EXPECT_FALSE(m_store.readText("v").has_value());
    // Removing a name that is not there counts as success: the wanted state already holds.
    EXPECT_TRUE(m_store.remove("never there"));
}

TEST_F(RegistryStoreTest, SettingsGroupHoldsWindowStateApartFromTopLevelValues)
{
    EXPECT_EQ(m_store.readSettingsInt("ApplicationLook", 32836), 32836);
    ASSERT_TRUE(m_store.writeSettingsInt("ApplicationLook", 32840));
    ASSERT_TRUE(m_store.writeSettingsInt("OutlookAnimation", 0));
    // The length is given because the first byte is zero and would end the literal at once. The
    // zero and 0xFF bytes show that the value is kept as bytes and does not pass through text.
    const QByteArray state("\x00\x01\xFF state", 9);
    ASSERT_TRUE(m_store.writeSettingsValue("MatrixReName", state));
    // The same name now exists in both places, and the next line uses the group's own name as a
    // value name. Removing the group later must leave these two untouched.
    ASSERT_TRUE(m_store.writeText("ApplicationLook", "top level"));
    ASSERT_TRUE(m_store.writeText("Settings", "top level too"));

    EXPECT_EQ(m_store.readSettingsInt("ApplicationLook", 1), 32840);
    EXPECT_EQ(m_store.readSettingsInt("OutlookAnimation", 1), 0);
    ASSERT_TRUE(m_store.readSettingsValue("MatrixReName").has_value());
    EXPECT_EQ(m_store.readSettingsValue("MatrixReName")->toByteArray(), state);
    EXPECT_FALSE(m_store.readText("OutlookAnimation").has_value());

    ASSERT_TRUE(m_store.writeSettingsValue("NotANumber", QString("abc")));
    // Text that is no number gives the caller's default, not the 0 that a failed conversion
    // yields.
    EXPECT_EQ(m_store.readSettingsInt("NotANumber", 7), 7);

    ASSERT_TRUE(m_store.removeSettingsGroup());
    EXPECT_EQ(m_store.readSettingsInt("ApplicationLook", 1), 1);
    EXPECT_FALSE(m_store.readSettingsValue("MatrixReName").has_value());
    EXPECT_EQ(m_store.readText("ApplicationLook"), "top level");
    EXPECT_EQ(m_store.readText("Settings"), "top level too");
}

TEST_F(RegistryStoreTest, FailureToCreateOrWriteIsReported)
{
    // A regular file where a folder must be: nothing can be created, whoever runs the test.
    struct Case {
        const char* blocker; // made a file, relative to the config folder
    };
    // The first row puts a file where the store's folder belongs. The second makes Vexilo.conf a
    // folder with a file in it, so the folder is fine but the store's own path cannot be opened or
    // replaced.
    const Case cases[] = {{"Pelmora"}, {"Pelmora/Vexilo.conf/x"}};
    for (const Case& c : cases) {
        // What the row before left is cleared away, otherwise its blocking file would stand in the
        // way of the folders this row needs.
        QDir(m_dir.filePath("config")).removeRecursively();
        QDir().mkpath(m_dir.filePath("config"));
        const QString blocker = m_dir.filePath(QString("config/") + c.blocker);
        QDir().mkpath(QFileInfo(blocker).absolutePath());
        m_dir.write(QString("config/") + c.blocker, "not a folder");
        ASSERT_TRUE(QFileInfo(blocker).isFile()) << c.blocker;

        EXPECT_FALSE(m_store.openOrCreate()) << c.blocker;
        EXPECT_FALSE(m_store.writeText("x", "1")) << c.blocker;
        EXPECT_FALSE(m_store.writeSettingsInt("ApplicationLook", 1)) << c.blocker;
        EXPECT_FALSE(m_store.writeSettingsValue("State", QByteArray("s"))) << c.blocker;
        EXPECT_FALSE(m_store.readText("x").has_value()) << c.blocker;
    }
}

// Storing the value the store holds already changes no byte, so the file is not rewritten (its inode
// stays, which a rewrite through a new file would change); another value is stored as ever.
TEST_F(RegistryStoreTest, AnIntegerStoredAgainUnchangedLeavesTheFileAlone)
{
    const QString path = m_dir.filePath("config/Pelmora/Vexilo.conf");
    ASSERT_TRUE(m_store.writeSettingsInt("ApplicationLook", 32836)); // missing: written
    ASSERT_TRUE(QFile::exists(path));
    const auto inode = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t before = inode();
    EXPECT_TRUE(m_store.writeSettingsInt("ApplicationLook", 32836));
    EXPECT_EQ(inode(), before);
    EXPECT_EQ(ModeOf(path), mode_t(0600));

    EXPECT_TRUE(m_store.writeSettingsInt("ApplicationLook", 32837));
    EXPECT_NE(inode(), before);
    EXPECT_EQ(m_store.readSettingsInt("ApplicationLook", 0), 32837);
    // A top-level value of the same name is not the group's value.
    ASSERT_TRUE(m_store.writeText("OutlookAnimation", "0"));
    EXPECT_TRUE(m_store.writeSettingsInt("OutlookAnimation", 0));
    EXPECT_EQ(m_store.readSettingsInt("OutlookAnimation", 1), 0);

    // A store made readable by others (by hand, or by another program) is still written, which
    // leaves it to the user alone again, as every start's write did.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    EXPECT_TRUE(m_store.writeSettingsInt("ApplicationLook", 32837));
    EXPECT_EQ(ModeOf(path), mode_t(0600));
    EXPECT_EQ(m_store.readSettingsInt("ApplicationLook", 0), 32837);
}

} // namespace

namespace {

// A write that never reached the file must not be read back by the same process either.
TEST_F(RegistryStoreTest, AFailedWriteLeavesTheValuesAsTheFileHoldsThem)
{
    ASSERT_TRUE(m_store.writeText("kept", "old"));
    ASSERT_TRUE(m_store.writeText("gone", "still here"));
    ASSERT_TRUE(m_store.writeSettingsInt("look", 1));
    {
        // Writes fail for as long as this object lives; the end of the block lifts the limit, and
        // the write further down succeeds again.
        vxtest::FileWriteLimit noWrites;
        EXPECT_FALSE(m_store.writeText("kept", "new"));
        EXPECT_FALSE(m_store.writeText("added", "x"));
        EXPECT_FALSE(m_store.remove("gone"));
        EXPECT_FALSE(m_store.writeSettingsInt("look", 2));
        EXPECT_FALSE(m_store.removeSettingsGroup());
        // The old value must already be back while writes still fail, not just after the next good
        // write.
        EXPECT_EQ(m_store.readText("kept"), QStringLiteral("old"));
    }
    EXPECT_EQ(m_store.readText("kept"), QStringLiteral("old"));
    EXPECT_FALSE(m_store.readText("added").has_value());
    EXPECT_EQ(m_store.readText("gone"), QStringLiteral("still here"));
    EXPECT_EQ(m_store.readSettingsInt("look", 0), 1);
    // A good write stores the file anew. Had a failed change stayed pending in memory, it would
    // reach the disk now, so the file's bytes are checked after this and not before.
    EXPECT_TRUE(m_store.writeText("other", "y"));
    const QByteArray file = m_dir.read(QStringLiteral("config/Pelmora/Vexilo.conf"));
    EXPECT_TRUE(file.contains("kept=old")) << file.constData();
    EXPECT_FALSE(file.contains("added")) << file.constData();
}

} // namespace

namespace {

TEST_F(RegistryStoreTest, ADiscardedSettingsGroupStaysDeletedForTheRestOfTheRun)
{
    ASSERT_TRUE(m_store.writeSettingsInt("ApplicationLook", 32840));
    ASSERT_TRUE(m_store.writeText("slot", "kept"));
    ASSERT_TRUE(m_store.discardSettingsGroup());
    // After the discard, writes to the group report success but store nothing, so callers that
    // save their state later see no error and do not bring the group back. Top-level values are
    // not affected.
    EXPECT_TRUE(m_store.writeSettingsInt("ApplicationLook", 32833));
    EXPECT_TRUE(m_store.writeSettingsValue("WindowState", QByteArray("geometry")));
    vx::RegistryStore other;
    EXPECT_EQ(other.readSettingsInt("ApplicationLook", 7), 7);
    EXPECT_FALSE(other.readSettingsValue("WindowState").has_value());
    EXPECT_EQ(other.readText("slot"), QStringLiteral("kept"));

    // The call is static: the switch belongs to the whole process, not to one store. It must be
    // set back here, or later tests in the same run would find their group writes dropped.
    vx::RegistryStore::keepSettingsGroup();
    EXPECT_TRUE(m_store.writeSettingsInt("ApplicationLook", 32833));
    EXPECT_EQ(other.readSettingsInt("ApplicationLook", 7), 32833);
}

} // namespace
