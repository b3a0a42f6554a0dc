// The wall view's dialogs of the device link: the communication setup and the debug window. UI thread.
#pragma once

class CVexiloView;

namespace vx {

// Registers the factories of the view's SetupComm and DebugWindow dialogs.
void InstallLinkDialogs(CVexiloView& view);

} // namespace vx
