// The wall view: the main frame's client area showing the unit grid, the owner of the device link
// (vx::WallLink, whose logic stays in link/) and of the run-time state the other parts reach through
// theApp.m_pView, and the first target of the command registry. UI thread only.
#pragma once

#include "kit/command_registry.h"
#include "link/debug_display.h"
#include "link/wall_command.h"
#include "link/wall_link.h"
#include "settings/app_settings.h"
#include "workspace/open_win_setup_dlg.h"
#include "workspace/wall_grid.h"
#include "workspace/wall_view_frame.h"
#include "workspace/window_layout.h"

#include <QColor>
#include <QMenu>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>



// Timer of the matrix cycle.
inline constexpr int IDT_MATRIX_CYCLE = 1;

namespace vx {

// The dialogs the view's commands open. Each comes with its own widget; until one is there its
// command does nothing.
enum class ViewDialog : uint8_t {
    // Run modally.
    SetupComm,
    SetupInterface,
    SetupMatrix,
    UserAdmin,
    MatrixRename,
    // Modeless, at most one at a time, each with its open flag in the view.
    ImageAdjust,
    DebugWindow,
    SpecialSplice,
    BoardType,
    UnitColor,
};

} // namespace vx

class CVexiloView : public QWidget, public vx::WallLink, public vx::CommandTarget {
    Q_OBJECT
public:
    static constexpr int kMaxSide = 32;
    static constexpr int kWindowNumbers = 1024;
    static constexpr int kMatrixOutputs = 255;
    static constexpr int kCycleUnits = 256;
    static constexpr int kUnitColors = 16;
    static constexpr int kSilverIndex = 15;

    // Makes a dialog of the view's commands: a modal one is run with exec() and deleted, a modeless one
    // is shown and clears its open flag in the view when it closes.
    using DialogFactory = std::function<QWidget*(CVexiloView& view)>;

    explicit CVexiloView(QWidget* parent = nullptr);
    ~CVexiloView() override; // ShutdownLink(), then the members in reverse order

    // The frame's services and the registry the view joins as the first target; either may be null.
    void AttachFrame(vx::WallViewFrame* frame, vx::CommandRegistry* registry);
    // The same with services the view keeps for its lifetime.
    void AttachFrame(std::unique_ptr<vx::WallViewFrame> frame, vx::CommandRegistry* registry);
    vx::CommandRegistry* Registry() const { return m_registry; }
    // The frame's services; a default that does nothing while no frame is attached.
    vx::WallViewFrame& Frame() const;
    // Asks for an update pass after a change that update rules read; nothing without a registry.
    void RequestCommandUpdate() const;
    void SetDialogFactory(vx::ViewDialog which, DialogFactory factory);

    // Lifecycle.
    void OnInitialUpdate();
    void DoDataExchange();

    // Unit grid and wall status panes (vexilo_view_grid.cpp).
    void LoadWallSize();
    // False when Setting.ini did not take the size; the view keeps it for the run.
    bool SaveWallSize();
    void SetupWallGrid();
    void LayoutWallGrid();
    void LoadGridGeometry();
    void ApplySourceNameToSelection();
    void UpdateMatrixStatus();
    QString CycleMarkText(int row, int col) const;
    QString MatrixRouteText(int row, int col) const;
    // The matrix address of the current source's matrix into the ribbon's ID edit.
    void ShowMatrixAddress();

    // Commands (vexilo_view_commands.cpp).
    void OnWallSplice();
    void OnWallSingle();
    void OnImageAutoAdjust();
    void OnImageStill();
    void OnDeviceSave();
    void OnDeviceVersion();
    void OnPowerOn();
    void OnPowerOff();
    void OnImageAdjust();
    void OnCommOpenClose();
    void OnSetupComm();
    void OnSetupInterface();
    void OnSetupMatrix();
    void OnMatrixPane();
    void OnBoardTypePane();
    // The unit colour dialog, topmost just left of the view; the interface setup opens it.
    void OnUnitColorDialog();
    void OnUserAdmin();
    void OnLanguageSwitch();
    void OnInterfaceReset();
    void OnDebugWindow();
    void OnSpecialSplice();
    void OnShowDialPage();
    void OnShowSubtitlePage();
    void OnShowScenePage();
    void OnShowFramePage();
    void OnShowOtherPage();
    void OnShowUpgradePage();
    void OnShowPanelPage();
    void OnShowTemperaturePage();
    void OnShowKeypadPage();
    void OnShowTimerPage();
    void OnSourceVideo();
    void OnSourceVideo1();
    void OnSourceVideo2();
    void OnSourceVideo3();
    void OnSourceVideo4();
    void OnSourceVideo5();
    void OnSourceVga();
    void OnSourceDvi();
    void OnSourceHdmi();
    void OnSourceHdmi1();
    void OnSourceHdmi2();
    void OnSourceYpbpr();
    void OnSourceDp();
    // The steps that follow a change of the current source.
    void ApplyInputSource();
    // The wall's source command ("20" + input code) for the selected units, at once or queued with the
    // matrix switches (vexilo_view_matrix.cpp).
    void SwitchWallSource();
    // A matrix input was chosen in the matrix-input tree: the switches of the selected units, with
    // the wall's source command after them or alone as the linkage says.
    void SwitchMatrixSource();
    // Queues the switches of the selected units that fit in the batch with nKeepFree entries left
    // over; m_nPendingSwitches counts those queued.
    void QueueMatrixSwitches(uint8_t nKeepFree = 0);
    // The chosen matrix input to every output of the current source's matrix, at once.
    void OnMatrixSwitchAll();
    // The ribbon's ID edit becomes the current source's matrix address; nothing is sent.
    void OnMatrixIdSwitch();
    void OnMatrixRename();

