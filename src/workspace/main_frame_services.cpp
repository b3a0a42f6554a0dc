// The main frame's services for the wall view. UI thread only.
#include "workspace/main_frame_services.h"

#include "app_ui/restart_program.h"
#include "workspace/main_frame.h"
#include "workspace/vexilo_view.h"

namespace vx {

// Passes the wall view's requests on to the main frame, so the view depends on the WallViewFrame
// interface and not on CMainFrame. InstallWallView joins the two: the view gets a services object
// bound to the frame, and the frame gets the view with three callbacks into it. The services
// object keeps a plain reference, so the frame has to outlive its use.
void MainFrameServices::SetPaneText(CommandId pane, const QString& text)
{
    if (StatusPane* found = m_frame.m_wndStatusBar.FindByID(pane)) {
        found->SetText(text);
        found->Redraw();
    }
}

bool MainFrameServices::SetRibbonEditText(CommandId id, const QString& text)
{
    return m_frame.m_wndRibbonBar.setEditText(id, text);
}

std::optional<QString> MainFrameServices::RibbonEditText(CommandId id) const
{
    return m_frame.m_wndRibbonBar.editText(id);
}

std::optional<QString> MainFrameServices::RibbonComboText(CommandId id) const
{
    return m_frame.m_wndRibbonBar.comboText(id);
}

void MainFrameServices::ActivateNavigationPage(int page)
{
    // A request made before the navigation bar is built is dropped.
    if (m_frame.m_pOutlookWnd)
        m_frame.m_pOutlookWnd->SetActiveTab(page);
}

void MainFrameServices::RebuildInputSourceTrees()
{
    m_frame.RebuildInputSourceTrees();
}

void MainFrameServices::RefreshMatrixInputTree(uint8_t nSource)
{
    m_frame.RefreshMatrixInputTree(nSource);
}

void MainFrameServices::SelectScreenSourceItem(uint8_t nPosition)
{
    m_frame.MarkScreenSourceItem(nPosition);
}

void MainFrameServices::UpdateMatrixSourcePage()
{
    m_frame.UpdateMatrixSourcePage();
}

void MainFrameServices::ShowPages(CommandId id)
{
    m_frame.ShowExtensionPages(id);
}

void MainFrameServices::RecalcLayout()
{
    m_frame.AdjustClientArea();
}

void MainFrameServices::UpdateFrameTitle()
{
    m_frame.OnUpdateFrameTitle(true);
}

void MainFrameServices::RestartProgram()
{
    ::RestartProgram();
}

void MainFrameServices::ResetInterfaceAndRestart()
{
    // The qualifier is needed: the bare name would find this method first and call itself without
    // end.
    vx::ResetInterfaceAndRestart();
}

CVexiloView* InstallWallView(CMainFrame& frame)
{
    auto* view = new CVexiloView;
    view->AttachFrame(std::make_unique<MainFrameServices>(frame), &frame.commands());
    // The callbacks hold the bare view pointer, so they may run only while the view exists.
    frame.SetView(view, ViewHooks{view, [view] { view->ShowMatrixAddress(); }, [view] { view->ApplyInputSource(); },
                                  [view] { view->SwitchMatrixSource(); }});
    return view;
}

} // namespace vx
