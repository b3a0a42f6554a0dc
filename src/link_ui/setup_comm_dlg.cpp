// The communication setup dialog. UI thread; it changes the link's ports and theApp's network
// settings only as its check boxes and OK say.
#include "link_ui/setup_comm_dlg.h"

#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "kit/message_box.h"
#include "link/server_search.h"
#include "link_ui/ipv4_address_edit.h"
#include "link/wall_link.h"
#include "pages/control_names.h"
#include "res/control_ids.h"
#include "settings/network_mode.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

namespace {

struct ChannelIds {
    uint32_t group, use, autoConnect, portLabel, baudLabel, port, baud;
    const char* title;
    const char* useText;
};

// The template's four channel boxes, in channel order, with their Chinese texts.
const std::array<ChannelIds, 4> kChannels = {{
    {IDC_COMM_CH0_GROUP, IDC_COMM_CH0_USE, IDC_COMM_CH0_AUTO, IDC_COMM_CH0_PORT_LABEL, IDC_COMM_CH0_BAUD_LABEL,
     IDC_COMM_CH0_PORT, IDC_COMM_CH0_BAUD, "拼接串口配置", "是否使用："},
    {IDC_COMM_CH1_GROUP, IDC_COMM_CH1_USE, IDC_COMM_CH1_AUTO, IDC_COMM_CH1_PORT_LABEL, IDC_COMM_CH1_BAUD_LABEL,
     IDC_COMM_CH1_PORT, IDC_COMM_CH1_BAUD, "AV矩阵串口配置", "是否使用"},
    {IDC_COMM_CH2_GROUP, IDC_COMM_CH2_USE, IDC_COMM_CH2_AUTO, IDC_COMM_CH2_PORT_LABEL, IDC_COMM_CH2_BAUD_LABEL,
     IDC_COMM_CH2_PORT, IDC_COMM_CH2_BAUD, "VGA矩阵串口配置", "是否使用"},
    {IDC_COMM_CH3_GROUP, IDC_COMM_CH3_USE, IDC_COMM_CH3_AUTO, IDC_COMM_CH3_PORT_LABEL, IDC_COMM_CH3_BAUD_LABEL,
     IDC_COMM_CH3_PORT, IDC_COMM_CH3_BAUD, "HDMI矩阵串口配置", "是否使用"},
}};

} // namespace

