// The main frame's services as the wall view uses them, and the wall view's place in the frame.
// UI thread only.
#pragma once

#include "workspace/wall_view_frame.h"

class CMainFrame;
class CVexiloView;

namespace vx {

class MainFrameServices : public WallViewFrame {
public:
    explicit MainFrameServices(CMainFrame& frame) : m_frame(frame) {}

    void SetPaneText(CommandId pane, const QString& text) override;
    bool SetRibbonEditText(CommandId id, const QString& text) override;
    std::optional<QString> RibbonEditText(CommandId id) const override;
    std::optional<QString> RibbonComboText(CommandId id) const override;
    void ActivateNavigationPage(int page) override;
    void RebuildInputSourceTrees() override;
    void RefreshMatrixInputTree(uint8_t nSource) override;
    void SelectScreenSourceItem(uint8_t nPosition) override;
    void UpdateMatrixSourcePage() override;
    void ShowPages(CommandId id) override;
    void RecalcLayout() override;
    void UpdateFrameTitle() override;
    void RestartProgram() override;
    void ResetInterfaceAndRestart() override;

private:
    CMainFrame& m_frame;
};

// Makes the wall view the frame's central pane, on the frame's command registry; its first update
// runs when the frame is shown.
CVexiloView* InstallWallView(CMainFrame& frame);

} // namespace vx
