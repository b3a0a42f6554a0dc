// The units' firmware upgrade: one command to every unit. The firmware page and the debug window
// both start it. UI thread.
#pragma once

// Sends the start-upgrade command (8F01) to all units at once through the wall view's link; no
// confirmation, no check: the link's sender decides whether it goes out (nothing while port 0
// cannot send, or before the view exists).
void StartFirmwareUpgrade();
