// The per-type window text of widgets: what the dialog translation reads and writes, and what the
// dialogs' GetDlgItemText/SetDlgItemText use. UI thread only.
#include "kit/window_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

namespace vx {

QString GetWindowText(const QWidget* widget)
{
    if (widget == nullptr)
        return {};
    // Tested before the widget types, so a label or group box shown as its own window yields its
    // caption, not its contents. Below this the types exclude one another, and their order does
    // not matter.
    if (widget->isWindow())
        return widget->windowTitle();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<const QTextEdit*>(widget))
        return rich->toPlainText();
    // For an editable combo box this is what stands in its edit field, which may match none of its
    // entries.
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    return {};
}

void SetWindowText(QWidget* widget, const QString& text)
{
    if (widget == nullptr)
        return;
    // The branches follow GetWindowText's order, so both act on the same property of a widget.
    if (widget->isWindow()) {
        widget->setWindowTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        // Texts reach labels from files and devices too; markup in them must show as typed.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        // Set as plain text, so markup shows literally and toPlainText reads it back.
        rich->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A fixed list shows its selected entry; leaving it alone means that writing a text never
        // changes the selection.
        if (combo->isEditable())
            combo->setEditText(text);
    }
}

void SetPlainToolTip(QWidget* widget, const QString& text)
{
    if (widget == nullptr)
        return;
    // A text that does not look like markup stays as it is; one that does goes as markup of its own
    // characters, its blanks kept.
    widget->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text);
}

} // namespace vx
