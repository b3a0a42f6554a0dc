// CMainFrame, the one top-level window: the ribbon at the top, the status bar at the bottom, the navigation
// bar at the left, the wall view with its two scroll bars in the middle; the visual style, the clock pane
// and closing the link when the window goes. Everything runs on the UI thread.
#pragma once

#include "kit/command_registry.h"
#include "kit/status_bar.h"
#include "kit/still_scroll_bar.h"
#include "platform/registry_store.h"
#include "workspace/my_ribbon_bar.h"
#include "workspace/navigation_frame.h"

#include <QDateTime>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <functional>

class QSplitter;

// Frame timer: the version-and-clock pane, every 500 ms.
inline constexpr int IDT_STATUS_CLOCK = 1;

namespace vx {
class WallLink;

// What the frame needs of the wall view besides its window: the link to close when the frame goes, the
// matrix address to show when the matrix page of the navigation bar is shown, and the view's steps after
// a choice in the source trees (a new current source; a matrix input for the selected units).
struct ViewHooks {
    WallLink* link = nullptr;
    std::function<void()> showMatrixAddress;
    std::function<void()> applyInputSource;
    std::function<void()> switchMatrixSource;
};

// The work-area size of a full-screen window, as the placement rule needs it.
struct ScreenMetrics {
    int cxFullScreen = 0;
    int cyFullScreen = 0;
};
} // namespace vx

// The current local time as "yyyy-MM-dd HH:mm:ss" (the clock pane and the power-timer page).
QString FormatCurrentTime();
QString FormatClockTime(const QDateTime& time);

class CMainFrame : public QWidget, public vx::CommandTarget, public vx::NavigationFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 1080;
    static constexpr int kHeight = 675;
    static constexpr int kMinWidth = 600;
    static constexpr int kMinHeight = 375;
    static constexpr int kClockMs = 500;
    static constexpr int kHScrollId = 6024;
    static constexpr int kVScrollId = 6025;
    static inline const QString kVersionText = QStringLiteral("VERSION: V18.03.23     ");

    // Stores itself in theApp.m_pMainFrame and reads the last visual style.
    CMainFrame();
    ~CMainFrame() override;

    // Where the window goes on a work area of the given size (no clamping: it may start off screen).
    static QRect FramePlacement(const vx::ScreenMetrics& screen);
    // Placement and creation; false when a part of the frame could not be built.
    bool LoadFrame();

    // Seams for what others build into the frame: the view fills the central pane.
    void SetView(QWidget* view, vx::ViewHooks hooks = {});
    QWidget* GetActiveView() const { return m_pView; }
    // Screen and clock seams (tests inject their own).
    void SetScreenMetrics(std::function<vx::ScreenMetrics()> metrics) { m_screenMetrics = std::move(metrics); }
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    vx::CommandRegistry& commands() { return m_commands; }

    // Frame operations.
    void PreCreateWindow();
    int OnCreate();
    void OnDestroy();
    void OnTimer(int nIDEvent);
    void OnApplicationLook(uint32_t id);
    void OnUpdateApplicationLook(vx::CommandUi& ui) const;
    void OnUpdateFrameTitle(bool bAddToTitle);
    // What names a window without a caption (the login) or with an emptied one: the configured
    // title of this window, else its default.
    static QString ProductTitle();
    void AdjustClientArea();
    void OnTrayRestore();
    void OnTrayExit();

    // Ribbon.
    bool CreateRibbon();
    void BuildFunctionCategory();
    void BuildSettingCategory(bool bRebuild);
    void BuildExtShortcutPanels(vx::RibbonCategory* category);
    void BuildSourcePanels(vx::RibbonCategory* category);
    void BuildMatrixShortcutCategory();
    void OnOutlookPageChanged(int nPage) override;
    // After an administrator login: the level-dependent parts again (Setting, the extension shortcuts).
    void RebuildLevelDependentPanels();
    // The extension bar's page of a page command (0: the level's default); nothing before the bar exists.
    void ShowExtensionPages(uint32_t nCommand);

    bool CreateStatusBar();
    bool CreateOutlookBar();
    bool CreateViewScrollBars();

    // vx::CommandTarget: the visual styles and the frame's own commands.
    bool handles(vx::CommandId id) const override;
    void onCommand(vx::CommandId id) override;
    void onUpdate(vx::CommandId id, vx::CommandUi& ui) override;

    // Members, as the other parts of the program reach them through theApp.m_pMainFrame.
    // The navigation bar, its pages and the source trees' members come with vx::NavigationFrame.
    vx::CommandRegistry m_commands;
    uint32_t m_nAppLook = 32836;
    CMyRibbonBar m_wndRibbonBar;
    vx::StatusBar m_wndStatusBar;
    vx::RibbonCategory* m_pFunctionCategory = nullptr;
    vx::RibbonCategory* m_pSettingCategory = nullptr;
    vx::RibbonCategory* m_pExtCategory = nullptr;
    vx::RibbonCategory* m_pMatrixCategory = nullptr;
    QRect m_rectView;
    vx::StillScrollBar m_wndHScroll;
    vx::StillScrollBar m_wndVScroll;

protected:
    void closeEvent(QCloseEvent* event) override;
    void ViewApplyInputSource() override;
    void ViewSwitchMatrixSource() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The application's commands (About, Exit) at the end of the routing chain.
    class AppCommands : public vx::CommandTarget {
    public:
        explicit AppCommands(CMainFrame& frame) : m_frame(frame) {}
        bool handles(vx::CommandId id) const override;
        void onCommand(vx::CommandId id) override;

    private:
        CMainFrame& m_frame;
    };

    QString CommStatusText() const;

    vx::RegistryStore m_store;
    AppCommands m_appCommands{*this};
    QSplitter* m_splitter = nullptr;
    QWidget* m_viewArea = nullptr;
    QWidget* m_scrollCorner = nullptr;
    QWidget* m_pView = nullptr;
    vx::ViewHooks m_viewHooks;
    QTimer m_clockTimer;
    std::function<vx::ScreenMetrics()> m_screenMetrics;
    std::function<QDateTime()> m_clock;
    bool m_bDestroyed = false;
};
