// The pages' senders. UI thread only.
#include "pages/page_link.h"

#include "app/vexilo_app.h"
#include "workspace/vexilo_view.h"

#include <QLineEdit>
#include <QTimer>

namespace vx {

void SendToWall(AddressMode mode, const QString& strCode)
{
    if (CVexiloView* view = theApp.m_pView)
        view->SendWallCommand(0, uint8_t(mode), strCode);
}

void RunQueueBatch(const std::function<void(CVexiloView& view)>& fill)
{
    CVexiloView* view = theApp.m_pView;
    if (view == nullptr)
        return;
    view->m_nQueueCount = 0;
    view->m_nQueuePos = 0;
    view->m_bQueueRun = false;
    fill(*view);
    view->m_bQueueRun = true;
}

void SelectAllAfterClick(QLineEdit* edit)
{
    QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
}

} // namespace vx
