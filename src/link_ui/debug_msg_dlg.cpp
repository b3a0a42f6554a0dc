// The debug window. UI thread; it reads and sets the link's display switches and counters.
#include "link_ui/debug_msg_dlg.h"

#include "kit/line_entry.h"
#include "kit/message_box.h"
#include "link/firmware_upgrade.h"
#include "link_ui/my_rich_edit.h"
#include "link/wall_link.h"
#include "pages/control_names.h"
#include "res/control_ids.h"
#include "res/string_ids.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Control ids of one send row. The row's place in the table below is the row number that ReadRow
// and OnSendRow take, counted from 0.
struct RowIds {
    uint32_t hex, text, send;
};

// Each entry lists hex box, text edit, send button, in the order of the struct's fields; all three
// have one type, so a swapped pair would still compile.
constexpr std::array<RowIds, vx::DebugSender::kRows> kRows = {{
    {IDC_DEBUG_ROW1_HEX, IDC_DEBUG_ROW1_TEXT, IDC_DEBUG_ROW1_SEND},
    {IDC_DEBUG_ROW2_HEX, IDC_DEBUG_ROW2_TEXT, IDC_DEBUG_ROW2_SEND},
    {IDC_DEBUG_ROW3_HEX, IDC_DEBUG_ROW3_TEXT, IDC_DEBUG_ROW3_SEND},
    {IDC_DEBUG_ROW4_HEX, IDC_DEBUG_ROW4_TEXT, IDC_DEBUG_ROW4_SEND},
    {IDC_DEBUG_ROW5_HEX, IDC_DEBUG_ROW5_TEXT, IDC_DEBUG_ROW5_SEND},
}};

// Joins prefix and number without a blank: "RX:" and 1500 give "RX:1500". The 64-bit parameter
// serves both counters, the int one being widened.
QString CountText(const char* prefix, qint64 nCount)
{
    return QString::fromLatin1(prefix) + QString::number(nCount);
}

} // namespace

