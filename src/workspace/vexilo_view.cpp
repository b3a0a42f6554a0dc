// The wall view's life: construction with its members' first values, the first update, resizing and
// the background, and its message map as the command table of the registry. UI thread only.
#include "workspace/vexilo_view.h"

#include "app/vexilo_app.h"
#include "res/command_ids.h"
#include "settings/input_source_catalog.h"
#include "workspace/sub_win_dlg.h"

#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace {

// Runs the wall view from construction to teardown and routes commands to it through one constant
// table. The constructor publishes the view through theApp and fills the colour lists, and the
// first show then runs OnInitialUpdate, which binds the grid, loads the settings and opens the
// ports. From then on a resize lays out the grid before the preview windows, and painting fills
// only what the grid leaves free. The registry reaches the view through handles, onCommand and
// onUpdate, which all look up the same table, so a command is added by adding a row. Teardown
// stops the link first, then deletes the widgets that use the view's members.
struct Rgb {
    int r, g, b;
};

// Frame colours offered to new preview windows; two stand twice, so a random pick favours them.
// clang-format off
constexpr Rgb kWindowColors[] = {
    {255, 77, 0}, {255, 165, 0}, {255, 191, 0}, {255, 215, 0}, {255, 255, 0}, {204, 255, 0}, {102, 255, 0},
    {0, 255, 255}, {0, 127, 255}, {127, 255, 212}, {224, 255, 255}, {240, 248, 245}, {0, 127, 255},
    {100, 149, 237}, {0, 51, 153}, {65, 105, 225}, {0, 51, 102}, {42, 82, 190}, {0, 71, 171}, {30, 144, 255},
    {0, 47, 167}, {0, 0, 128}, {94, 134, 193}, {204, 204, 255}, {8, 37, 103}, {139, 0, 255}, {227, 38, 54},
    {255, 0, 255}, {128, 0, 0}, {255, 204, 0}, {128, 128, 0}, {0, 255, 128}, {0, 128, 128}, {0, 0, 128},
    {75, 0, 128}, {255, 140, 105}, {255, 229, 180}, {255, 253, 208}, {245, 245, 220}, {230, 230, 250},
    {218, 112, 214}, {255, 192, 203}, {255, 127, 80}, {204, 85, 0}, {184, 115, 51}, {204, 119, 34},
    {112, 66, 20}, {80, 200, 120}, {222, 49, 99},
};

