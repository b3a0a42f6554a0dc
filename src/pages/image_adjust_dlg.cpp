// The picture adjustment window: its template, the step and reset buttons, the quick colour
// correction and the backlight drive radios. UI thread only.
#include "pages/image_adjust_dlg.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/dialog_units.h"
#include "kit/icon_button.h"
#include "link/page_command_tables.h"
#include "pages/page_link.h"
#include "pages/control_names.h"
#include "res/control_ids.h"
#include "workspace/vexilo_view.h"

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Dialog units: the step rows' label, down and up columns, relative to their group's left edge.
constexpr int kLabelX = 7;
constexpr int kLabelW = 64;
// The label ends at 7 + 64 = 71, two units before this column. The arrows then cover 73 to 95 and
// 113 to 135, inside the group's width of 150.
constexpr int kDownX = 73;
constexpr int kUpX = 113;
constexpr int kButtonW = 22;
constexpr int kButtonH = 20;
constexpr int kRowPitch = 21;
constexpr int kGroupW = 150;
constexpr int kLeftX = 7;
// The left groups end at 7 + 150 = 157, so 164 leaves a gap of 7. The right group ends at 314,
// again 7 short of the window's width of 321.
constexpr int kRightX = 164;

// One step row's place in dialog units. labelId is the key that joins it to its commands in
// vx::kImageStepRows, groupX is the left edge to which the column offsets are added, and y is the
// top of the arrows.
struct RowPlace {
    uint32_t labelId;
    int groupX;
    int y;
};

// Where each step row stands: the effect and reproduction groups on the left, the colour balance
// on the right, the backlight below on the left.
constexpr RowPlace kRowPlaces[] = {
    {IDC_IMAGE_BRIGHTNESS_LABEL, kLeftX, 16}, {IDC_IMAGE_CONTRAST_LABEL, kLeftX, 37},
    {IDC_IMAGE_COLOR_LABEL, kLeftX, 58},      {IDC_IMAGE_SHARPNESS_LABEL, kLeftX, 79},
    {IDC_IMAGE_HPOS_LABEL, kLeftX, 119},      {IDC_IMAGE_VPOS_LABEL, kLeftX, 140},
    {IDC_IMAGE_HSIZE_LABEL, kLeftX, 161},     {IDC_IMAGE_VSIZE_LABEL, kLeftX, 182},
    {IDC_IMAGE_BRI_RED_LABEL, kRightX, 28},   {IDC_IMAGE_BRI_GREEN_LABEL, kRightX, 49},
    {IDC_IMAGE_BRI_BLUE_LABEL, kRightX, 70},  {IDC_IMAGE_BLK_RED_LABEL, kRightX, 91},
    {IDC_IMAGE_BLK_GREEN_LABEL, kRightX, 112}, {IDC_IMAGE_BLK_BLUE_LABEL, kRightX, 133},
    {IDC_IMAGE_BACKLIGHT_LABEL, kLeftX, 222},
};

// The template's Chinese texts of the row labels.
const char* TemplateLabel(uint32_t id)
{
    // A new step row needs a case here as well, else its label is created empty.
    switch (id) {
    case IDC_IMAGE_BRIGHTNESS_LABEL: return "亮  度：";
    case IDC_IMAGE_CONTRAST_LABEL: return "对比度：";
    case IDC_IMAGE_COLOR_LABEL: return "色  彩：";
    case IDC_IMAGE_SHARPNESS_LABEL: return "锐  度：";
    case IDC_IMAGE_HPOS_LABEL: return "水平位置：";
    case IDC_IMAGE_VPOS_LABEL: return "垂直位置：";
    case IDC_IMAGE_HSIZE_LABEL: return "水平大小：";
    case IDC_IMAGE_VSIZE_LABEL: return "垂直大小：";
    case IDC_IMAGE_BRI_RED_LABEL: return "亮平衡-红：";
    case IDC_IMAGE_BRI_GREEN_LABEL: return "亮平衡-绿：";
    case IDC_IMAGE_BRI_BLUE_LABEL: return "亮平衡-蓝：";
    case IDC_IMAGE_BLK_RED_LABEL: return "暗平衡-红：";
    case IDC_IMAGE_BLK_GREEN_LABEL: return "暗平衡-绿：";
    case IDC_IMAGE_BLK_BLUE_LABEL: return "暗平衡-蓝：";
    case IDC_IMAGE_BACKLIGHT_LABEL: return "背光亮度：";
    default: return "";
    }
}

