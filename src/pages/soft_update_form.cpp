// The firmware upgrade page: its template and the disabled loading section. UI thread only.
#include "pages/soft_update_form.h"

#include "i18n/ui_text.h"
#include "kit/dialog_units.h"
#include "kit/window_text.h"
#include "link/firmware_upgrade.h"
#include "pages/control_names.h"
#include "pages/note_label.h"
#include "res/control_ids.h"

#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds a page of fixed controls placed in dialog units, in which the upgrade button is the one
// control with a command: its click calls StartFirmwareUpgrade. The constructor makes all the
// controls and keeps pointers to the two edits. OnInitDialog then fills those edits with looked-up
// texts, so it can run only after the constructor has set both pointers.
constexpr uint32_t kDiskNotFoundText = 40027;
constexpr uint32_t kSelectFileText = 40028;

// A disabled edit cannot be scrolled, so a text wider than the edit is drawn in a smaller face
// until it fits, down to a face still readable; the whole text stays in the tip either way.
void FitTextToEdit(QLineEdit* edit)
{
    constexpr int kSmallestPixels = 8;
    edit->setFont(QFont());
    QFont font = edit->font();
    int pixels = QFontInfo(font).pixelSize();
    // The frame and the edit's own margins around the text.
    const int room = edit->width() - 12;
    while (pixels > kSmallestPixels && QFontMetrics(font).horizontalAdvance(edit->text()) > room) {
        font.setPixelSize(--pixels);
    }
    edit->setFont(font);
}

} // namespace

CSoftUpdateForm::CSoftUpdateForm(QWidget* parent) : vx::KitFormPage(IDD, parent)
{
    resize(vx::DluSize(170, 236));
    auto disabled = [](QWidget* control) {
        control->setEnabled(false);
        return control;
    };
    disabled(AddControl<QGroupBox>(IDC_UPDATE_LOAD_GROUP, QStringLiteral("装载程序到U盘")))
        ->setGeometry(vx::DluRect(7, 5, 156, 86));
    disabled(AddControl<QLabel>(IDC_UPDATE_PATH_LABEL, QStringLiteral("U盘路径：")))->setGeometry(vx::DluRect(14, 17, 140, 10));
    m_editDiskState = AddControl<QLineEdit>(IDC_UPDATE_DISK_STATE);
    m_editFilePath = AddControl<QLineEdit>(IDC_UPDATE_FILE_PATH);
    // The edits take the group's whole width: the English disk text is long.
    m_editDiskState->setGeometry(vx::DluRect(10, 29, 150, 14));
    m_editFilePath->setGeometry(vx::DluRect(10, 48, 150, 14));
    for (QLineEdit* edit : {m_editDiskState, m_editFilePath}) {
        edit->setReadOnly(true);
        disabled(edit);
    }
    auto* select = AddControl<QPushButton>(IDC_UPDATE_SELECT, QStringLiteral("选择程序"));
    select->setGeometry(vx::DluRect(14, 68, 66, 16));
    disabled(select);
    connect(select, &QPushButton::clicked, this, [this] { OnSelectFile(); });
    // Copying to a disk is not part of this system: its button does nothing.
    auto* copy = AddControl<QPushButton>(IDC_UPDATE_COPY, QStringLiteral("拷贝程序到U盘"));
    copy->setGeometry(vx::DluRect(88, 68, 68, 16));
    disabled(copy);

    AddControl<QGroupBox>(IDC_UPDATE_SEND_GROUP, QStringLiteral("发送程序升级指令"))->setGeometry(vx::DluRect(7, 96, 156, 134));
    auto* upgrade = AddControl<QPushButton>(IDC_UPDATE_UPGRADE, QStringLiteral("升级程序"));
    upgrade->setGeometry(vx::DluRect(14, 109, 66, 16));
    connect(upgrade, &QPushButton::clicked, this, [] { StartFirmwareUpgrade(); });
    const std::pair<uint32_t, const char*> notes[] = {
        {IDC_UPDATE_NOTE, "升级时注意事项：（先通电后插U盘方式）"},
        {IDC_UPDATE_NOTE1, "1、拼接盒/板保持通电状态"},
        {IDC_UPDATE_NOTE2, "2、检测本软件通信控制正常"},
        {IDC_UPDATE_NOTE3, "3、在升级过程中不能断电"},
        {IDC_UPDATE_NOTE4, "4、升级的过程中指示灯会闪烁"},
    };
    int y = 132;
    for (const auto& [id, text] : notes) {
        vx::PlaceNoteLabel(AddControl<QLabel>(id, QString::fromUtf8(text)), vx::DluRect(14, y, 145, 18));
        y += 19;
    }
}

CSoftUpdateForm::~CSoftUpdateForm() = default;

bool CSoftUpdateForm::OnInitDialog()
{
    m_editDiskState->setText(GetUiText(kDiskNotFoundText));
    m_editFilePath->setText(GetUiText(kSelectFileText));
    // A text longer than its edit shows from its start, and whole as the edit's tip: the edits are
    // disabled, so they cannot be scrolled.
    for (QLineEdit* edit : {m_editDiskState, m_editFilePath}) {
        edit->setCursorPosition(0);
        vx::SetPlainToolTip(edit, edit->text());
        FitTextToEdit(edit);
    }
    // The disk's state is named by the path label above it, the file by the button that fills it.
    vx::NameControlsByText(*this, {{IDC_UPDATE_DISK_STATE, IDC_UPDATE_PATH_LABEL}, {IDC_UPDATE_FILE_PATH, IDC_UPDATE_SELECT}});
    return true;
}

void CSoftUpdateForm::OnSelectFile()
{
    const QString path = QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("TQ38(*.bin)"));
    if (!path.isEmpty()) {
        m_editFilePath->setText(path);
        vx::SetPlainToolTip(m_editFilePath, path);
    }
}
