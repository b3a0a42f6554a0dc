// CMainFrame: creation order, geometry, status bar, clock, visual styles, layout of the view and its scroll
// bars, and the frame's commands. UI thread only.
#include "workspace/main_frame.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/resource_picture.h"
#include "kit/visual_style.h"
#include "link/wall_link.h"
#include "res/command_ids.h"
#include "res/string_ids.h"
#include "settings/input_source_catalog.h"
#include "settings/network_mode.h"
#include "workspace/ribbon_content.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// Resources of a static library must be pulled in by name.
static void InitRibbonResources()
{
    Q_INIT_RESOURCE(ribbon);
}

namespace {

constexpr int kOutlookWidth = 260;
const QColor kScrollCorner(238, 238, 238);

vx::ScreenMetrics PrimaryScreenMetrics()
{
    vx::ScreenMetrics m;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The work area less a caption, as a maximised window's client area would be.
        const QRect work = screen->availableGeometry();
        m.cxFullScreen = work.width();
        m.cyFullScreen = work.height() - QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    }
    return m;
}

// The square between the two scroll bars.
class ScrollCorner : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kScrollCorner); }
};

} // namespace

QString FormatClockTime(const QDateTime& time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString FormatCurrentTime()
{
    return FormatClockTime(QDateTime::currentDateTime());
}

CMainFrame::CMainFrame()
    : m_wndRibbonBar(m_commands, this),
      m_wndStatusBar(m_commands, this),
      m_wndHScroll(Qt::Horizontal, nullptr),
      m_wndVScroll(Qt::Vertical, nullptr),
      m_screenMetrics(PrimaryScreenMetrics),
      m_clock([] { return QDateTime::currentDateTime(); })
{
    InitRibbonResources();
    theApp.m_pMainFrame = this;
    m_nAppLook = uint32_t(m_store.readSettingsInt(QStringLiteral("ApplicationLook"), int(vx::VisualStyle::kDefault)));
    m_commands.addTarget(this, vx::CommandLevel::Frame);
    m_commands.addTarget(&m_appCommands, vx::CommandLevel::App);
    m_clockTimer.setInterval(kClockMs);
    connect(&m_clockTimer, &QTimer::timeout, this, [this] { OnTimer(IDT_STATUS_CLOCK); });
}

CMainFrame::~CMainFrame()
{
    OnDestroy();
    // The view and the navigation bar may reach the frame's members while they go, so they go first;
    // the scroll bars are members and must not go with their parent.
    m_wndHScroll.setParent(nullptr);
    m_wndVScroll.setParent(nullptr);
    m_wndOutlookBar.setParent(nullptr);
    delete m_splitter;
    m_splitter = nullptr;
    m_pView = nullptr;
    if (theApp.m_pMainFrame == this)
        theApp.m_pMainFrame = nullptr;
}

QRect CMainFrame::FramePlacement(const vx::ScreenMetrics& screen)
{
    // C++ division truncates toward zero, as the placement rule wants.
    const int x = (screen.cxFullScreen - 10) / 2 - kWidth / 2;
    const int y = (screen.cyFullScreen + 36) / 2 - 362;
    return QRect(x, y, kWidth, kHeight);
}

void CMainFrame::PreCreateWindow()
{
    const QRect r = FramePlacement(m_screenMetrics());
    move(r.topLeft());
    resize(r.size());
    setMinimumSize(kMinWidth, kMinHeight);
}

bool CMainFrame::LoadFrame()
{
    PreCreateWindow();
    return OnCreate() == 0;
}

int CMainFrame::OnCreate()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(&m_wndRibbonBar);

    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    m_viewArea = new QWidget(m_splitter);
    m_viewArea->installEventFilter(this);
    m_splitter->addWidget(m_viewArea);
    m_splitter->setStretchFactor(0, 1);
    outer->addWidget(m_splitter, 1);
    outer->addWidget(&m_wndStatusBar);

    if (!CreateRibbon() || !CreateStatusBar() || !CreateOutlookBar() || !CreateViewScrollBars())
        return -1;
    OnApplicationLook(m_nAppLook);
    OnUpdateFrameTitle(true);
    m_clockTimer.start();
    return 0;
}

