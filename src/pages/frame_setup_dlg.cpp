// The frame page: its template, the labels that follow the sliders, the enable box and the batch of
// Apply. UI thread only.
#include "pages/frame_setup_dlg.h"

#include "i18n/ui_text.h"
#include "kit/dialog_units.h"
#include "link/page_command_tables.h"
#include "link/wall_link.h"
#include "pages/page_link.h"
#include "res/control_ids.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

// Ids of the label texts. OnHScroll looks them up at each call and puts the slider's value behind
// them.
constexpr uint32_t kHorizontalText = 40025;
constexpr uint32_t kVerticalText = 40026;

} // namespace

CFrameSetupDlg::CFrameSetupDlg(QWidget* parent) : vx::KitFormPage(IDD, parent)
{
    resize(vx::DluSize(173, 221));
    m_chkEnable = AddControl<QCheckBox>(IDC_FRAME_ENABLE, QStringLiteral("使用框架效果"));
    m_chkEnable->setGeometry(vx::DluRect(14, 12, 140, 12));
    // QCheckBox emits clicked for the operator's clicks, not for setChecked, so OnInitDialog calls
    // UpdateEnable itself after clearing the box.
    connect(m_chkEnable, &QCheckBox::clicked, this, [this] { UpdateEnable(); });
    auto* labelH = AddControl<QLabel>(IDC_FRAME_H_LABEL, QStringLiteral("水平框架尺寸调节："));
    labelH->setGeometry(vx::DluRect(14, 34, 145, 10));
    m_sliderH = AddControl<QSlider>(IDC_FRAME_H_SLIDER, Qt::Horizontal);
    labelH->setBuddy(m_sliderH);
    m_sliderH->setGeometry(vx::DluRect(10, 46, 150, 18));
    auto* labelV = AddControl<QLabel>(IDC_FRAME_V_LABEL, QStringLiteral("垂直框架尺寸调节："));
    labelV->setGeometry(vx::DluRect(14, 74, 145, 10));
    m_sliderV = AddControl<QSlider>(IDC_FRAME_V_SLIDER, Qt::Horizontal);
    labelV->setBuddy(m_sliderV);
    m_sliderV->setGeometry(vx::DluRect(10, 86, 150, 18));
    for (QSlider* slider : {m_sliderH, m_sliderV}) {
        slider->setTickPosition(QSlider::TicksBelow);
        connect(slider, &QSlider::valueChanged, this, [this, slider] { OnHScroll(slider); });
    }
    auto* apply = AddControl<QPushButton>(IDC_FRAME_APPLY, QStringLiteral("应用"));
    apply->setGeometry(vx::DluRect(110, 114, 50, 16));
    connect(apply, &QPushButton::clicked, this, [this] { OnApply(); });
}

CFrameSetupDlg::~CFrameSetupDlg() = default;

bool CFrameSetupDlg::OnInitDialog()
{
    // The connections from the constructor are already live here, so a value that setRange moves
    // reaches its label at once.
    InitSliders();
    m_chkEnable->setChecked(false);
    UpdateEnable();
    return true;
}

void CFrameSetupDlg::InitSliders()
{
    for (QSlider* slider : {m_sliderH, m_sliderV}) {
        slider->setRange(vx::kFrameMin, vx::kFrameMax);
        slider->setTickInterval(vx::kFrameTick);
        slider->setSingleStep(vx::kFrameLine);
        slider->setPageStep(vx::kFramePage);
        // valueChanged stays silent when the range leaves the value as it was, so this direct call
        // makes sure the label shows a number from the start.
        OnHScroll(slider);
    }
}

void CFrameSetupDlg::OnHScroll(QSlider* slider)
{
    // The whole text is rebuilt from prefix and value, so numbers never pile up. A slider other
    // than the horizontal one writes to the vertical label.
    if (slider == m_sliderH)
        SetDlgItemText(IDC_FRAME_H_LABEL, GetUiText(kHorizontalText) + QString::number(slider->value()));
    else
        SetDlgItemText(IDC_FRAME_V_LABEL, GetUiText(kVerticalText) + QString::number(slider->value()));
}

void CFrameSetupDlg::UpdateEnable()
{
    const bool enabled = m_chkEnable->isChecked();
    m_sliderH->setEnabled(enabled);
    m_sliderV->setEnabled(enabled);
    if (QWidget* apply = GetDlgItem(IDC_FRAME_APPLY))
        apply->setEnabled(enabled);
}

void CFrameSetupDlg::OnApply()
{
    // The cast keeps the low 8 bits, so vx::kFrameMax has to stay at 255 or below: 256 would be
    // sent as 0.
    const uint8_t horizontal = uint8_t(m_sliderH->value());
    const uint8_t vertical = uint8_t(m_sliderV->value());
    // Both sizes go out together even if one slider moved. With no current link, the click does
    // nothing and the sliders keep their values.
    if (vx::WallLink* link = vx::WallLink::Current())
        vx::RunQueuedBatch(*link, vx::FrameSizeBatch(horizontal, vertical));
}
