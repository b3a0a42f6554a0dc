// LoadResourcePicture: a PNG read as it stands, alpha included, decoded once however often it is asked
// for, and nothing for what is not a PNG; and the program's pictures stored so that they decode cheaply.
#include "kit/resource_picture.h"

#include "support/encoded_picture.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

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

// The filter type of each row of a PNG file's pixels; empty when the file cannot be taken apart as
// one pass of rows (an interlaced picture stores seven passes, whose rows this reading would misplace).
std::vector<int> RowFilters(const QByteArray& png)
{
    if (!png.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    QByteArray pixels;
    quint32 width = 0, height = 0;
    int channels = 0, depth = 0, interlace = -1;
    for (qsizetype pos = 8; pos + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + pos);
        const QByteArray kind = png.mid(pos + 4, 4);
        const QByteArray body = png.mid(pos + 8, length);
        if (kind == "IHDR") {
            width = qFromBigEndian<quint32>(body.constData());
            height = qFromBigEndian<quint32>(body.constData() + 4);
            depth = body[8];
            const int colour = body[9];
            channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
            interlace = body[12];
        } else if (kind == "IDAT") {
            pixels += body;
        }
        pos += 12 + length;
    }
    if (interlace != 0 || width == 0 || height == 0)
        return {};
    const qsizetype stride = (qsizetype(width) * channels * depth + 7) / 8;
    QByteArray sized(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32((stride + 1) * height), sized.data());
    const QByteArray rows = qUncompress(sized + pixels);
    // Exactly one filter byte and one row of pixels per line of the picture, or the reading is off.
    if (rows.size() != (stride + 1) * qsizetype(height))
        return {};
    std::vector<int> filters;
    for (qsizetype at = 0; at < rows.size(); at += stride + 1)
        filters.push_back(static_cast<unsigned char>(rows[at]));
    return filters;
}

TEST(ResourcePicture, TheProgramsPicturesAreStoredWithUnfilteredRows)
{
    // A row filtered by prediction (Paeth above all) makes the start decode the ribbon's strips
    // several times as slowly; src/res/tools/unfilter_png.py stores a drawn picture unfiltered.
    const QDir res(QStringLiteral(VX_SOURCE_DIR "/src/res"));
    const QStringList names = res.entryList({QStringLiteral("*.png")});
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile file(res.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const std::vector<int> filters = RowFilters(file.readAll());
        ASSERT_FALSE(filters.empty());
        EXPECT_EQ(std::count(filters.begin(), filters.end(), 0), qsizetype(filters.size()));
    }
}

} // namespace
