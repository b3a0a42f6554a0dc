// Control ids in a table beside the widgets, each entry removed when its widget goes, so that any
// widget type can carry one and the id lives and dies with the control. UI thread only.
#include "kit/control_id.h"

#include <QHash>
#include <QWidget>

namespace vx {

namespace {

// Looked up for every child whenever a dialog finds a control or translates itself: a hash lookup,
// where a dynamic property would first be sought among the dozens of properties of the widget's
// classes. Never destroyed, since widgets may go after the statics do.
QHash<const QObject*, uint32_t>& Ids()
{
    static auto* ids = new QHash<const QObject*, uint32_t>;
    return *ids;
}

} // namespace

void SetDlgCtrlID(QWidget* control, uint32_t id)
{
    QHash<const QObject*, uint32_t>& ids = Ids();
    const auto found = ids.find(control);
    if (found != ids.end()) {
        found.value() = id;
        return;
    }
    ids.insert(control, id);
    // Before the memory can serve another object, the entry goes.
    QObject::connect(control, &QObject::destroyed, [](QObject* gone) { Ids().remove(gone); });
}

uint32_t GetDlgCtrlID(const QWidget* control)
{
    return Ids().value(control, 0);
}

QWidget* FindDlgItem(const QWidget* dialog, uint32_t id)
{
    const QHash<const QObject*, uint32_t>& ids = Ids();
    for (QObject* child : dialog->children()) {
        const auto found = ids.constFind(child);
        if (found == ids.cend() || found.value() != id)
            continue;
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isWindow())
            return widget;
    }
    return nullptr;
}

} // namespace vx
