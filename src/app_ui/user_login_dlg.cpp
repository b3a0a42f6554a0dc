// The login dialog: its template, the slot check at opening, the attempt and the painting. UI
// thread only.
#include "app_ui/user_login_dlg.h"

#include "access/factory_passwords.h"
#include "access/password_slots.h"
#include "app_ui/login_flow.h"
#include "kit/dialog_units.h"
#include "kit/draw_picture_file.h"
#include "kit/resource_picture.h"
#include "pages/control_names.h"
#include "platform/registry_store.h"
#include "res/control_ids.h"
#include "settings/cur_dir_path.h"
#include "workspace/main_frame.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

// Builds a fixed-size borderless login window and turns the login button or Enter in the password
// box into the same login attempt. The constructor creates the controls and then looks two of them
// up by id; OnInitDialog prepares the password slots and loads the pictures that painting uses.
// Each repaint draws the background, then a logo in the rectangle of the logo frame. The mouse
// handlers share one optional offset, which lets the window be dragged without a caption.
CUserLoginDlg::CUserLoginDlg(QWidget* parent) : vx::KitDialog(IDD, parent)
{
    vx::LoadAccessResources();
    // A popup without caption or border; the kit's visual style is not applied to it.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    SkipVisualStyle();
    // In pixels this is 528 x 290: 352 * 6 / 4, and 179 * 13 / 8 rounded down.
    setFixedSize(vx::DluSize(352, 179));

    // The password box comes first so that it holds the focus when the dialog opens.
    m_edtPassword = AddControl<QLineEdit>(IDC_LOGIN_PASSWORD);
    m_edtPassword->setGeometry(vx::DluRect(264, 89, 77, 14));
    vx::SetUpPasswordBox(m_edtPassword, true);
    m_edtPassword->installEventFilter(this);

    auto* login = AddControl<QPushButton>(IDC_LOGIN_OK, QStringLiteral("确定登录"));
    login->setGeometry(vx::DluRect(264, 110, 38, 18));
    login->setDefault(true);
    connect(login, &QPushButton::clicked, this, [this] { OnLogin(); });

    auto* exit = AddControl<QPushButton>(IDC_LOGIN_EXIT, QStringLiteral("退出登录"));
    exit->setGeometry(vx::DluRect(303, 110, 38, 18));
    connect(exit, &QPushButton::clicked, this, [this] { OnCancel(); });

    auto* prompt = AddControl<QLabel>(IDC_LOGIN_PROMPT, QStringLiteral("输入登录密码："));
    // The width adds up to 77 units, the same as the password box below it.
    prompt->setGeometry(vx::DluRect(265, 75, 57 + 20, 9));

    auto* logo = AddControl<QFrame>(IDC_LOGIN_LOGO);
    logo->setFrameStyle(QFrame::Box | QFrame::Plain);
    logo->setGeometry(vx::DluRect(10, 30, 251, 141));
    // The logo is painted by the dialog itself, under the frame's outline.
    logo->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* frame = AddControl<QFrame>(IDC_LOGIN_FRAME);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(vx::DluRect(0, 0, 352, 179));
    // While hidden it draws no outline, but DoDataExchange can still find it by id.
    frame->hide();

    // Must follow the creation of both frames, because painting dereferences m_stcLogo without a
    // null check.
    DoDataExchange();

    setTabOrder(m_edtPassword, login);
    setTabOrder(login, exit);
}

CUserLoginDlg::~CUserLoginDlg() = default;

void CUserLoginDlg::DoDataExchange()
{
    m_stcLogo = GetDlgItem<QFrame>(IDC_LOGIN_LOGO);
    m_stcFrame = GetDlgItem<QFrame>(IDC_LOGIN_FRAME);
}

bool CUserLoginDlg::OnInitDialog()
{
    InitPasswordSlots();
    m_bmpLogo = vx::LoadResourcePicture(QStringLiteral(":/res/login_logo_368.png"));
    m_bmpBackground = vx::LoadResourcePicture(QStringLiteral(":/res/login_background_367.png"));
    m_edtPassword->clear();
    m_edtPassword->setFocus();
    vx::NameControlsByText(*this, {{IDC_LOGIN_PASSWORD, IDC_LOGIN_PROMPT}});
    // The window has no caption row; a screen reader names it by the product's title.
    setAccessibleName(windowTitle().isEmpty() ? CMainFrame::ProductTitle() : QString());
    return true;
}

// The global function of the same name does the work; without the leading :: the call would
// resolve to this member.
void CUserLoginDlg::InitPasswordSlots()
{
    vx::RegistryStore store;
    ::InitPasswordSlots(store, vx::ActiveFactoryPasswords());
}

// A failed attempt leaves the dialog open, so another password can be entered.
void CUserLoginDlg::OnLogin()
{
    if (vx::RunLoginAttempt(this, m_edtPassword).m_bLoggedIn)
        EndDialog(IDOK);
}

bool CUserLoginDlg::PreTranslateMessage(QObject* target, QEvent* event)
{
    // Returning true consumes the key press, so it can't also trigger the default button and start
    // a second attempt.
    if (!vx::IsEnterKeyPress(target, m_edtPassword, event))
        return false;
    OnLogin();
    return true;
}

bool CUserLoginDlg::eventFilter(QObject* watched, QEvent* event)
{
    return PreTranslateMessage(watched, event) || vx::KitDialog::eventFilter(watched, event);
}

void CUserLoginDlg::paintEvent(QPaintEvent*)
{
    OnPaint();
}

void CUserLoginDlg::OnPaint()
{
    QPainter dc(this);
    DrawBackground(dc);
    // Logo.jpg is read again on each repaint; if it can't be read or decoded, the built-in picture
    // takes its place.
    if (!DrawLogo(dc))
        DrawDefaultLogo(dc);
}

void CUserLoginDlg::DrawBackground(QPainter& dc)
{
    const QRect client = rect();
    // Copies the picture's top-left part without stretching it to the window, so a larger picture
    // loses its right and bottom edges.
    dc.drawPixmap(client.topLeft(), m_bmpBackground, QRect(0, 0, client.width(), client.height()));
}

bool CUserLoginDlg::DrawLogo(QPainter& dc)
{
    return DrawPictureFile(dc, GetCurDirFilePath(QStringLiteral("Logo.jpg")), m_stcLogo->geometry());
}

void CUserLoginDlg::DrawDefaultLogo(QPainter& dc)
{
    dc.drawPixmap(m_stcLogo->geometry(), m_bmpLogo);
}

// Pressing anywhere on the surface drags the borderless window.
void CUserLoginDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->globalPosition().toPoint());
    vx::KitDialog::mousePressEvent(event);
}

void CUserLoginDlg::OnLButtonDown(const QPoint& globalPos)
{
    // With the cursor at (500, 300) and the corner at (400, 250) the offset is (100, 50); moving
    // the cursor to (520, 310) then puts the corner at (420, 260).
    m_dragOffset = globalPos - frameGeometry().topLeft();
}

void CUserLoginDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragOffset && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - *m_dragOffset);
    vx::KitDialog::mouseMoveEvent(event);
}

void CUserLoginDlg::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button leaves a left-button drag running.
    if (event->button() == Qt::LeftButton)
        m_dragOffset.reset();
    vx::KitDialog::mouseReleaseEvent(event);
}
