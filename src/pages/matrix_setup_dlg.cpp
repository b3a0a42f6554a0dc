// The matrix setup dialog. UI thread only.
#include "pages/matrix_setup_dlg.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/dialog_units.h"
#include "kit/message_box.h"
#include "matrix/matrix_output_mapping.h"
#include "platform/profile_file.h"
#include "res/control_ids.h"
#include "workspace/vexilo_view.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

namespace {

const QColor kGridBackground(0xC0, 0xC0, 0xC0);

} // namespace

CMatrixSetupDlg::CMatrixSetupDlg(CVexiloView& view, QWidget* parent)
    : vx::KitDialog(IDD, parent), m_videoForm(*this), m_vgaForm(*this), m_hdmiForm(*this), m_view(view)
{
    setWindowTitle(QStringLiteral("矩阵设置"));
    setFixedSize(vx::DluSize(450, 286));

    auto* group = AddControl<QGroupBox>(IDC_MATRIX_MANUAL_GROUP, QStringLiteral("矩阵输出手动配置(1~255)"));
    group->setGeometry(vx::DluRect(7, 4, 248, 228));

    m_gridCtrl.setParent(this);
    vx::SetDlgCtrlID(&m_gridCtrl, IDC_MATRIX_OUTPUT_GRID);
    m_gridCtrl.setGeometry(vx::DluRect(13, 17, 236, 208));
    // A typed output goes into Setting.ini as typed: no more than a read gives back.
    m_gridCtrl.SetCellByteLimit(vx::ProfileFile::kMaxValueBytes);

    auto* tabPlace = AddControl<QLabel>(IDC_MATRIX_TAB_PLACE);
    tabPlace->setGeometry(vx::DluRect(262, 8, 181, 150));
    tabPlace->hide();

    auto* state = AddControl<QLabel>(IDC_MATRIX_MANUAL_STATE, QStringLiteral("手动配置状态有效"));
    state->setGeometry(vx::DluRect(13, 238, 180, 10));
    auto* forward = AddControl<QRadioButton>(IDC_MATRIX_FORWARD, QStringLiteral("正相顺序"));
    forward->setGeometry(vx::DluRect(13, 252, 90, 11));
    auto* reverse = AddControl<QRadioButton>(IDC_MATRIX_REVERSE, QStringLiteral("反相顺序"));
    reverse->setGeometry(vx::DluRect(110, 252, 90, 11));
    AddRadioGroup({IDC_MATRIX_FORWARD, IDC_MATRIX_REVERSE});
    connect(forward, &QRadioButton::clicked, this, [this] { OnForwardNumbering(); });
    connect(reverse, &QRadioButton::clicked, this, [this] { OnReverseNumbering(); });
    auto* linkage = AddControl<QCheckBox>(IDC_MATRIX_LINKAGE, QStringLiteral("是否联动控制"));
    linkage->setGeometry(vx::DluRect(13, 267, 180, 11));
    connect(linkage, &QCheckBox::clicked, this, [this] { OnLinkage(); });

    auto* ok = AddControl<QPushButton>(IDC_MATRIX_OK, QStringLiteral("确定"));
    ok->setGeometry(vx::DluRect(388, 264, 55, 15));
    ok->setDefault(true);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { OnOkButton(); });

    // The grid is the kit's plain one: no headers, fixed cells, light grey with dark lines.
    m_gridCtrl.horizontalHeader()->hide();
    m_gridCtrl.verticalHeader()->hide();
    m_gridCtrl.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_gridCtrl.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_gridCtrl.horizontalHeader()->setMinimumSectionSize(1);
    m_gridCtrl.verticalHeader()->setMinimumSectionSize(1);
    m_gridCtrl.setSelectionMode(QAbstractItemView::SingleSelection);
    m_gridCtrl.setWordWrap(false);
    // Three digits fit a cell of the wall's size in a small font, and are never cut to an ellipsis.
    m_gridCtrl.setTextElideMode(Qt::ElideNone);
    QFont cellFont = m_gridCtrl.font();
    cellFont.setPixelSize(10);
    m_gridCtrl.setFont(cellFont);
    m_gridCtrl.setStyleSheet(QStringLiteral("QTableWidget { background-color: #C0C0C0; gridline-color: #101010; }"));
}

CMatrixSetupDlg::~CMatrixSetupDlg() = default;

