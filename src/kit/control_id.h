// Control ids of dialog children: the number a dialog template gives each control, by which the text
// tables, the handlers and GetDlgItem find it. Kept in a table beside the widgets, each entry going
// with its widget; UI thread only.
#pragma once

#include <cstdint>

class QWidget;

namespace vx {

void SetDlgCtrlID(QWidget* control, uint32_t id);
// 0 for a widget that was given no id.
uint32_t GetDlgCtrlID(const QWidget* control);
// The direct child control of `dialog` with that id (the first one made, should a template repeat an
// id), or nullptr. Windows that the dialog owns are not its controls.
QWidget* FindDlgItem(const QWidget* dialog, uint32_t id);

} // namespace vx
