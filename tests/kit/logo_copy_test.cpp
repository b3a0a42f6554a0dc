// CopyLogoFile: a picture's bytes become the stored logo unchanged, and every way the copy can fail
// leaves the stored logo as it was, with nothing left beside it.
#include "kit/logo_copy.h"

#include "support/encoded_picture.h"
#include "support/file_write_limit.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace {

using vx::LogoCopyResult;

// Runs CopyLogoFile in a scratch folder that already holds a logo, and judges each copy by its
// result code, the stored bytes and the folder's listing. The fixture writes the old logo before
// each test, and its copy helper names the source while the target stays Logo.jpg. Pictures are
// encoded in different colours, so old and new bytes can be told apart. The failure tests spoil
// first the source and then the target, and expect the old logo back byte for byte.
QByteArray Encoded(QColor colour, const char* format)
{
    return vxtest::EncodedPicture(colour, QSize(6, 4), format);
}

class LogoCopyTest : public ::testing::Test {
protected:
    void SetUp() override { dir.write(QStringLiteral("Logo.jpg"), oldLogo); }

    LogoCopyResult copy(const QString& name) const
    {
        return vx::CopyLogoFile(dir.filePath(name), dir.filePath(QStringLiteral("Logo.jpg")));
    }
    // Nothing but the files the test made: no temporary file stays behind.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    vxtest::ScopedWorkDir dir;
    // Initialised when the fixture object is built, so it is ready when SetUp writes it.
    const QByteArray oldLogo = Encoded(Qt::red, "JPG");
};

TEST_F(LogoCopyTest, AJpegAndABmpReplaceTheLogoByteForByte)
{
    // The second pass stores BMP bytes under the name Logo.jpg: the picture is neither converted
    // nor renamed. It also replaces the logo stored by the first pass.
    for (const char* format : {"JPG", "BMP"}) {
        SCOPED_TRACE(format);
        const QByteArray picture = Encoded(Qt::blue, format);
        dir.write(QStringLiteral("chosen.pic"), picture);
        EXPECT_EQ(copy(QStringLiteral("chosen.pic")), LogoCopyResult::Copied);
        EXPECT_EQ(dir.read(QStringLiteral("Logo.jpg")), picture);
        // The listing sorts by name with case respected, so the capital L comes before the small
        // letters.
        EXPECT_EQ(files(), (QStringList{QStringLiteral("Logo.jpg"), QStringLiteral("chosen.pic")}));
    }
}

TEST_F(LogoCopyTest, TheStoredLogoChosenAgainStaysWhole)
{
    // Source and target are the same file here. A copy that emptied the target before reading the
    // source would lose the picture.
    EXPECT_EQ(copy(QStringLiteral("Logo.jpg")), LogoCopyResult::Copied);
    EXPECT_EQ(dir.read(QStringLiteral("Logo.jpg")), oldLogo);
}

TEST_F(LogoCopyTest, AFileThatIsNoPictureOrCannotBeReadChangesNothing)
{
    dir.write(QStringLiteral("notes.jpg"), "this is text, not a picture");
    dir.write(QStringLiteral("empty.bmp"), {});
    QDir(dir.path()).mkdir(QStringLiteral("folder.jpg"));
    // A file that can be read but holds no picture, even an empty one, is told apart from a path
    // that gives no bytes at all. The suffix does not decide: notes.jpg is refused for its
    // content.
    const std::pair<const char*, LogoCopyResult> cases[] = {
        {"notes.jpg", LogoCopyResult::NotPicture},
        {"empty.bmp", LogoCopyResult::NotPicture},
        {"missing.jpg", LogoCopyResult::Unreadable},
        {"folder.jpg", LogoCopyResult::Unreadable},
    };
    for (const auto& [name, result] : cases) {
        EXPECT_EQ(copy(QString::fromLatin1(name)), result) << name;
        EXPECT_EQ(dir.read(QStringLiteral("Logo.jpg")), oldLogo) << name;
    }
    // folder.jpg is not expected, because the listing takes files only.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("Logo.jpg"), QStringLiteral("empty.bmp"),
                                    QStringLiteral("notes.jpg")}));
}

