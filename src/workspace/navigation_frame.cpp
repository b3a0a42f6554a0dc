// Building the navigation bar, refilling and marking the source trees, and the operator's tree clicks.
// UI thread only.
#include "workspace/navigation_frame.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "platform/registry_store.h"
#include "res/command_ids.h"
#include "res/string_ids.h"
#include "settings/decimal_text.h"
#include "settings/input_source_catalog.h"

#include <QRect>

#include <algorithm>

// Builds the navigation bar's pages and keeps the two source trees in step with the settings and
// the current source held in theApp. Each tree shows a list owned by NavigationFrame, and a refill
// empties the tree, then the list, adds the new items and rebuilds the tree. A click on an item
// stores the choice in theApp and then calls a View step that the derived frame overrides; after a
// screen source the trees are marked again.
static void InitNavigationResources()
{
    // The macro declares an external function, so it has to be expanded outside any namespace;
    // inside vx the program would not link.
    Q_INIT_RESOURCE(navigation);
    Q_INIT_RESOURCE(ribbon);
}

namespace vx {

namespace {

constexpr int kBarWidth = 260;
constexpr int kBarHeight = 1080;
constexpr int kTreeImageWidth = 32;
constexpr int kFirstScreenSourceId = 500;
// Inputs count from 1, so input 1 gets key 1000 and id 2000. OnSourceTreeClick turns the key back
// into an index with CWorkspaceObj::kFirstMatrixKey, so the two constants have to change together.
constexpr int kMatrixKeyBase = 999;
constexpr int kMatrixIdBase = 1999;
const QString kNoSource = QStringLiteral("NULL");
const QString kMatrixNotUsed = QStringLiteral("NotUsed");

struct NavigationPageRow {
    int page;
    uint32_t windowId;
    uint32_t label;
    int image;
};

const NavigationPageRow kPages[] = {
    {NavigationFrame::kSourcePage, 10000, IDS_NAV_SCREEN_SOURCES, 18},
    {NavigationFrame::kMatrixPage, 10001, IDS_NAV_MATRIX_INPUTS, 19},
    {NavigationFrame::kExtPage, 10002, IDS_NAV_EXTENSIONS, 30},
};

// A key already in the list is skipped without notice: the first name and id stay.
void AddItem(CWorkspaceObjList& list, int key, const QString& name, int id)
{
    const bool known = std::any_of(list.begin(), list.end(),
                                   [key](const auto& object) { return object->m_nKey == key; });
    if (!known)
        list.push_back(std::make_unique<CWorkspaceObj>(name, key, 0, id));
}

int CurrentMatrixIndex()
{
    return NavigationFrame::MatrixIndexOfSource(theApp.m_nCurSource);
}

} // namespace

NavigationFrame::NavigationFrame()
{
    // The trees borrow the lists and the shared image list by address, so these can be filled
    // later, but must not move or go while a tree still uses them.
    m_wndSourceBar.m_wndTree.m_pObjects = &m_lstScreenSources;
    m_wndSourceBar.m_wndTree.m_pImages = &m_imageList;
    m_wndMatrixBar.m_wndTree.m_pObjects = &m_lstMatrixInputs;
    m_wndMatrixBar.m_wndTree.m_pImages = &m_imageList;
}

NavigationFrame::~NavigationFrame()
{
    // The trees point at the items: empty them before the items go.
    m_wndSourceBar.m_wndTree.clear();
    // Clearing the widget does not touch this map, which would otherwise keep pointers to deleted
    // items.
    m_wndSourceBar.m_wndTree.m_mapItems.clear();
    m_wndMatrixBar.m_wndTree.clear();
    m_wndMatrixBar.m_wndTree.m_mapItems.clear();
    m_lstScreenSources.clear();
    m_lstMatrixInputs.clear();
}

bool NavigationFrame::CreateOutlookBar(CMyOutlookBar& bar, QWidget* parent)
{
    InitNavigationResources();
    if (!bar.Create(QString(), parent, QRect(0, 0, kBarWidth, kBarHeight), ID_OUTLOOK_BAR))
        return false;
    m_pOutlookWnd = bar.GetUnderlinedWindow();
    if (!m_pOutlookWnd)
        return false;

    m_imageList.Create(QStringLiteral(":/res/tree_images_326.png"), kTreeImageWidth);

    // Tabs are added in the order of kPages.
    for (const NavigationPageRow& row : kPages) {
        QWidget* pane = nullptr;
        // A screen reader names each page's tree or tabs by the page's label.
        if (row.page == kExtPage) {
            m_wndExtBar.CreatePane(QRect(), &bar, row.windowId);
            m_wndExtBar.m_wndTabs.setAccessibleName(GetUiText(row.label));
            pane = &m_wndExtBar;
        } else {
            CWorkspaceBar1& treePane = row.page == kSourcePage ? m_wndSourceBar : m_wndMatrixBar;
            treePane.CreatePane(QRect(), &bar, row.windowId);
            treePane.m_wndTree.setAccessibleName(GetUiText(row.label));
            pane = &treePane;
        }
        m_pOutlookWnd->AddTab(pane, GetUiText(row.label), row.image);
    }

    ImageList large;
    ImageList small;
    large.Create(QStringLiteral(":/res/ribbon_large_320.png"), NavigationPages::kLargeImage);
    small.Create(QStringLiteral(":/res/ribbon_small_348.png"), NavigationPages::kSmallImage);
    m_pOutlookWnd->SetImageLists(large, small);
    m_pOutlookWnd->RecalcLayout();

    // Nothing in the program writes this value; it only keeps a setting the kit has always read.
    RegistryStore store;
    m_pOutlookWnd->EnableAnimation(store.readSettingsInt(QStringLiteral("OutlookAnimation"), 1) != 0);

    NavigationPages* pages = m_pOutlookWnd;
    // Connected only after the tabs are in place, so page changes during the building do not reach
    // OnChangeActiveTab. With pages as the context object, the connection ends when pages is
    // destroyed.
    QObject::connect(pages, &NavigationPages::activeTabChanged, pages,
                     [this, pages](int index) { OnChangeActiveTab(index, pages); });
    return true;
}

void NavigationFrame::AddScreenSourceItem(int nKey, const QString& strName, int nId)
{
    AddItem(m_lstScreenSources, nKey, strName, nId);
}

void NavigationFrame::AddMatrixInputItem(int nKey, const QString& strName, int nId)
{
    AddItem(m_lstMatrixInputs, nKey, strName, nId);
}

// Pads the number to three digits: input 7 named Cam gives 007_Cam, input 120 gives 120_Cam.
QString NavigationFrame::MatrixInputLabel(int nInput, const QString& strName)
{
    const QString number = nInput < 100 ? QStringLiteral("%1").arg(nInput, 3, 10, QLatin1Char('0'))
                                        : QString::number(nInput);
    return number + QLatin1Char('_') + strName;
}

// The MATRIX_ constants count from 1 and the arrays in theApp from 0, hence the subtraction. VGA
// and YPbPr sources share one matrix, and a category not listed here falls to the HDMI one.
int NavigationFrame::MatrixIndexOfSource(uint8_t nSource)
{
    switch (GetInputCategory(nSource)) {
    case INPUT_VIDEO:
        return MATRIX_AV - 1;
    case INPUT_VGA:
    case INPUT_YPBPR:
        return MATRIX_VGA - 1;
    default:
        return MATRIX_HDMI - 1;
    }
}

void NavigationFrame::FillMatrixInputs(int nMatrix)
{
    const MatrixConfig& matrix = theApp.m_settings.m_matrix[nMatrix];
    QStringList labels;
    // The configured count is text and is capped at kMaxMatrixInputs, which keeps the name lookup
    // within bounds; a count below 1 gives an empty tree.
    for (int n = 1; n <= kMaxMatrixInputs && n <= DecimalTextToInt(matrix.m_strMaxNum); ++n)
        labels << MatrixInputLabel(n, matrix.m_strInNm[n - 1]);
    // A source change within one matrix keeps its inputs: the tree stays as it is, only its mark
    // moves.
    if (labels == m_shownMatrixLabels && m_wndMatrixBar.m_wndTree.topLevelItemCount() == labels.size())
        return;
    // The tree goes before the list, because its items refer to the list's objects.
    m_wndMatrixBar.m_wndTree.clear();
    m_wndMatrixBar.m_wndTree.m_mapItems.clear();
    m_lstMatrixInputs.clear();
    for (int n = 1; n <= labels.size(); ++n)
        AddMatrixInputItem(kMatrixKeyBase + n, labels[n - 1], kMatrixIdBase + n);
    m_wndMatrixBar.m_wndTree.RebuildTree();
    m_shownMatrixLabels = labels;
}

void NavigationFrame::RebuildInputSourceTrees()
{
    // While this is set, OnSourceTreeClick ignores clicks, which could otherwise arrive for
    // objects being replaced.
    m_bRebuildingTrees = true;
    m_wndSourceBar.m_wndTree.clear();
    m_wndSourceBar.m_wndTree.m_mapItems.clear();
    m_lstScreenSources.clear();
    const int count = std::min<int>(theApp.m_nSourceCount, CVexiloApp::kSourceCount);
    int position = 0;
    for (int j = 0; j < count; ++j) {
        const QString& name = theApp.m_strSourceNames[j];
        if (name == kNoSource)
            continue;
        // Position counts only the names that are kept, so it equals the index in the list. With
        // the names A, NULL, B, A gets position 0 and id 500, B position 1 and id 501.
        AddScreenSourceItem(position, name, kFirstScreenSourceId + position);
        ++position;
    }
    m_wndSourceBar.m_wndTree.RebuildTree();
    m_bRebuildingTrees = false;

    // A choice that has no item (fewer inputs than before, a source the board lacks) marks nothing;
    // the rest still runs. The matrix-input tree is filled and marked once, for the current source.
    MarkScreenSourceItem(GetInputListPosition(theApp.m_nCurSource));
    RefreshMatrixInputTree(theApp.m_nCurSource);
}

void NavigationFrame::RefreshMatrixInputTree(uint8_t nSource)
{
    // A plain flag, not a counter: it is down when this method returns, even if a caller had
    // raised it. RebuildInputSourceTrees therefore finishes its own guarded part before calling
    // here.
    m_bRebuildingTrees = true;
    const int matrix = MatrixIndexOfSource(nSource);
    FillMatrixInputs(matrix);
    m_bRebuildingTrees = false;
    SelectTreeItem(true, theApp.m_nMatrixInput[matrix]);
}

// The index has two meanings: for the matrix tree it is a position in the list, for the screen
// tree a source number that is first converted to a position. The second case also refreshes the
// matrix inputs, which depend on the source.
void NavigationFrame::SelectTreeItem(bool bMatrixTree, uint8_t nIndex)
{
    if (bMatrixTree) {
        MarkMatrixInputItem(nIndex);
        return;
    }
    MarkScreenSourceItem(GetInputListPosition(nIndex));
    RefreshMatrixInputTree(nIndex);
}

// A position outside the list returns false and leaves the present mark alone.
bool NavigationFrame::MarkScreenSourceItem(int nPosition)
{
    if (nPosition < 0 || nPosition >= static_cast<int>(m_lstScreenSources.size()))
        return false;
    return m_wndSourceBar.SelectObjectItem(m_lstScreenSources[nPosition].get());
}

bool NavigationFrame::MarkMatrixInputItem(int nPosition)
{
    if (nPosition < 0 || nPosition >= static_cast<int>(m_lstMatrixInputs.size()))
        return false;
    return m_wndMatrixBar.SelectObjectItem(m_lstMatrixInputs[nPosition].get());
}

void NavigationFrame::OnSourceTreeClick(CWorkspaceObj* pObject)
{
    if (m_bRebuildingTrees || !pObject)
        return;
    if (pObject->IsMatrixInput()) {
        m_wndMatrixBar.SelectObjectItem(pObject);
        // The input is remembered per matrix, under the one the current source belongs to, so
        // going back to a source finds its matrix's last input. It is stored before the view's
        // step runs.
        theApp.m_nMatrixInput[CurrentMatrixIndex()] =
            static_cast<uint8_t>(pObject->m_nKey - CWorkspaceObj::kFirstMatrixKey);
        ViewSwitchMatrixSource();
        return;
    }
    m_wndSourceBar.SelectObjectItem(pObject);
    // The view's steps may refill the trees: keep the name, not the item.
    const QString name = pObject->m_strName;
    // The number and the name describe the same choice and are both set before the view's step, so
    // that step sees them in agreement.
    theApp.m_nCurSource = theApp.FindInputSource(name);
    theApp.m_settings.m_strInputSource = name;
    ViewApplyInputSource();
    // Reads the current source afresh instead of using pObject, which may have been deleted by a
    // refill during the view's step.
    MarkScreenSourceItem(GetInputListPosition(theApp.m_nCurSource));
    RefreshMatrixInputTree(theApp.m_nCurSource);
}

// Shows the matrix page only when the current source's matrix has a type other than NotUsed, so it
// has to run again after the source or that type changes.
void NavigationFrame::UpdateMatrixSourcePage()
{
    if (!m_pOutlookWnd)
        return;
    const bool configured = theApp.m_settings.m_matrix[CurrentMatrixIndex()].m_strType != kMatrixNotUsed;
    m_pOutlookWnd->ShowTab(kMatrixPage, configured, false, false);
    m_pOutlookWnd->RecalcLayout();
}

int NavigationFrame::OnChangeActiveTab(int nTab, QObject* pSender)
{
    // A null sender is accepted as the bar itself; any other object is ignored.
    if (pSender != nullptr && pSender != m_pOutlookWnd)
        return 0;
    const int id = m_pOutlookWnd ? m_pOutlookWnd->GetTabID(nTab) : -1;
    // Page numbers are one below tab ids: id 1 reports page 0. Without a bar the id is -1 and page
    // -2 is reported, so an override has to cope with numbers that match no page.
    OnOutlookPageChanged(id - 1);
    return 0;
}

// Both View steps do nothing by default, so a click still updates theApp and the marks without a
// view; CMainFrame overrides them.
void NavigationFrame::ViewApplyInputSource() {}

void NavigationFrame::ViewSwitchMatrixSource() {}

} // namespace vx
