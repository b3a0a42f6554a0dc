// The interface setup dialog. UI thread only; it reads and writes theApp's settings and the wall
// view it was opened from.
#include "pages/interface_setup_dlg.h"

#include "app/vexilo_app.h"
#include "kit/dialog_units.h"
#include "kit/draw_picture_file.h"
#include "kit/line_entry.h"
#include "kit/logo_copy.h"
#include "kit/message_box.h"
#include "pages/control_names.h"
#include "platform/profile_file.h"
#include "res/control_ids.h"
#include "res/string_ids.h"
#include "settings/cur_dir_path.h"
#include "settings/wall_size_choice.h"
#include "workspace/vexilo_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace {

const QString kLogoFileName = QStringLiteral("Logo.jpg");

// The chooser's one filter, the same text in both languages. The file dialog splits the patterns
// in parentheses at blanks only, so the files it lists are matched by their own patterns below.
const QString kLogoFilter = QStringLiteral("图片文件(*.jpg;*.bmp)");
const QStringList kLogoPatterns = {QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.JPG"),
                                   QStringLiteral("*.BMP")};

CInterfaceSetupDlg::FileDialogRunner& FileRunner()
{
    static CInterfaceSetupDlg::FileDialogRunner runner;
    return runner;
}

// A drop-down list's height; the template's heights include the opened list.
constexpr int kListHeight = 14;

// The addressing-mode buttons' places in the template.
const QRect kMode15Place = vx::DluRect(210, 179, 66, 10);
const QRect kMode7Place = vx::DluRect(283, 179, 60, 10);

void SelectItemText(QComboBox* list, const QString& text)
{
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly));
}

} // namespace

CInterfaceSetupDlg::CInterfaceSetupDlg(CVexiloView& view, QWidget* parent)
    : vx::KitDialog(IDD, parent != nullptr ? parent : &view), m_view(view)
{
    setWindowTitle(QStringLiteral("界面管理"));
    setFixedSize(vx::DluSize(358, 230));

    auto* group = new QGroupBox(this);
    group->setGeometry(vx::DluRect(60, 3, 271, 140));
    m_stcLogo = AddControl<QFrame>(IDC_IFACE_LOGO_AREA);
    m_stcLogo->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_stcLogo->setGeometry(vx::DluRect(62, 8, 267, 133));

    // The labels on the left start further left and are wider than the template's, and the preview
    // list stands a little further right, so that the English texts fit.
    AddControl<QLabel>(IDC_IFACE_LOGO_LABEL, QStringLiteral("标志图片："))->setGeometry(vx::DluRect(10, 18, 48, 11));
    auto* choose = AddControl<QPushButton>(IDC_IFACE_LOGO_SELECT, QStringLiteral("图片选择"));
    choose->setGeometry(vx::DluRect(15, 72, 40, 17));
    connect(choose, &QPushButton::clicked, this, [this] { OnChooseLogo(); });

    AddControl<QLabel>(IDC_IFACE_NAME_LABEL, QStringLiteral("用户名称："))->setGeometry(vx::DluRect(10, 157, 48, 11));
    auto* title = AddControl<QLineEdit>(IDC_IFACE_TITLE);
    title->setGeometry(vx::DluRect(59, 154, 132, 13));
    // The title holds what Setting.ini gives back at the next start: one line of whole characters
    // within the bytes a read returns.
    vx::InstallLineEntry(title, vx::ProfileFile::kMaxValueBytes);

    AddControl<QLabel>(IDC_IFACE_UNITS_LABEL, QStringLiteral("拼接单元："))->setGeometry(vx::DluRect(10, 178, 48, 11));
    m_cmbRows = AddControl<QComboBox>(IDC_IFACE_ROWS);
    m_cmbRows->setGeometry(vx::DluRect(59, 176, 41, kListHeight));
    AddControl<QLabel>(IDC_IFACE_ROWS_LABEL, QStringLiteral("行  X "))->setGeometry(vx::DluRect(105, 178, 27, 8 + 2));
    m_cmbCols = AddControl<QComboBox>(IDC_IFACE_COLS);
    m_cmbCols->setGeometry(vx::DluRect(136, 176, 41, kListHeight));
    AddControl<QLabel>(IDC_IFACE_COLS_LABEL, QStringLiteral("列"))->setGeometry(vx::DluRect(184, 178, 22, 8 + 2));

    auto* vertical = new QFrame(this);
    vertical->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    vertical->setGeometry(vx::DluRect(202, 147, 1, 48));

    AddControl<QLabel>(IDC_IFACE_PREVIEW_LABEL, QStringLiteral("无通讯预览界面模式："))
        ->setGeometry(vx::DluRect(206, 156, 86, 11));
    m_cmbPreviewMode = AddControl<QComboBox>(IDC_IFACE_PREVIEW);
    m_cmbPreviewMode->setGeometry(vx::DluRect(292, 154, 41, kListHeight));

    // The addressing mode is shown, not chosen: nothing enables these.
    auto* mode15 = AddControl<QRadioButton>(IDC_IFACE_MODE_15X15, QStringLiteral("15 X 15模式"));
    mode15->setGeometry(kMode15Place);
    mode15->setEnabled(false);
    connect(mode15, &QRadioButton::clicked, this, [this] { OnMode15x15(); });
    auto* mode7 = AddControl<QRadioButton>(IDC_IFACE_MODE_7X31, QStringLiteral("7 X 31模式"));
    mode7->setGeometry(kMode7Place);
    mode7->setEnabled(false);
    connect(mode7, &QRadioButton::clicked, this, [this] { OnMode7x31(); });
    AddRadioGroup({IDC_IFACE_MODE_15X15, IDC_IFACE_MODE_7X31});

    auto* horizontal = new QFrame(this);
    horizontal->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    horizontal->setGeometry(vx::DluRect(0, 198, 357, 1));

    auto* boardType = AddControl<QPushButton>(IDC_IFACE_BOARD_TYPE, QStringLiteral("产品类型管理"));
    boardType->setGeometry(vx::DluRect(22, 206, 59, 17));
    connect(boardType, &QPushButton::clicked, this, [this] { OnBoardType(); });
    auto* unitColors = AddControl<QPushButton>(IDC_IFACE_UNIT_COLORS, QStringLiteral("单元颜色管理"));
    unitColors->setGeometry(vx::DluRect(111, 206, 59, 17));
    connect(unitColors, &QPushButton::clicked, this, [this] { OnUnitColors(); });
    // The Enter key presses OK wherever the focus is, except on another button.
    auto* ok = AddControl<QPushButton>(IDC_IFACE_OK, QStringLiteral("确定"));
    ok->setGeometry(vx::DluRect(199, 206, 59, 17));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnConfirm(); });

    auto* skip = AddControl<QCheckBox>(IDC_IFACE_SKIP_LOGIN, QStringLiteral("跳过登录界面"));
    skip->setGeometry(vx::DluRect(284, 210, 64, 10));
    connect(skip, &QCheckBox::clicked, this, [this] { OnSkipLogin(); });

    // The edit is named by the label that tells what it holds, for screen readers and for anyone
    // who looks a control up by its text; the lists are named at each opening.
    GetDlgItem<QLabel>(IDC_IFACE_NAME_LABEL)->setBuddy(GetDlgItem(IDC_IFACE_TITLE));
}