TEST_F(LogoCopyTest, AFailedWriteLeavesTheOldLogoAndNoTemporaryFile)
{
    const QByteArray picture = Encoded(Qt::green, "BMP");
    dir.write(QStringLiteral("chosen.bmp"), picture);
    {
        // Lives for this block only, so it covers the copy and not the checks that follow.
        vxtest::FileWriteLimit noWrites;
        EXPECT_EQ(copy(QStringLiteral("chosen.bmp")), LogoCopyResult::NotWritten);
    }
    EXPECT_EQ(dir.read(QStringLiteral("Logo.jpg")), oldLogo);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("Logo.jpg"), QStringLiteral("chosen.bmp")}));

    // A folder that does not exist cannot take the logo either.
    EXPECT_EQ(vx::CopyLogoFile(dir.filePath(QStringLiteral("chosen.bmp")), dir.filePath(QStringLiteral("gone/Logo.jpg"))),
              LogoCopyResult::NotWritten);
}

TEST_F(LogoCopyTest, ALinkedLogoBecomesARegularFileAndWhatItPointedToStaysUntouched)
{
    const QByteArray shared = Encoded(Qt::yellow, "JPG");
    dir.write(QStringLiteral("shared.jpg"), shared);
    // QFile::link does not overwrite, so the name has to be free first.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("Logo.jpg"))));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("shared.jpg")), dir.filePath(QStringLiteral("Logo.jpg"))));
    const QByteArray picture = Encoded(Qt::blue, "BMP");
    dir.write(QStringLiteral("chosen.bmp"), picture);

    EXPECT_EQ(copy(QStringLiteral("chosen.bmp")), LogoCopyResult::Copied);
    // Made after the copy because QFileInfo caches what it reads; an earlier one could still
    // describe the link.
    const QFileInfo logo(dir.filePath(QStringLiteral("Logo.jpg")));
    // The link itself has to be replaced. Writing through it would put the new picture into
    // shared.jpg, which the check of that file's bytes would show.
    EXPECT_FALSE(logo.isSymLink());
    EXPECT_TRUE(logo.isFile());
    EXPECT_EQ(dir.read(QStringLiteral("Logo.jpg")), picture);
    EXPECT_EQ(dir.read(QStringLiteral("shared.jpg")), shared);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("Logo.jpg"), QStringLiteral("chosen.bmp"), QStringLiteral("shared.jpg")}));
}

TEST_F(LogoCopyTest, ALogoThatIsAFolderOrReadOnlyOrInAReadOnlyFolderIsReportedAndNothingIsWritten)
{
    const QByteArray picture = Encoded(Qt::green, "JPG");
    dir.write(QStringLiteral("chosen.jpg"), picture);
    const QByteArray folder = QFile::encodeName(dir.path());
    // chmod takes a byte path, so both names are encoded once here; the lambdas below refer to
    // them and must not outlive them.
    const QByteArray logo = QFile::encodeName(dir.filePath(QStringLiteral("Logo.jpg")));
    struct Case {
        const char* name;
        // Puts the obstacle in place; undo must bring back a writable folder with the old logo,
        // since the next case starts from there.
        std::function<void()> prepare;
        std::function<void()> undo;
    };
    // The read-only logo needs a check of its own: in a writable folder a rename can replace a
    // file whatever that file's mode is, because it needs rights on the folder only.
    const Case cases[] = {
        {"a folder named Logo.jpg",
         [&] {
             ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("Logo.jpg"))));
             ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Logo.jpg")));
         },
         [&] {
             ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("Logo.jpg")));
             dir.write(QStringLiteral("Logo.jpg"), oldLogo);
         }},
        {"a read-only logo", [&] { ASSERT_EQ(::chmod(logo.constData(), 0444), 0); },
         [&] { ASSERT_EQ(::chmod(logo.constData(), 0644), 0); }},
        {"a read-only folder", [&] { ASSERT_EQ(::chmod(folder.constData(), 0555), 0); },
         [&] { ASSERT_EQ(::chmod(folder.constData(), 0755), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        // Lists folders as well as files, unlike files(), so that a folder named Logo.jpg is part
        // of the comparison.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        EXPECT_EQ(copy(QStringLiteral("chosen.jpg")), LogoCopyResult::NotWritten);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        // Comes before the logo is read, since in the folder case no such file exists until this
        // puts it back.
        c.undo();
        EXPECT_EQ(dir.read(QStringLiteral("Logo.jpg")), oldLogo);
    }
}

} // namespace
