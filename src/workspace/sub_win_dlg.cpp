// The preview window: painting, button places, hit zones and cursors, dragging and resizing inside
// the grid, the buttons and the context menu. UI thread only; the geometry rules are in window_layout.
#include "workspace/sub_win_dlg.h"

#include "res/command_ids.h"
#include "res/control_ids.h"
#include "kit/dialog_units.h"
#include "kit/resource_picture.h"
#include "res/dialog_ids.h"
#include "workspace/vexilo_view.h"
#include "workspace/window_layout.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

// Resources of a static library must be pulled in by name; once is enough for every window.
static void InitPreviewWindowResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(preview_window);
        return true;
    }();
    (void)registered;
}

namespace vx {

BitmapButton::BitmapButton(const QString& resource, const QString& name, QWidget* parent)
    : QAbstractButton(parent), m_bitmap(vx::LoadResourcePicture(resource))
{
    setText(name);
    setAccessibleName(name);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    resize(sizeHint());
}

QSize BitmapButton::sizeHint() const
{
    return m_bitmap.isNull() ? QSize(14, 12) : m_bitmap.size();
}

void BitmapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_bitmap);
    // A pressed button sinks by one pixel's shade.
    if (isDown())
        painter.fillRect(rect(), QColor(0, 0, 0, 48));
}

} // namespace vx

namespace {

const QColor kTitleOn(24, 24, 255);
const QColor kTitleOff(150, 150, 150);

// The labels are the same in both languages, as the window's whole face is.
const QString kIdLabel = QStringLiteral("窗口标识：");
const QString kPosLabel = QStringLiteral("窗口位置：");
const QString kSizeLabel = QStringLiteral("窗口大小：");
const QString kAddrLabel = QStringLiteral("窗口地址：");

struct MenuItem {
    vx::CommandId id; // 0: a separator
    const char* text;
};

// The window's context menu, in Chinese whatever the language; none of its commands has an action.
// clang-format off
constexpr MenuItem kWindowMenu[] = {
    {ID_SUBWIN_MENU_ITEM, "最大化"},
    {ID_SUBWIN_MENU_ITEM, "最小化"},
    {0,                   nullptr},
    {ID_SUBWIN_MENU_ITEM, "环出信号"},
    {ID_SUBWIN_LOOP_IN,   "环入信号"},
    {0,                   nullptr},
    {ID_SUBWIN_MENU_ITEM, "属性设置"},
};
// clang-format on

const QFont& WindowFont()
{
    // A CJK face where the Song face is not installed; the pixel height is the cell height of the
    // text. Built once, on the first paint.
    static const QFont font = [] {
        QFont f;
        f.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei"),
                       QStringLiteral("Noto Sans CJK SC")});
        f.setStyleHint(QFont::SansSerif);
        f.setPixelSize(12);
        f.setWeight(QFont::Normal);
        return f;
    }();
    return font;
}

