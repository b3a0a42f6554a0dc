// LoadResourcePicture: a PNG read as it stands, alpha included, decoded once however often it is asked
// for, and nothing for what is not a PNG.
#include "kit/resource_picture.h"

#include "support/encoded_picture.h"
#include "support/temp_dir.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Opaque red on the left, half-transparent blue on the right, 4 x 2 pixels.
QImage SeeThroughPicture()
{
    QImage picture(4, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 2; ++y)
        for (int x = 2; x < 4; ++x)
            picture.setPixelColor(x, y, QColor(0, 0, 255, 128));
    return picture;
}

TEST(ResourcePicture, ReadsAPngWithItsAlphaAndDecodesItOnce)
{
    vxtest::ScopedWorkDir dir;
    dir.write(QStringLiteral("strip.png"), vxtest::EncodedPicture(SeeThroughPicture(), "PNG"));
    const QString path = dir.filePath(QStringLiteral("strip.png"));

    const QPixmap first = vx::LoadResourcePicture(path);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(4, 2));
    const QImage read = first.toImage();
    EXPECT_EQ(read.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(read.pixelColor(3, 1).alpha(), 128);
    EXPECT_EQ(read.pixelColor(3, 1).blue(), 255);

    // The second widget that asks gets the same picture, not a second decoding.
    EXPECT_EQ(vx::LoadResourcePicture(path).cacheKey(), first.cacheKey());
}

TEST(ResourcePicture, GivesNothingForWhatIsNoPng)
{
    vxtest::ScopedWorkDir dir;
    dir.write(QStringLiteral("bitmap.png"), vxtest::EncodedPicture(SeeThroughPicture(), "BMP"));
    dir.write(QStringLiteral("empty.png"), QByteArray());
    EXPECT_TRUE(vx::LoadResourcePicture(dir.filePath(QStringLiteral("bitmap.png"))).isNull());
    EXPECT_TRUE(vx::LoadResourcePicture(dir.filePath(QStringLiteral("empty.png"))).isNull());
    EXPECT_TRUE(vx::LoadResourcePicture(dir.filePath(QStringLiteral("missing.png"))).isNull());
}

} // namespace
