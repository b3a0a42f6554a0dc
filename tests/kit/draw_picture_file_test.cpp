// DrawPictureFile and DrawPicture on an image: stretched into the rectangle, and every way they can fail.
#include "kit/draw_picture_file.h"

#include "support/encoded_picture.h"
#include "support/temp_dir.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Left half blue, right half green, 4 x 2 pixels.
QImage HalvesPicture()
{
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            picture.setPixelColor(x, y, Qt::green);
    return picture;
}

TEST(DrawPictureFile, StretchesThePictureOverTheWholeRectangle)
{
    vxtest::ScopedWorkDir dir;
    const QImage picture = HalvesPicture();
    // Both formats go through one name without a suffix, so the decoder has to tell them apart by
    // content.
    for (const char* format : {"PNG", "BMP"}) {
        SCOPED_TRACE(format);
        dir.write(QStringLiteral("pic"), vxtest::EncodedPicture(picture, format));
        QImage target(100, 60, QImage::Format_RGB32);
        target.fill(Qt::white);
        QPainter dc(&target);
        // The 4 x 2 picture grows twentyfold to 80 x 40: it covers x 10 to 89 and y 10 to 49, and
        // the blue half meets the green one at x = 50.
        ASSERT_TRUE(DrawPictureFile(dc, dir.filePath(QStringLiteral("pic")), QRect(10, 10, 80, 40)));
        dc.end();
        // The first and last points lie outside the rectangle and must stay white; 45 and 55
        // straddle the colour border at 50.
        EXPECT_EQ(target.pixelColor(5, 5), QColor(Qt::white));
        EXPECT_EQ(target.pixelColor(12, 12), QColor(Qt::blue));
        EXPECT_EQ(target.pixelColor(45, 48), QColor(Qt::blue));
        EXPECT_EQ(target.pixelColor(55, 12), QColor(Qt::green));
        EXPECT_EQ(target.pixelColor(88, 48), QColor(Qt::green));
        EXPECT_EQ(target.pixelColor(95, 55), QColor(Qt::white));
    }
}

TEST(DrawPictureFile, FailsForAMissingEmptyOrUndecodableFileAndAnInactivePainter)
{
    vxtest::ScopedWorkDir dir;
    dir.write(QStringLiteral("empty"), {});
    dir.write(QStringLiteral("text"), "not a picture at all");
    QImage red(2, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    // A decodable file, so the last check can fail only because of the painter.
    dir.write(QStringLiteral("good"), vxtest::EncodedPicture(red, "PNG"));

    QImage target(10, 10, QImage::Format_RGB32);
    QPainter dc(&target);
    for (const char* name : {"missing", "empty", "text"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(DrawPictureFile(dc, dir.filePath(QString::fromLatin1(name)), target.rect()));
    }
    EXPECT_FALSE(DrawPictureFile(dc, dir.path(), target.rect())); // a folder
    dc.end();
    EXPECT_FALSE(DrawPictureFile(dc, dir.filePath(QStringLiteral("good")), target.rect()));
}

TEST(DrawPicture, DrawsADecodedPictureAsTheFileIsDrawnAndFailsForANullPictureOrAnInactivePainter)
{
    vxtest::ScopedWorkDir dir;
    dir.write(QStringLiteral("pic"), vxtest::EncodedPicture(HalvesPicture(), "PNG"));
    const QImage loaded = vx::LoadPictureFile(dir.filePath(QStringLiteral("pic")));
    ASSERT_FALSE(loaded.isNull());
    EXPECT_TRUE(vx::LoadPictureFile(dir.filePath(QStringLiteral("missing"))).isNull());

    QImage fromFile(100, 60, QImage::Format_RGB32);
    fromFile.fill(Qt::white);
    // Copied before anything is drawn, so both images start from the same white and can be
    // compared whole.
    QImage fromImage = fromFile;
    {
        // The inner block ends this painter before fromFile is compared.
        QPainter dc(&fromFile);
        ASSERT_TRUE(DrawPictureFile(dc, dir.filePath(QStringLiteral("pic")), QRect(10, 10, 80, 40)));
    }
    QPainter dc(&fromImage);
    // Had this failed call drawn anything outside the rectangle used next, the image comparison
    // below would show it.
    EXPECT_FALSE(DrawPicture(dc, QImage(), fromImage.rect()));
    ASSERT_TRUE(DrawPicture(dc, loaded, QRect(10, 10, 80, 40)));
    // Ended before the comparison, and the same painter then serves as the inactive one for the
    // last check.
    dc.end();
    EXPECT_EQ(fromImage, fromFile);
    EXPECT_FALSE(DrawPicture(dc, loaded, fromImage.rect()));
}

} // namespace
