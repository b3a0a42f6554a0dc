// The one definition of a window's "text" for each widget type: the caption of a window, the label
// of a static or button, the title of a group box, the contents of an edit. UI thread only.
#pragma once

#include <QString>

class QWidget;

namespace vx {

// A top-level window's text is its caption. Among child controls: a label's, button's (push, check,
// radio) or line edit's text, a group box's title, a multi-line edit's plain text, a combo box's
// current text. Every other widget (sliders, grids, trees, spin boxes) has the empty text.
QString GetWindowText(const QWidget* widget);

// Sets what GetWindowText reads. Labels always show it as plain text. A drop-down list (a combo box
// that cannot be edited) has no text of its own and, like the widgets without text, is left as it is.
void SetWindowText(QWidget* widget, const QString& text);

// Sets a tooltip that shows the text as typed. A tooltip takes any text that looks like markup as
// rich text, and port names, addresses and paths come from files and the system.
void SetPlainToolTip(QWidget* widget, const QString& text);

} // namespace vx
