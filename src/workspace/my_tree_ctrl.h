// A tree that shows one item list of the main frame and passes mouse clicks on its items to the frame
// as choices; selection moves made with the keyboard choose nothing. Owned by its pane; UI thread only.
#pragma once

#include "workspace/workspace_obj.h"

#include <QTreeWidget>

#include <unordered_map>

namespace vx {
class ImageList;
}

class CMyTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CMyTreeCtrl(QWidget* parent = nullptr);
    ~CMyTreeCtrl() override;

    // Refills the tree from m_pObjects, in list order, and records each object's item.
    void RebuildTree();
    // The item that shows an object, nullptr when it has none.
    QTreeWidgetItem* FindObjectItem(const CWorkspaceObj* object) const;
    CWorkspaceObj* ObjectOfItem(const QTreeWidgetItem* item) const;

    const CWorkspaceObjList* m_pObjects = nullptr; // not owned
    const vx::ImageList* m_pImages = nullptr;      // not owned
    std::unordered_map<const CWorkspaceObj*, QTreeWidgetItem*> m_mapItems;

protected:
    // A left click on an item: the frame's OnSourceTreeClick with the item's object.
    virtual void OnClick(const QPoint& pos);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The second click of a double click is not a second choice.
    bool m_bDoubleClick = false;
};
