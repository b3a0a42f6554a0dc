// The special-shaped splicing dialog. UI thread only.
#include "pages/spcial_shaped_splice_dlg.h"

#include "link/queued_batch.h"
#include "link/shaped_splice.h"
#include "pages/control_names.h"
#include "res/control_ids.h"
#include "workspace/vexilo_view.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The constructor and OnInitDialog both write this text, so one constant keeps the restored note
// equal to the first one.
const QString kNote = QStringLiteral("注意：异形拼接功能只限竖屏拼接器使用，横屏拼接器慎用！");

// The limit also holds for text set by code, because QLineEdit cuts a longer string in setText.
// Five digits allow at most 99999.
constexpr int kEditChars = 5;

} // namespace

// Builds the controls at fixed places and connects them. Both combo boxes are still empty
// afterwards and get their entries in OnInitDialog. The dialog keeps a reference to the view and
// uses it in OnApply, so the view has to outlive it.
CSpcialShapedSpliceDlg::CSpcialShapedSpliceDlg(CVexiloView& view) : vx::KitDialog(IDD), m_view(view)
{
    setWindowTitle(QStringLiteral("任意拼接设置"));
    setFixedSize(450, 318);

    // Group boxes first, so the controls drawn over them stay on top.
    AddControl<QGroupBox>(IDC_SPLICE_PARAM_GROUP, QStringLiteral("拼接参数设置"))->setGeometry(10, 8, 214, 214);
    AddControl<QGroupBox>(IDC_SPLICE_FINE_GROUP, QStringLiteral("微调控制"))->setGeometry(234, 8, 206, 214);

    // The order of the rows carries meaning: the loop below makes the first two combo boxes and
    // the other four edits, which OnApply reads by position. A row inserted or moved here shifts
    // what OnApply sends.
    const struct {
        uint32_t labelId;
        const char* label;
        uint32_t controlId;
    } rows[] = {
        {IDC_SPLICE_USE_LABEL, "使用状态", IDC_SPLICE_USE},
        {IDC_SPLICE_FORM_LABEL, "拼接形式", IDC_SPLICE_FORM},
        {IDC_SPLICE_WIDTH_LABEL, "幕墙总宽度", IDC_SPLICE_WIDTH},
        {IDC_SPLICE_HEIGHT_LABEL, "幕墙总高度", IDC_SPLICE_HEIGHT},
        {IDC_SPLICE_ROW_LABEL, "行起始位置", IDC_SPLICE_ROW_START},
        {IDC_SPLICE_COL_LABEL, "列起始位置", IDC_SPLICE_COL_START},
    };
    for (int i = 0; i < int(std::size(rows)); ++i) {
        // Row 0 starts at 32 and row 5 at 32 + 5 * 31 = 187. With a height of 24 it ends at 211,
        // inside the group box, which ends at 222.
        const int y = 32 + i * 31;
        AddControl<QLabel>(rows[i].labelId, QString::fromUtf8(rows[i].label))->setGeometry(20, y, 86, 24);
        if (i < 2) {
            auto* combo = AddControl<QComboBox>(rows[i].controlId);
            combo->setGeometry(110, y, 104, 24);
            (i == 0 ? m_cboUse : m_cboForm) = combo;
            continue;
        }
        auto* edit = AddControl<QLineEdit>(rows[i].controlId);
        edit->setGeometry(110, y, 104, 24);
        edit->setMaxLength(kEditChars);
        // textChanged also fires when code sets the text, so the correction made in OnNumberEdit
        // calls that method a second time.
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { OnNumberEdit(edit); });
        // Rows 2 to 5 fill slots 0 to 3: width, height, row start, column start.
        m_edits[size_t(i - 2)] = edit;
    }

    // Fine adjustment: a label with a step-down and a step-up button per row; the buttons have no
    // command behind them.
    const struct {
        uint32_t labelId;
        const char* label;
    } fine[] = {
        {IDC_SPLICE_HPOS_LABEL, "水平位置"},
        {IDC_SPLICE_HSIZE_LABEL, "水平大小"},
        {IDC_SPLICE_VPOS_LABEL, "垂直位置"},
        {IDC_SPLICE_VSIZE_LABEL, "垂直大小"},
    };
    for (int i = 0; i < int(std::size(fine)); ++i) {
        const int y = 40 + i * 42;
        AddControl<QLabel>(fine[i].labelId, QString::fromUtf8(fine[i].label))->setGeometry(246, y, 76, 26);
        // Two consecutive ids per row: row 0 has the first id and the next one, row 3 has the
        // first id plus 6 and plus 7. OnInitDialog computes the same ids again to name the
        // buttons.
        const uint32_t down = IDC_SPLICE_FINE_FIRST + uint32_t(2 * i);
        AddControl<QPushButton>(down, QStringLiteral("－"))->setGeometry(326, y, 48, 26);
        AddControl<QPushButton>(down + 1, QStringLiteral("+"))->setGeometry(380, y, 48, 26);
    }
    // An auto-default button that has the focus takes Enter away from the default button. Each id
    // of the range must have a button by now, since the result is used without a check.
    for (uint32_t id = IDC_SPLICE_FINE_FIRST; id <= IDC_SPLICE_FINE_LAST; ++id)
        GetDlgItem<QPushButton>(id)->setAutoDefault(false);

    auto* apply = AddControl<QPushButton>(IDC_SPLICE_APPLY, QStringLiteral("应用"));
    apply->setGeometry(20, 232, 100, 28);
    // Enter in one of the number edits therefore applies the settings.
    apply->setDefault(true);
    connect(apply, &QPushButton::clicked, this, [this] { OnApply(); });
    auto* exit = AddControl<QPushButton>(IDCANCEL, QStringLiteral("退出"));
    exit->setGeometry(130, 232, 100, 28);
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, [this] { OnCancel(); });

    auto* note = AddControl<QLabel>(IDC_SPLICE_NOTE, kNote);
    note->setGeometry(10, 270, 430, 40);
    note->setWordWrap(true);
}