// The words a screen reader adds to a row's label for its two arrows.
QString DirectionWord(bool bUp)
{
    // Language 1 gets the English words, any other value the Chinese ones.
    if (g_language == 1)
        return bUp ? QStringLiteral("up") : QStringLiteral("down");
    return bUp ? QStringLiteral("增加") : QStringLiteral("减少");
}

QString RowName(const QString& label)
{
    // simplified() trims the ends and reduces inner runs of spaces to one, so the padded "亮  度："
    // becomes "亮 度：" and, after the loop, "亮 度".
    QString name = label.simplified();
    // 0xFF1A is the full-width colon of the Chinese labels; translated labels may end in the ASCII
    // one.
    while (name.endsWith(QChar(0xFF1A)) || name.endsWith(QLatin1Char(':')))
        name.chop(1);
    return name;
}

vx::Rgb RgbOf(const QColor& color)
{
    return {uint8_t(color.red()), uint8_t(color.green()), uint8_t(color.blue())};
}

} // namespace

// Builds every control but the colour bar, for which it only works out the rectangle; OnInitDialog
// creates the bar there. The click handlers carry a button id, and OnStep and OnReset find the
// command by it in the link tables.
CImageAdjustDlg::CImageAdjustDlg(QWidget* parent) : vx::KitDialog(IDD, parent)
{
    setWindowTitle(QStringLiteral("图像调整"));
    setFixedSize(vx::DluSize(321, 272));

    auto group = [this](uint32_t id, const char* text, int x, int y, int h) {
        AddControl<QGroupBox>(id, QString::fromUtf8(text))->setGeometry(vx::DluRect(x, y, kGroupW, h));
    };
    group(IDC_IMAGE_EFFECT_GROUP, "效果调整", kLeftX, 5, 98);
    group(IDC_IMAGE_REPRO_GROUP, "重显率调整", kLeftX, 108, 98);
    group(IDC_IMAGE_BACKLIGHT_GROUP, "背光调整", kLeftX, 211, 56);
    // 5 + 201 = 206 is also where the reproduction group ends (108 + 98), so both columns close on
    // one line above the backlight group and the reset buttons.
    group(IDC_IMAGE_BALANCE_GROUP, "色平衡调整", kRightX, 5, 201);
    AddControl<QLabel>(IDC_IMAGE_MANUAL_LABEL, QStringLiteral("色平衡微调修正"))
        ->setGeometry(vx::DluRect(kRightX + kLabelX, 17, 130, 10));

    auto stepButtons = [this](const vx::ImageStepRow& row, int groupX, int y) {
        auto* down = AddControl<vx::IconButton>(row.downId, vx::StepArrowIcon(vx::StepArrow::Left));
        down->setGeometry(vx::DluRect(groupX + kDownX, y, kButtonW, kButtonH));
        // The id is copied into the handler because the lambda's parameters are gone by the time
        // of a click.
        connect(down, &QPushButton::clicked, this, [this, id = row.downId] { OnStep(id); });
        auto* up = AddControl<vx::IconButton>(row.upId, vx::StepArrowIcon(vx::StepArrow::Right));
        up->setGeometry(vx::DluRect(groupX + kUpX, y, kButtonW, kButtonH));
        connect(up, &QPushButton::clicked, this, [this, id = row.upId] { OnStep(id); });
    };
    // Each label id here must also be in vx::kImageStepRows, since the row found is dereferenced
    // below. The reverse holds too: OnInitDialog names the arrows of every row in that table, so
    // each one needs a place here.
    for (const RowPlace& place : kRowPlaces) {
        const vx::ImageStepRow* row = nullptr;
        for (const vx::ImageStepRow& candidate : vx::kImageStepRows) {
            if (candidate.labelId == place.labelId)
                row = &candidate;
        }
        // The label is 10 units high and the arrows are 20, so an offset of 5 centres it beside
        // them.
        AddControl<QLabel>(place.labelId, QString::fromUtf8(TemplateLabel(place.labelId)))
            ->setGeometry(vx::DluRect(place.groupX + kLabelX, place.y + 5, kLabelW, 10));
        stepButtons(*row, place.groupX, place.y);
    }

    // Quick colour correction: its label, the colour bar and its own two arrows.
    AddControl<QLabel>(IDC_IMAGE_QUICK_LABEL, QStringLiteral("色平衡快速修正"))
        ->setGeometry(vx::DluRect(kRightX + kLabelX, 158, 136, 10));
    // The bar ends at 7 + 62 = 69 within the group, four units before the down arrow's column.
    m_rcColorBar = vx::DluRect(kRightX + kLabelX, 170, 62, 29);
    // These arrows don't use stepButtons: their command also needs the colour chosen in the bar,
    // which OnStep doesn't handle.
    auto* quickDown = AddControl<vx::IconButton>(IDC_IMAGE_QUICK_DOWN, vx::StepArrowIcon(vx::StepArrow::Left));
    quickDown->setGeometry(vx::DluRect(kRightX + kDownX, 174, kButtonW, kButtonH));
    connect(quickDown, &QPushButton::clicked, this, [this] { OnQuickCorrection(false); });
    auto* quickUp = AddControl<vx::IconButton>(IDC_IMAGE_QUICK_UP, vx::StepArrowIcon(vx::StepArrow::Right));
    quickUp->setGeometry(vx::DluRect(kRightX + kUpX, 174, kButtonW, kButtonH));
    connect(quickUp, &QPushButton::clicked, this, [this] { OnQuickCorrection(true); });

    auto* vcc = AddControl<QRadioButton>(IDC_IMAGE_VCC, QStringLiteral("VCC"));
    vcc->setGeometry(vx::DluRect(kLeftX + kLabelX, 247, 40, 12));
    auto* pwm = AddControl<QRadioButton>(IDC_IMAGE_PWM, QStringLiteral("PWM"));
    pwm->setGeometry(vx::DluRect(kLeftX + kDownX, 247, 40, 12));
    AddRadioGroup({IDC_IMAGE_VCC, IDC_IMAGE_PWM});
    // clicked also comes when the operator presses the radio that is already checked, so the same
    // mode can be sent again. Checking a radio from code would send nothing.
    connect(vcc, &QRadioButton::clicked, this, [this] { OnBacklightMode(); });
    connect(pwm, &QRadioButton::clicked, this, [this] { OnBacklightMode(); });

    auto button = [this](uint32_t id, const char* text, int x, int y) {
        auto* push = AddControl<QPushButton>(id, QString::fromUtf8(text));
        push->setGeometry(vx::DluRect(x, y, 70, 16));
        // Qt makes push buttons in a QDialog auto-default, which would let the Enter key trigger a
        // reset.
        push->setAutoDefault(false);
        return push;
    };
    for (const vx::FixedButtonRow& row : vx::kImageResetRows) {
        const bool colorReset = row.buttonId == IDC_IMAGE_COLOR_RESET;
        // The colour reset stands at 164 and ends at 234; any other row goes to 244 and ends at
        // 314, flush with the group above. A third table row would land on top of the second
        // button.
        QPushButton* push = button(row.buttonId, colorReset ? "色平衡复位" : "本机复位", colorReset ? kRightX : kRightX + 80, 214);
        connect(push, &QPushButton::clicked, this, [this, id = row.buttonId] { OnReset(id); });
    }
    QPushButton* exit = button(IDC_IMAGE_EXIT, "退出", kRightX + 80, 248);
    connect(exit, &QPushButton::clicked, this, [this] { OnCancel(); });
}

