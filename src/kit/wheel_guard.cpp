// The wheel guard of choice controls: one event filter shared by every guarded control. Runs on the
// UI thread; the filter object lives as long as the program.
#include "kit/wheel_guard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>

namespace vx {

namespace {

// Delivers the wheel to the control's parents in turn until one takes it, as Qt propagates an
// ignored wheel: up to the window, stopping at a widget that keeps mouse events to itself. Done here
// rather than by ignoring the event, because Qt propagates only events from the window system.
void PassToParents(QWidget* control, const QWheelEvent& wheel)
{
    QPointF pos = wheel.position();
    for (QWidget* w = control; !w->isWindow() && !w->testAttribute(Qt::WA_NoMousePropagation);) {
        pos = w->mapToParent(pos);
        w = w->parentWidget();
        if (w == nullptr)
            return;
        QWheelEvent passed(pos, wheel.globalPosition(), wheel.pixelDelta(), wheel.angleDelta(), wheel.buttons(),
                           wheel.modifiers(), wheel.phase(), wheel.inverted(), wheel.source(), wheel.pointingDevice());
        passed.setTimestamp(wheel.timestamp());
        // Widgets that do not scroll ignore a wheel they were given as accepted.
        passed.setAccepted(true);
        // A handler may close and delete the window under the wheel; then there is no parent to go on to.
        const QPointer<QWidget> alive(w);
        if (QCoreApplication::sendEvent(w, &passed) && passed.isAccepted())
            return;
        if (alive.isNull())
            return;
    }
}

class WheelGuardFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto* control = qobject_cast<QWidget*>(watched);
        if (control == nullptr || control->hasFocus())
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        PassToParents(control, *wheel);
        // Taken here, so Qt does not pass it on a second time.
        wheel->accept();
        return true;
    }
};

WheelGuardFilter& Filter()
{
    static WheelGuardFilter filter;
    return filter;
}

} // namespace

void GuardWheel(QWidget* control)
{
    if (control == nullptr)
        return;
    control->installEventFilter(&Filter());
    // A wheel that gave the control focus would let the same turn change it.
    if ((control->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
}

void GuardChoiceWheel(QWidget* control)
{
    const bool slider = qobject_cast<QAbstractSlider*>(control) && !qobject_cast<QScrollBar*>(control);
    if (slider || qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractSpinBox*>(control))
        GuardWheel(control);
}

} // namespace vx
