// Draws the ribbon's artwork into src/res: the category image strips (43 images, 16 and 32 pixels), the
// panel images and the application button. Run by hand when the artwork changes:
//   g++ -std=c++20 -fPIC src/res/tools/draw_ribbon_art.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/draw_art
//   QT_QPA_PLATFORM=offscreen /tmp/draw_art src/res
// and then store the rows unfiltered: python3 src/res/tools/unfilter_png.py src/res/*.png
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace {

// Builds icon images in memory with QPainter and writes them as PNG files. Index-to-glyph
// functions return a drawing callable for each number, and the strip builder runs these one cell
// after another, so a glyph's number is also its place in the finished picture. Small helpers for
// tiles, monitors, arrows and letters do the shared drawing on the painter they are given. They
// leave their own pen and brush set, so a glyph picks its colours again after calling one. The
// application button is drawn at its own size, outside this scheme.
const QColor kBlue(40, 110, 200);
const QColor kDarkBlue(20, 60, 130);
const QColor kGreen(40, 160, 70);
const QColor kRed(200, 50, 40);
const QColor kOrange(230, 140, 30);
const QColor kGrey(120, 128, 140);
const QColor kLight(235, 240, 248);

using Glyph = std::function<void(QPainter&)>;

// Every glyph draws on a 32 x 32 canvas; the small strip is the same drawing at half scale.
void Tile(QPainter& p, QRectF r, const QColor& c)
{
    // The gradient runs between the two left corners, so the colour changes only from top to
    // bottom: lighter at the top edge, the plain colour at the bottom.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c);
    // This thin pen and the gradient brush stay on the painter after the return. A caller that
    // draws an unoutlined shape next must set Qt::NoPen first.
    p.setPen(QPen(c.darker(140), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 2, 2);
}

void Monitor(QPainter& p, const QColor& screen)
{
    p.setPen(QPen(QColor(60, 60, 70), 1.5));
    p.setBrush(QColor(70, 75, 85));
    p.drawRoundedRect(QRectF(3, 4, 26, 19), 2, 2);
    // Tile replaces the pen, so the stand drawn below is outlined in a darker shade of the screen
    // colour, not in the grey of the casing.
    Tile(p, QRectF(5, 6, 22, 15), screen);
    p.setBrush(QColor(90, 90, 100));
    p.drawRect(QRectF(13, 23, 6, 3));
    p.drawRoundedRect(QRectF(8, 26, 16, 3), 1, 1);
}

// Draws the shaft, then a filled triangle whose tip is at `to`. The head grows with the line: its
// sides are 3 + width long, so 6 at the default width and 5 at width 2. On return the pen is off
// and the brush holds the arrow's colour.
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& c, double width = 3)
{
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    // Direction of the shaft in radians, with y growing downwards as on the canvas. atan2 keeps
    // the signs of both differences, so an arrow from {28, 21} to {4, 21} gets pi and its head
    // points left.
    const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double len = 3 + width;
    QPolygonF head;
    // The two rear corners lie 0.5 radian (about 29 degrees) to either side of the shaft, measured
    // back from the tip. For {4, 11} to {28, 11} at width 3 the angle is 0 and the corners fall
    // near (22.7, 13.9) and (22.7, 8.1).
    head << to << to - QPointF(len * std::cos(a - 0.5), len * std::sin(a - 0.5))
         << to - QPointF(len * std::cos(a + 0.5), len * std::sin(a + 0.5));
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
}

void Power(QPainter& p, const QColor& c)
{
    p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 120 and sweeping 300 ends at 60, which leaves a 60 degree gap centred on the top for the
    // upright stroke.
    p.drawArc(QRectF(5, 6, 22, 22), 120 * 16, 300 * 16);
    p.drawLine(QPointF(16, 3), QPointF(16, 15));
}

// Plain grey tile that stands in for an index without a drawing of its own, so its cell in the
// strip is not left blank.
void Generic(QPainter& p)
{
    Tile(p, QRectF(6, 6, 20, 20), kGrey);
}

void Letter(QPainter& p, QRectF r, const QString& s, const QColor& c, int px)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // The size is in canvas units and independent of screen resolution. The painter's scale
    // applies to it as well, so 20 comes out as 10 pixels high in the 16 pixel strip.
    f.setPixelSize(px);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, s);
}

