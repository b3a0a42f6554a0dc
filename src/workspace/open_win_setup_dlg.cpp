// The window set-up dialog's template, opening and OK. UI thread only.
#include "workspace/open_win_setup_dlg.h"

#include "app/vexilo_app.h"
#include "kit/color_button.h"
#include "kit/dialog_units.h"
#include "res/control_ids.h"
#include "res/dialog_ids.h"
#include "workspace/vexilo_view.h"
#include "workspace/window_layout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <limits>

namespace {

// The template's unnamed statics and group boxes.
constexpr uint32_t kStatic = 0xFFFF;

// A spin's range is a 16-bit value.
int SpinLimit(int value)
{
    // A wall 40000 wide gives 32767 and a negative size gives 0, so the upper limit never falls
    // below the spins' lower limit of 0.
    return std::clamp(value, 0, int(std::numeric_limits<int16_t>::max()));
}

} // namespace

COpenWinSetupDlg::COpenWinSetupDlg(CVexiloView& view, QWidget* parent)
    : vx::KitDialog(IDD_OPEN_WINDOW_SETUP, parent), m_view(view)
{
    setWindowTitle(QStringLiteral("窗口属性"));
    setFixedSize(vx::DluSize(150, 180));

    // The three helpers take positions in dialog units, which DluRect converts. Group boxes and
    // labels share one id, so they cannot be told apart by it.
    auto group = [this](const char* text, int y, int height) {
        auto* box = AddControl<QGroupBox>(kStatic, QString::fromUtf8(text));
        box->setGeometry(vx::DluRect(7, y, 136, height));
    };
    auto label = [this](const char* text, int x, int y, int width) {
        auto* l = AddControl<QLabel>(kStatic, QString::fromUtf8(text));
        l->setGeometry(vx::DluRect(x, y, width, 10));
    };
    auto spin = [this](uint32_t id, int x, int y) {
        auto* s = AddControl<QSpinBox>(id);
        s->setGeometry(vx::DluRect(x, y, 44, 13));
        // Holds the value at 0 until OnInitDialog knows the wall size; QSpinBox would otherwise
        // start with 0 to 99.
        s->setRange(0, 0);
        return s;
    };

    group("窗口信号", 5, 32);
    label("SOURCE:", 14, 19, 38);
    m_comboSource = AddControl<QComboBox>(IDC_OPENWIN_SOURCE);
    m_comboSource->setGeometry(vx::DluRect(54, 17, 82, 13));
    m_comboSource->setAccessibleName(QStringLiteral("SOURCE:"));

    group("窗口位置", 41, 32);
    label("X:", 14, 56, 10);
    m_spinX = spin(IDC_OPENWIN_X, 26, 54);
    label("Y:", 78, 56, 10);
    m_spinY = spin(IDC_OPENWIN_Y, 90, 54);

    group("窗口大小", 77, 32);
    label("W:", 14, 92, 10);
    m_spinW = spin(IDC_OPENWIN_W, 26, 90);
    label("H:", 78, 92, 10);
    m_spinH = spin(IDC_OPENWIN_H, 90, 90);
    // The captions are separate labels without a buddy link, so assistive tools get each spin's
    // name from here.
    for (auto [box, name] : {std::pair{m_spinX, "X:"}, std::pair{m_spinY, "Y:"}, std::pair{m_spinW, "W:"},
                             std::pair{m_spinH, "H:"}})
        box->setAccessibleName(QString::fromLatin1(name));

    group("窗口颜色", 113, 32);
    label("COLOR:", 14, 128, 38);
    m_btnColor = AddControl<vx::ColorButton>(IDC_OPENWIN_COLOR);
    m_btnColor->setGeometry(vx::DluRect(54, 125, 50, 14));
    m_btnColor->setAccessibleName(QStringLiteral("COLOR:"));

    auto* ok = AddControl<QPushButton>(IDOK, QStringLiteral("确定"));
    ok->setGeometry(vx::DluRect(20, 156, 50, 15));
    ok->setDefault(true);
    auto* cancel = AddControl<QPushButton>(IDCANCEL, QStringLiteral("取消"));
    cancel->setGeometry(vx::DluRect(80, 156, 50, 15));
    connect(ok, &QPushButton::clicked, this, &COpenWinSetupDlg::accept);
    connect(cancel, &QPushButton::clicked, this, &COpenWinSetupDlg::reject);
}

