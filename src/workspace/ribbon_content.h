// What the ribbon offers: its categories, panels and buttons by access level and board type, built into a
// vx::RibbonModel with the texts of the current language. Window-free; the main frame calls it on the UI
// thread when it builds the ribbon and again after an administrator login.
#pragma once

#include "kit/ribbon_model.h"

#include <QString>

#include <cstdint>

struct MatrixCycleSettings;

namespace vx {

// The four categories the frame keeps pointers to.
struct RibbonCategories {
    RibbonCategory* function = nullptr;
    RibbonCategory* setting = nullptr;
    RibbonCategory* ext = nullptr;
    RibbonCategory* matrix = nullptr;
};

// The application button's menu: Interface reset.
void BuildMainCategory(RibbonCategory& category);
// "Function": Splice, Image, Operate.
void BuildFunctionCategory(RibbonCategory& category);
// "Setting": System (Matrix only at level 8 and 9), User, Other.
void BuildSettingCategory(RibbonCategory& category, int level);
// The extension-shortcut panel of a level (empty at 9 and above).
void BuildExtShortcutPanels(RibbonCategory& category, int level);
// The input-source panel of a board type (empty for an unknown type) and a Splice panel.
void BuildSourcePanels(RibbonCategory& category, const QString& boardType);
// Matrix cycle, matrix ID, fast switch, rename, then the source panels.
void BuildMatrixShortcutCategory(RibbonCategory& category, const MatrixCycleSettings& cycle,
                                 const QString& boardType);
// The Style menu and About at the right end of the tab row.
void BuildTabButtons(RibbonModel& model);

// The whole ribbon, in the order the frame builds it; both context categories start hidden.
RibbonCategories BuildRibbon(RibbonModel& model, int level, const QString& boardType,
                             const MatrixCycleSettings& cycle);

} // namespace vx