void CMainFrame::OnDestroy()
{
    if (m_bDestroyed)
        return;
    m_bDestroyed = true;
    m_clockTimer.stop();
    // The link threads stop before any window they post to goes away.
    if (m_viewHooks.link)
        m_viewHooks.link->CloseAllPorts();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        OnDestroy();
}

void CMainFrame::SetView(QWidget* view, vx::ViewHooks hooks)
{
    m_viewHooks = std::move(hooks);
    if (m_pView && m_pView != view)
        delete m_pView;
    m_pView = view;
    if (view) {
        view->setParent(m_viewArea);
        view->show();
        view->lower();
    }
    AdjustClientArea();
}

// ---- status bar and clock -------------------------------------------------------------------------

QString CMainFrame::CommStatusText() const
{
    if (!IsNetworkMode())
        return GetUiText(IDS_STATUS_COMM_INITIAL);
    return GetUiText(IDS_STATUS_COMM_PREFIX) + QStringLiteral("(  ") + theApp.m_strNetIPaddr + QStringLiteral("  )   ") +
           GetUiText(IDS_CONNECTING) + QString(18, QLatin1Char('.'));
}

bool CMainFrame::CreateStatusBar()
{
    // At the window's smallest size the port list is what gives way.
    m_wndStatusBar.AddElement(ID_STATUS_COMM, CommStatusText(), false)->ElideWhenShort();
    m_wndStatusBar.AddSeparator();
    m_wndStatusBar.AddElement(ID_STATUS_UNITS, GetUiText(IDS_STATUS_UNITS_INITIAL), false);
    m_wndStatusBar.AddSeparator();
    m_wndStatusBar.AddElement(ID_STATUS_MATRIX, GetUiText(IDS_STATUS_MATRIX_INITIAL), false);
    m_wndStatusBar.AddSeparator();
    m_wndStatusBar.AddElement(ID_STATUS_BOARD_TYPE, GetBoardTypeText(), false);
    m_wndStatusBar.AddSeparator();
    m_wndStatusBar.AddElement(ID_STATUS_SPACER, QString(), true, 1);
    m_wndStatusBar.AddExtendedElement(ID_STATUS_CLOCK, kVersionText + FormatClockTime(m_clock()), true)
        ->HoldSizeForDigits();
    return true;
}

void CMainFrame::OnTimer(int nIDEvent)
{
    if (nIDEvent != IDT_STATUS_CLOCK)
        return;
    // The pane shows whole seconds: a tick within the same second leaves it alone.
    vx::StatusPane* pane = m_wndStatusBar.FindByID(ID_STATUS_CLOCK);
    const QString text = kVersionText + FormatClockTime(m_clock());
    // The new text is painted with the loop's next pass of updates, once.
    if (pane && pane->GetText() != text)
        pane->SetText(text);
}

// ---- outlook bar and view area -------------------------------------------------------------------

bool CMainFrame::CreateOutlookBar()
{
    if (!vx::NavigationFrame::CreateOutlookBar(m_wndOutlookBar, this))
        return false;
    // The bar takes the left pane; the view area keeps the rest of the width.
    m_splitter->insertWidget(0, &m_wndOutlookBar);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({kOutlookWidth, std::max(0, width() - kOutlookWidth)});
    return true;
}

bool CMainFrame::CreateViewScrollBars()
{
    m_wndHScroll.setParent(m_viewArea);
    m_wndHScroll.setObjectName(QStringLiteral("vxViewHScroll"));
    m_wndVScroll.setParent(m_viewArea);
    m_wndVScroll.setObjectName(QStringLiteral("vxViewVScroll"));
    m_scrollCorner = new ScrollCorner(m_viewArea);
    // They only frame the view: nothing sets a range and nothing listens to them.
    m_wndHScroll.setRange(0, 0);
    m_wndVScroll.setRange(0, 0);
    m_wndHScroll.show();
    m_wndVScroll.show();
    m_scrollCorner->show();
    AdjustClientArea();
    return true;
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewArea && event->type() == QEvent::Resize)
        AdjustClientArea();
    return QWidget::eventFilter(watched, event);
}

