// Helpers of the kit's widget tests: the language byte restored after each test, a modal loop
// driven from inside, and a click on a control. Runs on the test's (UI) thread.
#pragma once

#include "support/scoped_language.h"

#include <QString>
#include <functional>

class QWidget;

namespace vxtest {

// Calls `open`, which runs a modal loop, and `inside` with the modal window once the loop runs (a
// modal window already open when it is called is not that window).
// `inside` must end the loop; should it not, the window is closed so that the test fails rather
// than hangs. Returns false when `inside` never ran or did not close the window.
bool DriveModal(const std::function<void()>& open, const std::function<void(QWidget* modal)>& inside);

// Clicks the control as an operator would: in the middle, or on the mark of a check box or radio,
// which take clicks on their mark and their text only.
void ClickControl(QWidget* control);

} // namespace vxtest
