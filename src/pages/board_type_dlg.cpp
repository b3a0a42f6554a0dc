// The board type dialog. UI thread only; it reads and writes theApp's settings and the open flag of
// the wall view it was opened from.
#include "pages/board_type_dlg.h"

#include "app/vexilo_app.h"
#include "kit/dialog_units.h"
#include "kit/message_box.h"
#include "res/control_ids.h"
#include "res/string_ids.h"
#include "settings/board_type_choice.h"
#include "workspace/vexilo_view.h"

#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The radio buttons of the types "0" .. "4", with the same text in both languages.
struct BoardTypeRow {
    uint32_t m_nId;
    const char* m_text;
    int m_nWidth;
};

constexpr std::array<BoardTypeRow, vx::kBoardTypeCount> kBoardTypeRows = {{
    {IDC_BOARD_TYPE_A, "A TYPE: VIDEO+VGA+DVI+HDMI", 124},
    {IDC_BOARD_TYPE_B, "B TYPE: VIDEO+VGA+DVI+HDMI1+HDMI2", 150},
    {IDC_BOARD_TYPE_C, "C TYPE: VIDEO1+VIDEO2+VGA+DVI+HDMI", 156},
    {IDC_BOARD_TYPE_D, "D TYPE: VIDEO+VGA+DVI+HDMI1+HDMI2+YPBPR", 180},
    {IDC_BOARD_TYPE_E, "E TYPE: VIDEO1+VIDEO2+VIDEO3+VIDEO4+VIDEO5+VGA+DVI+HDMI", 240},
}};

// The radios' ids run A to E without a gap, so a checked id gives its type by its distance from A.
static_assert(IDC_BOARD_TYPE_E - IDC_BOARD_TYPE_A + 1 == vx::kBoardTypeCount);
static_assert([] {
    for (size_t k = 0; k < kBoardTypeRows.size(); ++k) {
        if (kBoardTypeRows[k].m_nId != IDC_BOARD_TYPE_A + k)
            return false;
    }
    return true;
}());

} // namespace

CBoardTypeDlg::CBoardTypeDlg(CVexiloView& view) : vx::KitDialog(IDD, &view), m_view(view)
{
    setWindowTitle(QStringLiteral("产品类型管理"));
    // The template's widths are too narrow for the longer type texts in this font: each button
    // takes the width its text needs, and the dialog grows to the widest, OK staying centred.
    const QSize templateSize = vx::DluSize(250, 122);
    const int margin = vx::DluToPixelsX(6);
    int width = templateSize.width();
    int y = 12;
    for (const BoardTypeRow& row : kBoardTypeRows) {
        auto* radio = AddControl<QRadioButton>(row.m_nId, QString::fromLatin1(row.m_text));
        QRect place = vx::DluRect(6, y, row.m_nWidth, 10);
        place.setWidth(std::max(place.width(), radio->sizeHint().width()));
        radio->setGeometry(place);
        width = std::max(width, place.right() + 1 + margin);
        y += 18;
    }
    AddRadioGroup({IDC_BOARD_TYPE_A, IDC_BOARD_TYPE_B, IDC_BOARD_TYPE_C, IDC_BOARD_TYPE_D, IDC_BOARD_TYPE_E});
    setFixedSize(width, templateSize.height());

    auto* ok = AddControl<QPushButton>(IDC_BOARD_OK, QStringLiteral("确定"));
    QRect okPlace = vx::DluRect(96, 99, 58, 18);
    okPlace.moveLeft((width - okPlace.width()) / 2);
    ok->setGeometry(okPlace);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnConfirm(); });
}

CBoardTypeDlg::~CBoardTypeDlg() = default;

CBoardTypeDlg* CBoardTypeDlg::CreateFor(CVexiloView& view)
{
    auto* dialog = new CBoardTypeDlg(view);
    CVexiloView* owner = &view;
    dialog->CreateModeless(owner, [owner] { owner->m_bBoardTypeDlgOpen = false; }, false);
    return dialog;
}

bool CBoardTypeDlg::OnInitDialog()
{
    // Every opening is a new dialog with no button checked; a type outside "0" .. "4" leaves it so.
    if (const std::optional<int> stored = vx::BoardTypeRadioOf(theApp.m_settings.m_strBoardType))
        GetDlgItem<QRadioButton>(kBoardTypeRows[*stored].m_nId)->setChecked(true);
    return true;
}

void CBoardTypeDlg::OnConfirm()
{
    EndDialog(IDOK);

    std::optional<int> checked;
    if (const uint32_t id = GetCheckedRadioButton(IDC_BOARD_TYPE_A, IDC_BOARD_TYPE_E); id != 0)
        checked = int(id - IDC_BOARD_TYPE_A);
    const std::optional<QString> changed = vx::ChangedBoardType(checked, theApp.m_settings.m_strBoardType);
    if (!changed)
        return;
    const QString previous = theApp.m_settings.m_strBoardType;
    theApp.m_settings.m_strBoardType = *changed;
    // A type the file did not take would be lost by the restart: the program goes on as it was.
    if (!theApp.SaveBoardType()) {
        theApp.m_settings.m_strBoardType = previous;
        vx::ShowInfoMessage(m_view.window(), IDS_BOARD_TYPE_NOT_SAVED);
        return;
    }
    m_view.Frame().RestartProgram();
}
