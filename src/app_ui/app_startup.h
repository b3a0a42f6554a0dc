// What the start-up code shares with the rest of the GUI: the main window of the run. UI thread only.
#pragma once

class QWidget;

namespace vx {

// The main window while it exists; nullptr before InitInstance has made it and after it is gone.
QWidget* AppMainWindow();

} // namespace vx
