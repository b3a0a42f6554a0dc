// Control ids as a dynamic property of the widget, so that any widget type can carry one and the id
// lives and dies with the control. UI thread only.
#include "kit/control_id.h"

#include <QVariant>
#include <QWidget>

namespace vx {

namespace {
constexpr char kCtrlIdProperty[] = "vxCtrlId";
}

void SetDlgCtrlID(QWidget* control, uint32_t id)
{
    control->setProperty(kCtrlIdProperty, QVariant::fromValue(id));
}

uint32_t GetDlgCtrlID(const QWidget* control)
{
    const QVariant id = control->property(kCtrlIdProperty);
    return id.isValid() ? id.value<uint32_t>() : 0;
}

QWidget* FindDlgItem(const QWidget* dialog, uint32_t id)
{
    for (QObject* child : dialog->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isWindow() && GetDlgCtrlID(widget) == id)
            return widget;
    }
    return nullptr;
}

} // namespace vx