    // Matrix cycling (vexilo_view_cycle.cpp). Each setting command saves the cycle's section.
    void OnCycleStartPort();
    void OnCycleEndPort();
    void OnCycleInterval();
    void OnCycleMode();
    void OnCycleSelectPorts();
    void OnCycleClearPorts();
    void OnCycleRun();
    // Queues one step's switches, as many as the batch holds; the first step also sets the period.
    void StepMatrixCycle();
    // The cycle's tick (IDT_MATRIX_CYCLE); every other timer goes to the link.
    void OnTimer(int nIDEvent) override;
    const QTimer& CycleTimer() const { return m_cycleTimer; }
    // What the matrix setup's OK and the OK of a rename from the ribbon end with: the matrix sections
    // of Setting.ini, then the source trees, the matrix pane, the queue period (the Delay may have
    // changed), the matrix-input page and the grid's route texts. False when the file did not take
    // the sections; everything else is applied all the same.
    bool ApplyMatrixSetup();

    // Update rules and the link's status (vexilo_view_update.cpp).
    void OnUpdateLinkCommand(vx::CommandUi& ui);
    void OnUpdateImageAdjust(vx::CommandUi& ui);
    void OnUpdateDebugWindow(vx::CommandUi& ui);
    void OnUpdateCycleSettings(vx::CommandUi& ui);
    void OnUpdateCycleRun(vx::CommandUi& ui);
    void OnUpdateMatrixPane(vx::CommandUi& ui);
    void OnUpdateBoardTypePane(vx::CommandUi& ui);
    void UpdateCommStatus() override;
    // After a connection attempt the link only refreshes the status above; public on the view.
    using vx::WallLink::OnNetConnected;

    // The grid's messages: the board type's menu on a right-button release, the unit's source on a
    // left-button release.
    void OnGridRightButtonUp(const QPoint& globalPos);
    void OnGridLeftButtonUp();
    // The menu the last right-button release opened, while it is shown.
    QMenu* GridMenu() const { return m_gridMenu; }

    // Preview windows (vexilo_view_windows.cpp).
    void OnWindowNew();
    void OnWindowShow();
    void OnWindowHide();
    void OnWindowClose();
    void OnWindowMinimize();
    void OnWindowMaximize();
    void OnWindowFit();
    void OnWindowStatus();
    void OnUpdateWindowStatus(vx::CommandUi& ui);
    int FindFreeWindow() const;
    int CountUsedWindows() const;
    // The units a window covers, from its record; its window's texts follow.
    void ComputeWindowUnitSpan(int nWindow);
    // The source name a window shows; its window's texts follow.
    void SetWindowSource(int nWindow, const QString& name);
    void StoreWindowRelativeRect(int nWindow);
    void RescaleWindows();
    // Puts a window where its stored fractions fall on a grid of that client size.
    void PlaceWindowOnGrid(int nWindow, QSize client);
    // The wall as the windows see it: units, half units and the grid's client size.
    vx::WallGeometry WindowWall() const;
    // The grid's client origin in the view, where the windows' coordinates start.
    QPoint GridOrigin() const;
    // Selects the source in the screen-source tree and refreshes the matrix-input tree for it.
    void ShowWindowSource(uint8_t nSource);
    // Where new windows take their colours from; any source of unsigned numbers will do.
    void SetWindowRandom(std::function<uint32_t()> random);
    // The next number of that source (the system's own when none was set).
    uint32_t WindowRandom() const;

    // Command registry.
    bool handles(vx::CommandId id) const override;
    void onCommand(vx::CommandId id) override;
    void onUpdate(vx::CommandId id, vx::CommandUi& ui) override;

