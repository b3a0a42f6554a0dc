// CopyLogoFile: a picture's bytes become the stored logo unchanged, and every way the copy can fail
// leaves the stored logo as it was, with nothing left beside it.
#include "kit/logo_copy.h"

#include "support/encoded_picture.h"
#include "support/file_write_limit.h"
#include "support/temp_dir.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using vx::LogoCopyResult;

// Copies files over a stored Logo.jpg in a scratch folder and checks the result code and the
// stored bytes, and in places the folder's listing. SetUp puts a red JPEG in place first, so a
// failed copy is recognised by those bytes still being there. The listing includes hidden files,
// which brings to light a temporary file left behind. Encoded supplies real pictures, since a
// source that does not decode is refused.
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
    const QByteArray oldLogo = Encoded(Qt::red, "JPG");
};

TEST_F(LogoCopyTest, AJpegAndABmpReplaceTheLogoByteForByte)
{
    for (const char* format : {"JPG", "BMP"}) {
        SCOPED_TRACE(format);
        const QByteArray picture = Encoded(Qt::blue, format);
        dir.write(QStringLiteral("chosen.pic"), picture);
        EXPECT_EQ(copy(QStringLiteral("chosen.pic")), LogoCopyResult::Copied);
        // The BMP's bytes are stored under a .jpg name as they are: the copy does not convert.
        EXPECT_EQ(dir.read(QStringLiteral("Logo.jpg")), picture);
        EXPECT_EQ(files(), (QStringList{QStringLiteral("Logo.jpg"), QStringLiteral("chosen.pic")}));
    }
}

TEST_F(LogoCopyTest, TheStoredLogoChosenAgainStaysWhole)
{
    // Source and target are one file here, so a copy that emptied the target before reading the
    // source would lose the logo.
    EXPECT_EQ(copy(QStringLiteral("Logo.jpg")), LogoCopyResult::Copied);
    EXPECT_EQ(dir.read(QStringLiteral("Logo.jpg")), oldLogo);
}

TEST_F(LogoCopyTest, AFileThatIsNoPictureOrCannotBeReadChangesNothing)
{
    dir.write(QStringLiteral("notes.jpg"), "this is text, not a picture");
    dir.write(QStringLiteral("empty.bmp"), {});
    QDir(dir.path()).mkdir(QStringLiteral("folder.jpg"));
    // A file that opens but does not decode, even an empty one, gives NotPicture; a missing path
    // or a folder gives Unreadable.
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
    // folder.jpg is absent because the listing takes files only.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("Logo.jpg"), QStringLiteral("empty.bmp"),
                                    QStringLiteral("notes.jpg")}));
}

TEST_F(LogoCopyTest, AFailedWriteLeavesTheOldLogoAndNoTemporaryFile)
{
    const QByteArray picture = Encoded(Qt::green, "BMP");
    dir.write(QStringLiteral("chosen.bmp"), picture);
    {
        // The limit lasts only for this block; chosen.bmp is written before it begins.
        vxtest::FileWriteLimit noWrites;
        EXPECT_EQ(copy(QStringLiteral("chosen.bmp")), LogoCopyResult::NotWritten);
    }
    EXPECT_EQ(dir.read(QStringLiteral("Logo.jpg")), oldLogo);
    EXPECT_EQ(files(), (QStringList{QStringLiteral("Logo.jpg"), QStringLiteral("chosen.bmp")}));

    // A folder that does not exist cannot take the logo either.
    EXPECT_EQ(vx::CopyLogoFile(dir.filePath(QStringLiteral("chosen.bmp")), dir.filePath(QStringLiteral("gone/Logo.jpg"))),
              LogoCopyResult::NotWritten);
}

} // namespace
