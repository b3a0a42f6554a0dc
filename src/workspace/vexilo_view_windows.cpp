// The wall view's preview windows: the window commands, the window table's numbers, unit spans and
// relative rectangles, and the rescale after the view's resize. UI thread only.
#include "workspace/vexilo_view.h"

#include "app/vexilo_app.h"
#include "settings/input_source_catalog.h"
#include "workspace/sub_win_dlg.h"

#include <QRandomGenerator>

// An empty function puts WindowRandom back on Qt's global generator.
void CVexiloView::SetWindowRandom(std::function<uint32_t()> random)
{
    m_windowRandom = std::move(random);
}

uint32_t CVexiloView::WindowRandom() const
{
    return m_windowRandom ? m_windowRandom() : QRandomGenerator::global()->generate();
}

// Built afresh on each call, so the span and planning functions work with the view's current rows,
// columns and sizes.
vx::WallGeometry CVexiloView::WindowWall() const
{
    return {m_nRows, m_nCols, m_nUnitWidth, m_nUnitHeight, m_nWallWidth, m_nWallHeight};
}

// Window rectangles are kept relative to the grid's viewport, but a dialog is placed in the view's
// coordinates. Each setGeometry call in these methods therefore adds this offset, while the
// records stay without it.
QPoint CVexiloView::GridOrigin() const
{
    return m_wallGrid.geometry().topLeft() + m_wallGrid.viewport()->geometry().topLeft();
}

int CVexiloView::FindFreeWindow() const
{
    return vx::FindFreeWindow(m_windows);
}

int CVexiloView::CountUsedWindows() const
{
    return vx::CountUsedWindows(m_windows);
}

// Call this after the record's rectangle has changed. The dialog's texts are refreshed only if it
// already carries this number, so a new dialog must get m_nWindow first.
void CVexiloView::ComputeWindowUnitSpan(int nWindow)
{
    WindowRecord& record = m_windows[nWindow];
    vx::ComputeWindowUnitSpan(record, WindowWall());
    if (record.m_pDlg && record.m_pDlg->m_nWindow == nWindow)
        record.m_pDlg->UpdateAccessibleTexts();
}

// The name is kept in m_strWindowSource, beside the window table and not in the record; the source
// number in m_nSource is set separately.
void CVexiloView::SetWindowSource(int nWindow, const QString& name)
{
    m_strWindowSource[nWindow] = name;
    const WindowRecord& record = m_windows[nWindow];
    if (record.m_pDlg && record.m_pDlg->m_nWindow == nWindow)
        record.m_pDlg->UpdateAccessibleTexts();
}

// Reads the record's rectangle against the present viewport size, so the new place must be in the
// record before the call. RescaleWindows does not store again, which leaves the last real placing
// as the base for later resizes.
void CVexiloView::StoreWindowRelativeRect(int nWindow)
{
    vx::StoreWindowRelativeRect(m_windows[nWindow], m_wallGrid.viewport()->size());
}

void CVexiloView::ShowWindowSource(uint8_t nSource)
{
    Frame().SelectScreenSourceItem(GetInputListPosition(nSource));
    Frame().RefreshMatrixInputTree(nSource);
}

// The places are all planned before the first window is made, then each one is filled in turn.
// Every new window takes the highlight from the one before it, so the last one made ends up
// active.
void CVexiloView::OnWindowNew()
{
    const std::vector<vx::NewWindowPlace> places = vx::PlanNewWindows(m_windows, WindowWall());
    for (const vx::NewWindowPlace& place : places) {
        const int n = place.number;
        WindowRecord& record = m_windows[n];
        m_nNewWindow = uint16_t(n);
        // A closed number's window went when it closed; one left behind makes room for the new one.
        delete record.m_pDlg;
        auto* dialog = new CSubWinDlg(*this, this);
        record.m_pDlg = dialog;
        ++m_nWindowCount;
        dialog->m_nWindow = uint16_t(n);
        dialog->m_nWindow2 = uint16_t(n);

        // When the active number is n itself, its record already holds the new dialog, so there is
        // no older highlight to clear.
        const WindowRecord& previous = m_windows[m_nActiveWindow];
        if (m_nActiveWindow != n && previous.m_bUsed && previous.m_pDlg) {
            previous.m_pDlg->m_bSelected = 0;
            previous.m_pDlg->update();
        }
        m_nActiveWindow = uint16_t(n);
        record.m_bUsed = true;
        record.m_bShown = true;
        dialog->m_bSelected = 1;

        // The rectangle goes in first, because both the unit span and the relative rectangle are
        // worked out from the record.
        record.m_x = place.rect.x();
        record.m_y = place.rect.y();
        record.m_cx = place.rect.width();
        record.m_cy = place.rect.height();
        ComputeWindowUnitSpan(n);
        SetWindowSource(n, theApp.m_settings.m_strInputSource);
        record.m_nSource = theApp.m_nCurSource;
        // The check also keeps the remainder from dividing by zero. With 5 colours, a random value
        // of 13 picks index 3.
        if (!m_windowColors.empty()) {
            record.m_color = m_windowColors[WindowRandom() % m_windowColors.size()];
        }

        dialog->setGeometry(QRect(GridOrigin() + place.rect.topLeft(), place.rect.size()));
        // A higher number lies on top: a new window 2 goes under an existing window 3. The last
        // table entry has no neighbour above, hence the bound before the index.
        const WindowRecord* above = n + 1 < vx::kWindowTableSize ? &m_windows[n + 1] : nullptr;
        if (above && above->m_pDlg)
            dialog->stackUnder(above->m_pDlg);
        else
            dialog->raise();
        dialog->show();
        StoreWindowRelativeRect(n);
    }
    // Every new window has the current source, so the trees are set once for all of them.
    if (!places.empty())
        ShowWindowSource(m_windows[places.back().number].m_nSource);
}

