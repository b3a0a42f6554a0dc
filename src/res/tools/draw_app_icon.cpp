// Draws the program's icon (a 3 x 3 video wall in its frame) into app_icon.png. A developer tool,
// not part of the program; rebuild the picture with
//   g++ -std=c++20 -fPIC draw_app_icon.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_app_icon
//   QT_QPA_PLATFORM=offscreen /tmp/draw_app_icon ../app_icon.png
// and then store the rows unfiltered: python3 src/res/tools/unfilter_png.py src/res/*.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    constexpr int kSize = 48;
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 44, 52));
    painter.drawRoundedRect(QRectF(1, 3, kSize - 2, kSize - 10), 4, 4);
    painter.drawRect(QRectF(kSize / 2 - 3, kSize - 8, 6, 4));
    painter.drawRoundedRect(QRectF(kSize / 2 - 12, kSize - 5, 24, 4), 2, 2);
    const QColor tiles[] = {QColor(52, 120, 210), QColor(70, 150, 230), QColor(90, 180, 240)};
    constexpr double kGap = 2, kLeft = 5, kTop = 7, kTileW = (kSize - 10 - 2 * kGap) / 3.0, kTileH = (kSize - 18 - 2 * kGap) / 3.0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            painter.setBrush(tiles[(row + col) % 3]);
            painter.drawRect(QRectF(kLeft + col * (kTileW + kGap), kTop + row * (kTileH + kGap), kTileW, kTileH));
        }
    }
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
