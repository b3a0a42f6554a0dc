// How the configuration pages and dialogs reach the wall: through the wall view's link, which may
// not exist yet while the pages are being built. Pages check neither the link nor the
// selection; the view's senders decide what goes out. UI thread only.
#pragma once

#include "link/wall_frame.h"

#include <QString>

class QLineEdit;

namespace vx {

// Sends one wall command at once on port 0 to the given units; nothing without a view.
void SendToWall(AddressMode mode, const QString& strCode);

// Selects the edit's whole text once the button release now arriving is handled (the edit's own
// release handling would otherwise clear a selection that the click landed in).
void SelectAllAfterClick(QLineEdit* edit);

// What a page shows, in either language, when the operator sends an empty text.
inline QString EmptySendMessage()
{
    return QStringLiteral("Send Fail！Please input the content");
}

} // namespace vx