// The sender gets a callback that reads a row from the controls, whose pointers stay null until
// the loop below fills them, so it must not be called before then. The sender is declared last in
// the class and is therefore destroyed first, while the row arrays still exist. The link is held
// by reference and must outlive the window.
CDebugMsgDlg::CDebugMsgDlg(vx::WallLink& link, QWidget* parent)
    : vx::KitDialog(IDD, parent), m_link(link), m_sender(link, [this](int n) { return ReadRow(n); })
{
    setWindowTitle(QStringLiteral("调试窗口"));
    setFixedSize(560, 444);

    m_rxArea = AddControl<CMyRichEdit>(IDC_DEBUG_RX_AREA);
    m_rxArea->setGeometry(8, 8, 544, 196);

    AddControl<QGroupBox>(IDC_DEBUG_SEND_GROUP, QStringLiteral("发送数据"))->setGeometry(8, 210, 362, 226);
    AddControl<QLabel>(IDC_DEBUG_HEX_HEAD, QStringLiteral("16进制"))->setGeometry(16, 228, 52, 18);
    AddControl<QLabel>(IDC_DEBUG_TEXT_HEAD, QStringLiteral("发送数据内容"))->setGeometry(72, 228, 200, 18);
    for (int n = 0; n < vx::DebugSender::kRows; ++n) {
        // Rows are 30 pixels apart: the fifth starts at 250 + 4 * 30 = 370 and its button ends at
        // 396, just above the auto send line at 404.
        const int y = 250 + n * 30;
        m_checkHex[n] = AddControl<QCheckBox>(kRows[n].hex);
        m_checkHex[n]->setGeometry(30, y, 22, 24);
        m_editRow[n] = AddControl<QLineEdit>(kRows[n].text);
        m_editRow[n]->setGeometry(72, y, 222, 24);
        // A row goes out as GBK characters (or as the hex it spells), one line as typed.
        vx::InstallLineEntry(m_editRow[n]);
        auto* send = AddControl<QPushButton>(kRows[n].send, QStringLiteral("发送"));
        send->setGeometry(300, y, 62, 26);
        // The row number is captured by value, because the loop variable is gone when the button
        // is clicked.
        connect(send, &QPushButton::clicked, this, [this, n] { OnSendRow(n); });
    }
    m_checkAutoSend = AddControl<QCheckBox>(IDC_DEBUG_AUTO_SEND, QStringLiteral("自动发送："));
    m_checkAutoSend->setGeometry(16, 404, 110, 24);
    // The clicked signal comes from the user's action and not from setChecked, so OnInitDialog and
    // OnAutoSend can set this box without starting OnAutoSend again.
    connect(m_checkAutoSend, &QCheckBox::clicked, this, [this] { OnAutoSend(); });
    m_editInterval = AddControl<QLineEdit>(IDC_DEBUG_INTERVAL);
    m_editInterval->setGeometry(130, 404, 80, 24);
    AddControl<QLabel>(IDC_DEBUG_MS_LABEL, QStringLiteral("毫秒"))->setGeometry(216, 404, 50, 24);

    AddControl<QGroupBox>(IDC_DEBUG_DISPLAY_GROUP, QStringLiteral("显示设置"))->setGeometry(378, 210, 174, 156);
    auto* autoClear = AddControl<QCheckBox>(IDC_DEBUG_AUTO_CLEAR, QStringLiteral("自动清空"));
    autoClear->setGeometry(386, 228, 160, 22);
    connect(autoClear, &QCheckBox::clicked, this, [this, autoClear] { m_link.m_bRxAutoClear = autoClear->isChecked(); });
    auto* hexDisplay = AddControl<QCheckBox>(IDC_DEBUG_HEX_DISPLAY, QStringLiteral("十六进制显示"));
    hexDisplay->setGeometry(386, 252, 160, 22);
    connect(hexDisplay, &QCheckBox::clicked, this, [this, hexDisplay] { m_link.m_bRxHexDisplay = hexDisplay->isChecked(); });
    for (const uint32_t id : {IDC_DEBUG_RX_COUNT, IDC_DEBUG_TX_COUNT}) {
        auto* count = AddControl<QLineEdit>(id);
        count->setReadOnly(true);
        count->setGeometry(386, id == IDC_DEBUG_RX_COUNT ? 278 : 308, 98, 24);
        count->setAccessibleName(id == IDC_DEBUG_RX_COUNT ? QStringLiteral("RX") : QStringLiteral("TX"));
    }
    auto* rxClear = AddControl<QPushButton>(IDC_DEBUG_RX_CLEAR, QStringLiteral("清空"));
    rxClear->setGeometry(488, 277, 58, 26);
    // The link's counter has to be zeroed along with the text: ShowRxCount only changes what is
    // displayed.
    connect(rxClear, &QPushButton::clicked, this, [this] {
        m_link.m_nRxCount = 0;
        ShowRxCount(0);
    });
    auto* txClear = AddControl<QPushButton>(IDC_DEBUG_TX_CLEAR, QStringLiteral("清空"));
    txClear->setGeometry(488, 307, 58, 26);
    connect(txClear, &QPushButton::clicked, this, [this] {
        m_link.m_nTxCount = 0;
        ShowTxCount(0);
    });
    auto* clearArea = AddControl<QPushButton>(IDC_DEBUG_CLEAR_AREA, QStringLiteral("清空接收区"));
    clearArea->setGeometry(386, 336, 160, 26);
    // The link's own received text and its started flag are reset together with the area, so that
    // the two sides agree that nothing has been received.
    connect(clearArea, &QPushButton::clicked, this, [this] {
        m_link.m_strRxText.clear();
        ClearRxText();
        m_link.m_bRxTextStarted = false;
    });

    auto* receive = AddControl<QPushButton>(IDC_DEBUG_RECEIVE, QStringLiteral("接收信息"));
    receive->setGeometry(378, 374, 84, 28);
    // Each click flips the link's switch. The button itself shows no state, and nothing in this
    // window resets the switch on opening or closing.
    connect(receive, &QPushButton::clicked, this, [this] { m_link.m_bShowRxData = !m_link.m_bShowRxData; });
    auto* upgrade = AddControl<QPushButton>(IDC_DEBUG_UPGRADE, QStringLiteral("升级固件"));
    upgrade->setGeometry(468, 374, 84, 28);
    connect(upgrade, &QPushButton::clicked, this, [] { StartFirmwareUpgrade(); });
    auto* boardInfo = AddControl<QPushButton>(IDC_DEBUG_BOARD_INFO, QStringLiteral("底板信息"));
    boardInfo->setGeometry(378, 408, 84, 28);
    connect(boardInfo, &QPushButton::clicked, this, [this] { OnBoardInfo(); });
    auto* exit = AddControl<QPushButton>(IDC_DEBUG_EXIT, QStringLiteral("退出"));
    exit->setGeometry(468, 408, 84, 28);
    connect(exit, &QPushButton::clicked, this, [this] { reject(); });
}

CDebugMsgDlg::~CDebugMsgDlg() = default;

