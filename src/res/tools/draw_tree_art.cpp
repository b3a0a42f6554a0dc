// Draws the source trees' image strip into src/res: 176 x 16 on magenta, cut into 32-pixel images
// (0 an input, 1 the same input when selected, 2..4 spare connectors). Run by hand when it changes:
//   g++ -std=c++20 -fPIC src/res/tools/draw_tree_art.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_tree
//   QT_QPA_PLATFORM=offscreen /tmp/draw_tree src/res
// and then store the rows unfiltered: python3 src/res/tools/unfilter_png.py src/res/*.png
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

namespace {

// A connector plug with a signal lead, in a 32 x 16 cell.
void Plug(QPainter& p, int x, const QColor& body, const QColor& lead)
{
    p.setPen(QPen(body.darker(150), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(x + 3.5, 3.5, 13, 9), 2, 2);
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(x + 6.5, 6.5, 7, 3));
    p.setPen(QPen(lead, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(x + 17, 8), QPointF(x + 28, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(lead);
    p.drawEllipse(QPointF(x + 28, 8), 2, 2);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QImage strip(176, 16, QImage::Format_RGB32);
    strip.fill(QColor(255, 0, 255));
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing, false);
    Plug(p, 0, QColor(70, 110, 170), QColor(120, 130, 140));
    Plug(p, 32, QColor(40, 150, 70), QColor(230, 140, 30));
    Plug(p, 64, QColor(150, 80, 160), QColor(120, 130, 140));
    Plug(p, 96, QColor(190, 60, 50), QColor(120, 130, 140));
    Plug(p, 128, QColor(110, 110, 120), QColor(120, 130, 140));
    p.end();
    return strip.save(dir + QStringLiteral("/tree_images_326.png")) ? 0 : 1;
}