bool CMatrixSetupDlg::OnInitDialog()
{
    if (m_wndTab == nullptr) {
        auto* place = GetDlgItem(IDC_MATRIX_TAB_PLACE);
        m_wndTab = new QTabWidget(this);
        m_wndTab->setGeometry(place->geometry());
        m_wndTab->setTabPosition(QTabWidget::North);
        m_wndTab->setTabsClosable(false);
        for (CMatrixSetupForm* form : {static_cast<CMatrixSetupForm*>(&m_videoForm),
                                       static_cast<CMatrixSetupForm*>(&m_vgaForm),
                                       static_cast<CMatrixSetupForm*>(&m_hdmiForm)}) {
            form->Create(m_wndTab);
            m_wndTab->addTab(form, GetUiText(form->Row().m_nTabLabel));
        }
        m_wndTab->setCurrentIndex(vx::OpeningMatrixTab(theApp.m_nCurSource));
        // The tabs hold the three matrices' forms, which are this dialog's business.
        m_wndTab->setAccessibleName(windowTitle());
        connect(m_wndTab, &QTabWidget::currentChanged, this, [this] { OnActiveTabChanged(); });
    } else {
        // Opened again: the forms show the records as they are now.
        m_videoForm.FillMatrixForm();
        m_wndTab->setCurrentIndex(vx::OpeningMatrixTab(theApp.m_nCurSource));
    }
    // The grid and OK act on the matrix of the tab shown, from the first fill on.
    m_nCurMatrix = vx::MatrixOfTabLabel(m_wndTab->tabText(m_wndTab->currentIndex()));

    // The grid is known by its frame's title, in the language shown.
    m_gridCtrl.setAccessibleName(GetDlgItemText(IDC_MATRIX_MANUAL_GROUP));
    m_gridCtrl.setRowCount(m_view.m_nRows);
    m_gridCtrl.setColumnCount(m_view.m_nCols);
    RefreshOutputGrid();

    auto* linkage = GetDlgItem<QCheckBox>(IDC_MATRIX_LINKAGE);
    linkage->setChecked(vx::NormaliseLinkage(theApp.m_settings.m_matrix));

    m_bFillForms = true;
    QTimer::singleShot(1, this, [this] { OnTimer(); });
    return true;
}

void CMatrixSetupDlg::OnTimer()
{
    if (!m_bFillForms)
        return;
    m_bFillForms = false;
    m_vgaForm.FillMatrixForm();
    m_hdmiForm.FillMatrixForm();
}

void CMatrixSetupDlg::FillOutputGrid()
{
    const MatrixConfig& matrix = theApp.m_settings.m_matrix[m_nCurMatrix];
    const int cols = m_gridCtrl.columnCount();
    // The columns take the cells' width only where there are cells.
    if (m_gridCtrl.rowCount() > 0) {
        for (int c = 0; c < cols; ++c)
            m_gridCtrl.setColumnWidth(c, kCellWidth);
    }
    for (int r = 0; r < m_gridCtrl.rowCount(); ++r) {
        m_gridCtrl.setRowHeight(r, kCellHeight);
        for (int c = 0; c < cols; ++c) {
            auto* item = new vx::KitGridItem(vx::OutputCellText(matrix, vx::UnitNumber(r, c, cols)));
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(kGridBackground);
            m_gridCtrl.setItem(r, c, item);
        }
    }
    m_gridCtrl.viewport()->update();
}

void CMatrixSetupDlg::RefreshOutputGrid()
{
    // Only a manual table is stored by OK, so only then can the cells be edited; under any other
    // mode text they show the stored table as it is.
    m_gridCtrl.SetCellsEditable(false);
    FillOutputGrid();
    m_gridCtrl.SetCellsEditable(vx::IsManualMapping(theApp.m_settings.m_matrix[m_nCurMatrix]));
}

void CMatrixSetupDlg::ApplyManualMapping()
{
    MatrixConfig& matrix = theApp.m_settings.m_matrix[m_nCurMatrix];
    if (!vx::IsManualMapping(matrix))
        return;
    const int cols = m_gridCtrl.columnCount();
    for (int r = 0; r < m_gridCtrl.rowCount(); ++r) {
        for (int c = 0; c < cols; ++c) {
            const int unit = vx::UnitNumber(r, c, cols);
            if (unit >= MatrixConfig::kEntries)
                continue;
            const QTableWidgetItem* item = m_gridCtrl.item(r, c);
            matrix.m_strOut[size_t(unit)] = vx::StoredOutputText(item ? item->text() : QString(), unit);
        }
    }
}

void CMatrixSetupDlg::OnOkButton()
{
    // An edit still open belongs to the grid the operator confirms.
    m_gridCtrl.CommitOpenEdit();
    ApplyManualMapping();
    EndDialog(IDOK);
    vx::ReportSettingsSaved(m_view.window(), m_view.ApplyMatrixSetup());
}

void CMatrixSetupDlg::OnForwardNumbering()
{
    if (vx::ApplyForwardNumbering(theApp.m_settings.m_matrix[m_nCurMatrix],
                                  m_gridCtrl.rowCount() * m_gridCtrl.columnCount()))
        FillOutputGrid();
}

void CMatrixSetupDlg::OnReverseNumbering()
{
    if (vx::ApplyReverseNumbering(theApp.m_settings.m_matrix[m_nCurMatrix],
                                  m_gridCtrl.rowCount() * m_gridCtrl.columnCount()))
        FillOutputGrid();
}

void CMatrixSetupDlg::OnLinkage()
{
    vx::SetLinkage(theApp.m_settings.m_matrix, GetDlgItem<QCheckBox>(IDC_MATRIX_LINKAGE)->isChecked());
}

void CMatrixSetupDlg::OnActiveTabChanged()
{
    // Edits of the grid that OK has not stored go with the tab they were made on.
    m_nCurMatrix = vx::MatrixOfTabLabel(m_wndTab->tabText(m_wndTab->currentIndex()));
    RefreshOutputGrid();
}