CInterfaceSetupDlg::~CInterfaceSetupDlg() = default;

void CInterfaceSetupDlg::SetFileDialogRunner(FileDialogRunner runner)
{
    FileRunner() = std::move(runner);
}

bool CInterfaceSetupDlg::OnInitDialog()
{
    // The template's widths are a pixel short for a mode text in some fonts: each mode button takes
    // the width its text (in the language now shown) needs.
    for (auto [id, place] : {std::pair{IDC_IFACE_MODE_15X15, kMode15Place}, std::pair{IDC_IFACE_MODE_7X31, kMode7Place}}) {
        auto* radio = GetDlgItem<QRadioButton>(id);
        QRect fitted = place;
        fitted.setWidth(std::max(place.width(), radio->sizeHint().width()));
        radio->setGeometry(fitted);
    }
    FillControls();
    SetDlgItemText(IDC_IFACE_TITLE, theApp.m_settings.m_strWindowTitle);
    LoadLogo();
    // A list's own name would be its current entry: each is named by its label.
    vx::NameControlsByText(*this, {{IDC_IFACE_ROWS, IDC_IFACE_ROWS_LABEL},
                                   {IDC_IFACE_COLS, IDC_IFACE_COLS_LABEL},
                                   {IDC_IFACE_PREVIEW, IDC_IFACE_PREVIEW_LABEL}});
    return true;
}

void CInterfaceSetupDlg::FillControls()
{
    const QString& mode = theApp.m_settings.m_strUiUnitMode;
    const bool b15x15 = mode == QLatin1String("0");
    GetDlgItem<QRadioButton>(IDC_IFACE_MODE_15X15)->setChecked(b15x15);
    GetDlgItem<QRadioButton>(IDC_IFACE_MODE_7X31)->setChecked(!b15x15);

    // The view takes the corrected size at once; the grid follows at OK or its next layout.
    const vx::WallSizeChoice choice = vx::WallSizeChoiceFor(mode, m_view.m_nRows, m_view.m_nCols);
    m_view.m_nRows = choice.m_nRows;
    m_view.m_nCols = choice.m_nCols;
    m_cmbRows->clear();
    m_cmbRows->addItems(choice.m_rowItems);
    SelectItemText(m_cmbRows, QString::number(m_view.m_nRows));
    m_cmbCols->clear();
    m_cmbCols->addItems(choice.m_colItems);
    SelectItemText(m_cmbCols, QString::number(m_view.m_nCols));

    m_cmbPreviewMode->clear();
    m_cmbPreviewMode->addItems(vx::PreviewChoiceItems());
    m_cmbPreviewMode->setCurrentIndex(m_view.m_bNoCommMode ? 1 : 0);

    GetDlgItem<QCheckBox>(IDC_IFACE_SKIP_LOGIN)->setChecked(theApp.m_settings.m_strSkipLoginUi != QLatin1String("0"));
}

