// The main frame's ribbon: the kit's ribbon with its context menu turned off, so a right click on the
// ribbon opens nothing. Owned by the main frame; UI thread only.
#pragma once

#include "kit/ribbon_bar.h"

class CMyRibbonBar : public vx::RibbonBar {
    Q_OBJECT
public:
    using vx::RibbonBar::RibbonBar;

protected:
    bool OnShowContextMenu(const QPoint&) override { return true; }
};