// The unit colour palette by ColorIndex; 15 (silver) is also every cell's colour while colours are off.
constexpr Rgb kUnitPalette[CVexiloView::kUnitColors] = {
    {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {242, 155, 118}, {179, 212, 101}, {0, 94, 21},
    {95, 82, 160}, {229, 0, 79}, {138, 128, 0}, {255, 0, 255}, {209, 192, 165}, {96, 25, 134},
    {250, 205, 137}, {33, 30, 96}, {192, 192, 192},
};
// clang-format on

using Handler = void (CVexiloView::*)();
using UpdateRule = void (CVexiloView::*)(vx::CommandUi&);

// Handlers and rules are member function pointers, so several ids can share one handler:
// ID_SETUP_COMM and ID_STATUS_COMM both run OnSetupComm.
struct ViewCommandRow {
    vx::CommandId id;
    Handler handler;
    UpdateRule update; // nullptr: always enabled
};

// The view's message map: every command it handles, its handler and its update rule.
// clang-format off
constexpr ViewCommandRow kViewCommands[] = {
    {ID_WALL_SPLICE,        &CVexiloView::OnWallSplice,          &CVexiloView::OnUpdateLinkCommand},
    {ID_WALL_SINGLE,        &CVexiloView::OnWallSingle,          &CVexiloView::OnUpdateLinkCommand},
    {ID_IMAGE_AUTO_ADJUST,  &CVexiloView::OnImageAutoAdjust,     &CVexiloView::OnUpdateLinkCommand},
    {ID_IMAGE_STILL,        &CVexiloView::OnImageStill,          &CVexiloView::OnUpdateLinkCommand},
    {ID_DEVICE_SAVE,        &CVexiloView::OnDeviceSave,          &CVexiloView::OnUpdateLinkCommand},
    {ID_DEVICE_VERSION,     &CVexiloView::OnDeviceVersion,       &CVexiloView::OnUpdateLinkCommand},
    {ID_POWER_ON,           &CVexiloView::OnPowerOn,             &CVexiloView::OnUpdateLinkCommand},
    {ID_POWER_OFF,          &CVexiloView::OnPowerOff,            &CVexiloView::OnUpdateLinkCommand},
    {ID_IMAGE_ADJUST,       &CVexiloView::OnImageAdjust,         &CVexiloView::OnUpdateImageAdjust},
    {ID_COMM_OPEN_CLOSE,    &CVexiloView::OnCommOpenClose,       nullptr},
    {ID_SETUP_COMM,         &CVexiloView::OnSetupComm,           nullptr},
    {ID_STATUS_COMM,        &CVexiloView::OnSetupComm,           nullptr},
    {ID_SETUP_INTERFACE,    &CVexiloView::OnSetupInterface,      nullptr},
    {ID_STATUS_UNITS,       &CVexiloView::OnSetupInterface,      nullptr},
    {ID_SETUP_MATRIX,       &CVexiloView::OnSetupMatrix,         nullptr},
    {ID_STATUS_MATRIX,      &CVexiloView::OnMatrixPane,          &CVexiloView::OnUpdateMatrixPane},
    {ID_STATUS_BOARD_TYPE,  &CVexiloView::OnBoardTypePane,       &CVexiloView::OnUpdateBoardTypePane},
    {ID_USER_ADMIN,         &CVexiloView::OnUserAdmin,           nullptr},
    {ID_LANGUAGE_SWITCH,    &CVexiloView::OnLanguageSwitch,      nullptr},
    {ID_INTERFACE_RESET,    &CVexiloView::OnInterfaceReset,      nullptr},
    {ID_DEBUG_WINDOW,       &CVexiloView::OnDebugWindow,         &CVexiloView::OnUpdateDebugWindow},
    {ID_SPECIAL_SPLICE,     &CVexiloView::OnSpecialSplice,       &CVexiloView::OnUpdateLinkCommand},
    {ID_PAGE_DIAL,          &CVexiloView::OnShowDialPage,        &CVexiloView::OnUpdateLinkCommand},
    {ID_PAGE_SUBTITLE,      &CVexiloView::OnShowSubtitlePage,    &CVexiloView::OnUpdateLinkCommand},
    {ID_PAGE_SCENE,         &CVexiloView::OnShowScenePage,       &CVexiloView::OnUpdateLinkCommand},
    {ID_PAGE_FRAME,         &CVexiloView::OnShowFramePage,       &CVexiloView::OnUpdateLinkCommand},
    {ID_PAGE_OTHER,         &CVexiloView::OnShowOtherPage,       &CVexiloView::OnUpdateLinkCommand},
    {ID_PAGE_UPGRADE,       &CVexiloView::OnShowUpgradePage,     &CVexiloView::OnUpdateLinkCommand},
    {ID_PAGE_PANEL,         &CVexiloView::OnShowPanelPage,       &CVexiloView::OnUpdateLinkCommand},
    {ID_PAGE_TEMPERATURE,   &CVexiloView::OnShowTemperaturePage, &CVexiloView::OnUpdateLinkCommand},
    {ID_PAGE_KEYPAD,        &CVexiloView::OnShowKeypadPage,      &CVexiloView::OnUpdateLinkCommand},
    {ID_PAGE_TIMER,         &CVexiloView::OnShowTimerPage,       &CVexiloView::OnUpdateLinkCommand},
    {ID_SOURCE_VIDEO,       &CVexiloView::OnSourceVideo,         &CVexiloView::OnUpdateLinkCommand},
    {ID_SOURCE_VIDEO1,      &CVexiloView::OnSourceVideo1,        &CVexiloView::OnUpdateLinkCommand},
    {ID_SOURCE_VIDEO2,      &CVexiloView::OnSourceVideo2,        &CVexiloView::OnUpdateLinkCommand},
    {ID_SOURCE_VIDEO3,      &CVexiloView::OnSourceVideo3,        &CVexiloView::OnUpdateLinkCommand},
    {ID_SOURCE_VIDEO4,      &CVexiloView::OnSourceVideo4,        &CVexiloView::OnUpdateLinkCommand},
    {ID_SOURCE_VIDEO5,      &CVexiloView::OnSourceVideo5,        &CVexiloView::OnUpdateLinkCommand},
    {ID_SOURCE_VGA,         &CVexiloView::OnSourceVga,           &CVexiloView::OnUpdateLinkCommand},
    {ID_SOURCE_DVI,         &CVexiloView::OnSourceDvi,           &CVexiloView::OnUpdateLinkCommand},
    {ID_SOURCE_HDMI,        &CVexiloView::OnSourceHdmi,          &CVexiloView::OnUpdateLinkCommand},
    {ID_SOURCE_HDMI1,       &CVexiloView::OnSourceHdmi1,         &CVexiloView::OnUpdateLinkCommand},
    {ID_SOURCE_HDMI2,       &CVexiloView::OnSourceHdmi2,         &CVexiloView::OnUpdateLinkCommand},
    {ID_SOURCE_YPBPR,       &CVexiloView::OnSourceYpbpr,         &CVexiloView::OnUpdateLinkCommand},
    {ID_SOURCE_DP,          &CVexiloView::OnSourceDp,            &CVexiloView::OnUpdateLinkCommand},
    {ID_MATRIX_SWITCH_ALL,  &CVexiloView::OnMatrixSwitchAll,     &CVexiloView::OnUpdateLinkCommand},
    {ID_MATRIX_ID_SWITCH,   &CVexiloView::OnMatrixIdSwitch,      &CVexiloView::OnUpdateLinkCommand},
    {ID_MATRIX_RENAME,      &CVexiloView::OnMatrixRename,        &CVexiloView::OnUpdateLinkCommand},
    {ID_CYCLE_START_PORT,   &CVexiloView::OnCycleStartPort,      &CVexiloView::OnUpdateCycleSettings},
    {ID_CYCLE_END_PORT,     &CVexiloView::OnCycleEndPort,        &CVexiloView::OnUpdateCycleSettings},
    {ID_CYCLE_SELECT_PORTS, &CVexiloView::OnCycleSelectPorts,    &CVexiloView::OnUpdateCycleSettings},
    {ID_CYCLE_CLEAR_PORTS,  &CVexiloView::OnCycleClearPorts,     &CVexiloView::OnUpdateCycleSettings},
    {ID_CYCLE_INTERVAL,     &CVexiloView::OnCycleInterval,       &CVexiloView::OnUpdateCycleSettings},
    {ID_CYCLE_MODE,         &CVexiloView::OnCycleMode,           &CVexiloView::OnUpdateCycleSettings},
    {ID_CYCLE_RUN,          &CVexiloView::OnCycleRun,            &CVexiloView::OnUpdateCycleRun},
    {ID_WINDOW_NEW,         &CVexiloView::OnWindowNew,           nullptr},
    {ID_WINDOW_SHOW,        &CVexiloView::OnWindowShow,          nullptr},
    {ID_WINDOW_HIDE,        &CVexiloView::OnWindowHide,          nullptr},
    {ID_WINDOW_CLOSE,       &CVexiloView::OnWindowClose,         nullptr},
    {ID_WINDOW_STATUS,      &CVexiloView::OnWindowStatus,        &CVexiloView::OnUpdateWindowStatus},
    {ID_WINDOW_MINIMIZE,    &CVexiloView::OnWindowMinimize,      nullptr},
    {ID_WINDOW_MAXIMIZE,    &CVexiloView::OnWindowMaximize,      nullptr},
    {ID_WINDOW_FIT,         &CVexiloView::OnWindowFit,           nullptr},
};
// clang-format on

const ViewCommandRow* FindCommand(vx::CommandId id)
{
    // A linear search in table order; if an id stood in two rows, only the first would ever run.
    for (const ViewCommandRow& row : kViewCommands) {
        if (row.id == id)
            return &row;
    }
    // Null means the command is not the view's: handles turns it into false, and onCommand and
    // onUpdate then do nothing.
    return nullptr;
}

// Components must lie in 0 to 255, or QColor yields an invalid colour; alpha is left at its
// default, opaque.
QColor ToColor(const Rgb& rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

} // namespace

// Only sets up state that needs no frame, settings or ports; those wait for OnInitialUpdate,
// because the frame is attached after construction.
CVexiloView::CVexiloView(QWidget* parent) : QWidget(parent), m_openWinDlg(*this, this), m_wallGrid(this)
{
    theApp.m_pView = this;
    // Until the first update binds it, the grid is not part of the view.
    m_wallGrid.hide();
    // Copied into a member list, repeats included, so a pick by index keeps the double weight of
    // the colours listed twice.
    for (const Rgb& rgb : kWindowColors)
        m_windowColors.push_back(ToColor(rgb));
    // The palette and the member array are both sized by kUnitColors, so index i means the same
    // colour in each, up to kSilverIndex at 15.
    for (int i = 0; i < kUnitColors; ++i)
        m_unitColors[i] = ToColor(kUnitPalette[i]);
    // The lambda reads the members at each call, so callers get the wall size as it is then, not
    // as it was at construction. It captures this, which is why the destructor has to clear it.
    theApp.m_viewWallSize = [this] { return WallSize{m_nRows, m_nCols}; };
    // Qt's default coarse timer may be off by about 5 percent, some 50 ms on a 1000 ms period; the
    // precise type keeps the cycle's steps even.
    m_cycleTimer.setTimerType(Qt::PreciseTimer);
    // The tick enters through OnTimer with its id, the same entry a direct call uses to step the
    // cycle without the timer.
    QObject::connect(&m_cycleTimer, &QTimer::timeout, this, [this] { OnTimer(IDT_MATRIX_CYCLE); });
}

// The order matters: link, menu, preview windows, dialogs, then the entries in theApp. The members
// themselves go only after this body has finished.
CVexiloView::~CVexiloView()
{
    // The frame closes the link before the view goes; should it not have, the threads must end
    // before the parts they call into.
    ShutdownLink();
    // The QPointer becomes null when the menu has already been deleted elsewhere, so it is never
    // deleted twice.
    if (m_gridMenu)
        delete m_gridMenu.data();
    // The preview windows read the window table until they go, so they go before it.
    for (WindowRecord& record : m_windows) {
        // Deleting null is harmless, so unused records need no test. A deleted window also leaves
        // the view's child list, so the base destructor does not meet it again.
        delete record.m_pDlg;
        // Cleared at once, so code that walks the table while the remaining windows go finds null
        // instead of a dead pointer.
        record.m_pDlg = nullptr;
    }
    // These dialogs clear their open flags in the view when they close, so they go while those
    // flags still exist; left to the base destructor, child widgets would be deleted after the
    // view's members.
    for (QPointer<QWidget>* dialog :
         {&m_pDebugDlg, &m_pImageAdjustDlg, &m_pSpliceDlg, &m_pBoardTypeDlg, &m_pUnitColorDlg}) {
        if (*dialog)
            delete dialog->data();
    }
    // Cleared only if this view is still the registered one; a view created later has put itself
    // there and must keep its entries.
    if (theApp.m_pView == this) {
        theApp.m_pView = nullptr;
        theApp.m_viewWallSize = nullptr;
    }
}

// This overload takes no ownership: the frame must outlive its use here or be replaced by another
// call. A null frame makes Frame() fall back to its do-nothing default.
void CVexiloView::AttachFrame(vx::WallViewFrame* frame, vx::CommandRegistry* registry)
{
    m_frame = frame;
    // Moving to another registry, or to none, first leaves the old one, which would otherwise go
    // on routing commands to this view.
    if (m_registry && m_registry != registry)
        m_registry->removeTarget(this);
    m_registry = registry;
    if (m_registry)
        m_registry->addTarget(this, vx::CommandLevel::View);
}

void CVexiloView::AttachFrame(std::unique_ptr<vx::WallViewFrame> frame, vx::CommandRegistry* registry)
{
    // The new frame is put in use before the old owned one is released by the assignment below, so
    // m_frame does not point at a deleted object in between.
    AttachFrame(frame.get(), registry);
    m_ownedFrame = std::move(frame);
}

void CVexiloView::SetDialogFactory(vx::ViewDialog which, DialogFactory factory)
{
    // Setting a factory again for the same dialog replaces the earlier one.
    m_dialogFactories[which] = std::move(factory);
}

vx::WallViewFrame& CVexiloView::Frame() const
{
    // One shared fallback, created on first use, so callers can use the result without a null
    // test.
    static vx::WallViewFrame none;
    return m_frame ? *m_frame : none;
}

// Binds the grid to the view once. The guard matters because a second pass would connect the
// signals again, and each mouse release would then be handled twice.
void CVexiloView::DoDataExchange()
{
    if (m_bGridBound)
        return;
    // paintEvent reads this flag too: from here on it leaves the grid's area to the grid.
    m_bGridBound = true;
    m_wallGrid.setGeometry(0, 0, width(), height());
    m_wallGrid.show();
    connect(&m_wallGrid, &vx::WallGrid::selectionEnded, this, &CVexiloView::OnGridLeftButtonUp);
    connect(&m_wallGrid, &vx::WallGrid::rightButtonReleased, this, &CVexiloView::OnGridRightButtonUp);
}

// Runs once per view, however often it is shown; the order of the steps below is part of its
// contract.
void CVexiloView::OnInitialUpdate()
{
    if (m_bInitialUpdateDone)
        return;
    // Set before the work starts, so a show event or call arriving during the steps below returns
    // at once.
    m_bInitialUpdateDone = true;

    Frame().ActivateNavigationPage(0);
    // The view never scrolls and has no sunken edge: it is a plain child widget.
    DoDataExchange();
    Frame().RecalcLayout();
    Frame().UpdateFrameTitle();
    // Turns the stored source name into the current index before the matrix page, trees and status
    // are refreshed.
    theApp.m_nCurSource = GetInputIndex(theApp.m_settings.m_strInputSource);
    Frame().UpdateMatrixSourcePage();
    // The size members start at 2 by 2, so the stored size is loaded before the grid is set up.
    LoadWallSize();
    SetupWallGrid();
    LoadPortSettings();
    Frame().RebuildInputSourceTrees();
    UpdateMatrixStatus();
    // Ports open after their settings are loaded, and the queue timer starts last, once the ports
    // have been tried.
    OpenAllPorts();
    StartQueueTimer();
}

// Arrives at every show, also after a hide; the guard in OnInitialUpdate makes only the first one
// count.
void CVexiloView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The view's first update runs once the frame around it is shown.
    OnInitialUpdate();
}

