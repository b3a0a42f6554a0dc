// A page pane of the navigation bar holding one source tree that always fills it, and the pane
// creation the extension bar shares. Owned by the main frame; UI thread only.
#pragma once

#include "workspace/my_tree_ctrl.h"

#include <QRect>
#include <QWidget>

#include <cstdint>

class CWorkspaceObj;

namespace vx {
// Makes `pane` a visible child window of `parent` with that rectangle and control id, untitled.
void CreatePaneWindow(QWidget* pane, const QRect& rect, QWidget* parent, uint32_t id);
} // namespace vx

class CWorkspaceBar1 : public QWidget {
    Q_OBJECT
public:
    static constexpr uint32_t kTreeId = 5;

    explicit CWorkspaceBar1(QWidget* parent = nullptr);
    ~CWorkspaceBar1() override;

    // Creates the pane and its tree; the tree starts with what its list holds now.
    virtual bool CreatePane(const QRect& rect, QWidget* parent, uint32_t id);
    // Selects the object's item and scrolls it into view; false, with nothing changed, when the
    // object has no item in this tree.
    bool SelectObjectItem(const CWorkspaceObj* object);

    CMyTreeCtrl m_wndTree;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
