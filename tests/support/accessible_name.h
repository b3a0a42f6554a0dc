// The name a screen reader reads for a control, for the tests that check controls are found by their
// visible texts. Header only: it needs QtGui and QtWidgets, which the tests of widget folders link.
#pragma once

#include "kit/control_id.h"

#include <QAccessible>
#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <vector>

namespace vxtest {

// A combo reports its current entry as its name on this platform, so its label must reach the
// reader as its one "labelled by" relation and be its name; otherwise "(no label relation)".
inline QString ScreenReaderName(QWidget* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        return QString();
    if (qobject_cast<QComboBox*>(control)) {
        const auto labels = face->relations(QAccessible::Label);
        if (labels.size() != 1 || labels[0].first->text(QAccessible::Name) != control->accessibleName())
            return QStringLiteral("(no label relation)");
        return control->accessibleName();
    }
    return face->text(QAccessible::Name);
}

// The name of the control's first "labelled by" relation; empty when it has none.
inline QString LabelOf(QWidget* control)
{
    const auto relations = QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label);
    return relations.isEmpty() ? QString() : relations.front().first->text(QAccessible::Name);
}

} // namespace vxtest

namespace vxtest {

// What a screen reader finds in one window by walking its accessibility tree: every control that
// is shown and can take the focus, with the name it reads (a combo's label, see ScreenReaderName)
// and its role.
struct FocusableControl {
    QString name;
    QAccessible::Role role = QAccessible::NoRole;
    QString what; // the object's class and control id, for messages
};

inline void CollectFocusable(QAccessibleInterface* face, std::vector<FocusableControl>& found, int depth = 0)
{
    // Deep enough for the frame's nesting; a cycle in a broken tree stops here.
    if (face == nullptr || depth > 40)
        return;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (child == nullptr || !child->isValid())
            continue;
        const QAccessible::State state = child->state();
        if (state.invisible || state.offscreen)
            continue;
        // A tab list reads as its selected tab, whose name it takes; the tabs are met one by one.
        if (state.focusable && child->role() != QAccessible::PageTabList) {
            QObject* object = child->object();
            auto* widget = qobject_cast<QWidget*>(object);
            QString what;
            if (widget) {
                what = QString::fromLatin1(widget->metaObject()->className());
                if (vx::GetDlgCtrlID(widget) != 0)
                    what += QStringLiteral(" %1").arg(vx::GetDlgCtrlID(widget));
            } else {
                what = QStringLiteral("item of ") +
                       (face->object() ? QString::fromLatin1(face->object()->metaObject()->className()) : QString());
            }
            found.push_back({widget ? ScreenReaderName(widget) : child->text(QAccessible::Name), child->role(), what});
        }
        CollectFocusable(child, found, depth + 1);
    }
}

// The faults a screen reader meets in the window: the window without a name, a focusable control
// without a name, and a name that two focusable controls of the same role share (a reader says
// the role with the name, so a button and a tab of one name stay apart). Empty when there is none.
inline QStringList NamingFaults(QWidget* window)
{
    QStringList faults;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
    if (face == nullptr || face->text(QAccessible::Name).trimmed().isEmpty())
        faults << QStringLiteral("the window has no name");
    std::vector<FocusableControl> found;
    CollectFocusable(face, found);
    std::map<std::pair<QString, int>, QStringList> byName;
    for (const FocusableControl& control : found) {
        if (control.name.trimmed().isEmpty())
            faults << QStringLiteral("no name: ") + control.what;
        else
            byName[{control.name, int(control.role)}] << control.what;
    }
    for (const auto& [key, controls] : byName) {
        if (controls.size() > 1)
            faults << QStringLiteral("%1 times \"%2\": %3").arg(controls.size()).arg(key.first, controls.join(QStringLiteral(", ")));
    }
    return faults;
}

} // namespace vxtest
