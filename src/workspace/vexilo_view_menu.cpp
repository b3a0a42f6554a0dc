// The wall grid's messages in the view: the board type's unit menu on a right-button release and the
// pick of a unit's source on a left-button release. UI thread only.
#include "workspace/vexilo_view.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "res/command_ids.h"
#include "settings/input_source_catalog.h"

#include <QAction>
#include <QMenu>

#include <initializer_list>

namespace {

struct MenuItem {
    vx::CommandId id; // 0: a separator
    const char* zh;
    const char* en;
};

// The unit menus by board type: the board's sources as the ribbon's source panel offers them, then
// splicing and the two set-ups. Source labels are the sources' names in both languages.
struct BoardMenu {
    const char* boardType;
    std::initializer_list<MenuItem> sources;
};

// clang-format off
constexpr MenuItem kVideo  {ID_SOURCE_VIDEO,  "VIDEO",   "VIDEO"};
constexpr MenuItem kVideo1 {ID_SOURCE_VIDEO1, "VIDEO 1", "VIDEO 1"};
constexpr MenuItem kVideo2 {ID_SOURCE_VIDEO2, "VIDEO 2", "VIDEO 2"};
constexpr MenuItem kVideo3 {ID_SOURCE_VIDEO3, "VIDEO 3", "VIDEO 3"};
constexpr MenuItem kVideo4 {ID_SOURCE_VIDEO4, "VIDEO 4", "VIDEO 4"};
constexpr MenuItem kVideo5 {ID_SOURCE_VIDEO5, "VIDEO 5", "VIDEO 5"};
constexpr MenuItem kVga    {ID_SOURCE_VGA,    "VGA",     "VGA"};
constexpr MenuItem kDvi    {ID_SOURCE_DVI,    "DVI",     "DVI"};
constexpr MenuItem kHdmi   {ID_SOURCE_HDMI,   "HDMI",    "HDMI"};
constexpr MenuItem kHdmi1  {ID_SOURCE_HDMI1,  "HDMI 1",  "HDMI 1"};
constexpr MenuItem kHdmi2  {ID_SOURCE_HDMI2,  "HDMI 2",  "HDMI 2"};
constexpr MenuItem kYpbpr  {ID_SOURCE_YPBPR,  "YPBPR",   "YPBPR"};

const BoardMenu kBoardMenus[] = {
    {"0", {kVideo, kVga, kDvi, kHdmi}},
    {"1", {kVideo, kVga, kDvi, kHdmi1, kHdmi2}},
    {"2", {kVideo1, kVideo2, kVga, kDvi, kHdmi}},
    {"3", {kVideo, kVga, kDvi, kHdmi1, kHdmi2, kYpbpr}},
    {"4", {kVideo1, kVideo2, kVideo3, kVideo4, kVideo5, kVga, kDvi, kHdmi, kYpbpr}},
};

constexpr MenuItem kCommonItems[] = {
    {0,                  nullptr,    nullptr},
    {ID_WALL_SPLICE,     "拼接",     "Splice"},
    {ID_WALL_SINGLE,     "单屏",     "Single"},
    {0,                  nullptr,    nullptr},
    {ID_SETUP_COMM,      "通讯设置", "Comm setting"},
    {ID_SETUP_INTERFACE, "界面设置", "UI setting"},
};
// clang-format on

// A board type the menus do not know gets the first board's menu.
const BoardMenu& BoardMenuOf(const QString& boardType)
{
    for (const BoardMenu& menu : kBoardMenus) {
        if (boardType == QLatin1String(menu.boardType))
            return menu;
    }
    return kBoardMenus[0];
}

} // namespace

void CVexiloView::OnGridRightButtonUp(const QPoint& globalPos)
{
    if (m_gridMenu)
        delete m_gridMenu.data();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    auto addItem = [this, menu](const MenuItem& item) {
        if (item.id == 0) {
            menu->addSeparator();
            return;
        }
        QAction* action = menu->addAction(QString::fromUtf8(g_language == 0 ? item.zh : item.en));
        action->setData(QVariant::fromValue(item.id));
        // The items are the view's commands and follow their update rules.
        const vx::CommandId id = item.id;
        if (m_registry)
            action->setEnabled(m_registry->query(id).enabled());
        connect(action, &QAction::triggered, this, [this, id] {
            if (m_registry)
                m_registry->dispatch(id);
            else
                onCommand(id);
        });
    };
    for (const MenuItem& item : BoardMenuOf(theApp.m_settings.m_strBoardType).sources)
        addItem(item);
    for (const MenuItem& item : kCommonItems)
        addItem(item);
    m_gridMenu = menu;
    menu->popup(globalPos);
}

void CVexiloView::OnGridLeftButtonUp()
{
    const vx::UnitRange range = m_wallGrid.selectedRange();
    const QString name = range.HasCells() ? m_strUnitSource[range.firstRow][range.firstCol] : QString();
    theApp.m_settings.m_strInputSource = name;
    if (name.isEmpty())
        return;
    // Picking a unit's source makes it current without sending anything to the wall or a matrix.
    Frame().RefreshMatrixInputTree(theApp.m_nCurSource);
    theApp.m_nCurSource = GetInputIndex(name);
    Frame().SelectScreenSourceItem(GetInputListPosition(theApp.m_nCurSource));
    Frame().RefreshMatrixInputTree(theApp.m_nCurSource);
    UpdateMatrixStatus();
    theApp.SaveInputSource();
    Frame().UpdateMatrixSourcePage();
}