// Text whose top-left corner is at (x, y), on one line, clipped by the window.
void TextAt(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(QRect(x, y, 4096, 64), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

// The place and size as the window shows them, and as its description reads them.
QString PositionText(const WindowRecord& record)
{
    return QStringLiteral("(%1,%2)").arg(record.m_x).arg(record.m_y);
}

QString SizeText(const WindowRecord& record)
{
    return QStringLiteral("(%1x%2)").arg(record.m_cx).arg(record.m_cy);
}

bool IsEdgeZone(uint8_t zone)
{
    return zone >= vx::kZoneLeft && zone <= vx::kZoneBottomRight;
}

} // namespace

CSubWinDlg::CSubWinDlg(CVexiloView& view, QWidget* parent)
    : vx::KitDialog(IDD_SUB_WINDOW, parent), m_pen(Qt::black, 1), m_view(view),
      m_stripOn((InitPreviewWindowResources(), vx::LoadResourcePicture(QStringLiteral(":/res/subwin_title_on_337.png")))),
      m_stripOff(vx::LoadResourcePicture(QStringLiteral(":/res/subwin_title_off_338.png")))
{
    // A child of the view with no frame and no caption; the window paints all of itself.
    setWindowFlags(Qt::Widget);
    SkipVisualStyle();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    // Buttons as the view's commands that do the same are named.
    m_btnSnap = AddControl<vx::BitmapButton>(IDC_SUBWIN_SNAP, QStringLiteral(":/res/subwin_snap_329.png"),
                                             QStringLiteral("自适应"));
    m_btnDefaultSize = AddControl<vx::BitmapButton>(
        IDC_SUBWIN_DEFAULT_SIZE, QStringLiteral(":/res/subwin_default_331.png"), QStringLiteral("最小化"));
    m_btnFillWall = AddControl<vx::BitmapButton>(IDC_SUBWIN_FILL_WALL, QStringLiteral(":/res/subwin_fill_330.png"),
                                                 QStringLiteral("最大化"));
    m_btnClose = AddControl<vx::BitmapButton>(IDC_SUBWIN_CLOSE, QStringLiteral(":/res/subwin_close_328.png"),
                                              QStringLiteral("关闭窗"));
    connect(m_btnSnap, &QAbstractButton::clicked, this, &CSubWinDlg::OnSnap);
    connect(m_btnDefaultSize, &QAbstractButton::clicked, this, &CSubWinDlg::OnDefaultSize);
    connect(m_btnFillWall, &QAbstractButton::clicked, this, &CSubWinDlg::OnFillWall);
    connect(m_btnClose, &QAbstractButton::clicked, this, &CSubWinDlg::OnClose);
    resize(vx::DluSize(162, 98));
}

CSubWinDlg::~CSubWinDlg()
{
    if (m_menu)
        delete m_menu.data();
}

WindowRecord& CSubWinDlg::Record() const
{
    return m_view.m_windows[m_nWindow];
}

QPoint CSubWinDlg::ToGrid(const QPoint& point) const
{
    return point + pos() - m_view.GridOrigin();
}

void CSubWinDlg::MoveToRecord()
{
    const WindowRecord& record = Record();
    setGeometry(QRect(m_view.GridOrigin() + QPoint(record.m_x, record.m_y), QSize(record.m_cx, record.m_cy)));
    // A hidden window gets no move event, so its units are counted here (and its texts follow).
    m_view.ComputeWindowUnitSpan(m_nWindow);
    update();
    m_view.StoreWindowRelativeRect(m_nWindow);
}

void CSubWinDlg::resizeEvent(QResizeEvent* event)
{
    vx::KitDialog::resizeEvent(event);
    const int w = width();
    for (auto [button, offset] : {std::pair{m_btnSnap, kSnapOffset}, std::pair{m_btnDefaultSize, kDefaultSizeOffset},
                                  std::pair{m_btnFillWall, kFillWallOffset}, std::pair{m_btnClose, kCloseOffset}})
        button->move(w - offset - button->width(), kButtonTop);
    if (m_nWindow != 0)
        UpdateAccessibleTexts();
}

void CSubWinDlg::moveEvent(QMoveEvent* event)
{
    if (m_nWindow != 0) {
        WindowRecord& record = Record();
        const QPoint at = pos() - m_view.GridOrigin();
        record.m_x = at.x();
        record.m_y = at.y();
        m_view.ComputeWindowUnitSpan(m_nWindow);
        update();
    }
    vx::KitDialog::moveEvent(event);
}

void CSubWinDlg::DrawFrame(QPainter& painter) const
{
    const WindowRecord& record = Record();
    const int cx = record.m_cx;
    const int cy = record.m_cy;
    // The picture is the record's size; nothing of it reaches past the window.
    painter.save();
    painter.setClipRect(QRect(0, 0, cx, cy));
    painter.setFont(WindowFont());
    painter.fillRect(QRect(0, 0, cx, kTitleHeight), m_bSelected ? kTitleOn : kTitleOff);
    painter.fillRect(QRect(0, kTitleHeight, cx, cy - kTitleHeight), record.m_color);

    // Line ends are exclusive, so each border line stops one pixel short.
    painter.setPen(m_pen);
    painter.drawLine(0, 0, 0, cy - 1);
    painter.drawLine(0, 0, cx - 1, 0);
    painter.drawLine(cx - 1, 0, cx - 1, cy - 1);
    painter.drawLine(0, cy - 1, cx - 1, cy - 1);

    painter.setPen(Qt::white);
    TextAt(painter, 3, 3, m_view.m_strWindowSource[m_nWindow]);
    painter.setPen(Qt::black);
    TextAt(painter, 10, 20, kIdLabel);
    TextAt(painter, 10, 35, kPosLabel);
    TextAt(painter, 10, 50, kSizeLabel);
    TextAt(painter, 10, 65, kAddrLabel);
    TextAt(painter, 70, 20, QString::number(m_nWindow2));
    TextAt(painter, 65, 35, PositionText(record));
    TextAt(painter, 65, 50, SizeText(record));
    TextAt(painter, 65, 65, vx::WindowSpanText(record));

    painter.drawPixmap(cx - kStripWidth, 0, m_bSelected ? m_stripOn : m_stripOff);
    painter.restore();
}

void CSubWinDlg::UpdateAccessibleTexts()
{
    const WindowRecord& record = Record();
    const QString name = kIdLabel + QString::number(m_nWindow2);
    const QString description = QStringList{m_view.m_strWindowSource[m_nWindow],
                                            kPosLabel + PositionText(record), kSizeLabel + SizeText(record),
                                            kAddrLabel + vx::WindowSpanText(record)}
                                    .join(QLatin1Char('\n'));
    if (accessibleName() != name)
        setAccessibleName(name);
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
}

void CSubWinDlg::paintEvent(QPaintEvent*)
{
    if (m_nWindow == 0)
        return;
    QPainter painter(this);
    DrawFrame(painter);
}

void CSubWinDlg::hideEvent(QHideEvent* event)
{
    // A drag cannot go on in a window that is gone from the screen.
    EndDrag();
    vx::KitDialog::hideEvent(event);
}

void CSubWinDlg::UpdateHitZone(const QPoint& point)
{
    Record().m_nHitZone = vx::HitZoneAt(0, 0, width(), height(), point);
}

void CSubWinDlg::SetZoneCursor()
{
    switch (Record().m_nHitZone) {
    case vx::kZoneLeft:
    case vx::kZoneRight:
        setCursor(Qt::SizeHorCursor);
        break;
    case vx::kZoneTop:
    case vx::kZoneBottom:
        setCursor(Qt::SizeVerCursor);
        break;
    case vx::kZoneTopLeft:
    case vx::kZoneBottomRight:
        setCursor(Qt::SizeFDiagCursor);
        break;
    case vx::kZoneTopRight:
    case vx::kZoneBottomLeft:
        setCursor(Qt::SizeBDiagCursor);
        break;
    default:
        setCursor(Qt::ArrowCursor);
        break;
    }
}

void CSubWinDlg::mousePressEvent(QMouseEvent* event)
{
    if (m_nWindow == 0) {
        vx::KitDialog::mousePressEvent(event);
        return;
    }
    WindowRecord& record = Record();
    if (event->button() == Qt::LeftButton) {
        // The zone of the press itself, should no move have come before it.
        if (!m_bResizeCapture)
            UpdateHitZone(event->position().toPoint());
        if (IsEdgeZone(record.m_nHitZone) && record.m_bUsed) {
            m_bResizeCapture = true;
            Activate();
            record.m_bResizing = true;
        } else {
            Activate();
            m_bMoveCapture = true;
            m_ptDown = event->position().toPoint();
        }
    } else if (event->button() == Qt::RightButton) {
        Activate();
    }
    vx::KitDialog::mousePressEvent(event);
}

void CSubWinDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_nWindow == 0) {
        vx::KitDialog::mouseMoveEvent(event);
        return;
    }
    WindowRecord& record = Record();
    const QPoint point = event->position().toPoint();
    if (!m_bResizeCapture) {
        UpdateHitZone(point);
        SetZoneCursor();
    }
    const bool bDragging = m_bMoveCapture || record.m_bResizing;
    if (bDragging && !(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere (a dialog took the mouse): the drag is over.
        EndDrag();
    } else if (bDragging) {
        const vx::WallGeometry wall = m_view.WindowWall();
        const QPoint grid = vx::ClampToGrid(ToGrid(point), wall.WallSize());
        if (m_bMoveCapture) {
            const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
            const QPoint global = mapToGlobal(grid - ToGrid(QPoint(0, 0)));
            if (!screen || global.y() < screen->availableGeometry().bottom() + 1) {
                const QPoint at = vx::DraggedWindowPos(grid, m_ptDown, size(), wall.WallSize());
                record.m_x = at.x();
                record.m_y = at.y();
                record.m_cx = width();
                record.m_cy = height();
                setGeometry(QRect(m_view.GridOrigin() + at, size()));
                update();
            }
            m_view.StoreWindowRelativeRect(m_nWindow);
        } else {
            vx::ResizeWindowByZone(record, record.m_nHitZone, grid - QPoint(record.m_x, record.m_y));
            m_view.ComputeWindowUnitSpan(m_nWindow);
            MoveToRecord();
        }
    }
    vx::KitDialog::mouseMoveEvent(event);
}

