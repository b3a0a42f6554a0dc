// Draws the preview windows' artwork into src/res: the four title-bar buttons (14 x 12: close 328,
// snap 329, fill the wall 330, default size 331) and the title strips behind them (66 x 16: 337 for
// the highlighted window, 338 for the others). Run by hand when it changes:
//   g++ -std=c++20 -fPIC src/res/tools/draw_window_art.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_win
//   QT_QPA_PLATFORM=offscreen /tmp/draw_win src/res
// and then store the rows unfiltered: python3 src/res/tools/unfilter_png.py src/res/*.png
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <functional>

namespace {

const QColor kFace(236, 238, 242);
const QColor kEdge(96, 104, 118);
const QColor kInk(30, 34, 44);
const QColor kRed(196, 48, 40);

// A small raised button face with the glyph drawn on it.
QImage Button(const std::function<void(QPainter&)>& glyph)
{
    QImage image(14, 12, QImage::Format_RGB888);
    image.fill(kFace);
    QPainter p(&image);
    QLinearGradient g(0, 0, 0, 12);
    g.setColorAt(0, QColor(250, 251, 253));
    g.setColorAt(1, QColor(212, 216, 224));
    p.fillRect(0, 0, 14, 12, g);
    p.setPen(kEdge);
    p.drawRect(0, 0, 13, 11);
    glyph(p);
    p.end();
    return image;
}

// A strip that darkens towards the right, where the buttons sit, from the title colour.
QImage TitleStrip(const QColor& title)
{
    QImage image(66, 16, QImage::Format_Indexed8);
    QImage rgb(66, 16, QImage::Format_RGB32);
    QPainter p(&rgb);
    QLinearGradient g(0, 0, 66, 0);
    g.setColorAt(0, title);
    g.setColorAt(1, title.darker(135));
    p.fillRect(0, 0, 66, 16, g);
    p.setPen(title.lighter(140));
    p.drawLine(0, 0, 65, 0);
    p.setPen(title.darker(170));
    p.drawLine(0, 15, 65, 15);
    p.end();
    image = rgb.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    bool ok = true;
    // Close: a red cross.
    ok &= Button([](QPainter& p) {
              p.setPen(QPen(kRed, 2));
              p.drawLine(4, 3, 9, 8);
              p.drawLine(9, 3, 4, 8);
          }).save(dir + QStringLiteral("/subwin_close_328.png"));
    // Snap: a frame with its corners pulled to a grid line.
    ok &= Button([](QPainter& p) {
              p.setPen(QPen(kInk, 1, Qt::DotLine));
              p.drawLine(7, 2, 7, 9);
              p.drawLine(3, 5, 10, 5);
              p.setPen(kInk);
              p.drawRect(3, 2, 7, 7);
          }).save(dir + QStringLiteral("/subwin_snap_329.png"));
    // Fill the wall: a full box with a heavy title.
    ok &= Button([](QPainter& p) {
              p.setPen(kInk);
              p.drawRect(3, 2, 7, 7);
              p.drawLine(3, 3, 10, 3);
          }).save(dir + QStringLiteral("/subwin_fill_330.png"));
    // Default size: a small box in the top-left corner.
    ok &= Button([](QPainter& p) {
              p.setPen(kInk);
              p.drawRect(3, 2, 4, 4);
              p.drawLine(3, 3, 7, 3);
              p.setPen(QPen(kInk, 1, Qt::DotLine));
              p.drawRect(3, 2, 7, 7);
          }).save(dir + QStringLiteral("/subwin_default_331.png"));
    ok &= TitleStrip(QColor(24, 24, 255)).save(dir + QStringLiteral("/subwin_title_on_337.png"));
    ok &= TitleStrip(QColor(150, 150, 150)).save(dir + QStringLiteral("/subwin_title_off_338.png"));
    return ok ? 0 : 1;
}