// Picks the drawing for one cell of the category strips. The lambdas capture nothing, so the
// result can be kept and run later on a different painter. Changing a case number moves that image
// to another cell in both sizes.
Glyph GlyphOf(int index)
{
    switch (index) {
    case 0: // splice: four tiles showing one picture
        return [](QPainter& p) {
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 2; ++c)
                    Tile(p, QRectF(3 + c * 13.5, 4 + r * 12.5, 12.5, 11.5), kBlue);
            // Tile left its outline pen set; without this the hill would get an edge. The hill is
            // partly transparent and spans the seams, so the four tiles read as parts of one
            // picture.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 200));
            QPolygonF hill;
            hill << QPointF(5, 27) << QPointF(13, 14) << QPointF(19, 21) << QPointF(23, 16) << QPointF(29, 27);
            p.drawPolygon(hill);
        };
    case 1: // single: one tile lit
        return [](QPainter& p) {
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 2; ++c)
                    Tile(p, QRectF(3 + c * 13.5, 4 + r * 12.5, 12.5, 11.5), (r == 0 && c == 0) ? kBlue : kGrey.lighter(140));
        };
    case 2: // auto-adjust: arrows to the centre
        return [](QPainter& p) {
            Tile(p, QRectF(11, 11, 10, 10), kBlue);
            Arrow(p, {3, 3}, {10, 10}, kDarkBlue, 2.5);
            Arrow(p, {29, 3}, {22, 10}, kDarkBlue, 2.5);
            Arrow(p, {3, 29}, {10, 22}, kDarkBlue, 2.5);
            Arrow(p, {29, 29}, {22, 22}, kDarkBlue, 2.5);
        };
    case 3: // still image: monitor with pause bars
        return [](QPainter& p) {
            Monitor(p, kBlue);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(11, 9, 4, 10));
            p.drawRect(QRectF(18, 9, 4, 10));
        };
    case 4: // image adjust: contrast disc with rays
        return [](QPainter& p) {
            p.setPen(QPen(kOrange, 2.5, Qt::SolidLine, Qt::RoundCap));
            // Eight rays, 45 degrees apart, each from radius 10 to radius 14 around the centre.
            // The disc drawn afterwards has radius 8 and stays inside them.
            for (int i = 0; i < 8; ++i) {
                const double a = i * M_PI / 4;
                p.drawLine(QPointF(16 + 10 * std::cos(a), 16 + 10 * std::sin(a)),
                           QPointF(16 + 14 * std::cos(a), 16 + 14 * std::sin(a)));
            }
            p.setPen(QPen(QColor(90, 70, 20), 1.5));
            p.setBrush(QColor(255, 215, 90));
            p.drawEllipse(QPointF(16, 16), 8, 8);
            p.setBrush(QColor(90, 70, 20));
            // Starts at twelve o'clock and sweeps 180 degrees anticlockwise, so the left half of
            // the disc is darkened.
            p.drawPie(QRectF(8, 8, 16, 16), 90 * 16, 180 * 16);
        };
    case 5: // link: serial connector
        return [](QPainter& p) {
            QPolygonF shell;
            shell << QPointF(3, 9) << QPointF(29, 9) << QPointF(25, 23) << QPointF(7, 23);
            p.setPen(QPen(QColor(60, 60, 70), 1.5));
            p.setBrush(QColor(170, 175, 185));
            p.drawPolygon(shell);
            p.setBrush(kDarkBlue);
            p.setPen(Qt::NoPen);
            // Five pins above four, both 4.25 apart. The lower row starts 2 units further right,
            // so its pins sit between the upper ones.
            for (int i = 0; i < 5; ++i)
                p.drawEllipse(QPointF(7.5 + i * 4.25, 13.5), 1.6, 1.6);
            for (int i = 0; i < 4; ++i)
                p.drawEllipse(QPointF(9.5 + i * 4.25, 18.5), 1.6, 1.6);
        };
    case 6: // save: disk
        return [](QPainter& p) {
            Tile(p, QRectF(4, 4, 24, 24), kDarkBlue);
            p.setPen(Qt::NoPen);
            p.setBrush(kLight);
            p.drawRect(QRectF(9, 5, 14, 8));
            p.setBrush(QColor(200, 205, 215));
            p.drawRect(QRectF(8, 17, 16, 10));
            p.setBrush(kDarkBlue);
            p.drawRect(QRectF(18, 6, 3, 6));
        };
    case 7: // power on
        return [](QPainter& p) { Power(p, kGreen); };
    case 8: // power off
        return [](QPainter& p) { Power(p, kRed); };
    case 9: // communication setup: two-way arrows
        return [](QPainter& p) {
            Arrow(p, {4, 11}, {28, 11}, kBlue);
            Arrow(p, {28, 21}, {4, 21}, kGreen);
        };
    case 10: // interface: window
        return [](QPainter& p) {
            p.setPen(QPen(kDarkBlue, 1.5));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3, 5, 26, 22));
            p.setBrush(kBlue);
            p.drawRect(QRectF(3, 5, 26, 5));
            p.setBrush(kLight.darker(110));
            p.drawRect(QRectF(6, 13, 7, 11));
        };
    case 11: // matrix: crossing lines
        return [](QPainter& p) {
            p.setPen(QPen(kGrey, 1.5));
            for (int i = 0; i < 3; ++i) {
                p.drawLine(QPointF(5, 7 + i * 9), QPointF(27, 7 + i * 9));
                p.drawLine(QPointF(7 + i * 9, 5), QPointF(7 + i * 9, 27));
            }
            p.setPen(Qt::NoPen);
            // The dots come after the lines in order to cover the crossings. Those on the
            // diagonal, where row equals column, are orange.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    p.setBrush(r == c ? kOrange : kBlue);
                    p.drawEllipse(QPointF(7 + c * 9, 7 + r * 9), 3, 3);
                }
        };
    case 12: // administrator: person and key
        return [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawEllipse(QPointF(13, 9), 6, 6);
            p.drawRoundedRect(QRectF(3, 17, 20, 12), 6, 6);
            p.setPen(QPen(kOrange, 2.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(24, 18), 4, 4);
            p.drawLine(QPointF(24, 22), QPointF(24, 30));
            p.drawLine(QPointF(24, 27), QPointF(27, 27));
        };
    case 14: // language: globe
        return [](QPainter& p) {
            p.setPen(QPen(kDarkBlue, 1.5));
            p.setBrush(QColor(120, 180, 235));
            p.drawEllipse(QPointF(16, 16), 12, 12);
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(16, 16), 5, 12);
            p.drawLine(QPointF(4, 16), QPointF(28, 16));
            // At 6 units from the centre a circle of radius 12 is about 10.4 wide on each side, so
            // lines from 6 to 26 end just inside the globe's outline.
            p.drawLine(QPointF(6, 10), QPointF(26, 10));
            p.drawLine(QPointF(6, 22), QPointF(26, 22));
        };
    case 15: // debug: terminal
        return [](QPainter& p) {
            Tile(p, QRectF(3, 5, 26, 22), QColor(40, 44, 52));
            p.setPen(QPen(QColor(120, 230, 120), 2));
            p.drawLine(QPointF(7, 11), QPointF(12, 15));
            p.drawLine(QPointF(12, 15), QPointF(7, 19));
            p.drawLine(QPointF(14, 21), QPointF(22, 21));
        };
    case 16: // about: information
        return [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawEllipse(QPointF(16, 16), 13, 13);
            Letter(p, QRectF(0, 0, 32, 32), QStringLiteral("i"), Qt::white, 20);
        };
    case 17: // exit: door and arrow
        return [](QPainter& p) {
            p.setPen(QPen(QColor(110, 70, 40), 1.5));
            p.setBrush(QColor(190, 130, 80));
            p.drawRect(QRectF(4, 3, 14, 26));
            Arrow(p, {14, 16}, {29, 16}, kRed);
        };
    case 18: // input source: monitor with a plug
        return [](QPainter& p) {
            Monitor(p, kBlue);
            Arrow(p, {2, 14}, {15, 14}, kOrange, 2.5);
        };
    case 19: // switch to all outputs: one input to three
        return [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(kOrange);
            p.drawEllipse(QPointF(6, 16), 4, 4);
            Arrow(p, {9, 16}, {27, 6}, kBlue, 2);
            Arrow(p, {9, 16}, {28, 16}, kBlue, 2);
            Arrow(p, {9, 16}, {27, 26}, kBlue, 2);
        };
    case 24: // interface reset: circular arrow
        return [](QPainter& p) {
            p.setPen(QPen(kGreen, 3.5, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            // The arc starts at 60 degrees and sweeps 280 anticlockwise to 340, leaving the
            // opening at the right. The head sits over the 60 degree end, near (21.5, 6.5), and
            // its point at (25, 8) faces clockwise into the opening.
            p.drawArc(QRectF(5, 5, 22, 22), 60 * 16, 280 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            QPolygonF head;
            head << QPointF(19, 1) << QPointF(25, 8) << QPointF(16, 10);
            p.drawPolygon(head);
        };
    case 25: // version: document with a V
        return [](QPainter& p) {
            p.setPen(QPen(kGrey, 1.5));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6, 3, 20, 26));
            Letter(p, QRectF(6, 3, 20, 26), QStringLiteral("V"), kBlue, 16);
        };
    case 30: // extension functions: a jigsaw shape
        return [](QPainter& p) {
            Tile(p, QRectF(5, 9, 18, 18), kGreen);
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen.lighter(120));
            p.drawEllipse(QPointF(14, 8), 4, 4);
            p.drawEllipse(QPointF(24, 18), 4, 4);
        };
    case 31: // subtitle
        return [](QPainter& p) {
            Monitor(p, QColor(60, 70, 90));
            p.setPen(QPen(Qt::white, 2));
            p.drawLine(QPointF(8, 17), QPointF(24, 17));
            Letter(p, QRectF(5, 5, 22, 10), QStringLiteral("T"), QColor(255, 220, 80), 10);
        };
    case 32: // scene: clapperboard
        return [](QPainter& p) {
            Tile(p, QRectF(4, 12, 24, 16), QColor(50, 50, 60));
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            // Slanted stripes, 4 wide and 6 apart, leave gaps of 2 between them. The bar's outline
            // is drawn last and without a fill, so those gaps stay transparent.
            for (int i = 0; i < 4; ++i) {
                QPolygonF stripe;
                stripe << QPointF(5 + i * 6, 6) << QPointF(9 + i * 6, 6) << QPointF(7 + i * 6, 11) << QPointF(3 + i * 6, 11);
                p.drawPolygon(stripe);
            }
            p.setPen(QPen(QColor(50, 50, 60), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(4, 5, 24, 6));
        };
    case 33: // frame
        return [](QPainter& p) {
            p.setPen(QPen(QColor(140, 90, 40), 4));
            p.setBrush(QColor(250, 245, 230));
            // The pen is centred on the rectangle's edge, so a width of 4 around 5..27 covers
            // 3..29 and stays within the canvas.
            p.drawRect(QRectF(5, 5, 22, 22));
            p.setPen(QPen(kBlue, 1.5, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(10, 10, 12, 12));
        };
    case 34: // other
        return [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            for (int i = 0; i < 3; ++i)
                p.drawEllipse(QPointF(7 + i * 9, 16), 3.5, 3.5);
        };
    case 35: // upgrade
        return [](QPainter& p) {
            Arrow(p, {16, 24}, {16, 5}, kGreen, 4);
            p.setPen(QPen(kGrey, 3));
            p.drawLine(QPointF(5, 28), QPointF(27, 28));
        };
    case 36: // temperature
        return [](QPainter& p) {
            p.setPen(QPen(kGrey, 1.5));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(13, 3, 6, 20), 3, 3);
            p.setPen(Qt::NoPen);
            p.setBrush(kRed);
            p.drawEllipse(QPointF(16, 24), 5, 5);
            // The red column is drawn over the white tube and runs down to 22, past the top of the
            // bulb at 19, so the two join without a gap.
            p.drawRect(QRectF(14.5, 10, 3, 12));
            p.setPen(QPen(kGrey, 1));
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(20, 6 + i * 4), QPointF(23, 6 + i * 4));
        };
    case 37: // panel options: sliders
        return [](QPainter& p) {
            for (int i = 0; i < 3; ++i) {
                // Set again on each pass, because the Tile call below replaces the pen.
                p.setPen(QPen(kGrey, 2));
                p.drawLine(QPointF(8 + i * 8, 4), QPointF(8 + i * 8, 28));
                // The remainder gives offsets 0, 7 and 0, so the knobs sit at heights 8, 15 and 8.
                Tile(p, QRectF(5 + i * 8, 8 + ((i * 7) % 14), 6, 5), kBlue);
            }
        };
    case 38: // software DIP addressing: switches
        return [](QPainter& p) {
            Tile(p, QRectF(3, 8, 26, 16), kRed);
            for (int i = 0; i < 4; ++i) {
                p.setPen(Qt::NoPen);
                p.setBrush(Qt::white);
                p.drawRect(QRectF(6 + i * 6, 11, 4, 10));
                p.setBrush(QColor(60, 60, 60));
                // Each slot is 10 high and its lever 5, so a lever at 11 fills the upper half and
                // one at 16 the lower. Odd positions are down.
                p.drawRect(QRectF(6 + i * 6, (i % 2) ? 16 : 11, 4, 5));
            }
        };
    case 39: // timer: clock
        return [](QPainter& p) {
            p.setPen(QPen(kDarkBlue, 2));
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(16, 16), 12, 12);
            p.drawLine(QPointF(16, 16), QPointF(16, 8));
            p.drawLine(QPointF(16, 16), QPointF(22, 19));
        };
    case 40: // keys: remote control
        return [](QPainter& p) {
            Tile(p, QRectF(9, 2, 14, 28), QColor(70, 75, 85));
            p.setPen(Qt::NoPen);
            p.setBrush(kRed);
            p.drawEllipse(QPointF(16, 7), 2.5, 2.5);
            p.setBrush(kLight);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 2; ++c)
                    p.drawRect(QRectF(12 + c * 5, 12 + r * 5, 3, 3));
        };
    case 41: // rename: pencil
        return [](QPainter& p) {
            // The pencil is drawn lying flat around the origin, then moved to the canvas centre
            // and turned. A negative angle turns anticlockwise, so the tip at (12, 0) lands near
            // (24.5, 7.5), at the upper right. The matching restore is needed to keep the line
            // below level.
            p.save();
            p.translate(16, 16);
            p.rotate(-45);
            p.setPen(QPen(QColor(120, 80, 20), 1));
            p.setBrush(kOrange);
            p.drawRect(QRectF(-10, -3.5, 16, 7));
            QPolygonF tip;
            tip << QPointF(6, -3.5) << QPointF(12, 0) << QPointF(6, 3.5);
            p.setBrush(QColor(240, 210, 160));
            p.drawPolygon(tip);
            p.restore();
            p.setPen(QPen(kGrey, 1.5));
            p.drawLine(QPointF(4, 29), QPointF(28, 29));
        };
    // Within the 43 images this covers 13, 20 to 23, 26 to 29 and 42.
    default:
        return Generic;
    }
}