void CMainFrame::AdjustClientArea()
{
    if (!m_viewArea)
        return;
    const QRect r = m_viewArea->rect();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int cyH = m_wndHScroll.parent() ? extent : 0;
    const int cxV = m_wndVScroll.parent() ? extent : 0;
    const QRect v(r.left(), r.top(), r.width() - cxV, r.height() - cyH);
    if (m_pView) {
        const bool roomy = r.width() > 100 && r.height() > 100;
        m_rectView = roomy ? QRect(m_viewArea->mapTo(this, v.topLeft()), v.size()) : QRect();
    } else {
        m_rectView = QRect();
    }
    if (cyH)
        m_wndHScroll.setGeometry(r.left(), r.bottom() + 1 - cyH, r.width() - cxV, cyH);
    if (cxV)
        m_wndVScroll.setGeometry(r.right() + 1 - cxV, r.top(), cxV, r.height() - cyH);
    if (m_scrollCorner)
        m_scrollCorner->setGeometry(r.right() + 1 - cxV, r.bottom() + 1 - cyH, cxV, cyH);
    if (m_pView) {
        m_pView->setGeometry(v);
        m_pView->lower();
    }
}

// ---- title ---------------------------------------------------------------------------------------

QString CMainFrame::ProductTitle()
{
    const QString& title = theApp.m_settings.m_strWindowTitle;
    return title.trimmed().isEmpty() ? GetUiText(IDS_WINDOW_TITLE_DEFAULT) : title;
}

void CMainFrame::OnUpdateFrameTitle(bool)
{
    // The caption is always the configured title; no document name is ever added.
    setWindowTitle(theApp.m_settings.m_strWindowTitle);
    // An emptied title leaves the window still named for a screen reader.
    setAccessibleName(windowTitle().trimmed().isEmpty() ? ProductTitle() : QString());
}

// ---- visual styles -------------------------------------------------------------------------------

void CMainFrame::OnApplicationLook(uint32_t id)
{
    m_nAppLook = id;
    // An id that selects nothing is still stored, so it comes back unchanged at the next start.
    vx::VisualStyle::apply(id);
    m_wndRibbonBar.update();
    update();
    m_store.writeSettingsInt(QStringLiteral("ApplicationLook"), int(id));
    m_commands.requestUpdate();
}

void CMainFrame::OnUpdateApplicationLook(vx::CommandUi& ui) const
{
    ui.SetRadio(ui.id() == m_nAppLook);
}

// ---- frame commands ------------------------------------------------------------------------------

bool CMainFrame::handles(vx::CommandId id) const
{
    return (id >= ID_LOOK_FIRST && id <= ID_LOOK_LAST) || id == ID_OUTLOOK_BAR || id == ID_TRAY_RESTORE ||
           id == ID_TRAY_EXIT;
}

void CMainFrame::onCommand(vx::CommandId id)
{
    if (id >= ID_LOOK_FIRST && id <= ID_LOOK_LAST)
        OnApplicationLook(id);
    else if (id == ID_TRAY_RESTORE)
        OnTrayRestore();
    else if (id == ID_TRAY_EXIT)
        OnTrayExit();
    // ID_OUTLOOK_BAR: nothing.
}

void CMainFrame::onUpdate(vx::CommandId id, vx::CommandUi& ui)
{
    if (id >= ID_LOOK_FIRST && id <= ID_LOOK_LAST)
        OnUpdateApplicationLook(ui);
}

void CMainFrame::OnTrayRestore()
{
    show();
    theApp.m_bTrayRestored = true;
}

void CMainFrame::OnTrayExit()
{
    QCoreApplication::quit();
}

bool CMainFrame::AppCommands::handles(vx::CommandId id) const
{
    return id == ID_APP_ABOUT || id == ID_APP_EXIT;
}

void CMainFrame::AppCommands::onCommand(vx::CommandId id)
{
    if (id == ID_APP_ABOUT)
        theApp.OnAppAbout();
    else
        m_frame.close();
}