void CVexiloView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The grid comes first because the windows are placed from stored fractions of its client
    // size; the other way round they would be scaled to the old size.
    LayoutWallGrid();
    // Preview windows keep their place relative to the grid.
    RescaleWindows();
}

void CVexiloView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QBrush background = palette().window();
    // Until it is bound the grid is hidden, so the view has to fill the whole exposed area itself.
    if (!m_bGridBound) {
        painter.fillRect(event->rect(), background);
        return;
    }
    // The grid paints its own area; only the strips around it take the style's dialog background.
    const QRect c = rect();
    // QRect's right() and bottom() are inclusive, hence the ones added and subtracted below. With
    // a view 400 wide and a grid at x 0 that is 390 wide, right() is 389 and the right strip
    // covers 390 to 399, while the left strip runs from 0 to -1 and is empty.
    const QRect g = m_wallGrid.geometry();
    painter.fillRect(QRect(QPoint(c.left(), c.top()), QPoint(g.left() - 1, c.bottom())), background);
    painter.fillRect(QRect(QPoint(c.left(), c.top()), QPoint(c.right(), g.top() - 1)), background);
    painter.fillRect(QRect(QPoint(g.right() + 1, c.top()), QPoint(c.right(), c.bottom())), background);
    painter.fillRect(QRect(QPoint(c.left(), g.bottom() + 1), QPoint(c.right(), c.bottom())), background);
}

// Gives the link the units that are selected in the grid at the moment of the call.
vx::UnitRange CVexiloView::SelectedRange() const
{
    return m_wallGrid.selectedRange();
}

bool CVexiloView::handles(vx::CommandId id) const
{
    return FindCommand(id) != nullptr;
}

// Unknown ids are ignored. The update rule is not consulted here, so a handler cannot assume that
// its rule has just run.
void CVexiloView::onCommand(vx::CommandId id)
{
    if (const ViewCommandRow* row = FindCommand(id))
        (this->*(row->handler))();
}

void CVexiloView::onUpdate(vx::CommandId id, vx::CommandUi& ui)
{
    if (const ViewCommandRow* row = FindCommand(id)) {
        // Rows without a rule leave ui exactly as the caller passed it in.
        if (row->update)
            (this->*(row->update))(ui);
    }
}
