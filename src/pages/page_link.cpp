// The pages' senders. UI thread only.
#include "pages/page_link.h"

#include "link/wall_link.h"

#include <QLineEdit>
#include <QTimer>

namespace vx {

void SendToWall(AddressMode mode, const QString& strCode)
{
    if (WallLink* link = WallLink::Current())
        link->SendWallCommand(0, uint8_t(mode), strCode);
}

void SelectAllAfterClick(QLineEdit* edit)
{
    QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
}

} // namespace vx
