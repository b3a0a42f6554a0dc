// The self-restart: the access level goes into the restart token, the main window closes (which
// closes the device link), and only once it is gone does the program's own executable start again.
// The interface reset deletes the saved window state before it restarts. UI thread only.
#pragma once

// Saves the level, then asks the main window to close and the event loop to end. The new
// instance starts from ExitInstance, after the link is closed, so two instances never drive one port.
void RestartProgram();

namespace vx {

// The interface reset: the GUI kit's saved window state is deleted at once and stays deleted while
// this instance closes; then RestartProgram.
void ResetInterfaceAndRestart();

// Called by ExitInstance once the main window is gone: starts the new instance; when it cannot be
// started, the token goes back to idle so the next ordinary start asks for the password.
void FinishPendingRestart();

} // namespace vx
