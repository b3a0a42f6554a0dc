// The subtitle page. UI thread only.
#include "pages/subtitle_func_dlg.h"

#include "i18n/ui_text.h"
#include "kit/line_entry.h"
#include "kit/message_box.h"
#include "link/wall_command.h"
#include "link/wall_link.h"
#include "pages/control_names.h"
#include "pages/page_link.h"
#include "res/control_ids.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// One push button of the page. The member function pointer lets a single loop create and connect
// the whole table.
struct ButtonRow {
    uint32_t id;
    const char* text;
    QRect rect;
    void (CSubtitleFuncDlg::*handler)();
};

struct ListRow {
    uint32_t labelId;
    const char* label;
    uint32_t comboId;
};

// The option lists in the order of the page, top to bottom; the delay list last.
constexpr ListRow kLists[] = {
    {IDC_SUBTITLE_SIZE_LABEL, "大小：", IDC_SUBTITLE_SIZE},
    {IDC_SUBTITLE_POS_LABEL, "位置：", IDC_SUBTITLE_POS},
    {IDC_SUBTITLE_COLOR_LABEL, "颜色：", IDC_SUBTITLE_COLOR},
    {IDC_SUBTITLE_SPEED_LABEL, "速度：", IDC_SUBTITLE_SPEED},
    {IDC_SUBTITLE_BACKGROUND_LABEL, "背景：", IDC_SUBTITLE_BACKGROUND},
    {IDC_SUBTITLE_DELAY_LABEL, "延时：", IDC_SUBTITLE_DELAY},
};

// List i starts at 116 + 32 * i. The delay list, i = 5, starts at 276 and ends at 300, just above
// the caption edit at 314.
constexpr int kListTop = 116;
constexpr int kListStep = 32;

} // namespace

// Creates and connects the controls. The five option lists stay empty here; OnInitDialog fills
// them, picks the start entries and reads the first codes from them.
CSubtitleFuncDlg::CSubtitleFuncDlg(QWidget* parent) : vx::KitFormPage(IDD, parent)
{
    const ButtonRow buttons[] = {
        {IDC_SUBTITLE_ON, "开启", QRect(10, 10, 70, 28), &CSubtitleFuncDlg::OnSubtitleOn},
        {IDC_SUBTITLE_OFF, "关闭", QRect(85, 10, 70, 28), &CSubtitleFuncDlg::OnSubtitleOff},
        {IDC_SUBTITLE_SYNC, "同步检测", QRect(160, 10, 70, 28), &CSubtitleFuncDlg::OnSubtitleSync},
        {IDC_SUBTITLE_PLAY, "播放", QRect(10, 44, 70, 28), &CSubtitleFuncDlg::OnSubtitlePlay},
        {IDC_SUBTITLE_PAUSE, "暂停", QRect(85, 44, 70, 28), &CSubtitleFuncDlg::OnSubtitlePause},
        {IDC_SUBTITLE_SEND, "发送文字", QRect(10, 350, 220, 28), &CSubtitleFuncDlg::OnSendText},
    };
    for (const ButtonRow& b : buttons) {
        auto* button = AddControl<QPushButton>(b.id, QString::fromUtf8(b.text));
        button->setGeometry(b.rect);
        button->setAutoDefault(false);
        // The handler is copied into the lambda because the table is a local of the constructor
        // and is gone when a click arrives.
        connect(button, &QPushButton::clicked, this, [this, handler = b.handler] { (this->*handler)(); });
    }

    auto* pauseLabel = AddControl<QLabel>(IDC_SUBTITLE_PAUSE_LABEL, QStringLiteral("暂停位置："));
    pauseLabel->setGeometry(10, 82, 80, 24);
    m_edtPausePos = AddControl<QLineEdit>(IDC_SUBTITLE_PAUSE_POS);
    m_edtPausePos->setGeometry(95, 82, 60, 24);
    m_edtPausePos->setMaxLength(3);
    // The pattern also accepts an empty edit, so the operator can clear it before typing. A
    // validator doesn't check text set by code. QLineEdit doesn't own its validator, so the edit
    // is given as parent to delete it.
    m_edtPausePos->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_edtPausePos));
    m_edtPausePos->installEventFilter(this);

    for (int i = 0; i < int(std::size(kLists)); ++i) {
        const int y = kListTop + i * kListStep;
        auto* label = AddControl<QLabel>(kLists[i].labelId, QString::fromUtf8(kLists[i].label));
        label->setGeometry(10, y, 70, 24);
        auto* combo = AddControl<QComboBox>(kLists[i].comboId);
        combo->setGeometry(85, y, 145, 24);
        // The first five rows of the table go into the array, and the sixth is the delay list. The
        // row index is also the option number used by CodeOf and the index into the shared option
        // lists, so the three orders have to agree.
        if (i < int(m_cboOptions.size())) {
            m_cboOptions[i] = combo;
            // activated reports a choice made by the operator, not a change made by code. Filling
            // the lists and setting their start entries therefore sends nothing to the wall.
            connect(combo, &QComboBox::activated, this, [this, i] { OnOptionChosen(i); });
        } else {
            m_cboDelay = combo;
            // The delay list keeps the entries it is built with.
            combo->addItems(vx::SubtitleDelayTexts());
            connect(combo, &QComboBox::activated, this, [this] { OnDelayChosen(); });
        }
    }

    m_edtText = AddControl<QLineEdit>(IDC_SUBTITLE_TEXT);
    m_edtText->setGeometry(10, 314, 220, 26);
    // The caption goes out as GBK characters; it has no length limit of its own.
    vx::InstallLineEntry(m_edtText);
    // Qt asks the filter installed last first, so this page sees Enter before a filter that was
    // put on the edit earlier.
    m_edtText->installEventFilter(this);
}

