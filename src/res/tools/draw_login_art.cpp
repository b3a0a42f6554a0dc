// Draws the login dialog's two bitmaps: the background (533 x 292) and the logo shown when
// "Logo.jpg" cannot be drawn (297 x 163). A developer tool, not part of the program; rebuild the
// pictures with
//   g++ -std=c++20 -fPIC draw_login_art.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_login_art
//   QT_QPA_PLATFORM=offscreen /tmp/draw_login_art ../login_background_367.png ../login_logo_368.png
// and then store the rows unfiltered: python3 src/res/tools/unfilter_png.py src/res/*.png
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// A video wall of rows x cols units inside `area`, with thin seams between the units.
void drawWall(QPainter& p, const QRectF& area, int rows, int cols, const QColor& lit, const QColor& seam)
{
    p.fillRect(area, seam);
    const double gap = 2.0;
    const double w = (area.width() - gap * (cols + 1)) / cols;
    const double h = (area.height() - gap * (rows + 1)) / rows;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const QRectF unit(area.left() + gap + c * (w + gap), area.top() + gap + r * (h + gap), w, h);
            QLinearGradient g(unit.topLeft(), unit.bottomRight());
            g.setColorAt(0, lit.lighter(115 + 10 * ((r + c) % 3)));
            g.setColorAt(1, lit.darker(130));
            p.fillRect(unit, g);
        }
    }
}

QImage background()
{
    QImage image(533, 292, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 292);
    sky.setColorAt(0, QColor(22, 44, 86));
    sky.setColorAt(1, QColor(8, 18, 40));
    p.fillRect(image.rect(), sky);
    // A band of light across the top where the title would sit.
    QLinearGradient band(0, 0, 533, 0);
    band.setColorAt(0, QColor(60, 120, 200, 160));
    band.setColorAt(1, QColor(60, 120, 200, 0));
    p.fillRect(QRectF(0, 14, 533, 22), band);
    // The panel behind the password box and the two buttons, light enough for dark labels.
    QPainterPath panel;
    panel.addRoundedRect(QRectF(388, 112, 136, 104), 6, 6);
    p.fillPath(panel, QColor(232, 238, 246));
    p.setPen(QPen(QColor(120, 150, 190), 1));
    p.drawPath(panel);
    // Faint wall units along the bottom edge.
    for (int i = 0; i < 8; ++i)
        p.fillRect(QRectF(390 + i * 17, 250, 14, 9), QColor(70, 110, 170, 120 - i * 10));
    return image;
}

QImage logo()
{
    QImage image(297, 163, QImage::Format_RGB888);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(14, 28, 58));
    drawWall(p, QRectF(24, 22, 150, 100), 3, 3, QColor(40, 130, 220), QColor(10, 16, 30));
    // The stand under the wall.
    p.fillRect(QRectF(84, 122, 30, 10), QColor(90, 100, 120));
    p.fillRect(QRectF(64, 132, 70, 6), QColor(90, 100, 120));
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(230, 240, 255));
    p.drawText(QRectF(180, 40, 110, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Vexilo"));
    font.setPixelSize(12);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(150, 180, 220));
    p.drawText(QRectF(182, 80, 110, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("video wall"));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3)
        return 2;
    return background().save(QString::fromLocal8Bit(argv[1])) && logo().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
