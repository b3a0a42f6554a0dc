// The matrix protocol forms. UI thread only.
#include "pages/matrix_setup_form.h"

#include "app/vexilo_app.h"
#include "kit/dialog_units.h"
#include "matrix/matrix_form_lists.h"
#include "pages/control_names.h"
#include "pages/matrix_re_name_dlg.h"
#include "pages/matrix_setup_dlg.h"
#include "workspace/vexilo_view.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

// The template's labels, in Chinese like every template; the text tables give the English ones.
constexpr const char* kLabelTexts[kMatrixFormLists] = {"矩阵厂家", "输入路数", "设备地址", "命令延时", "配置关系"};

QStringList EntriesOf(MatrixFormList which, uint8_t matrix)
{
    switch (which) {
    case MatrixFormList::Protocol:
        return vx::MatrixProtocolEntries(matrix);
    case MatrixFormList::Inputs:
        return vx::MatrixInputCountEntries();
    case MatrixFormList::Address:
        return vx::MatrixAddressEntries();
    case MatrixFormList::Delay:
        return vx::MatrixDelayEntries();
    case MatrixFormList::Mapping:
        break;
    }
    return vx::MatrixMappingEntries();
}

QString& MemberOf(MatrixConfig& record, MatrixFormList which)
{
    switch (which) {
    case MatrixFormList::Protocol:
        return record.m_strType;
    case MatrixFormList::Inputs:
        return record.m_strMaxNum;
    case MatrixFormList::Address:
        return record.m_strAddr;
    case MatrixFormList::Delay:
        return record.m_strDelay;
    case MatrixFormList::Mapping:
        break;
    }
    return record.m_strConfigMode;
}

} // namespace

CMatrixSetupForm::CMatrixSetupForm(const MatrixFormRow& row, CMatrixSetupDlg& setup)
    : vx::KitFormPage(row.m_nTemplate), m_row(row), m_setup(setup)
{
    for (int n = 0; n < kMatrixFormLists; ++n) {
        auto* label = AddControl<QLabel>(row.m_nLabels[size_t(n)], QString::fromUtf8(kLabelTexts[n]));
        label->setGeometry(vx::DluRect(8, 10 + n * 20, 46, 10));
        auto* list = AddControl<QComboBox>(row.m_nLists[size_t(n)]);
        list->setGeometry(vx::DluRect(56, 8 + n * 20, 112, 13));
        list->setEditable(false);
        list->setMaxVisibleItems(12);
        const auto which = MatrixFormList(n);
        connect(list, &QComboBox::activated, this, [this, which] { OnListActivated(which); });
        m_lists[size_t(n)] = list;
    }
    auto* rename = AddControl<QPushButton>(row.m_nRename, QStringLiteral("矩阵通道重命名"));
    rename->setGeometry(vx::DluRect(56, 112, 112, 16));
    connect(rename, &QPushButton::clicked, this, [this] { OnRename(); });
}

CMatrixSetupForm::~CMatrixSetupForm() = default;

MatrixConfig& CMatrixSetupForm::Record() const
{
    return theApp.m_settings.m_matrix[m_row.m_nMatrix];
}

bool CMatrixSetupForm::OnInitDialog()
{
    // A list's own name would be its current entry: each is named by its label.
    const auto& lists = m_row.m_nLists;
    const auto& labels = m_row.m_nLabels;
    static_assert(kMatrixFormLists == 5);
    vx::NameControlsByText(*this, {{lists[0], labels[0]},
                                   {lists[1], labels[1]},
                                   {lists[2], labels[2]},
                                   {lists[3], labels[3]},
                                   {lists[4], labels[4]}});
    if (m_row.m_bFillsOnOpening)
        FillMatrixForm();
    return true;
}

void CMatrixSetupForm::FillMatrixForm()
{
    MatrixConfig& record = Record();
    for (int n = 0; n < kMatrixFormLists; ++n) {
        const auto which = MatrixFormList(n);
        QComboBox* list = m_lists[size_t(n)];
        const QStringList entries = EntriesOf(which, m_row.m_nMatrix);
        // Filling sends no activation, so the record keeps its text whatever the list shows.
        list->clear();
        list->addItems(entries);
        list->setCurrentIndex(vx::MatrixEntryFor(entries, MemberOf(record, which)));
    }
}

void CMatrixSetupForm::OnListActivated(MatrixFormList which)
{
    QComboBox* list = m_lists[size_t(which)];
    if (list->currentIndex() < 0)
        return;
    MemberOf(Record(), which) = list->currentText();
    // A new Type or address takes effect with the next frame built, a new Delay with the setup's OK;
    // a new mapping mode changes what the grid shows and whether it can be edited.
    if (which == MatrixFormList::Mapping)
        m_setup.RefreshOutputGrid();
}

void CMatrixSetupForm::OnRename()
{
    CVexiloView& view = m_setup.View();
    view.m_nRenameType = m_row.m_nMatrix;
    // A rename from a form changes memory only, whatever an earlier rename left: the setup's OK saves it.
    view.m_bRenamePending = false;
    CMatrixReNameDlg rename(view, this);
    rename.DoModal();
}
