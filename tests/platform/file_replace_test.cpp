// ReplaceFileContents on real files in a scratch folder: links kept or replaced, names that are
// folders, read-only files and folders (also for root), the file-size limit with and without the
// signal ignored, the in-place rewrite; and which leftovers RemoveStaleTemporaries removes.
#include "platform/file_replace.h"

#include "support/file_write_limit.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using vx::LinkHandling;

// Each test gets its own scratch folder, and the helpers turn bare names into paths inside it. The
// members are public because the prepare functions in a case table reach them through a
// FileReplaceTest&, which protected access would refuse from a derived test class.
class FileReplaceTest : public ::testing::Test {
public:
    // Runs before m_dir is destroyed, so a folder left at 0555 by a test that stopped at a failed
    // ASSERT is writable again by then. Entries cannot be removed from a folder without write
    // permission.
    ~FileReplaceTest() override { ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755); }

    QString path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    bool chmod(const char* name, mode_t mode) const { return ::chmod(QFile::encodeName(path(name)).constData(), mode) == 0; }
    bool chmodFolder(mode_t mode) const { return ::chmod(QFile::encodeName(m_dir.path()).constData(), mode) == 0; }
    // Everything in the folder but the configuration folder the scratch directory brings.
    QStringList entries() const
    {
        // Hidden and System bring in dot files and dangling links too, so a forgotten temporary of
        // whatever kind shows up. The order is by name and case-sensitive, and the expected lists
        // must follow it.
        QStringList names =
            QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        names.removeAll(QStringLiteral("config"));
        return names;
    }

    vxtest::ScopedWorkDir m_dir;
};

TEST_F(FileReplaceTest, ALinkKeepsItsPlaceOrGivesWayToARegularFile)
{
    for (LinkHandling links : {LinkHandling::ReplaceTarget, LinkHandling::ReplaceLink}) {
        SCOPED_TRACE(int(links));
        // Written anew on each pass, since the ReplaceTarget pass leaves "new" in it.
        m_dir.write("shared.jpg", "the file the link points to");
        // Removes the link itself, not the file behind it; QFile::link fails if the name is still
        // taken. On the first pass there is nothing to remove.
        QFile::remove(path("Logo.jpg"));
        ASSERT_TRUE(QFile::link(path("shared.jpg"), path("Logo.jpg")));
        ASSERT_TRUE(vx::ReplaceFileContents(path("Logo.jpg"), "new", links));
        EXPECT_EQ(m_dir.read("Logo.jpg"), "new");
        if (links == LinkHandling::ReplaceTarget) {
            EXPECT_TRUE(QFileInfo(path("Logo.jpg")).isSymLink());
            EXPECT_EQ(m_dir.read("shared.jpg"), "new");
        } else {
            EXPECT_FALSE(QFileInfo(path("Logo.jpg")).isSymLink());
            // isFile() follows links and would hold for a link to a file as well, so it only
            // counts together with the isSymLink() check.
            EXPECT_TRUE(QFileInfo(path("Logo.jpg")).isFile());
            EXPECT_EQ(m_dir.read("shared.jpg"), "the file the link points to");
        }
        EXPECT_EQ(entries(), (QStringList{"Logo.jpg", "shared.jpg"}));
    }
}

TEST_F(FileReplaceTest, WhatCannotBeWrittenStaysAsItWasWithNothingBesideIt)
{
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as an
        // argument.
        void (*prepare)(FileReplaceTest&);
        QStringList after;
    };
    const Case cases[] = {
        {"a folder of that name",
         [](FileReplaceTest& t) { ASSERT_TRUE(QDir(t.m_dir.path()).mkdir("Logo.jpg")); }, {"Logo.jpg"}},
        {"a read-only file",
         [](FileReplaceTest& t) {
             t.m_dir.write("Logo.jpg", "old");
             // The folder stays writable here, and a rename over a file needs write permission on
             // the folder only. The refusal therefore has to come from the file's own mode being
             // respected.
             ASSERT_TRUE(t.chmod("Logo.jpg", 0444));
         },
         {"Logo.jpg"}},
        {"a read-only folder without the file", [](FileReplaceTest& t) { ASSERT_TRUE(t.chmodFolder(0555)); }, {}},
        {"a read-only folder with a read-only file",
         [](FileReplaceTest& t) {
             t.m_dir.write("Logo.jpg", "old");
             ASSERT_TRUE(t.chmod("Logo.jpg", 0444));
             ASSERT_TRUE(t.chmodFolder(0555));
         },
         {"Logo.jpg"}},
    };
    for (const Case& c : cases) {
        for (LinkHandling links : {LinkHandling::ReplaceTarget, LinkHandling::ReplaceLink}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(int(links));
            c.prepare(*this);
            const QByteArray before = m_dir.read("Logo.jpg");
            EXPECT_FALSE(vx::ReplaceFileContents(path("Logo.jpg"), "new", links));
            EXPECT_EQ(m_dir.read("Logo.jpg"), before);
            EXPECT_EQ(entries(), c.after);
            // The folder comes first, because nothing in it can be removed while it is 0555. Of
            // the calls below, those that do not fit the case just fail, and their results are
            // ignored.
            ASSERT_TRUE(chmodFolder(0755));
            chmod("Logo.jpg", 0644);
            QDir(m_dir.path()).rmdir("Logo.jpg");
            QFile::remove(path("Logo.jpg"));
        }
    }
}