CImageAdjustDlg::~CImageAdjustDlg() = default;

QWidget* CImageAdjustDlg::OpenFor(CVexiloView& view)
{
    auto* dialog = new CImageAdjustDlg(&view);
    // The callback holds the view by reference, so the view must outlive the window. The open flag
    // is only cleared here, not set.
    dialog->CreateModeless(&view, [&view] { view.m_bImageAdjustDlgOpen = false; }, true);
    return dialog;
}

bool CImageAdjustDlg::OnInitDialog()
{
    // The colours the bar offers, red first.
    QList<QColor> palette;
    for (const vx::Rgb& rgb : vx::kQuickColorPalette)
        palette.append(QColor(rgb.red, rgb.green, rgb.blue));
    if (m_colorBar == nullptr) {
        m_colorBar = AddControl<vx::SwatchBar>(IDC_IMAGE_COLOR_BAR);
        m_colorBar->setGeometry(m_rcColorBar);
    }
    m_colorBar->SetPalette(palette, vx::SwatchBar::kDefaultColumns);
    m_colorBar->show();

    // A screen reader names each arrow by its row and direction.
    auto name = [this](uint32_t labelId, uint32_t downId, uint32_t upId) {
        const QString row = RowName(GetDlgItemText(labelId));
        GetDlgItem(downId)->setAccessibleName(row + QLatin1Char(' ') + DirectionWord(false));
        GetDlgItem(upId)->setAccessibleName(row + QLatin1Char(' ') + DirectionWord(true));
    };
    for (const vx::ImageStepRow& row : vx::kImageStepRows)
        name(row.labelId, row.downId, row.upId);
    name(vx::kImageQuickRow.labelId, vx::kImageQuickRow.downId, vx::kImageQuickRow.upId);
    // The colours belong to the quick correction, whose label names them.
    vx::NameControlsByText(*this, {{IDC_IMAGE_COLOR_BAR, vx::kImageQuickRow.labelId}});

    // Neither drive radio starts checked: the window does not know the units' setting (each
    // opening is a fresh window).
    return true;
}

