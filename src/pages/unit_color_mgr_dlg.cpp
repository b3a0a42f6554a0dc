// The unit colour dialog. UI thread only; it writes theApp's unit-colour settings and redraws the
// grid of the wall view it was opened from.
#include "pages/unit_color_mgr_dlg.h"

#include "app/vexilo_app.h"
#include "kit/dialog_units.h"
#include "kit/message_box.h"
#include "kit/swatch_bar.h"
#include "res/control_ids.h"
#include "settings/decimal_text.h"
#include "settings/unit_color_choice.h"
#include "workspace/vexilo_view.h"

#include <QCheckBox>
#include <QColor>
#include <QFrame>
#include <QList>

#include <algorithm>
#include <array>

namespace {

// The template's margin below the colour bar's place.
const int kBottomMargin = vx::DluToPixelsY(173 - (23 + 142));

} // namespace

CUnitColorMgrDlg::CUnitColorMgrDlg(CVexiloView& view) : vx::KitDialog(IDD, &view), m_view(view)
{
    setWindowTitle(QStringLiteral("单元颜色管理"));
    setFixedSize(vx::DluSize(162, 173));

    auto* enable = AddControl<QCheckBox>(IDC_UNITCOLOR_ENABLE, QStringLiteral("单元颜色自定义"));
    enable->setGeometry(vx::DluRect(42, 7, 113, 10));
    connect(enable, &QCheckBox::clicked, this, [this] { OnColorEnable(); });

    // The placeholder keeps the bar's place in the template; the bar takes its id and its area.
    m_stcColors = new QFrame(this);
    m_stcColors->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_stcColors->setGeometry(vx::DluRect(3, 23, 153, 142));
    m_stcColors->hide();
}

CUnitColorMgrDlg::~CUnitColorMgrDlg() = default;

CUnitColorMgrDlg* CUnitColorMgrDlg::CreateFor(CVexiloView& view)
{
    auto* dialog = new CUnitColorMgrDlg(view);
    CVexiloView* owner = &view;
    dialog->CreateModeless(owner, [owner] { owner->m_bUnitColorDlgOpen = false; }, true);
    return dialog;
}

bool CUnitColorMgrDlg::OnInitDialog()
{
    GetDlgItem<QCheckBox>(IDC_UNITCOLOR_ENABLE)
        ->setChecked(vx::DecimalTextToInt(theApp.m_settings.m_strUnitColorEn) != 0);

    QList<QColor> palette;
    for (const QColor& colour : m_view.m_unitColors)
        palette.append(colour);
    if (m_colorBar == nullptr) {
        m_colorBar = AddControl<vx::SwatchBar>(IDC_UNITCOLOR_BAR);
        connect(m_colorBar, &vx::SwatchBar::picked, this, [this] { OnPickColor(); });
    }
    // The swatches keep their size, so the bar shows the palette in as few rows as the place
    // allows, all rows equally long, and the dialog ends a margin below them: no empty area stays
    // under the colours.
    const QRect place = m_stcColors->geometry();
    const int count = int(palette.size());
    const int fit = std::max(1, place.width() / vx::SwatchBar::kSwatchSize);
    const int rows = std::max(1, (count + fit - 1) / fit);
    m_colorBar->SetPalette(palette, std::max(1, (count + rows - 1) / rows));
    const QSize bar = m_colorBar->sizeHint();
    m_colorBar->setGeometry(QRect(QPoint(place.x() + (place.width() - bar.width()) / 2, place.y()), bar));
    setFixedSize(width(), m_colorBar->geometry().bottom() + 1 + kBottomMargin);
    m_colorBar->SetSelectedIndex(0);
    m_colorBar->show();
    // The palette is what the window manages; it has no label of its own.
    m_colorBar->setAccessibleName(windowTitle());
    return true;
}

void CUnitColorMgrDlg::OnPickColor()
{
    // With the colouring off a pick is ignored.
    if (vx::DecimalTextToInt(theApp.m_settings.m_strUnitColorEn) == 0)
        return;
    std::array<uint32_t, CVexiloView::kUnitColors> palette{};
    for (size_t k = 0; k < palette.size(); ++k)
        palette[k] = m_view.m_unitColors[k].rgb() & 0xFFFFFFu;
    const QString index = vx::ColorIndexTextOf(m_colorBar->GetColor().rgb(), palette);

    // The selection as it stands at this pick; nothing selected changes no entry.
    const vx::UnitRange range = m_view.m_wallGrid.selectedRange();
    for (int entry : vx::ColorEntriesOf(range.firstRow, range.firstCol, range.lastRow, range.lastCol))
        theApp.m_settings.m_strColorIndex[entry] = index;
    m_view.LayoutWallGrid();
    vx::ReportSettingsSaved(this, theApp.SaveUnitColors());
}

void CUnitColorMgrDlg::OnColorEnable()
{
    const bool bOn = GetDlgItem<QCheckBox>(IDC_UNITCOLOR_ENABLE)->isChecked();
    theApp.m_settings.m_strUnitColorEn = bOn ? QStringLiteral("1") : QStringLiteral("0");
    m_view.LayoutWallGrid();
    vx::ReportSettingsSaved(this, theApp.SaveUnitColors());
}