// Lays `count` glyphs side by side in one row of square cells; 43 cells of 16 pixels give an image
// of 688 x 16. Nothing clips a glyph to its cell, so one that draws outside 0..32 would run into
// its neighbour.
QImage Strip(int count, int size, const std::function<Glyph(int)>& glyphOf)
{
    QImage img(count * size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is blended onto
    // it.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < count; ++i) {
        // Saving and restoring around each glyph keeps the shifts from adding up and stops one
        // glyph's pen, brush or font from reaching the next.
        p.save();
        // The shift must come before the scale so that it counts in image pixels. For cell 3 at
        // size 16 the origin moves to 48, and the canvas corner (32, 32) then lands on (64, 16).
        p.translate(i * size, 0);
        p.scale(size / 32.0, size / 32.0);
        glyphOf(i)(p);
        p.restore();
    }
    return img;
}

// Same contract as GlyphOf, for the panel strip. Cell 0 reuses the information sign, and the last
// of the three cells falls through to the generic tile.
Glyph PanelGlyph(int index)
{
    switch (index) {
    case 0:
        return GlyphOf(16);
    case 1: // a collapsed panel: small grid of buttons
        return [](QPainter& p) {
            for (int r = 0; r < 2; ++r)
                for (int c = 0; c < 2; ++c)
                    Tile(p, QRectF(4 + c * 13, 4 + r * 13, 11, 11), r == c ? kBlue : kGrey.lighter(130));
        };
    default:
        return Generic;
    }
}