void CVexiloView::OnWindowShow()
{
    const QSize client = m_wallGrid.viewport()->size();
    for (int n = vx::kFirstWindow; n <= vx::kLastWindow; ++n) {
        WindowRecord& record = m_windows[n];
        if (!record.m_bUsed || !record.m_pDlg)
            continue;
        // A hidden window missed the rescales of the view meanwhile: it takes its place on the wall as
        // it is now from its stored fractions, which stay as they are, so a later rescale to the old
        // size brings back the old rectangle.
        if (!record.m_bShown)
            PlaceWindowOnGrid(n, client);
        record.m_pDlg->show();
        record.m_bShown = true;
    }
    m_wallGrid.viewport()->update();
}

// Hiding keeps the record in use along with its place, so OnWindowShow can bring the window back.
// Clearing m_bShown makes RescaleWindows pass it over in the meantime.
void CVexiloView::OnWindowHide()
{
    for (int n = vx::kFirstWindow; n <= vx::kLastWindow; ++n) {
        WindowRecord& record = m_windows[n];
        if (!record.m_bUsed || !record.m_pDlg)
            continue;
        record.m_pDlg->hide();
        record.m_bShown = false;
    }
    m_wallGrid.viewport()->update();
}

// m_bShown is not tested, so hidden windows are closed as well.
void CVexiloView::OnWindowClose()
{
    for (int n = vx::kFirstWindow; n <= vx::kLastWindow; ++n) {
        if (m_windows[n].m_bUsed && m_windows[n].m_pDlg)
            m_windows[n].m_pDlg->OnClose();
    }
}

namespace {

// Runs a window's button on every window in use that is highlighted (there is one at most).
void OnHighlightedWindows(vx::WindowTable& windows, void (CSubWinDlg::*button)())
{
    for (int n = vx::kFirstWindow; n <= vx::kLastWindow; ++n) {
        const WindowRecord& record = windows[n];
        if (record.m_bUsed && record.m_pDlg && record.m_pDlg->m_bSelected)
            (record.m_pDlg->*button)();
    }
}

} // namespace

// The three size commands share one helper and differ only in the dialog method they pass. With no
// highlighted window they do nothing.
void CVexiloView::OnWindowMinimize()
{
    OnHighlightedWindows(m_windows, &CSubWinDlg::OnDefaultSize);
}

void CVexiloView::OnWindowMaximize()
{
    OnHighlightedWindows(m_windows, &CSubWinDlg::OnFillWall);
}

void CVexiloView::OnWindowFit()
{
    OnHighlightedWindows(m_windows, &CSubWinDlg::OnSnap);
}

void CVexiloView::OnWindowStatus()
{
    m_bWindowStatus = !m_bWindowStatus;
    // The check mark follows the flag at the next update pass.
    RequestCommandUpdate();
}

void CVexiloView::OnUpdateWindowStatus(vx::CommandUi& ui)
{
    ui.SetCheck(m_bWindowStatus);
}

void CVexiloView::RescaleWindows()
{
    const QSize client = m_wallGrid.viewport()->size();
    for (int n = vx::kFirstWindow; n <= vx::kLastWindow; ++n) {
        const WindowRecord& record = m_windows[n];
        if (record.m_bUsed && record.m_bShown && record.m_pDlg)
            PlaceWindowOnGrid(n, client);
    }
}

void CVexiloView::PlaceWindowOnGrid(int nWindow, QSize client)
{
    // An empty grid has nothing to scale to; the window keeps its place until the grid has a size.
    if (client.isEmpty())
        return;
    WindowRecord& record = m_windows[nWindow];
    const QRect rect = vx::RescaledWindowRect(record, client);
    record.m_x = rect.x();
    record.m_y = rect.y();
    record.m_cx = rect.width();
    record.m_cy = rect.height();
    record.m_pDlg->setGeometry(QRect(GridOrigin() + rect.topLeft(), rect.size()));
}