CSubtitleFuncDlg::~CSubtitleFuncDlg() = default;

bool CSubtitleFuncDlg::OnInitDialog()
{
    // Shows the position kept from the last pause, or "1" if there was none yet.
    m_edtPausePos->setText(m_strPausePos);
    // The lists have to be filled before ReadOptions, which gets the codes from the texts they
    // show.
    FillOptionLists();
    ReadOptions();
    // The caption edit has no label; the button that sends it names it.
    vx::NameControlsByText(*this, {{IDC_SUBTITLE_PAUSE_POS, IDC_SUBTITLE_PAUSE_LABEL},
                                   {IDC_SUBTITLE_SIZE, IDC_SUBTITLE_SIZE_LABEL},
                                   {IDC_SUBTITLE_POS, IDC_SUBTITLE_POS_LABEL},
                                   {IDC_SUBTITLE_COLOR, IDC_SUBTITLE_COLOR_LABEL},
                                   {IDC_SUBTITLE_SPEED, IDC_SUBTITLE_SPEED_LABEL},
                                   {IDC_SUBTITLE_BACKGROUND, IDC_SUBTITLE_BACKGROUND_LABEL},
                                   {IDC_SUBTITLE_DELAY, IDC_SUBTITLE_DELAY_LABEL},
                                   {IDC_SUBTITLE_TEXT, IDC_SUBTITLE_SEND}});
    return true;
}

void CSubtitleFuncDlg::FillOptionLists()
{
    for (size_t i = 0; i < m_cboOptions.size(); ++i) {
        const vx::SubtitleOptionList& list = vx::kSubtitleOptionLists[i];
        QComboBox* combo = m_cboOptions[i];
        combo->clear();
        combo->addItems(vx::SubtitleOptionTexts(list));
        // The start entry is looked up by its text in the current language, as the list holds
        // texts and no ids. If the text isn't found, the index is -1 and the list shows no choice.
        combo->setCurrentIndex(combo->findText(GetUiText(list.m_nStartId), Qt::MatchExactly));
    }
    m_cboDelay->setCurrentIndex(vx::kSubtitleStartDelayIndex);
}

// Returns a reference, so callers write straight into m_codes. The callers pass 0 to 4; any number
// without a case of its own lands on the background code.
uint8_t& CSubtitleFuncDlg::CodeOf(int nOption)
{
    switch (nOption) {
    case vx::kSubtitleSize: return m_codes.m_nSize;
    case vx::kSubtitlePosition: return m_codes.m_nPosition;
    case vx::kSubtitleColor: return m_codes.m_nColor;
    case vx::kSubtitleSpeed: return m_codes.m_nSpeed;
    default: return m_codes.m_nBackground;
    }
}