CSpcialShapedSpliceDlg::~CSpcialShapedSpliceDlg() = default;

CSpcialShapedSpliceDlg* CSpcialShapedSpliceDlg::CreateFor(CVexiloView& view)
{
    auto* dialog = new CSpcialShapedSpliceDlg(view);
    CVexiloView* owner = &view;
    // The callback holds the view's pointer and not the dialog's, so clearing the flag doesn't
    // touch a dialog that is going away. The view must still exist when it runs.
    dialog->CreateModeless(owner, [owner] { owner->m_bSpliceDlgOpen = false; }, true);
    return dialog;
}

bool CSpcialShapedSpliceDlg::OnInitDialog()
{
    // The note's control id has a row of another dialog in the text table; the note is put back.
    SetDlgItemText(IDC_SPLICE_NOTE, kNote);
    m_cboUse->clear();
    // OnApply passes on the chosen text and not its index, so these entries are data as well as
    // captions. That is why they come from the shared constants and not from literals here.
    m_cboUse->addItems({vx::kSpliceUseOff, vx::kSpliceUseOn});
    m_cboUse->setCurrentIndex(0);
    m_cboForm->clear();
    m_cboForm->addItems({vx::kSpliceLandscape, vx::kSplicePortrait});
    m_cboForm->setCurrentIndex(0);
    vx::NameControlsByText(*this, {{IDC_SPLICE_USE, IDC_SPLICE_USE_LABEL},
                                   {IDC_SPLICE_FORM, IDC_SPLICE_FORM_LABEL},
                                   {IDC_SPLICE_WIDTH, IDC_SPLICE_WIDTH_LABEL},
                                   {IDC_SPLICE_HEIGHT, IDC_SPLICE_HEIGHT_LABEL},
                                   {IDC_SPLICE_ROW_START, IDC_SPLICE_ROW_LABEL},
                                   {IDC_SPLICE_COL_START, IDC_SPLICE_COL_LABEL}});
    // The step buttons of the fine adjustment read "－" and "+" in every row.
    const uint32_t fineLabels[] = {IDC_SPLICE_HPOS_LABEL, IDC_SPLICE_HSIZE_LABEL, IDC_SPLICE_VPOS_LABEL,
                                   IDC_SPLICE_VSIZE_LABEL};
    // The labels must stand in the order of the constructor's fine adjustment rows. For i = 1 the
    // ids are the first id plus 2 and plus 3, the two buttons beside the horizontal size label.
    for (uint32_t i = 0; i < std::size(fineLabels); ++i) {
        const uint32_t down = IDC_SPLICE_FINE_FIRST + 2 * i;
        vx::NameControlsByText(*this, {{down, down, fineLabels[i]}, {down + 1, down + 1, fineLabels[i]}});
    }
    return true;
}

// Runs on each change of an edit and replaces its text when the filtered text differs. The nested
// call that setText causes ends at the comparison, which relies on the filter returning its own
// output unchanged.
void CSpcialShapedSpliceDlg::OnNumberEdit(QLineEdit* edit)
{
    const QString shown = vx::ShapedSpliceNumberText(edit->text());
    // Writing the same text again would only run the filter again.
    if (shown == edit->text())
        return;
    edit->setText(shown);
    edit->setCursorPosition(int(shown.size()));
}

void CSpcialShapedSpliceDlg::OnApply()
{
    // The fields are filled by position: use, form, width, height, row start, column start. The
    // edits go in as they stand, so an empty one is passed on as an empty string.
    const vx::ShapedSpliceInput input{m_cboUse->currentText(), m_cboForm->currentText(), m_edits[0]->text(),
                                      m_edits[1]->text(),      m_edits[2]->text(),      m_edits[3]->text()};
    vx::RunQueuedBatch(m_view, vx::ShapedSpliceBatch(input));
}