void CSubWinDlg::EndDrag()
{
    if (m_nWindow == 0)
        return;
    WindowRecord& record = Record();
    m_bMoveCapture = false;
    if (record.m_bResizing || m_bResizeCapture) {
        m_bResizeCapture = false;
        record.m_bResizing = false;
        record.m_nHitZone = vx::kZoneNone;
        m_view.ComputeWindowUnitSpan(m_nWindow);
    }
}

void CSubWinDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndDrag();
    vx::KitDialog::mouseReleaseEvent(event);
}

void CSubWinDlg::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_menu)
        delete m_menu.data();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const MenuItem& item : kWindowMenu) {
        if (item.id == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(item.text));
        action->setData(QVariant::fromValue(item.id));
        // Nothing handles these commands, so their items stand greyed.
        action->setEnabled(false);
    }
    m_menu = menu;
    menu->popup(event->globalPos());
    event->accept();
}

void CSubWinDlg::Activate()
{
    if (m_view.m_nActiveWindow != m_nWindow) {
        const WindowRecord& previous = m_view.m_windows[m_view.m_nActiveWindow];
        // A closed number's window is gone; only a window in use is repainted.
        if (previous.m_bUsed && previous.m_pDlg) {
            previous.m_pDlg->m_bSelected = 0;
            previous.m_pDlg->update();
        }
        m_view.m_nActiveWindow = m_nWindow;
        m_view.ShowWindowSource(Record().m_nSource);
    }
    m_bSelected = 1;
    update();
}