TEST_F(FileReplaceTest, AWritableFileInAReadOnlyFolderIsRewrittenInPlaceOnlyWhereItsLinkStays)
{
    m_dir.write("Setting.ini", "[A]\r\nk=1\r\n");
    ASSERT_TRUE(chmodFolder(0555));
    // ReplaceLink has to put a new entry in the folder, which 0555 denies. ReplaceTarget can still
    // write into the existing file.
    EXPECT_FALSE(vx::ReplaceFileContents(path("Setting.ini"), "x", LinkHandling::ReplaceLink));
    // Longer, then shorter: the file holds exactly the new bytes each time.
    for (const QByteArray& bytes : {QByteArray("[A]\r\nk=1\r\n[B]\r\nlonger=yes\r\n"), QByteArray("[A]\r\n")}) {
        // The sizes go from 10 bytes to 27 and then to 5, so a rewrite that did not cut the file
        // would leave 22 old bytes at the end.
        EXPECT_TRUE(vx::ReplaceFileContents(path("Setting.ini"), bytes, LinkHandling::ReplaceTarget));
        EXPECT_EQ(m_dir.read("Setting.ini"), bytes);
    }
    // Under a file-size limit nothing of the old content is lost.
    {
        vxtest::FileWriteLimit noWrites;
        EXPECT_FALSE(vx::ReplaceFileContents(path("Setting.ini"), "[A]\r\nk=2\r\n", LinkHandling::ReplaceTarget));
    }
    EXPECT_EQ(m_dir.read("Setting.ini"), "[A]\r\n");
    EXPECT_EQ(entries(), QStringList{"Setting.ini"});
}

TEST_F(FileReplaceTest, UnderAFileSizeLimitTheOldFileStaysAndTheProcessLivesEvenWithoutTheSignalIgnored)
{
    m_dir.write("Setting.ini", "[A]\r\nk=1\r\n");
    {
        vxtest::FileWriteLimit noWrites;
        EXPECT_FALSE(vx::ReplaceFileContents(path("Setting.ini"), "[A]\r\nk=2\r\n", LinkHandling::ReplaceTarget));
    }
    EXPECT_EQ(m_dir.read("Setting.ini"), "[A]\r\nk=1\r\n");
    EXPECT_EQ(entries(), QStringList{"Setting.ini"});

    // A child with the signal at its default, which would end it at the first byte past the limit.
    const QString target = path("Setting.ini");
    // The changed signal and limit stay in the child. It reports through its exit status alone and
    // leaves with _exit, so the test framework's exit handlers and copied output buffers do not
    // run twice.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops. Of the 10 new bytes 4 fit, and writing past them raises
        // SIGXFSZ.
        limit.rlim_cur = 4;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool replaced = vx::ReplaceFileContents(target, "[A]\r\nk=3\r\n", LinkHandling::ReplaceTarget);
        ::_exit(replaced ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Fails if a signal ended the child, and then prints its number; exit status 0 below means the
    // replace was refused.
    ASSERT_TRUE(WIFEXITED(status)) << "signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(m_dir.read("Setting.ini"), "[A]\r\nk=1\r\n");
    EXPECT_EQ(entries(), QStringList{"Setting.ini"});
}

// The id of a process that has ended, so a temporary name carrying it is a leftover.
QString EndedProcessId()
{
    // The child must be waited for: until then it remains as a zombie and its id still counts as
    // existing.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return QString::number(child);
}

TEST_F(FileReplaceTest, OnlyLeftoversOfAReplaceOfThatNameAreRemoved)
{
    const QString ended = EndedProcessId();
    // Near misses that must all stay: no number, an empty second number, a third number, a letter,
    // another suffix, another file's name, and a name differing in case.
    const char* files[] = {"Setting.ini",         "Setting.ini.tmp-",  "Setting.ini.tmp-1-",  "Setting.ini.tmp-1-2-3",
                           "Setting.ini.tmp-x1",  "Setting.ini.bak",   "Logo.jpg.tmp-5-1",    "setting.ini.tmp-9"};
    for (const char* name : files)
        m_dir.write(QString::fromLatin1(name), "x");
    m_dir.write("Setting.ini.tmp-" + ended, "x");
    m_dir.write("Setting.ini.tmp-" + ended + "-0", "x");
    // A console still running in the same folder may be writing this one now.
    const QString running = QStringLiteral("Setting.ini.tmp-%1-0").arg(::getppid());
    m_dir.write(running, "x");
    m_dir.write("elsewhere", "not a leftover");
    // A folder and a link whose names have the right form, spared for what they are; "elsewhere"
    // is read at the end to show that the link's target was not touched.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("Setting.ini.tmp-8"));
    ASSERT_TRUE(QFile::link(path("elsewhere"), path("Setting.ini.tmp-9")));

    // The two are the ended process's names, one with and one without a second number.
    EXPECT_EQ(vx::RemoveStaleTemporaries(path("Setting.ini")), 2);
    QStringList kept{"Logo.jpg.tmp-5-1", "Setting.ini", "Setting.ini.bak", "Setting.ini.tmp-",
                     "Setting.ini.tmp-1-", "Setting.ini.tmp-1-2-3", "Setting.ini.tmp-8",
                     "Setting.ini.tmp-9", "Setting.ini.tmp-x1", "elsewhere", "setting.ini.tmp-9", running};
    // The running process's id varies, so its place in the list is only known after sorting.
    kept.sort();
    EXPECT_EQ(entries(), kept);
    EXPECT_EQ(m_dir.read("elsewhere"), "not a leftover");
}

} // namespace