// ---- ribbon --------------------------------------------------------------------------------------

bool CMainFrame::CreateRibbon()
{
    m_wndRibbonBar.setCategoryImages(vx::LoadResourcePicture(QStringLiteral(":/res/ribbon_small_348.png")),
                                     vx::LoadResourcePicture(QStringLiteral(":/res/ribbon_large_320.png")));
    m_wndRibbonBar.setPanelImages(vx::LoadResourcePicture(QStringLiteral(":/res/ribbon_panel_349.png")));
    m_wndRibbonBar.setApplicationButtonImage(vx::LoadResourcePicture(QStringLiteral(":/res/app_button_361.png")));
    // The button shows only its image; a screen reader names it by what it opens.
    m_wndRibbonBar.applicationButton()->setAccessibleName(GetUiText(IDS_MAIN_MENU));

    const vx::RibbonCategories cats = vx::BuildRibbon(m_wndRibbonBar.model(), theApp.m_nUserLevel,
                                                      theApp.m_settings.m_strBoardType, theApp.m_settings.m_cycle);
    m_pFunctionCategory = cats.function;
    m_pSettingCategory = cats.setting;
    m_pExtCategory = cats.ext;
    m_pMatrixCategory = cats.matrix;
    // The extension shortcuts ask for the level's default page, as every build of them does.
    ShowExtensionPages(0);
    m_wndRibbonBar.RecalcLayout();
    return true;
}

void CMainFrame::BuildFunctionCategory()
{
    vx::BuildFunctionCategory(*m_pFunctionCategory);
}

void CMainFrame::BuildSettingCategory(bool bRebuild)
{
    if (bRebuild)
        m_pSettingCategory->removeAllPanels();
    vx::BuildSettingCategory(*m_pSettingCategory, theApp.m_nUserLevel);
    if (bRebuild)
        m_wndRibbonBar.RecalcLayout();
}

void CMainFrame::BuildExtShortcutPanels(vx::RibbonCategory* category)
{
    vx::BuildExtShortcutPanels(*category, theApp.m_nUserLevel);
    ShowExtensionPages(0);
}

void CMainFrame::BuildSourcePanels(vx::RibbonCategory* category)
{
    vx::BuildSourcePanels(*category, theApp.m_settings.m_strBoardType);
}

void CMainFrame::BuildMatrixShortcutCategory()
{
    vx::BuildMatrixShortcutCategory(*m_pMatrixCategory, theApp.m_settings.m_cycle, theApp.m_settings.m_strBoardType);
}

void CMainFrame::RebuildLevelDependentPanels()
{
    BuildSettingCategory(true);
    m_pExtCategory->removeAllPanels();
    BuildExtShortcutPanels(m_pExtCategory);
    BuildSourcePanels(m_pExtCategory);
    m_wndRibbonBar.RecalcLayout();
}

void CMainFrame::ShowExtensionPages(uint32_t nCommand)
{
    // The ribbon is built before the navigation bar; the bar shows its default page itself when it is
    // created, and a request before then does nothing.
    m_wndExtBar.ShowPages(nCommand);
}

void CMainFrame::OnOutlookPageChanged(int nPage)
{
    vx::RibbonModel& model = m_wndRibbonBar.model();
    const bool wasShown = model.hideAllContextCategories();
    if (nPage == 0) {
        if (wasShown)
            m_wndRibbonBar.RecalcLayout();
        return;
    }
    const uint32_t context = nPage == 1 ? ID_CONTEXT_MATRIX_SHORTCUTS : ID_CONTEXT_EXT_SHORTCUTS;
    model.showContextCategory(context);
    m_wndRibbonBar.ActivateCategory(model.findContextCategory(context));
    if (nPage == 1 && m_viewHooks.showMatrixAddress)
        m_viewHooks.showMatrixAddress();
}

void CMainFrame::ViewApplyInputSource()
{
    if (m_viewHooks.applyInputSource)
        m_viewHooks.applyInputSource();
}

void CMainFrame::ViewSwitchMatrixSource()
{
    if (m_viewHooks.switchMatrixSource)
        m_viewHooks.switchMatrixSource();
}