// Brings m_codes in line with what the lists show, by turning the shown texts into codes. It sends
// nothing.
void CSubtitleFuncDlg::ReadOptions()
{
    for (int i = 0; i < int(m_cboOptions.size()); ++i)
        CodeOf(i) = vx::SubtitleOptionCode(vx::kSubtitleOptionLists[i], m_cboOptions[i]->currentText());
    m_codes.m_nDelay = vx::SubtitleDelayCode(m_cboDelay->currentText());
}

// Switching on sends the complete set of options, unlike OnOptionChosen, which sends one. The
// lists are read again first, so the batch matches the page. Without a link the codes are still
// updated, but nothing is queued.
void CSubtitleFuncDlg::OnSubtitleOn()
{
    ReadOptions();
    if (vx::WallLink* link = vx::WallLink::Current())
        vx::RunQueuedBatch(*link, vx::SubtitleOnBatch(m_codes));
}

void CSubtitleFuncDlg::OnSubtitleOff()
{
    vx::SendToWall(AddressMode::Broadcast, vx::WallCommandText(WallCommand::SubtitleOff));
}

// Goes to the selected units, while on, off, play and pause reach the wall as broadcasts.
void CSubtitleFuncDlg::OnSubtitleSync()
{
    vx::SendToWall(AddressMode::Selection, vx::WallCommandText(WallCommand::SubtitleSync));
}

void CSubtitleFuncDlg::OnSubtitlePlay()
{
    vx::SendToWall(AddressMode::Broadcast, vx::WallCommandText(WallCommand::SubtitlePlay));
}

void CSubtitleFuncDlg::OnSubtitlePause()
{
    QString shown;
    // One call gives both the byte to send and the text that stands for it. Showing that text
    // keeps the edit in step with the position that goes out, whatever was typed.
    const uint8_t position = vx::SubtitlePausePosition(m_edtPausePos->text(), &shown);
    m_strPausePos = shown;
    // setText moves the cursor and clears the undo history, so it is skipped when the text is
    // already right.
    if (m_edtPausePos->text() != shown)
        m_edtPausePos->setText(shown);
    vx::SendToWall(AddressMode::Broadcast, vx::SubtitlePauseCommand(position));
}

void CSubtitleFuncDlg::OnSendText()
{
    // Only an empty edit is refused; a caption of spaces is sent. The edit keeps its text
    // afterwards, so the same caption can be sent again.
    const QString text = m_edtText->text();
    if (text.isEmpty()) {
        vx::ShowInfoText(this, vx::EmptySendMessage());
        return;
    }
    // The text goes out as characters on the wall port, past the queue. The sender stores nothing
    // while the port cannot send, so a link that is down or still connecting keeps whatever its
    // slot holds.
    if (vx::WallLink* link = vx::WallLink::Current())
        link->SendRawText(0, false, vx::SubtitleTextFrame(text));
}

void CSubtitleFuncDlg::OnOptionChosen(int nOption)
{
    const vx::SubtitleOptionList& list = vx::kSubtitleOptionLists[size_t(nOption)];
    // A reference into m_codes, so the assignment below also stores the new code. It stays stored
    // when the send has no effect.
    uint8_t& code = CodeOf(nOption);
    code = vx::SubtitleOptionCode(list, m_cboOptions[size_t(nOption)]->currentText());
    vx::SendToWall(AddressMode::Broadcast, vx::SubtitleOptionCommand(list, code));
}

void CSubtitleFuncDlg::OnDelayChosen()
{
    // The delay has no entry in the option tables, so it has its own conversion and its own
    // command.
    m_codes.m_nDelay = vx::SubtitleDelayCode(m_cboDelay->currentText());
    vx::SendToWall(AddressMode::Broadcast, vx::SubtitleDelayCommand(m_codes.m_nDelay));
}

bool CSubtitleFuncDlg::PreTranslateMessage(QObject* target, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter.
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (target == m_edtText) {
        OnSendText();
        // Returning true consumes the key press, so the edit and the dialog code behind it don't
        // react to Enter as well.
        return true;
    }
    if (target == m_edtPausePos) {
        OnSubtitlePause();
        return true;
    }
    return false;
}

bool CSubtitleFuncDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The base class sees just the events that the page didn't consume.
    return PreTranslateMessage(watched, event) || vx::KitFormPage::eventFilter(watched, event);
}