CSetupCommDlg::CSetupCommDlg(vx::WallLink& link, QWidget* parent) : vx::KitDialog(IDD, parent), m_link(link)
{
    setWindowTitle(QStringLiteral("通讯设置"));
    setFixedSize(kWidth, kHeight);

    // Two columns of channel boxes on the left, the network part on the right, the buttons below.
    AddControl<QGroupBox>(IDC_COMM_SERIAL_GROUP, QStringLiteral("串口通讯"))->setGeometry(6, 2, 346, 244);
    for (int n = 0; n < 4; ++n) {
        const ChannelIds& ids = kChannels[n];
        const int x = 12 + (n % 2) * 170;
        const int y = 20 + (n / 2) * 112;
        AddControl<QGroupBox>(ids.group, QString::fromUtf8(ids.title))->setGeometry(x, y, 164, 110);
        m_checkUse[n] = AddControl<QCheckBox>(ids.use, QString::fromUtf8(ids.useText));
        m_checkUse[n]->setGeometry(x + 6, y + 18, 154, 20);
        m_checkAuto[n] = AddControl<QCheckBox>(ids.autoConnect, QStringLiteral("自动连接"));
        m_checkAuto[n]->setGeometry(x + 6, y + 38, 154, 20);
        // The port combo reaches further left than the rate's, under its shorter label, so that a
        // stored device path such as /dev/ttyUSB0 shows whole.
        AddControl<QLabel>(ids.portLabel, QStringLiteral("端口"))->setGeometry(x + 6, y + 60, 36, 22);
        m_comboCom[n] = AddControl<QComboBox>(ids.port);
        m_comboCom[n]->setGeometry(x + 44, y + 60, 114, 22);
        AddControl<QLabel>(ids.baudLabel, QStringLiteral("波特率"))->setGeometry(x + 6, y + 84, 62, 22);
        m_comboBaud[n] = AddControl<QComboBox>(ids.baud);
        m_comboBaud[n]->setGeometry(x + 70, y + 84, 88, 22);
        connect(m_checkUse[n], &QCheckBox::clicked, this, [this, n] { OnUseChanged(n); });
        connect(m_checkAuto[n], &QCheckBox::clicked, this,
                [this, n] { m_model.m_channels[n].bAutoConnect = m_checkAuto[n]->isChecked(); });
    }
    auto* detect = AddControl<QPushButton>(IDC_COMM_DETECT, QStringLiteral("检测可用串口"));
    detect->setGeometry(12, 250, 140, 26);
    connect(detect, &QPushButton::clicked, this, [this] { DetectPorts(); });

    AddControl<QGroupBox>(IDC_COMM_LAN_GROUP, QStringLiteral("局域网通讯"))->setGeometry(358, 2, 176, 244);
    m_checkNetwork = AddControl<QCheckBox>(IDC_COMM_LAN_USE, QStringLiteral("是否使用"));
    m_checkNetwork->setGeometry(366, 20, 162, 20);
    connect(m_checkNetwork, &QCheckBox::clicked, this, [this] { OnNetworkChanged(); });
    AddControl<QLabel>(IDC_COMM_SERVER_LABEL, QStringLiteral("服务器地址:"))->setGeometry(366, 42, 162, 18);
    m_serverAddr = AddControl<vx::Ipv4AddressEdit>(IDC_COMM_SERVER_ADDR);
    m_serverAddr->setGeometry(366, 62, 162, 24);
    AddControl<QGroupBox>(IDC_COMM_SEARCH_GROUP, QStringLiteral("搜索状态"))->setGeometry(366, 90, 162, 50);
    AddControl<QLabel>(IDC_COMM_SEARCH_STATE, QStringLiteral("未启用"))->setGeometry(372, 110, 150, 24);
    m_searchButton = AddControl<QPushButton>(IDC_COMM_SEARCH, QStringLiteral("搜索服务器"));
    m_searchButton->setGeometry(366, 146, 162, 26);
    connect(m_searchButton, &QPushButton::clicked, this, [this] { OnSearchServer(); });
    AddControl<QLabel>(IDC_COMM_LOCAL_LABEL, QStringLiteral("本机IP列表"))->setGeometry(366, 176, 162, 18);
    m_localList = AddControl<QListWidget>(IDC_COMM_LOCAL_LIST);
    m_localList->setGeometry(366, 194, 162, 46);

    auto* ok = AddControl<QPushButton>(IDC_COMM_OK, QStringLiteral("确定"));
    ok->setGeometry(444, 250, 90, 26);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnConfirm(); });
}

CSetupCommDlg::~CSetupCommDlg()
{
    m_link.m_serverSearch.Cancel();
}

bool CSetupCommDlg::OnInitDialog()
{
    m_model.Load(theApp.m_settings);
    UpdateControlStates();
    for (int n = 0; n < 4; ++n) {
        m_comboCom[n]->clear();
        m_comboCom[n]->addItems(m_model.ComEntries(n));
        // The list opens wide enough for a stored name longer than the combo.
        m_comboCom[n]->view()->setMinimumWidth(m_comboCom[n]->view()->sizeHintForColumn(0) + 8);
        m_comboBaud[n]->clear();
        m_comboBaud[n]->addItems(vx::CommSetupModel::BaudRates());
        SelectStored(n);
    }
    // Combos, the address box and the list are named by the labels beside them, in the language
    // the translation just gave.
    // The four channel boxes hold the same controls, so each also reads with its box.
    for (const ChannelIds& ids : kChannels) {
        vx::NameControlsByText(*this, {{ids.port, ids.portLabel, ids.group},
                                       {ids.baud, ids.baudLabel, ids.group},
                                       {ids.use, ids.use, ids.group},
                                       {ids.autoConnect, ids.autoConnect, ids.group}});
    }
    vx::NameControlsByText(*this, {{IDC_COMM_LAN_USE, IDC_COMM_LAN_USE, IDC_COMM_LAN_GROUP}});
    vx::NameControlsByText(*this, {{IDC_COMM_SERVER_ADDR, IDC_COMM_SERVER_LABEL}, {IDC_COMM_LOCAL_LIST, IDC_COMM_LOCAL_LABEL}});
    m_serverAddr->NameFields(GetDlgItemText(IDC_COMM_SERVER_LABEL));
    m_strCaption = windowTitle();
    DetectPorts();
    m_serverAddr->SetFields(vx::ServerAddressFields(theApp.m_strNetIPaddr));
    m_link.CollectLocalAddresses();
    m_localList->clear();
    m_localList->addItems(m_link.LocalAddresses());
    return true;
}

