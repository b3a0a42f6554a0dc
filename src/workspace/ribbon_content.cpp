// The ribbon's content tables and the builders that put them into the model. Window-free; UI thread.
#include "workspace/ribbon_content.h"

#include "i18n/ui_text.h"
#include "res/command_ids.h"
#include "res/string_ids.h"
#include "settings/app_settings.h"

#include <span>

namespace vx {

namespace {

// Category image of every command that has a button; the label is the UI text of the same id.
struct ButtonRow {
    CommandId id;
    // ImageOf hands this to addButton unchanged. The three cycle buttons carry -1, the same value
    // ImageOf returns for an id that has no row.
    int image;
};

// ImageOf takes the first row that matches, so each id belongs here once; a later duplicate would
// never be read.
constexpr ButtonRow kButtons[] = {
    {ID_WALL_SPLICE, 0},        {ID_WALL_SINGLE, 1},         {ID_IMAGE_AUTO_ADJUST, 2},
    {ID_IMAGE_STILL, 3},        {ID_IMAGE_ADJUST, 4},        {ID_COMM_OPEN_CLOSE, 5},
    {ID_DEVICE_SAVE, 6},        {ID_DEVICE_VERSION, 25},     {ID_POWER_ON, 7},
    {ID_POWER_OFF, 8},          {ID_SETUP_COMM, 9},          {ID_SETUP_INTERFACE, 10},
    {ID_SETUP_MATRIX, 11},      {ID_USER_ADMIN, 12},         {ID_LANGUAGE_SWITCH, 14},
    {ID_DEBUG_WINDOW, 15},      {ID_APP_ABOUT, 16},          {ID_APP_EXIT, 17},
    {ID_INTERFACE_RESET, 24},   {ID_PAGE_SUBTITLE, 31},      {ID_PAGE_SCENE, 32},
    {ID_PAGE_FRAME, 33},        {ID_PAGE_OTHER, 34},         {ID_PAGE_UPGRADE, 35},
    {ID_PAGE_TEMPERATURE, 36},  {ID_PAGE_PANEL, 37},         {ID_PAGE_DIAL, 38},
    {ID_PAGE_TIMER, 39},        {ID_PAGE_KEYPAD, 40},        {ID_MATRIX_SWITCH_ALL, 19},
    {ID_MATRIX_RENAME, 41},     {ID_CYCLE_SELECT_PORTS, -1}, {ID_CYCLE_CLEAR_PORTS, -1},
    {ID_CYCLE_RUN, -1},
};

// One image serves every input-source button. Their ids have no rows in kButtons, so
// BuildSourcePanels passes this value itself instead of going through AddButton.
constexpr int kSourceImage = 18;

// Last argument of addContextCategory. Both context categories share one tab text, so this value,
// the context id and the context name are what tell them apart.
constexpr int kContextRed = 1;
constexpr int kContextOrange = 2;

// Used in the Function category and again by BuildSourcePanels, so a change here shows in the
// Function, extension and matrix categories alike.
constexpr CommandId kFunctionSplice[] = {ID_WALL_SPLICE, ID_WALL_SINGLE};
constexpr CommandId kFunctionImage[] = {ID_IMAGE_AUTO_ADJUST, ID_IMAGE_STILL, ID_IMAGE_ADJUST};
constexpr CommandId kFunctionOperate[] = {ID_COMM_OPEN_CLOSE, ID_DEVICE_SAVE, ID_DEVICE_VERSION, ID_POWER_ON,
                                          ID_POWER_OFF};
constexpr CommandId kSettingUser[] = {ID_USER_ADMIN};
constexpr CommandId kSettingOther[] = {ID_LANGUAGE_SWITCH, ID_DEBUG_WINDOW, ID_APP_ABOUT, ID_APP_EXIT};

// Extension shortcuts by access level: the buttons before the base set, whether the base set follows,
// and the buttons after it.
constexpr CommandId kExtBase[] = {ID_PAGE_SUBTITLE, ID_PAGE_SCENE, ID_PAGE_FRAME, ID_PAGE_OTHER, ID_PAGE_TIMER};

// The spans own nothing. They refer to the constant arrays around them, which live as long as the
// program; a row must never point at a temporary list.
struct ExtShortcutRow {
    int level;
    std::span<const CommandId> before;
    bool base;
    std::span<const CommandId> after;
};

// Level 0 gets only three of the five base buttons, so its row leaves base false. With base true,
// scene, frame and other would be added twice.
constexpr CommandId kExtLevel0[] = {ID_PAGE_SCENE, ID_PAGE_FRAME, ID_PAGE_OTHER};
constexpr CommandId kExtTemperature[] = {ID_PAGE_TEMPERATURE};
constexpr CommandId kExtPanel[] = {ID_PAGE_PANEL};
constexpr CommandId kExtDial[] = {ID_PAGE_DIAL};
constexpr CommandId kExtKeypad[] = {ID_PAGE_KEYPAD};
constexpr CommandId kExtPanelDial[] = {ID_PAGE_PANEL, ID_PAGE_DIAL};
constexpr CommandId kExtLevel8After[] = {ID_PAGE_UPGRADE, ID_PAGE_TEMPERATURE, ID_PAGE_PANEL, ID_PAGE_DIAL,
                                         ID_PAGE_KEYPAD};

// Keep one row per level: the search does not stop at a match, so two rows with the same level
// would both add their buttons. Level 7, for example, gives panel and dial, then the five base
// buttons, seven in all; level 8 gives the base five and then five more.
const ExtShortcutRow kExtShortcuts[] = {
    {0, kExtLevel0, false, {}},
    {1, {}, true, {}},
    {2, kExtTemperature, true, {}},
    {3, kExtPanel, true, {}},
    {4, kExtDial, true, {}},
    {5, {}, true, {}},
    {6, kExtKeypad, true, {}},
    {7, kExtPanelDial, true, {}},
    {8, {}, true, kExtLevel8After},
    // 9 and above: no row, the panel stays empty.
};

// Input-source buttons by board type; their labels are fixed and never translated.
struct SourceButton {
    CommandId id;
    const char* label;
};

// Labels are converted with fromLatin1, so they must stay within Latin-1.
constexpr SourceButton kVideo{ID_SOURCE_VIDEO, "VIDEO"};
constexpr SourceButton kVideo1{ID_SOURCE_VIDEO1, "VIDEO 1"};
constexpr SourceButton kVideo2{ID_SOURCE_VIDEO2, "VIDEO 2"};
constexpr SourceButton kVideo3{ID_SOURCE_VIDEO3, "VIDEO 3"};
constexpr SourceButton kVideo4{ID_SOURCE_VIDEO4, "VIDEO 4"};
constexpr SourceButton kVideo5{ID_SOURCE_VIDEO5, "VIDEO 5"};
constexpr SourceButton kVga{ID_SOURCE_VGA, "VGA"};
constexpr SourceButton kDvi{ID_SOURCE_DVI, "DVI"};
constexpr SourceButton kHdmi{ID_SOURCE_HDMI, "HDMI"};
constexpr SourceButton kHdmi1{ID_SOURCE_HDMI1, "HDMI 1"};
constexpr SourceButton kHdmi2{ID_SOURCE_HDMI2, "HDMI 2"};
constexpr SourceButton kYpbpr{ID_SOURCE_YPBPR, "YPBPR"};

// Array order is button order. A board with one video input uses the unnumbered id, one with
// several uses the numbered ids from 1 up; HDMI follows the same pattern.
constexpr SourceButton kBoard0[] = {kVideo, kVga, kDvi, kHdmi};
constexpr SourceButton kBoard1[] = {kVideo, kVga, kDvi, kHdmi1, kHdmi2};
constexpr SourceButton kBoard2[] = {kVideo1, kVideo2, kVga, kDvi, kHdmi};
constexpr SourceButton kBoard3[] = {kVideo, kVga, kDvi, kHdmi1, kHdmi2, kYpbpr};
constexpr SourceButton kBoard4[] = {kVideo1, kVideo2, kVideo3, kVideo4, kVideo5, kVga, kDvi, kHdmi, kYpbpr};

struct BoardRow {
    // Compared as text, not as a number, so "01" does not find the row "1".
    const char* boardType;
    std::span<const SourceButton> sources;
};

const BoardRow kBoards[] = {
    {"0", kBoard0}, {"1", kBoard1}, {"2", kBoard2}, {"3", kBoard3}, {"4", kBoard4},
};

// The Style menu: the four styles the operator can pick.
struct StyleItem {
    CommandId id;
    // The ampersand marks the letter that picks the entry from the keyboard. Blue already has B,
    // so Black uses L; a new style needs a letter other than B, L, S and A.
    const char* label;
};

constexpr StyleItem kStyleMenu[] = {
    {ID_LOOK_BLUE, "&Blue Style"},
    {ID_LOOK_BLACK, "B&lack Style"},
    {ID_LOOK_SILVER, "&Silver Style"},
    {ID_LOOK_AQUA, "&Aqua Style"},
};

int ImageOf(CommandId id)
{
    for (const ButtonRow& row : kButtons) {
        if (row.id == id)
            return row.image;
    }
    return -1;
}

// The one id selects both text and image, so a new command needs a UI text under its own id, and a
// row in kButtons if it is to have an image.
void AddButton(RibbonPanel& panel, CommandId id)
{
    panel.addButton(id, GetUiText(id), ImageOf(id));
}

// Buttons appear in span order; an empty span adds nothing, which lets the extension rows leave
// either side blank.
void AddButtons(RibbonPanel& panel, std::span<const CommandId> ids)
{
    for (CommandId id : ids)
        AddButton(panel, id);
}

} // namespace

void BuildMainCategory(RibbonCategory& category)
{
    AddButton(category.addPanel(QString()), ID_INTERFACE_RESET);
}

void BuildFunctionCategory(RibbonCategory& category)
{
    AddButtons(category.addPanel(GetUiText(IDS_PANEL_SPLICE)), kFunctionSplice);
    AddButtons(category.addPanel(GetUiText(IDS_PANEL_IMAGE)), kFunctionImage);
    AddButtons(category.addPanel(GetUiText(IDS_PANEL_OPERATE)), kFunctionOperate);
}

void BuildSettingCategory(RibbonCategory& category, int level)
{
    RibbonPanel& system = category.addPanel(GetUiText(IDS_PANEL_SYSTEM));
    AddButton(system, ID_SETUP_COMM);
    AddButton(system, ID_SETUP_INTERFACE);
    // Exactly these two levels, not "8 and above": level 10 would not get the button.
    if (level == 8 || level == 9)
        AddButton(system, ID_SETUP_MATRIX);
    AddButtons(category.addPanel(GetUiText(IDS_PANEL_USER)), kSettingUser);
    AddButtons(category.addPanel(GetUiText(IDS_PANEL_OTHER)), kSettingOther);
}

void BuildExtShortcutPanels(RibbonCategory& category, int level)
{
    // The panel is made before the level is looked up, so a level without a row still shows the
    // titled panel.
    RibbonPanel& panel = category.addPanel(GetUiText(IDS_PANEL_EXT_SHORTCUTS));
    for (const ExtShortcutRow& row : kExtShortcuts) {
        if (row.level != level)
            continue;
        AddButtons(panel, row.before);
        if (row.base)
            AddButtons(panel, kExtBase);
        AddButtons(panel, row.after);
    }
}

void BuildSourcePanels(RibbonCategory& category, const QString& boardType)
{
    RibbonPanel& sources = category.addPanel(GetUiText(IDS_PANEL_SOURCES));
    for (const BoardRow& board : kBoards) {
        if (boardType != QLatin1String(board.boardType))
            continue;
        for (const SourceButton& b : board.sources)
            sources.addButton(b.id, QString::fromLatin1(b.label), kSourceImage);
    }
    // Stands outside the loop, so the Splice panel is added even when no board row matched.
    AddButtons(category.addPanel(GetUiText(IDS_PANEL_SPLICE)), kFunctionSplice);
}

void BuildMatrixShortcutCategory(RibbonCategory& category, const MatrixCycleSettings& cycle,
                                 const QString& boardType)
{
    // Small elements stand in columns of three: the two port edits over "Matrix port", the two port
    // buttons over "Screen port", then interval, mode and run.
    RibbonPanel& cyclePanel = category.addPanel(GetUiText(IDS_PANEL_MATRIX_CYCLE));
    cyclePanel.addEdit(ID_CYCLE_START_PORT, GetUiText(ID_CYCLE_START_PORT), 60, 1, 255, cycle.m_strStart);
    cyclePanel.addEdit(ID_CYCLE_END_PORT, GetUiText(ID_CYCLE_END_PORT), 60, 1, 255, cycle.m_strEnd);
    cyclePanel.addLabel(GetUiText(IDS_LABEL_MATRIX_PORT));
    // Each separator closes a group of three elements. An element added to a group would upset the
    // columns and move the label away from the pair it names.
    cyclePanel.addSeparator();
    AddButton(cyclePanel, ID_CYCLE_SELECT_PORTS);
    AddButton(cyclePanel, ID_CYCLE_CLEAR_PORTS);
    cyclePanel.addLabel(GetUiText(IDS_LABEL_SCREEN_PORT));
    cyclePanel.addSeparator();
    cyclePanel.addEdit(ID_CYCLE_INTERVAL, GetUiText(ID_CYCLE_INTERVAL), 60, 0, 1000, cycle.m_strTimer);
    // The mode is held as the displayed text, not as an index. A text equal to this one selects
    // entry 0, and any other selects entry 1.
    const QString oneByOne = GetUiText(IDS_CYCLE_ONE_BY_ONE);
    cyclePanel.addCombo(ID_CYCLE_MODE, 120, {oneByOne, GetUiText(IDS_CYCLE_ALL_PANELS)},
                        cycle.m_strMode == oneByOne ? 0 : 1);
    AddButton(cyclePanel, ID_CYCLE_RUN);

    RibbonPanel& idPanel = category.addPanel(GetUiText(IDS_PANEL_MATRIX_ID));
    // The label has no visible text; it only takes the first place in the panel, so that the edit
    // comes second.
    idPanel.addLabel(QStringLiteral("\r\n"));
    // Starts at "1" on every build; unlike the cycle edits, it takes nothing from the settings.
    idPanel.addEdit(ID_MATRIX_ID_SWITCH, GetUiText(ID_MATRIX_ID_SWITCH), 50, 0, 255, QStringLiteral("1"));

    AddButton(category.addPanel(GetUiText(IDS_PANEL_MATRIX_FAST_SWITCH)), ID_MATRIX_SWITCH_ALL);
    AddButton(category.addPanel(GetUiText(IDS_PANEL_MATRIX_RENAME)), ID_MATRIX_RENAME);

    // The extension category gets these panels too, so the same source and splice ids occur in
    // more than one category; code that looks a button up by id must allow for that.
    BuildSourcePanels(category, boardType);
}

void BuildTabButtons(RibbonModel& model)
{
    RibbonTabButton style;
    // The Style texts are fixed English and bypass GetUiText, whereas the About tool tip follows
    // the language.
    style.text = QStringLiteral("Style");
    style.toolTip = QStringLiteral("Modify Style");
    style.description = QStringLiteral("Select Style");
    style.exclusiveMenu = true;
    for (const StyleItem& item : kStyleMenu) {
        RibbonElement e;
        e.id = item.id;
        e.text = QString::fromLatin1(item.label);
        style.menu.push_back(std::move(e));
    }
    // The button is moved into the model, so its menu must be complete before this line. Style
    // goes in ahead of About, which sets their order in the list.
    model.tabButtons().push_back(std::move(style));

    // About shows only its icon (panel image 0).
    RibbonTabButton about;
    about.id = ID_APP_ABOUT;
    about.toolTip = GetUiText(ID_APP_ABOUT);
    about.panelImage = 0;
    about.keyTip = QStringLiteral("A");
    model.tabButtons().push_back(std::move(about));
}

// Nothing is cleared here. The tab buttons are appended to the model's list, so building twice
// into the same list without emptying it would give Style and About twice. The returned pointers
// come from the model; the caller does not own them.
RibbonCategories BuildRibbon(RibbonModel& model, int level, const QString& boardType,
                             const MatrixCycleSettings& cycle)
{
    RibbonCategories cats;
    BuildMainCategory(model.mainCategory());
    cats.function = model.addCategory(GetUiText(IDS_CATEGORY_FUNCTION));
    // The category title follows the current language, but keySource takes the English text of the
    // same id and so stays the same in both.
    cats.function->keySource = GetEnglishUiText(IDS_CATEGORY_FUNCTION);
    BuildFunctionCategory(*cats.function);
    cats.setting = model.addCategory(GetUiText(IDS_CATEGORY_SETTING));
    cats.setting->keySource = GetEnglishUiText(IDS_CATEGORY_SETTING);
    BuildSettingCategory(*cats.setting, level);
    cats.ext = model.addContextCategory(GetUiText(IDS_CONTEXT_TAB_APPLY), GetUiText(IDS_PANEL_EXT_SHORTCUTS),
                                        ID_CONTEXT_EXT_SHORTCUTS, kContextRed);
    cats.ext->keySource = GetEnglishUiText(IDS_CONTEXT_TAB_APPLY);
    BuildExtShortcutPanels(*cats.ext, level);
    // Added here for the extension category only; BuildMatrixShortcutCategory makes this call
    // itself, and a second one for the matrix category would double its source panels.
    BuildSourcePanels(*cats.ext, boardType);
    cats.matrix = model.addContextCategory(GetUiText(IDS_CONTEXT_TAB_APPLY), GetUiText(IDS_PANEL_MATRIX_SHORTCUTS),
                                           ID_CONTEXT_MATRIX_SHORTCUTS, kContextOrange);
    cats.matrix->keySource = GetEnglishUiText(IDS_CONTEXT_TAB_APPLY);
    BuildMatrixShortcutCategory(*cats.matrix, cycle, boardType);
    BuildTabButtons(model);
    return cats;
}

} // namespace vx