COpenWinSetupDlg::~COpenWinSetupDlg() = default;

bool COpenWinSetupDlg::OnInitDialog()
{
    const QList<QColor> colors(m_view.m_windowColors.begin(), m_view.m_windowColors.end());
    m_btnColor->SetColumnsNumber(7);
    m_btnColor->SetDocumentColors(QStringLiteral(" "), colors);
    // An empty palette skips the draw, which would otherwise divide by zero. With 7 colours a draw
    // of 23 picks index 2.
    if (!colors.isEmpty())
        m_btnColor->SetColor(colors[m_view.WindowRandom() % uint32_t(colors.size())]);

    // The ranges come from the geometry as it stood; the positions from the refreshed one.
    m_spinX->setRange(0, SpinLimit(m_view.m_nWallWidth));
    m_spinW->setRange(0, SpinLimit(m_view.m_nWallWidth));
    m_spinY->setRange(0, SpinLimit(m_view.m_nWallHeight));
    m_spinH->setRange(0, SpinLimit(m_view.m_nWallHeight));
    // Runs after the ranges and before the values. setValue clips to the range, so the values
    // below still keep to the wall size read above.
    m_view.LoadGridGeometry();
    // Centres a window of half a unit on the wall. With a wall 1920 wide and units of 960, x is
    // 960 - 240 = 720 and the width 480, so its middle lies at 960.
    m_spinX->setValue(m_view.m_nWallWidth / 2 - m_view.m_nUnitWidth / 4);
    m_spinY->setValue(m_view.m_nWallHeight / 2 - m_view.m_nUnitHeight / 4);
    m_spinW->setValue(m_view.m_nUnitWidth / 2);
    m_spinH->setValue(m_view.m_nUnitHeight / 2);

    // Without this, opening the dialog again would list the names twice.
    m_comboSource->clear();
    // Skipped names make a combo row differ from the source number, which is why OnConfirm works
    // with the name and not the row.
    for (const QString& name : theApp.m_strSourceNames) {
        if (name != QLatin1String("NULL"))
            m_comboSource->addItem(name);
    }
    // findText gives -1 for a name that is not in the list, and that leaves the combo without a
    // selection.
    m_comboSource->setCurrentIndex(m_comboSource->findText(theApp.m_strSourceNames[0], Qt::MatchExactly));
    if (theApp.m_strSourceNames[0] == QLatin1String("NULL"))
        m_comboSource->setCurrentIndex(-1);
    return true;
}

void COpenWinSetupDlg::OnOK()
{
    // OnConfirm ends the dialog itself, so the base handler is not called.
    OnConfirm();
}

void COpenWinSetupDlg::OnConfirm()
{
    // A number above kLastWindow means that no record is free: nothing is stored, yet the dialog
    // still closes with IDOK.
    const int n = m_view.FindFreeWindow();
    if (n <= vx::kLastWindow) {
        WindowRecord& record = m_view.m_windows[n];
        const QString name = m_comboSource->currentIndex() >= 0 ? m_comboSource->currentText() : QString();
        m_view.SetWindowSource(n, name);
        m_nX = m_spinX->value();
        m_nY = m_spinY->value();
        m_nW = m_spinW->value();
        m_nH = m_spinH->value();
        // The m_n members keep the values as entered, while the record gets the rectangle that
        // SetupWindowRect makes from them and the wall size.
        const QRect rect = vx::SetupWindowRect(m_nX, m_nY, m_nW, m_nH, QSize(m_view.m_nWallWidth, m_view.m_nWallHeight));
        record.m_x = rect.x();
        record.m_y = rect.y();
        record.m_cx = rect.width();
        record.m_cy = rect.height();
        record.m_color = m_btnColor->GetColor();
        // The number already in the record goes in with the name, so this must follow
        // SetWindowSource, which works on the same window.
        record.m_nSource = vx::SetupWindowSource(theApp.m_strSourceNames, name, record.m_nSource);
    }
    EndDialog(IDOK);
}
