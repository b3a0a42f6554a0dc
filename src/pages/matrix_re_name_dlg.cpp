// The matrix input rename dialog. UI thread only.
#include "pages/matrix_re_name_dlg.h"

#include "app/vexilo_app.h"
#include "kit/dialog_units.h"
#include "kit/message_box.h"
#include "matrix/matrix_input_names.h"
#include "pages/matrix_re_name_ctrl.h"
#include "res/control_ids.h"
#include "workspace/vexilo_view.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

#include <algorithm>

namespace {

// The unnamed frame static at the top of the template, over which the grid is made.
constexpr uint32_t kFrameStatic = 0xFFFF;

MatrixConfig& RenamedMatrix(const CVexiloView& view)
{
    return theApp.m_settings.m_matrix[std::min<size_t>(view.m_nRenameType, AppSettings::kMatrices - 1)];
}

} // namespace

CMatrixReNameDlg::CMatrixReNameDlg(CVexiloView& view, QWidget* parent) : vx::KitDialog(IDD, parent), m_view(view)
{
    setWindowTitle(QStringLiteral("矩阵通道重命名"));
    setFixedSize(vx::DluSize(277, 322));

    auto* frame = AddControl<QLabel>(kFrameStatic);
    frame->setGeometry(vx::DluRect(7, 7, 263, 288));
    frame->setFrameShape(QFrame::Box);

    auto* enter = AddControl<QPushButton>(IDC_RENAME_ENTER, QStringLiteral("确定"));
    enter->setGeometry(vx::DluRect(113, 301, 50, 15));
    enter->setDefault(true);
    connect(enter, &QPushButton::clicked, this, [this] { OnEnterButton(); });
}

CMatrixReNameDlg::~CMatrixReNameDlg() = default;

bool CMatrixReNameDlg::OnInitDialog()
{
    m_pGrid = std::make_unique<CMatrixReNameCtrl>(this);
    vx::SetDlgCtrlID(m_pGrid.get(), IDC_RENAME_GRID);
    m_pGrid->setGeometry(GetDlgItem(kFrameStatic)->geometry());
    m_pGrid->setAccessibleName(windowTitle());
    m_pGrid->OnCreate(RenamedMatrix(m_view));
    m_pGrid->show();
    m_pGrid->setFocus();
    return true;
}

void CMatrixReNameDlg::resizeEvent(QResizeEvent* event)
{
    vx::KitDialog::resizeEvent(event);
    // The first size comes with the opening, where the grid keeps the frame's place.
    if (m_pGrid && event->oldSize().isValid())
        m_pGrid->setGeometry(rect());
}

void CMatrixReNameDlg::OnOK()
{
    OnOkButton();
}

void CMatrixReNameDlg::OnEnterButton()
{
    OnOkButton();
}

void CMatrixReNameDlg::OnOkButton()
{
    MatrixConfig& matrix = RenamedMatrix(m_view);
    if (m_pGrid) {
        m_pGrid->CommitOpenEdit();
        const int rows = std::min(vx::MatrixRenameRowCount(matrix), m_pGrid->rowCount());
        for (int i = 0; i < rows; ++i)
            vx::ApplyNewInputName(matrix, i, m_pGrid->NewName(i));
    }
    const bool bFromRibbon = m_view.m_bRenamePending;
    EndDialog(IDOK);
    if (bFromRibbon)
        vx::ReportSettingsSaved(m_view.window(), m_view.ApplyMatrixSetup());
}

void CMatrixReNameDlg::done(int result)
{
    // However the dialog ends, a later rename from a form must not save as if it came from the ribbon.
    m_view.m_bRenamePending = false;
    // The column layout is kept as the dialog closes, whatever reopens it.
    if (m_pGrid)
        m_pGrid->OnDestroy();
    vx::KitDialog::done(result);
}
