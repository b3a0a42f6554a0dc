// The main frame's navigation part: the navigation bar with its three pages (screen-source tree,
// matrix-input tree, extension bar), the item lists behind the trees, refilling and marking them, and
// the operator's tree clicks. CMainFrame derives from it, so the members and operations stand on the
// frame. UI thread only.
#pragma once

#include <QStringList>

#include "kit/image_list.h"
#include "workspace/my_outlook_bar.h"
#include "workspace/workspace_bar1.h"
#include "workspace/workspace_bar2.h"
#include "workspace/workspace_obj.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace vx {

class NavigationPages;

class NavigationFrame {
public:
    // Page numbers in creation order; they keep their meaning while page 1 is hidden.
    static constexpr int kSourcePage = 0;
    static constexpr int kMatrixPage = 1;
    static constexpr int kExtPage = 2;
    // The matrix-input tree lists no more inputs than a matrix section stores names for.
    static constexpr int kMaxMatrixInputs = 255;

    NavigationFrame();
    virtual ~NavigationFrame();
    NavigationFrame(const NavigationFrame&) = delete;
    NavigationFrame& operator=(const NavigationFrame&) = delete;

    // Builds the bar as a child of `parent` with its three pages; false when the bar or its page window
    // cannot be made.
    bool CreateOutlookBar(CMyOutlookBar& bar, QWidget* parent);

    // Refills both trees and marks the current source and the current matrix's input.
    void RebuildInputSourceTrees();
    // Refills the matrix-input tree for the matrix of source `nSource` and marks that matrix's input.
    void RefreshMatrixInputTree(uint8_t nSource);
    // Matrix tree: marks the item at position `nIndex`. Screen-source tree: marks source `nIndex`'s
    // item and refreshes the matrix-input tree for that source.
    void SelectTreeItem(bool bMatrixTree, uint8_t nIndex);
    // The operator clicked an item: a matrix input or a screen source is chosen.
    void OnSourceTreeClick(CWorkspaceObj* pObject);
    // Append an item unless one with that key is in the list already.
    void AddScreenSourceItem(int nKey, const QString& strName, int nId);
    void AddMatrixInputItem(int nKey, const QString& strName, int nId);
    // Shows page 1 exactly while the current source's matrix is configured (Type not "NotUsed").
    void UpdateMatrixSourcePage();
    // A page change of the navigation bar (sender: the page window that changed, or nullptr).
    int OnChangeActiveTab(int nTab, QObject* pSender);

    // Marks the item at a position of a list; false when there is no such item, which marks nothing.
    bool MarkScreenSourceItem(int nPosition);
    bool MarkMatrixInputItem(int nPosition);

    // "001_name": the tree label of the 1-based input `nInput`.
    static QString MatrixInputLabel(int nInput, const QString& strName);
    // The index into the per-matrix settings for a source: 0 AV, 1 VGA, 2 HDMI.
    static int MatrixIndexOfSource(uint8_t nSource);

    bool m_bRebuildingTrees = false;
    ImageList m_imageList;
    NavigationPages* m_pOutlookWnd = nullptr;
    CMyOutlookBar m_wndOutlookBar;
    CWorkspaceObjList m_lstScreenSources;
    CWorkspaceObjList m_lstMatrixInputs;
    // The labels the matrix-input tree shows, in order.
    QStringList m_shownMatrixLabels;
    CWorkspaceBar1 m_wndSourceBar;
    CWorkspaceBar1 m_wndMatrixBar;
    CWorkspaceBar2 m_wndExtBar;

protected:
    // The ribbon's part of a page change: the page's context category.
    virtual void OnOutlookPageChanged(int nPage) = 0;
    // The wall view's steps after the current source changed (setting saved, wall told, page 1).
    virtual void ViewApplyInputSource();
    // The wall view's matrix switch of the selected units to the current matrix's chosen input.
    virtual void ViewSwitchMatrixSource();

private:
    void FillMatrixInputs(int nMatrix);
};

} // namespace vx