QImage AppButton()
{
    const int size = 90;
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies up and left of the button's centre at (45, 45), which puts the
    // highlight there. The farthest edge is just under 60 away, so the dark end is reached only at
    // the lower right.
    QRadialGradient bg(QPointF(36, 30), 60);
    bg.setColorAt(0, QColor(120, 180, 245));
    bg.setColorAt(1, QColor(20, 70, 150));
    p.setPen(QPen(QColor(15, 45, 100), 3));
    p.setBrush(bg);
    p.drawEllipse(QRectF(3, 3, 84, 84));
    // A 3 x 3 wall, one unit lit.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // Units of 14 with a pitch of 16 span 22 to 68, which leaves 22 pixels on either side
            // of the 90 pixel image.
            QRectF tile(22 + c * 16, 22 + r * 16, 14, 14);
            p.setPen(QPen(QColor(230, 240, 255), 1.5));
            // The unlit units are mostly transparent white, so the button's gradient shows through
            // them.
            p.setBrush(r == 1 && c == 1 ? QColor(255, 200, 70) : QColor(255, 255, 255, 70));
            p.drawRoundedRect(tile, 2, 2);
        }
    return img;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before text can be drawn, and the strips contain letters, so
    // it is created first.
    QGuiApplication app(argc, argv);
    // The default path is relative and depends on the directory the tool is started from.
    // QImage::save does not create directories, so the target must already exist.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("src/res");
    bool ok = true;
    // &= does not short-circuit, so a failed save does not keep the remaining images from being
    // written. One failure is enough to make the exit code 1.
    ok &= Strip(43, 16, GlyphOf).save(dir + QStringLiteral("/ribbon_small_348.png"));
    ok &= Strip(43, 32, GlyphOf).save(dir + QStringLiteral("/ribbon_large_320.png"));
    ok &= Strip(3, 16, PanelGlyph).save(dir + QStringLiteral("/ribbon_panel_349.png"));
    ok &= AppButton().save(dir + QStringLiteral("/app_button_361.png"));
    return ok ? 0 : 1;
}
