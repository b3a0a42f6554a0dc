// The remote keys and serial number page: its template, the key handlers and the serial batch.
// UI thread only.
#include "pages/keypad_func_dlg.h"

#include "kit/dialog_units.h"
#include "kit/line_entry.h"
#include "kit/message_box.h"
#include "link/page_command_tables.h"
#include "link/serial_number_filter.h"
#include "link/wall_link.h"
#include "pages/note_label.h"
#include "pages/page_link.h"
#include "res/control_ids.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// The keys' template texts, in the order of the key rows.
const char* const kKeyTexts[] = {"菜单", "上", "信号源", "左", "确定", "右", "播放", "下", "退出", "暂停", "上一曲", "下一曲"};

} // namespace

// Control ids and texts pair up here, while their behaviour is wired through lambdas, so a control
// added without its connect call does nothing when clicked.
CKeypadFuncDlg::CKeypadFuncDlg(QWidget* parent) : vx::KitFormPage(IDD, parent)
{
    resize(vx::DluSize(170, 232));
    AddControl<QGroupBox>(IDC_KEYPAD_GROUP, QStringLiteral("按键"))->setGeometry(vx::DluRect(7, 7, 156, 115));
    // The loop runs over kRemoteKeyRows but reads kKeyTexts with the same index, so both tables
    // must keep the same length and order. Keys fill rows of three: i = 4 gives column 1, row 1,
    // so x = 16 + 47 = 63 and y = 20 + 26 = 46.
    for (size_t i = 0; i < vx::kRemoteKeyRows.size(); ++i) {
        const uint32_t id = vx::kRemoteKeyRows[i].buttonId;
        auto* key = AddControl<QPushButton>(id, QString::fromUtf8(kKeyTexts[i]));
        key->setGeometry(vx::DluRect(16 + 47 * int(i % 3), 20 + 26 * int(i / 3), 42, 17));
        connect(key, &QPushButton::clicked, this, [this, id] { OnRemoteKey(id); });
    }
    AddControl<QGroupBox>(IDC_KEYPAD_SN_GROUP, QStringLiteral("发送SN码"))->setGeometry(vx::DluRect(7, 124, 156, 72));
    auto* label = AddControl<QLabel>(0, QStringLiteral("SN:"));
    label->setGeometry(vx::DluRect(15, 139, 16, 8));
    m_editSerial = AddControl<CLimitEdit>(IDC_KEYPAD_SERIAL);
    // A screen reader names the edit by its label.
    label->setBuddy(m_editSerial);
    m_editSerial->setGeometry(vx::DluRect(33, 136, 84, 14));
    // Routes the edit's events through eventFilter first; without it PreTranslateMessage would
    // never see them.
    m_editSerial->installEventFilter(this);
    auto* send = AddControl<QPushButton>(IDC_KEYPAD_SEND, QStringLiteral("发送"));
    send->setGeometry(vx::DluRect(120, 135, 31, 16));
    connect(send, &QPushButton::clicked, this, [this] { OnSendSerial(); });
    vx::PlaceNoteLabel(AddControl<QLabel>(IDC_KEYPAD_NOTE, QStringLiteral("注：最多只能成功发送20个字符")),
                       vx::DluRect(15, 156, 142, 36));
}

CKeypadFuncDlg::~CKeypadFuncDlg() = default;

bool CKeypadFuncDlg::OnInitDialog()
{
    vx::InstallLineEntry(m_editSerial, vx::kSerialMaxLength);
    return true;
}

// Finds the table row of the button and sends that row's key value, not the control id. An id
// without a row sends nothing.
void CKeypadFuncDlg::OnRemoteKey(uint32_t nButtonId)
{
    for (const vx::RemoteKeyRow& row : vx::kRemoteKeyRows) {
        if (row.buttonId == nButtonId)
            vx::SendToWall(AddressMode::Selection, vx::WallCommandText(WallCommand::RemoteKey, {row.key}));
    }
}

void CKeypadFuncDlg::OnSendSerial()
{
    const QString text = m_editSerial->text();
    if (text.isEmpty()) {
        // The queue keeps whatever batch is running.
        vx::ShowInfoText(this, vx::EmptySendMessage());
        return;
    }
    // Without a current link the press ends here with no message. The typed text stays in the edit
    // either way.
    if (vx::WallLink* link = vx::WallLink::Current())
        vx::RunQueuedBatch(*link, vx::SerialNumberBatch(text));
}

// True consumes the event; false lets it go on to the base class and then to the edit.
bool CKeypadFuncDlg::PreTranslateMessage(QObject* watched, QEvent* event)
{
    if (watched != m_editSerial)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Covers both the main Enter key and the one on the number pad; other keys pass on to the
        // edit.
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    }
    // Works on the release because the press before it places the caret and would drop a selection
    // made earlier. The release is not consumed, so the edit still finishes its own mouse
    // handling.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        vx::SelectAllAfterClick(m_editSerial);
    return false;
}

bool CKeypadFuncDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The base filter is asked only about events this page did not consume.
    return PreTranslateMessage(watched, event) || vx::KitFormPage::eventFilter(watched, event);
}