void CInterfaceSetupDlg::OnConfirm()
{
    theApp.m_settings.m_strWindowTitle = GetDlgItemText(IDC_IFACE_TITLE);
    m_view.m_nRows = vx::WallSizeFromText(m_cmbRows->currentText());
    m_view.m_nCols = vx::WallSizeFromText(m_cmbCols->currentText());
    const bool bPreview = vx::PreviewChoiceIsOn(m_cmbPreviewMode->currentText());
    if (bPreview != m_view.m_bNoCommMode) {
        m_view.m_bNoCommMode = bPreview;
        // The device commands' enable rules read the preview choice.
        m_view.RequestCommandUpdate();
    }
    EndDialog(IDOK);
    const bool bTitleSaved = theApp.SaveWindowTitle();
    m_view.Frame().UpdateFrameTitle();
    m_view.SetupWallGrid();
    const bool bSizeSaved = m_view.SaveWallSize();
    // The new title and size are in force either way; the box comes last so that nothing waits on it.
    vx::ReportSettingsSaved(m_view.window(), bTitleSaved && bSizeSaved);
}

void CInterfaceSetupDlg::OnChooseLogo()
{
    QFileDialog chooser(this);
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setDirectory(QDir::currentPath());
    chooser.setNameFilter(kLogoFilter);
    if (auto* files = chooser.findChild<QFileSystemModel*>()) {
        files->setNameFilters(kLogoPatterns);
        // Choosing the filter in the chooser's list applies its own reading of the text, which
        // matches no file; the pictures' patterns come back after it.
        connect(&chooser, &QFileDialog::filterSelected, files, [files] { files->setNameFilters(kLogoPatterns); });
    }

    const bool bChosen = FileRunner() ? FileRunner()(chooser) : chooser.exec() == QDialog::Accepted;
    const QStringList chosen = chooser.selectedFiles();
    if (!bChosen || chosen.isEmpty())
        return;

    // Only a whole picture replaces the stored logo, and the logo area always shows what is stored.
    const vx::LogoCopyResult result = vx::CopyLogoFile(chosen.first(), GetCurDirFilePath(kLogoFileName));
    LoadLogo();
    update();
    switch (result) {
    case vx::LogoCopyResult::Copied:
        break;
    case vx::LogoCopyResult::Unreadable:
        vx::ShowInfoMessage(this, IDS_LOGO_UNREADABLE);
        break;
    case vx::LogoCopyResult::NotPicture:
        vx::ShowInfoMessage(this, IDS_LOGO_NOT_PICTURE);
        break;
    case vx::LogoCopyResult::NotWritten:
        vx::ShowInfoMessage(this, IDS_LOGO_NOT_SAVED);
        break;
    }
}

void CInterfaceSetupDlg::paintEvent(QPaintEvent*)
{
    OnPaint();
}

void CInterfaceSetupDlg::OnPaint()
{
    QPainter dc(this);
    DrawLogo(dc);
}

void CInterfaceSetupDlg::LoadLogo()
{
    m_logo = vx::LoadPictureFile(GetCurDirFilePath(kLogoFileName));
}

void CInterfaceSetupDlg::DrawLogo(QPainter& dc)
{
    // A missing or broken file leaves the area empty.
    DrawPicture(dc, m_logo, m_stcLogo->geometry());
}

void CInterfaceSetupDlg::OnSkipLogin()
{
    const bool bSkip = GetDlgItem<QCheckBox>(IDC_IFACE_SKIP_LOGIN)->isChecked();
    theApp.m_settings.m_strSkipLoginUi = bSkip ? QStringLiteral("1") : QStringLiteral("0");
    vx::ReportSettingsSaved(this, theApp.SaveSkipLoginUi());
}

void CInterfaceSetupDlg::OnMode15x15()
{
    theApp.m_settings.m_strUiUnitMode = QStringLiteral("0");
    FillControls();
    vx::ReportSettingsSaved(this, theApp.SaveUiUnitMode());
}

void CInterfaceSetupDlg::OnMode7x31()
{
    theApp.m_settings.m_strUiUnitMode = QStringLiteral("1");
    FillControls();
    vx::ReportSettingsSaved(this, theApp.SaveUiUnitMode());
}

void CInterfaceSetupDlg::OnUnitColors()
{
    // Leaving this way drops the title, size and preview edits.
    EndDialog(IDOK);
    m_view.OnUnitColorDialog();
}

void CInterfaceSetupDlg::OnBoardType()
{
    EndDialog(IDOK);
    m_view.OnBoardTypePane();
}