void CSetupCommDlg::SelectStored(int nChannel)
{
    m_comboCom[nChannel]->setCurrentIndex(m_model.ComIndex(nChannel));
    m_comboBaud[nChannel]->setCurrentIndex(m_model.BaudIndex(nChannel));
}

void CSetupCommDlg::UpdateControlStates()
{
    const bool bNetwork = IsNetworkMode();
    for (int n = 0; n < 4; ++n) {
        m_checkUse[n]->setChecked(m_model.m_channels[n].bUse);
        m_checkAuto[n]->setChecked(m_model.m_channels[n].bAutoConnect);
    }
    m_checkNetwork->setChecked(bNetwork);
    const vx::CommControlStates states = m_model.States(bNetwork);
    for (int n = 0; n < 4; ++n) {
        m_checkUse[n]->setEnabled(states.use[n]);
        m_checkAuto[n]->setEnabled(states.autoConnect[n]);
        m_comboCom[n]->setEnabled(states.port[n]);
        m_comboBaud[n]->setEnabled(states.baud[n]);
    }
    SetDlgItemText(IDC_COMM_SEARCH_STATE, GetUiText(states.nStatusTextId));
    // A search under way keeps its button off until it ends.
    m_searchButton->setEnabled(states.bSearch && !m_link.m_serverSearch.IsRunning());
    m_serverAddr->setEnabled(states.bAddress);
    GetDlgItem(IDC_COMM_SEARCH_STATE)->setEnabled(states.bStatus);
    m_localList->setEnabled(states.bLocalList);
}

void CSetupCommDlg::OnUseChanged(int nChannel)
{
    m_model.m_channels[nChannel].bUse = m_checkUse[nChannel]->isChecked();
    UpdateControlStates();
    if (m_model.m_channels[nChannel].bUse)
        SelectStored(nChannel);
}

void CSetupCommDlg::OnNetworkChanged()
{
    // In force at once for the rest of the run, OK or not; only OK writes it to Setting.ini.
    theApp.m_strNetConnEn = m_checkNetwork->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    UpdateControlStates();
}

void CSetupCommDlg::DetectPorts()
{
    setWindowTitle(vx::DetectPortsCaption(m_strCaption, m_probe));
}

void CSetupCommDlg::OnSearchServer()
{
    if (m_link.m_serverSearch.IsRunning())
        return;
    m_searchButton->setEnabled(false);
    SetDlgItemText(IDC_COMM_SEARCH_STATE, vx::ServerSearch::SearchingText());
    m_link.m_serverSearch.Start(
        m_link.LocalAddresses(),
        // A found server only fills the box; it takes effect with OK, as a typed address does.
        [this](const QString& strAddress) { m_serverAddr->TypeAddress(strAddress); },
        [this](bool, const QString& strStatus) {
            SetDlgItemText(IDC_COMM_SEARCH_STATE, strStatus);
            m_searchButton->setEnabled(m_checkNetwork->isChecked());
        });
}

void CSetupCommDlg::OnConfirm()
{
    m_link.m_serverSearch.Cancel();
    std::array<std::optional<QString>, 4> comTexts;
    std::array<std::optional<QString>, 4> baudTexts;
    for (int n = 0; n < 4; ++n) {
        if (m_comboCom[n]->currentIndex() >= 0)
            comTexts[n] = m_comboCom[n]->currentText();
        if (m_comboBaud[n]->currentIndex() >= 0)
            baudTexts[n] = m_comboBaud[n]->currentText();
    }
    m_model.Apply(m_link, comTexts, baudTexts);
    // The box as filled shows the stored address, or nothing for one it cannot show: that stays,
    // unless the operator (or a search) gave another.
    if (m_serverAddr->IsModified())
        theApp.m_strNetIPaddr = m_serverAddr->Text();
    EndDialog(IDOK);
    const bool bSaved = m_link.SavePortSettings();
    m_link.TogglePorts();
    // The ports run with the new settings either way; the box comes after, so nothing waits on it.
    vx::ReportSettingsSaved(parentWidget(), bSaved);
}

void CSetupCommDlg::done(int result)
{
    m_link.m_serverSearch.Cancel();
    vx::KitDialog::done(result);
}

void CSetupCommDlg::resizeEvent(QResizeEvent* event)
{
    vx::KitDialog::resizeEvent(event);
    // The dialog keeps its size, however it is asked to change.
    if (event->size() != QSize(kWidth, kHeight))
        resize(kWidth, kHeight);
}
