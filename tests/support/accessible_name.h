// The name a screen reader reads for a control, for the tests that check controls are found by their
// visible texts. Header only: it needs QtGui and QtWidgets, which the tests of widget folders link.
#pragma once

#include <QAccessible>
#include <QComboBox>
#include <QString>
#include <QWidget>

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
