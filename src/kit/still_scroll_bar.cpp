// The framing scroll bar and its kept painting. UI thread only.
#include "kit/still_scroll_bar.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace vx {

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
        m_painted.devicePixelRatio() != ratio) {
        QPixmap painted(size() * ratio);
        painted.setDevicePixelRatio(ratio);
        painted.fill(Qt::transparent);
        // The bar at rest, painted as it paints itself: every part, none of them active, with the
        // pen, background and font a painter on the bar starts with.
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        opt.subControls = QStyle::SC_All;
        opt.activeSubControls = QStyle::SC_None;
        QPainter painter(&painted);
        painter.setPen(QPen(palette().brush(foregroundRole()), 1));
        painter.setBackground(palette().brush(backgroundRole()));
        painter.setFont(font());
        style()->drawComplexControl(QStyle::CC_ScrollBar, &opt, &painter, this);
        painter.end();
        m_painted = painted;
    }
    QPainter(this).drawPixmap(0, 0, m_painted);
}

void StillScrollBar::sliderChange(SliderChange change)
{
    m_painted = QPixmap();
    QScrollBar::sliderChange(change);
}

} // namespace vx
