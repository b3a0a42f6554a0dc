// A real wheel turn sent to a widget, for the tests of what the wheel does over controls. Header
// only: it needs QtWidgets, which the tests of widget folders link. Test thread only.
#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace vxtest {

// One notch of the wheel over the middle of the widget; down when the delta is negative.
inline void WheelNotch(QWidget* widget, int delta)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

} // namespace vxtest