// Shared by the arrows of all step rows. It sends a relative step to the selected units and keeps
// no value, so the window never shows a current level. An id found in no row sends nothing.
void CImageAdjustDlg::OnStep(uint32_t nButtonId)
{
    for (const vx::ImageStepRow& row : vx::kImageStepRows) {
        if (row.downId == nButtonId || row.upId == nButtonId) {
            const uint8_t step = row.upId == nButtonId ? vx::kStepUp : vx::kStepDown;
            vx::SendToWall(AddressMode::Selection, vx::WallCommandText(row.command, {step}));
            return;
        }
    }
}

void CImageAdjustDlg::OnQuickCorrection(bool bUp)
{
    // Reads the colour at the moment of the click. The bar exists only after OnInitDialog, so this
    // must not be called earlier.
    vx::SendToWall(AddressMode::Selection, vx::QuickColorCorrectionText(RgbOf(m_colorBar->GetColor()), bUp));
}

void CImageAdjustDlg::OnBacklightMode()
{
    // The mode is looked up by the checked radio's text, not its id, so a changed radio text has
    // to be matched in vx::kBacklightModeChoices.
    const std::optional<QString> text = GetCheckedRadioText(IDC_IMAGE_VCC, IDC_IMAGE_PWM);
    const int mode = vx::ChooseRadioOption(text, vx::kBacklightModeChoices.data(), vx::kBacklightModeChoices.size(),
                                           vx::kBacklightModeFallback);
    vx::SendToWall(AddressMode::Selection, vx::WallCommandText(WallCommand::BacklightMode, {uint8_t(mode)}));
}

void CImageAdjustDlg::OnReset(uint32_t nButtonId)
{
    // The address comes from the table row, whereas the step arrows always address the selection.
    // The loop doesn't stop at a match, so rows sharing a button id would all be sent, in table
    // order.
    for (const vx::FixedButtonRow& row : vx::kImageResetRows) {
        if (row.buttonId == nButtonId)
            vx::SendToWall(row.address, row.CodeText());
    }
}
