// The wall view's dialogs that live among the pages, registered with the view's dialog factory.
// UI thread only.
#pragma once

class CVexiloView;

namespace vx {

// Interface setup (modal, a fresh dialog per opening), board type, unit colours and special-shaped
// splicing (modeless), and the picture adjustment, the matrix setup and the matrix channel renaming.
void InstallPageDialogs(CVexiloView& view);

} // namespace vx