void CSubWinDlg::OnSnap()
{
    WindowRecord& record = Record();
    const vx::WallGeometry wall = m_view.WindowWall();
    const int right = record.m_x + record.m_cx;
    const int bottom = record.m_y + record.m_cy;
    vx::SnapPosition(record, wall);
    vx::SnapSize(record, right, bottom, wall);
    MoveToRecord();
}

void CSubWinDlg::OnDefaultSize()
{
    WindowRecord& record = Record();
    const vx::WallGeometry wall = m_view.WindowWall();
    vx::SnapPosition(record, wall);
    record.m_cx = wall.HalfWidth();
    record.m_cy = wall.HalfHeight();
    MoveToRecord();
}

void CSubWinDlg::OnFillWall()
{
    WindowRecord& record = Record();
    const vx::WallGeometry wall = m_view.WindowWall();
    record.m_x = 0;
    record.m_y = 0;
    record.m_cx = wall.wallWidth;
    record.m_cy = wall.wallHeight;
    MoveToRecord();
}

void CSubWinDlg::OnClose()
{
    if (m_nWindow == 0)
        return;
    WindowRecord& record = Record();
    record.m_bUsed = false;
    hide();
    EndDialog(IDCANCEL);
    m_view.m_wallGrid.viewport()->update();
    // The number is free again; its window goes with it (later, as a click on its own button may be
    // what closes it).
    if (record.m_pDlg == this)
        record.m_pDlg = nullptr;
    m_nWindow = 0;
    setParent(nullptr);
    deleteLater();
}
