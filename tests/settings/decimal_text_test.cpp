// Tests of the decimal conversion of settings texts and of the current-directory path.
// Window-free; runs on the test's main thread.
#include "settings/decimal_text.h"

#include "settings/cur_dir_path.h"
#include "support/temp_dir.h"

#include <QDir>

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(DecimalText, ConvertsLikeTheCLibrary)
{
    struct Case {
        const char* m_text;
        int m_value;
    };
    // Leading blanks are skipped, one sign may follow, and digits count until the first other
    // character, so "12abc" gives 12 and "0x1F" stops at the x with 0. A text with no digit in
    // that place gives 0. Values past the int range end at the nearer limit: 2147483648, one above
    // INT_MAX, gives INT_MAX.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {" \t\r\n\v\f12", 12},
        {"+5", 5},
        {"-17", -17},
        {"12abc", 12},
        {"1 2", 1},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"+-3", 0},
        {" - 3", 0},
        {"0x1F", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vx::DecimalTextToInt(QLatin1String(c.m_text)), c.m_value) << '"' << c.m_text << '"';
    // Full-width digits and blanks are not the C library's.
    EXPECT_EQ(vx::DecimalTextToInt(QStringLiteral("１2")), 0);
    // The escape takes exactly four hex digits, so this is the blank U+3000 followed by an
    // ordinary 2.
    EXPECT_EQ(vx::DecimalTextToInt(QStringLiteral("\u30002")), 0);
}

TEST(CurDirFilePath, FollowsTheCurrentDirectoryAtEveryCall)
{
    vxtest::ScopedWorkDir outer;
    const QString first = GetCurDirFilePath(QStringLiteral("Setting.ini"));
    EXPECT_EQ(first, QDir::currentPath() + QStringLiteral("/Setting.ini"));
    {
        vxtest::ScopedWorkDir inner;
        EXPECT_EQ(GetCurDirFilePath(QStringLiteral("Logo.jpg")), QDir::currentPath() + QStringLiteral("/Logo.jpg"));
        EXPECT_NE(GetCurDirFilePath(QStringLiteral("Setting.ini")), first);
    }
    // Leaving the block destroys inner, which has to make outer's directory current again for this
    // to match.
    EXPECT_EQ(GetCurDirFilePath(QStringLiteral("Setting.ini")), first);
}

TEST(CurDirFilePath, RemovedCurrentDirectoryNeverMeansTheRoot)
{
    vxtest::ScopedWorkDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("gone")));
    ASSERT_TRUE(QDir::setCurrent(dir.filePath(QStringLiteral("gone"))));
    // Removed through its parent while still current, so the process is left in a directory that
    // no longer exists.
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("gone")));
    const QString path = GetCurDirFilePath(QStringLiteral("Setting.ini"));
    // An empty directory text joined with "/Setting.ini" would name a file in the root.
    EXPECT_NE(path, QStringLiteral("/Setting.ini"));
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Setting.ini"))) << path.toStdString();
}

} // namespace
