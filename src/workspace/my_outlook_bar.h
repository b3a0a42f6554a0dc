// The main frame's navigation bar: the kit's bar with its context menu turned off, named "Outlookbar".
// Owned by the main frame; UI thread only.
#pragma once

#include "kit/navigation_bar.h"

#include <QContextMenuEvent>

class CMyOutlookBar : public vx::NavigationBar {
    Q_OBJECT
public:
    using vx::NavigationBar::NavigationBar;

    virtual bool IsShownInMenu() const { return true; }
    // The bar's title, string resource 258.
    virtual void GetBarTitle(QString& title) const { title = QStringLiteral("Outlookbar"); }

protected:
    // A right click anywhere on the bar, its pages included, opens nothing.
    void contextMenuEvent(QContextMenuEvent* event) override { event->accept(); }
};
