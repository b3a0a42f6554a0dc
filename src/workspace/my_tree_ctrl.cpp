// Filling a source tree from its list and turning mouse clicks into the frame's choices. UI thread only.
#include "workspace/my_tree_ctrl.h"

#include "kit/image_list.h"
#include "workspace/navigation_frame.h"

#include <QMouseEvent>

namespace {
// Item data under this role holds the address of the item's CWorkspaceObj as an integer.
constexpr int kObjectRole = Qt::UserRole + 1;
}

CMyTreeCtrl::CMyTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setDragEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

CMyTreeCtrl::~CMyTreeCtrl() = default;

void CMyTreeCtrl::RebuildTree()
{
    clear();
    // clear() has deleted the items, so the map's pointers to them must go too.
    m_mapItems.clear();
    if (m_pImages && m_pImages->GetImageCount() > 0)
        setIconSize(QSize(m_pImages->width(), m_pImages->height()));
    // Without a list the tree stays empty, its old items already gone.
    if (!m_pObjects)
        return;
    QTreeWidgetItem* first = nullptr;
    for (const auto& object : *m_pObjects) {
        auto* item = new QTreeWidgetItem(this);
        item->setText(0, object->m_strName);
        // The pair is the object's image and the one after it: m_nImage 4 asks for 4 and 5.
        if (m_pImages)
            item->setIcon(0, m_pImages->icon(object->m_nImage, object->m_nImage + 1));
        // The item does not own the object, so the tree must be rebuilt before a click or lookup
        // once objects have left the list.
        item->setData(0, kObjectRole, QVariant::fromValue(reinterpret_cast<quintptr>(object.get())));
        m_mapItems[object.get()] = item;
        if (!first)
            first = item;
    }
    if (first)
        first->setExpanded(true);
}

QTreeWidgetItem* CMyTreeCtrl::FindObjectItem(const CWorkspaceObj* object) const
{
    const auto found = m_mapItems.find(object);
    return found == m_mapItems.end() ? nullptr : found->second;
}

CWorkspaceObj* CMyTreeCtrl::ObjectOfItem(const QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    // An item without this data yields 0, hence a null object.
    return reinterpret_cast<CWorkspaceObj*>(item->data(0, kObjectRole).value<quintptr>());
}

void CMyTreeCtrl::OnClick(const QPoint& pos)
{
    // The position is in viewport coordinates; a click on empty space finds no item and ends below
    // with a null object.
    QTreeWidgetItem* item = itemAt(pos);
    CWorkspaceObj* object = ObjectOfItem(item);
    if (!object)
        return;
    // The frame is reached through the top-level window, so a tree in a window that is no
    // NavigationFrame ignores clicks.
    auto* frame = dynamic_cast<vx::NavigationFrame*>(window());
    if (frame)
        frame->OnSourceTreeClick(object);
}

void CMyTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    m_bDoubleClick = false;
    QTreeWidget::mousePressEvent(event);
}

void CMyTreeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A double click arrives as press, release, double click, release: the first release makes the
    // choice and this one is swallowed, so the frame is told once.
    if (m_bDoubleClick) {
        m_bDoubleClick = false;
        return;
    }
    OnClick(event->position().toPoint());
}

void CMyTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    // Set after the base handler, because Qt may pass a double click on to mousePressEvent, which
    // clears the flag.
    if (event->button() == Qt::LeftButton)
        m_bDoubleClick = true;
}
