// The temperature page: its template, the fan radios and the temperature combo. UI thread only.
#include "pages/temp_ctrl_dlg.h"

#include "kit/dialog_units.h"
#include "link/page_command_tables.h"
#include "pages/control_names.h"
#include "pages/page_link.h"
#include "res/control_ids.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

// Builds the fan radios and the temperature combo and wires each to a handler that sends one
// command to the selected units as soon as the operator chooses. The page stores no choice of its
// own. The handlers hang on clicked and activated, which Qt emits only for user actions, so the
// defaults set in OnInitDialog send nothing.
CTempCtrlDlg::CTempCtrlDlg(QWidget* parent) : vx::KitFormPage(IDD, parent)
{
    resize(vx::DluSize(170, 110));
    const std::pair<uint32_t, const char*> radios[] = {
        {IDC_TEMP_OFF, "常关"}, {IDC_TEMP_ON, "常开"}, {IDC_TEMP_AUTO, "自动"}};
    int x = 14;
    // The left edges come out at 14, 64 and 114 dialog units; a width of 46 leaves a gap of 4.
    for (const auto& [id, text] : radios) {
        auto* radio = AddControl<QRadioButton>(id, QString::fromUtf8(text));
        radio->setGeometry(vx::DluRect(x, 12, 46, 12));
        connect(radio, &QRadioButton::clicked, this, [this, id = id] { OnFanMode(id); });
        x += 50;
    }
    AddRadioGroup({IDC_TEMP_OFF, IDC_TEMP_ON, IDC_TEMP_AUTO});
    auto* label = AddControl<QLabel>(IDC_TEMP_LABEL, QStringLiteral("自动温度设置"));
    label->setGeometry(vx::DluRect(14, 36, 70, 10));
    m_cboTemperature = AddControl<QComboBox>(IDC_TEMP_LEVEL);
    m_cboTemperature->setGeometry(vx::DluRect(88, 33, 60, 14));
    // Entry order matters: OnTemperatureChosen sends the index itself, not the text.
    for (const char* text : vx::kAutoTemperatureTexts)
        m_cboTemperature->addItem(QString::fromUtf8(text));
    connect(m_cboTemperature, &QComboBox::activated, this, [this](int index) { OnTemperatureChosen(index); });
}

CTempCtrlDlg::~CTempCtrlDlg() = default;

bool CTempCtrlDlg::OnInitDialog()
{
    // Automatic and 40 degrees are shown; nothing is sent, and the units are not asked.
    GetDlgItem<QRadioButton>(IDC_TEMP_AUTO)->setChecked(true);
    m_cboTemperature->setCurrentIndex(0);
    // The combo's own name would be its current entry: it is named by its label.
    vx::NameControlsByText(*this, {{IDC_TEMP_LEVEL, IDC_TEMP_LABEL}});
    return true;
}

void CTempCtrlDlg::OnFanMode(uint32_t nRadioId)
{
    auto* radio = GetDlgItem<QRadioButton>(nRadioId);
    if (radio == nullptr || !radio->isChecked())
        return;
    // The mode byte comes from the row with this radio's id; without such a row nothing is sent.
    for (const vx::FanModeRow& row : vx::kFanModeRows) {
        if (row.radioId == nRadioId)
            vx::SendToWall(AddressMode::Selection, vx::WallCommandText(WallCommand::FanMode, {row.mode}));
    }
}

void CTempCtrlDlg::OnTemperatureChosen(int nIndex)
{
    // The range check comes before the cast, which would turn -1 into 255.
    if (nIndex >= 0 && nIndex < vx::kAutoTemperatureEntries)
        vx::SendToWall(AddressMode::Selection, vx::WallCommandText(WallCommand::AutoTemperature, {uint8_t(nIndex)}));
}
