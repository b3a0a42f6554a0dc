// The wheel over a choice control (drop-down list, spin box, time edit, slider) that has no keyboard
// focus: it goes to the control's parents, so the page scrolls and the choice stays. A focused control
// takes the wheel as Qt's own does. UI thread only.
#pragma once

class QWidget;

namespace vx {

// Guards one control: an unfocused wheel passes to its parents, and a wheel no longer gives it focus.
void GuardWheel(QWidget* control);
// Guards the control when it is one whose value a wheel turn would change (a combo box, a spin or
// time edit, a slider other than a scroll bar); other widgets are left alone.
void GuardChoiceWheel(QWidget* control);

} // namespace vx