bool CDebugMsgDlg::OnInitDialog()
{
    // Controls without a text of their own are named, in the language just given, by what labels
    // them: a row's box and edit by their column heads and row number, the interval by its box.
    for (int n = 0; n < vx::DebugSender::kRows; ++n) {
        // Row numbers are spoken from 1, so index 0 gives " 1" after the column head.
        const QString row = QLatin1Char(' ') + QString::number(n + 1);
        m_checkHex[n]->setAccessibleName(GetDlgItemText(IDC_DEBUG_HEX_HEAD) + row);
        m_editRow[n]->setAccessibleName(GetDlgItemText(IDC_DEBUG_TEXT_HEAD) + row);
        // The send buttons share one caption; the row number tells them apart.
        GetDlgItem(kRows[n].send)->setAccessibleName(GetDlgItemText(kRows[n].send) + row);
    }
    // The two clear buttons read alike: each goes with the count beside it.
    GetDlgItem(IDC_DEBUG_RX_CLEAR)->setAccessibleName(QStringLiteral("RX ") + GetDlgItemText(IDC_DEBUG_RX_CLEAR));
    GetDlgItem(IDC_DEBUG_TX_CLEAR)->setAccessibleName(QStringLiteral("TX ") + GetDlgItemText(IDC_DEBUG_TX_CLEAR));
    vx::NameControlsByText(*this, {{IDC_DEBUG_INTERVAL, IDC_DEBUG_AUTO_SEND}});
    m_rxArea->setAccessibleName(windowTitle());
    // The boxes start from the link's real switches; auto clear is on with every opening.
    GetDlgItem<QCheckBox>(IDC_DEBUG_AUTO_CLEAR)->setChecked(true);
    // Written directly because setChecked emits no clicked signal, so the box's handler does not
    // run here.
    m_link.m_bRxAutoClear = true;
    GetDlgItem<QCheckBox>(IDC_DEBUG_HEX_DISPLAY)->setChecked(m_link.m_bRxHexDisplay);
    // The view's counters are not reset; the next traffic shows their true values.
    SetDlgItemText(IDC_DEBUG_RX_COUNT, CountText("RX:", 0));
    SetDlgItemText(IDC_DEBUG_TX_COUNT, CountText("TX:", 0));
    // The sender holds the interval and the auto send state, and the controls only mirror them. An
    // edited interval is passed on only when the auto send box is next clicked.
    m_editInterval->setText(QString::number(m_sender.Interval()));
    m_checkAutoSend->setChecked(m_sender.AutoSendOn());
    setWindowOpacity(1.0);
    return true;
}

// Returns the text and hex choice as they stand at the call. The row number is not checked and
// must be within 0..kRows-1.
vx::DebugSender::Row CDebugMsgDlg::ReadRow(int nRow) const
{
    return {m_editRow[nRow]->text(), m_checkHex[nRow]->isChecked()};
}

void CDebugMsgDlg::OnSendRow(int nRow)
{
    m_sender.SendRow(nRow);
}

void CDebugMsgDlg::OnAutoSend()
{
    // The box has already changed when clicked arrives, so this is the state asked for, and its
    // opposite is the state to restore on refusal.
    const bool bOn = m_checkAutoSend->isChecked();
    const vx::DebugSender::IntervalCheck check = m_sender.SetAutoSend(bOn, m_editInterval->text());
    if (check == vx::DebugSender::IntervalCheck::Ok)
        return;
    // Refused: the box goes back to how it was, and auto send stays as it was.
    m_checkAutoSend->setChecked(!bOn);
    // The box is put back before the message, so it shows the real state while the message is up.
    // Any refusal other than OutOfRange is reported as not an integer.
    vx::ShowInfoMessage(this, check == vx::DebugSender::IntervalCheck::OutOfRange ? IDS_INTERVAL_RANGE
                                                                                  : IDS_INTERVAL_NOT_INTEGER);
}

void CDebugMsgDlg::OnBoardInfo()
{
    m_sender.ToggleBoardInfo();
}

// Adds no line break of its own: "AB" followed by "CD" reads "ABCD" on one line, unless the piece
// holds a line feed or the area's width forces a break.
void CDebugMsgDlg::AppendRxText(const QString& piece)
{
    m_rxArea->AppendColoredLine(piece, Qt::black);
}

int CDebugMsgDlg::RxLineCount() const
{
    return m_rxArea->LaidOutLineCount();
}

// Clear also resets the area's record of its last line and that line's width. The inherited clear
// would leave them stale, and the next piece would be wrapped as if the old line were still there.
void CDebugMsgDlg::ClearRxText()
{
    m_rxArea->Clear();
}

// Display only; the link's counter is left alone.
void CDebugMsgDlg::ShowRxCount(qint64 nCount)
{
    SetDlgItemText(IDC_DEBUG_RX_COUNT, CountText("RX:", nCount));
}

void CDebugMsgDlg::ShowTxCount(int nCount)
{
    SetDlgItemText(IDC_DEBUG_TX_COUNT, CountText("TX:", nCount));
}
