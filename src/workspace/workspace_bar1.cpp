// The tree pane: creation, keeping the tree at the pane's size, marking an item. UI thread only.
#include "workspace/workspace_bar1.h"

#include "kit/control_id.h"

#include <QResizeEvent>

namespace vx {

void CreatePaneWindow(QWidget* pane, const QRect& rect, QWidget* parent, uint32_t id)
{
    // Reparenting hides a widget even when the parent stays the same, so it is skipped then, and
    // show() comes last.
    if (parent != pane->parentWidget())
        pane->setParent(parent);
    pane->setWindowTitle(QString());
    SetDlgCtrlID(pane, id);
    pane->setGeometry(rect);
    pane->show();
}

} // namespace vx

// The tree is both a member and a Qt child of the pane: it is destroyed before the QWidget base,
// which removes it from the child list, so Qt does not delete it again.
CWorkspaceBar1::CWorkspaceBar1(QWidget* parent) : QWidget(parent), m_wndTree(this)
{
    vx::SetDlgCtrlID(&m_wndTree, kTreeId);
}

CWorkspaceBar1::~CWorkspaceBar1() = default;

bool CWorkspaceBar1::CreatePane(const QRect& rect, QWidget* parent, uint32_t id)
{
    vx::CreatePaneWindow(this, rect, parent, id);
    // Sized here too, since a pane already at this size gets no resize event.
    m_wndTree.setGeometry(0, 0, width(), height());
    m_wndTree.RebuildTree();
    m_wndTree.show();
    return true;
}

bool CWorkspaceBar1::SelectObjectItem(const CWorkspaceObj* object)
{
    QTreeWidgetItem* item = m_wndTree.FindObjectItem(object);
    if (!item)
        return false;
    m_wndTree.setCurrentItem(item);
    m_wndTree.scrollToItem(item);
    return true;
}

void CWorkspaceBar1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_wndTree.setGeometry(0, 0, event->size().width(), event->size().height());
}
