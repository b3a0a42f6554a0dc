// What the wall view asks of the frame around it: status panes, the ribbon's edits, the navigation
// bar and its trees, the extension bar, the title and the program restart. The main frame fills it;
// a view without a frame (and the tests) uses the defaults. UI thread only.
#pragma once

#include "kit/command_registry.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace vx {

class WallViewFrame {
public:
    virtual ~WallViewFrame() = default;

    // The status bar pane of that id gets the text and is redrawn.
    virtual void SetPaneText(CommandId pane, const QString& text) {}
    // A visible ribbon edit of that id; writing answers false when there is none.
    virtual bool SetRibbonEditText(CommandId id, const QString& text) { return false; }
    // The text of a visible ribbon edit or combo of that id; nothing when there is none.
    virtual std::optional<QString> RibbonEditText(CommandId id) const { return std::nullopt; }
    virtual std::optional<QString> RibbonComboText(CommandId id) const { return std::nullopt; }

    // Navigation bar: its page by creation number, the two source trees and the matrix-input page.
    virtual void ActivateNavigationPage(int page) {}
    virtual void RebuildInputSourceTrees() {}
    virtual void RefreshMatrixInputTree(uint8_t nSource) {}
    // Marks the item at that position of the screen-source list.
    virtual void SelectScreenSourceItem(uint8_t nPosition) {}
    virtual void UpdateMatrixSourcePage() {}
    // Extension bar: shows the page of the command id (0: the access level's default page).
    virtual void ShowPages(CommandId id) {}

    virtual void RecalcLayout() {}
    virtual void UpdateFrameTitle() {}
    // Ends this run and starts the program again with the operator's access level.
    virtual void RestartProgram() {}
    // The same after the saved window state was deleted.
    virtual void ResetInterfaceAndRestart() {}
};

} // namespace vx