    // Members as the other parts name them (the link's are in vx::WallLink).
    QPointer<QWidget> m_pDebugDlg;
    QPointer<QWidget> m_pImageAdjustDlg;
    QPointer<QWidget> m_pSpliceDlg;
    QPointer<QWidget> m_pBoardTypeDlg;
    // The window set-up; no command opens it.
    COpenWinSetupDlg m_openWinDlg;
    QPointer<QWidget> m_pUnitColorDlg;
    vx::WallGrid m_wallGrid;
    uint8_t m_nRows = 2;
    uint8_t m_nCols = 2;
    bool m_bWindowStatus = false;
    bool m_bDebugDlgOpen = false;
    bool m_bImageAdjustDlgOpen = false;
    bool m_bSpliceDlgOpen = false;
    bool m_bUnitColorDlgOpen = false;
    bool m_bBoardTypeDlgOpen = false;
    std::array<std::array<QString, kMaxSide>, kMaxSide> m_strUnitSource;
    vx::WindowTable m_windows;
    uint16_t m_nNewWindow = 1;
    uint16_t m_nActiveWindow = 1;
    uint16_t m_nWindowCount = 0;
    int m_nUnitWidth = 0;
    int m_nUnitHeight = 0;
    int m_nWallWidth = 0;
    int m_nWallHeight = 0;
    std::array<QString, kWindowNumbers> m_strWindowSource;
    std::vector<QColor> m_windowColors;
    uint16_t m_nRenameType = 0;
    std::array<std::array<uint8_t, kMatrixOutputs>, 3> m_nMatrixRoute{};
    uint16_t m_nCyclePos = 0;
    uint16_t m_nCycleStep = 0;
    uint16_t m_nCycleFirst = 0;
    uint16_t m_nCycleLast = 0;
    uint16_t m_nCycleUnitCount = 0;
    std::array<uint16_t, kCycleUnits> m_nCycleUnits{};
    uint16_t m_nCycleInterval = 1;
    bool m_bCycleRunning = false;
    bool m_bRenamePending = false;
    uint16_t m_nCycleTick = 0;
    bool m_bNoCommMode = false;
    std::array<QColor, kUnitColors> m_unitColors;

protected:
    vx::UnitRange SelectedRange() const override;
    // The link's traffic goes to the debug window while it is open (vexilo_view_debug.cpp).
    bool IsDebugWindowOpen() const override;
    void AppendDebugRxText(const QString& piece) override;
    int DebugRxLineCount() const override;
    void ClearDebugRxText() override;
    void ShowDebugRxCount(qint64 nCount) override;
    void ShowDebugTxCount(int nCount) override;
    // IDT_MATRIX_CYCLE: a precise timer (CycleTimer() shows it); tests step the cycle by calling OnTimer.
    void ArmCycleTimer(uint32_t nPeriodMs);
    void KillCycleTimer();
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The open debug window, or null.
    vx::DebugDisplay* DebugWindow() const;
    // Access levels the view's commands and update rules name.
    static constexpr uint8_t kGuestLevel = 0;
    static constexpr uint8_t kEngineerLevel = 8;
    static constexpr uint8_t kFactoryLevel = 9;
    // A wall command's address for the units selected in the grid.
    static constexpr uint8_t kSelectedUnits = uint8_t(AddressMode::Selection);

    // The units pane: rows first, then columns.
    void ShowWallSizePane();
    // The matrix record that serves the current source, by its category.
    static const MatrixConfig& CurrentSourceMatrix();
    // A cycle edit's text through its check into the settings, the edits shown as stored, saved.
    void EditCycleSetting(vx::CommandId id, bool (*set)(MatrixCycleSettings&, const QString&));
    // Sel-port and Clr-port: the marks of the selected units, shown and saved.
    void MarkSelectedCycleUnits(bool bMark);
    // Link or preview: the preview choice is set or port 0 can send.
    bool LinkOrPreview() const;
    // The wall command with the current source's input code ("20" + code, "B9" + code).
    QString SourceCommandText(WallCommand command) const;
    void SendToSelection(WallCommand command);
    void SelectInputSource(uint8_t nIndex);
    void RunModalDialog(vx::ViewDialog which);
    // Creates a modeless dialog once: sets the flag, shows it and keeps it in the pointer.
    QWidget* OpenModelessDialog(vx::ViewDialog which, bool& bOpenFlag, QPointer<QWidget>& pointer);
    // Places a modeless dialog on top of the other windows without taking the focus.
    // Shows a modeless dialog on top without activating it, then moves it to where topLeft says,
    // which may depend on its shown size.
    static void PlaceTopmost(QWidget* dialog, const std::function<QPoint(const QWidget&)>& topLeft);

    std::unique_ptr<vx::WallViewFrame> m_ownedFrame;
    vx::WallViewFrame* m_frame = nullptr;
    vx::CommandRegistry* m_registry = nullptr;
    // By dialog, so a dialog added to the list needs no room made for it.
    std::map<vx::ViewDialog, DialogFactory> m_dialogFactories;
    bool m_bGridBound = false;
    bool m_bInitialUpdateDone = false;
    QPointer<QMenu> m_gridMenu;
    std::function<uint32_t()> m_windowRandom;
    QTimer m_cycleTimer;
};
