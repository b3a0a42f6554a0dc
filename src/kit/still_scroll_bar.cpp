// The framing scroll bar and its kept painting. UI thread only.
#include "kit/still_scroll_bar.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cstring>

namespace vx {

namespace {
// Fewer rows than a fill the raster engine splits among its worker threads.
constexpr int kBandRows = 64;
} // namespace

StillScrollBar::StillScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {}

bool StillScrollBar::event(QEvent* event)
{
    // A move changes nothing the bar paints; anything else may (hover, press, enabling, activation,
    // palette, style, size), so the kept painting goes.
    if (event->type() != QEvent::Paint && event->type() != QEvent::Move)
        m_painted = QPixmap();
    return QScrollBar::event(event);
}

void StillScrollBar::paintEvent(QPaintEvent* event)
{
    // Under the pointer or pressed, a part of the bar is lit or sunk: the bar paints itself.
    if (underMouse() || isSliderDown() || mouseGrabber() == this) {
        m_painted = QPixmap();
        QScrollBar::paintEvent(event);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    if (m_painted.isNull() || m_painted.deviceIndependentSize() != QSizeF(size()) ||
        m_painted.devicePixelRatio() != ratio)
        m_painted = QPixmap::fromImage(PaintAtRest(ratio));
    QPainter(this).drawPixmap(0, 0, m_painted);
}

QImage StillScrollBar::PaintAtRest(qreal ratio) const
{
    QImage painted((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    painted.setDevicePixelRatio(ratio);
    painted.fill(Qt::transparent);
    if (painted.isNull())
        return painted;
    // The bar at rest, painted as it paints itself: every part, none of them active, with the pen,
    // background and font a painter on the bar starts with.
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    opt.subControls = QStyle::SC_All;
    opt.activeSubControls = QStyle::SC_None;
    const auto paintBar = [&](QImage& device, int top) {
        QPainter painter(&device);
        painter.translate(0, -top);
        // The raster engine splits a fill of 96 rows or more, and a line drawn through its span
        // fillers, among its worker threads and waits for them; waking them costs more than such a
        // thin bar's fills, and every resize of the window paints the bar anew. With a clip
        // rectangle of the painter's own, the engine writes a line's pixels at once, and bands
        // of fewer rows keep every fill on this thread. A band comes out exactly as that part of
        // the whole bar, so the bar looks the same.
        painter.setClipRect(rect());
        painter.setPen(QPen(palette().brush(foregroundRole()), 1));
        painter.setBackground(palette().brush(backgroundRole()));
        painter.setFont(font());
        style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &painter, this);
    };
    // Bands are shifted by whole pixels, so at another pixel ratio the bar is painted whole.
    if (ratio != 1.0 || height() <= kBandRows) {
        paintBar(painted, 0);
        return painted;
    }
    QImage band(width(), kBandRows, QImage::Format_ARGB32_Premultiplied);
    const qsizetype rowBytes = qsizetype(width()) * 4;
    for (int top = 0; top < height(); top += kBandRows) {
        band.fill(Qt::transparent);
        paintBar(band, top);
        for (int y = 0; y < kBandRows && top + y < height(); ++y)
            std::memcpy(painted.scanLine(top + y), band.constScanLine(y), size_t(rowBytes));
    }
    return painted;
}

void StillScrollBar::sliderChange(SliderChange change)
{
    m_painted = QPixmap();
    QScrollBar::sliderChange(change);
}

} // namespace vx
