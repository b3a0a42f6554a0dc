// The software DIP addressing page: its template, Apply with the running cell number, the four
// code buttons and the key filter of the code edit. UI thread only.
#include "pages/softeware_dial_dlg.h"

#include "app/vexilo_app.h"
#include "kit/dialog_units.h"
#include "kit/message_box.h"
#include "link/page_command_tables.h"
#include "pages/note_label.h"
#include "pages/page_link.h"
#include "res/control_ids.h"
#include "workspace/vexilo_view.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

// Sends addressing commands to the wall from a typed code or from fixed buttons. Apply turns the
// digits into m_nIdCode, lets m_counter build the command text from it and the wall's size, and
// sends that text with no address; a button instead sends the code of its row in
// kSoftDialButtonRows. The counter has to be started in OnInitDialog before the first Apply. The
// grid's m_bMouseSelected flag is shared with the wall view: Apply reads it and then clears it.
// Keys and clicks in the code edit come through eventFilter before the edit sees them.
constexpr int kCodeDigits = 4;

// An id outside the cases gives an empty text, so a new row in kSoftDialButtonRows needs a case
// here or its button has no caption.
const char* TemplateButtonText(uint32_t id)
{
    switch (id) {
    case IDC_DIAL_READ_CODE: return "查看识别码";
    case IDC_DIAL_CREATE_CODE: return "产生识别码";
    case IDC_DIAL_CLOSE_MENU: return "关闭菜单";
    case IDC_DIAL_RESET: return "拔码复位";
    default: return "";
    }
}

} // namespace

CSoftewareDialDlg::CSoftewareDialDlg(QWidget* parent) : vx::KitFormPage(IDD, parent)
{
    resize(vx::DluSize(170, 222));
    AddControl<QGroupBox>(IDC_DIAL_GROUP, QStringLiteral("软拔码设置"))->setGeometry(vx::DluRect(7, 5, 156, 104));
    auto* label = AddControl<QLabel>(IDC_DIAL_CODE_LABEL, QStringLiteral("识别码："));
    label->setGeometry(vx::DluRect(15, 22, 50, 10));
    m_editCode = AddControl<QLineEdit>(IDC_DIAL_CODE);
    // A screen reader names the edit by its label.
    label->setBuddy(m_editCode);
    m_editCode->setGeometry(vx::DluRect(66, 19, 44, 14));
    // The pattern also accepts an empty text, which is why OnApplyAddress checks for one. The edit
    // is the validator's parent and deletes it.
    m_editCode->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_editCode));
    m_editCode->installEventFilter(this);
    auto* apply = AddControl<QPushButton>(IDC_DIAL_APPLY, QStringLiteral("应用"));
    apply->setGeometry(vx::DluRect(114, 18, 42, 16));
    connect(apply, &QPushButton::clicked, this, [this] { OnApplyAddress(); });
    for (size_t i = 0; i < vx::kSoftDialButtonRows.size(); ++i) {
        const uint32_t id = vx::kSoftDialButtonRows[i].buttonId;
        auto* button = AddControl<QPushButton>(id, QString::fromUtf8(TemplateButtonText(id)));
        // Two buttons per row, filled left to right: index 0 lands at (15, 44), 1 at (88, 44), 2
        // at (15, 70) and 3 at (88, 70).
        button->setGeometry(vx::DluRect(15 + 73 * int(i % 2), 44 + 26 * int(i / 2), 68, 18));
        // The id is captured by value because the loop's variable is gone when the click comes.
        connect(button, &QPushButton::clicked, this, [this, id] { OnButton(id); });
    }
    AddControl<QGroupBox>(IDC_DIAL_NOTE_GROUP, QStringLiteral("注意："))->setGeometry(vx::DluRect(7, 114, 156, 102));
    const std::pair<uint32_t, const char*> notes[] = {
        {IDC_DIAL_NOTE1, "1、产生的识别码必须所有屏不能相同。"},
        {IDC_DIAL_NOTE2, "2、不用每次使用本功能都产生识别码。"},
        {IDC_DIAL_NOTE3, "3、不操作本功能时请手动关闭菜单。"},
        {IDC_DIAL_NOTE4, "4、软件界面中设置的行列与大屏相同。"},
    };
    int y = 126;
    for (const auto& [id, text] : notes) {
        vx::PlaceNoteLabel(AddControl<QLabel>(id, QString::fromUtf8(text)), vx::DluRect(13, y, 146, 20));
        y += 22;
    }
}

CSoftewareDialDlg::~CSoftewareDialDlg() = default;

bool CSoftewareDialDlg::OnInitDialog()
{
    m_editCode->setText(QString::number(m_nIdCode));
    // The pages are built before the wall view; then the running number starts at cell 1.
    CVexiloView* view = theApp.m_pView;
    // Without a view the counter still gets a start, from a placeholder range and a column count
    // of 1, which keeps the count from being 0.
    m_counter.Start(view ? view->m_wallGrid.selectedRange() : vx::UnitRange{0, 0, -1, -1}, view ? view->m_nCols : 1);
    // Drops a click made before this point, so that the first Apply does not count it as a chosen
    // cell.
    if (view)
        view->m_wallGrid.m_bMouseSelected = false;
    // Four digits give at most 9999, so the cast to uint16_t in OnApplyAddress loses nothing.
    m_editCode->setMaxLength(kCodeDigits);
    return true;
}

void CSoftewareDialDlg::OnApplyAddress()
{
    const QString text = m_editCode->text();
    if (text.isEmpty()) {
        // Nothing is sent without a code: the running number and the grid's click stay as they are.
        vx::ShowFrameworkMessage(this, QStringLiteral("Enter a positive integer."));
        FocusCode();
        return;
    }
    m_nIdCode = text.toUInt();
    CVexiloView* view = theApp.m_pView;
    if (view != nullptr) {
        // The flag is read before it is cleared below, so one click on the grid serves one Apply;
        // the next Apply passes false unless a cell has been clicked again.
        const bool clicked = view->m_wallGrid.m_bMouseSelected;
        const QString code = m_counter.Apply(uint16_t(m_nIdCode), view->m_nRows, view->m_nCols, clicked,
                                             view->m_wallGrid.selectedRange());
        view->m_wallGrid.m_bMouseSelected = false;
        vx::SendToWall(AddressMode::NoAddress, code);
    }
    FocusCode();
}

// Sends every row whose id matches; an id with no row sends nothing and only returns the focus.
void CSoftewareDialDlg::OnButton(uint32_t nButtonId)
{
    for (const vx::FixedButtonRow& row : vx::kSoftDialButtonRows) {
        if (row.buttonId == nButtonId)
            vx::SendToWall(row.address, row.CodeText());
    }
    FocusCode();
}

// Selecting the whole text lets the next typed digit replace the old code, so codes can be entered
// one after another without deleting.
void CSoftewareDialDlg::FocusCode()
{
    m_editCode->setFocus();
    m_editCode->selectAll();
}

bool CSoftewareDialDlg::PreTranslateMessage(QObject* watched, QEvent* event)
{
    if (watched != m_editCode)
        return false;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the number pad. Returning true keeps
        // the key from going on to the edit.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OnApplyAddress();
            return true;
        }
    }
    // The release is not consumed: false is returned below, so the edit still handles its own
    // mouse event.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        vx::SelectAllAfterClick(m_editCode);
    return false;
}

bool CSoftewareDialDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The base filter sees just the events that PreTranslateMessage did not consume.
    return PreTranslateMessage(watched, event) || vx::KitFormPage::eventFilter(watched, event);
}
