// The small Setting.ini sections: board type, login and addressing options, language, window title,
// input source, wall size and ports, and the start-up load of every section. CVexiloApp methods; UI
// thread only. Each call opens the file once and saves it once; the start-up load shares one
// opening among all sections.
#include "app/vexilo_app.h"

#include "i18n/ui_text.h"
#include "platform/file_replace.h"
#include "settings/decimal_text.h"
#include "settings/panel_limits.h"
#include "settings/setting_file.h"

#include <cstdint>

namespace {

const QString kBoardTypeSection = QStringLiteral("---BOARD TYPE---");
const QString kLoginUiSection = QStringLiteral("---LOGIN UI CONFIG---");
const QString kLanguageSection = QStringLiteral("---LANGUAGE---");
const QString kUserUiSection = QStringLiteral("---USER UI SETUP---");
const QString kInputSourceSection = QStringLiteral("---INPUT SOURCE---");
const QString kPanelSection = QStringLiteral("---PANEL CONFIG---");
const QString kPortSection = QStringLiteral("---PORT CONFIG---");

const QString kBoardTypeKey = QStringLiteral("BoardType");
const QString kUiUnitModeKey = QStringLiteral("UiUnitMode");
const QString kSkipLoginUiKey = QStringLiteral("SkipLoginUi");
const QString kLanguageKey = QStringLiteral("Language");
const QString kInputSourceKey = QStringLiteral("InputSource");
const QString kPanelMaxRowKey = QStringLiteral("PanelMaxRow");
const QString kPanelMaxColKey = QStringLiteral("PanelMaxCol");
const QString kNetConnEnKey = QStringLiteral("NetConnEn");
const QString kNetIPaddrKey = QStringLiteral("NetIPaddr");

constexpr uint32_t kWindowTitleKeyText = 40050;
constexpr uint32_t kWindowTitleDefaultText = 40051;

// The wall size a stored text must give when it is not usable.
const QString kPanelSizeFallback = QStringLiteral("02");

// The server address until the operator sets one.
const QString kDefaultNetIPaddr = QStringLiteral("192.168.1.100");

// The serial ports in port-index order: 0 the wall controller, then the AV, VGA and HDMI matrices.
struct PortKeyRow {
    const char* m_prefix;
    const char* m_enableDefault;
    const char* m_connDefault;
    const char* m_nameDefault;
    const char* m_baudDefault;
};

constexpr PortKeyRow kPortKeys[AppSettings::kPorts] = {
    {"Slice", "1", "1", "COM1", "9600"},
    {"Video", "0", "0", "COM1", "9600"},
    {"Vga", "0", "0", "COM1", "9600"},
    {"Hdmi", "0", "0", "COM1", "9600"},
};

QString PortKey(const PortKeyRow& row, const char* suffix)
{
    return QLatin1String(row.m_prefix) + QLatin1String(suffix);
}

// A stored wall size or language counts by its low 8 bits, as the byte that takes it.
int LowByteOf(const QString& text)
{
    return vx::DecimalTextToInt(text) & 0xFF;
}

} // namespace

void CVexiloApp::LoadAllSettings()
{
    // The addressing mode comes before the wall size, whose check depends on it; the language before
    // every section whose key names or defaults are texts of the current language. All sections
    // share one reading of the file and one save. A run killed during a save leaves its temporary
    // file beside Setting.ini; no save is under way yet, so any such file is a leftover. A
    // write-back that fails leaves the run going on with what was read or defaulted: the first
    // save that fails tells the operator.
    vx::RemoveStaleTemporaries(vx::SettingFilePath());
    vx::ProfileFile ini = vx::OpenSettingFile();
    LoadBoardType(ini);
    LoadUiUnitMode(ini);
    LoadLanguage(ini);
    LoadWindowTitle(ini);
    LoadInputSource(ini);
    LoadPanelConfig(ini);
    LoadPortConfig(ini);
    LoadMatrixConfig(ini);
    LoadUnitColors(ini);
    LoadMatrixCycle(ini);
    LoadTimerConfig(ini);
    LoadSkipLoginUi(ini);
    ini.save();
}

void CVexiloApp::LoadBoardType()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    LoadBoardType(ini);
    ini.save();
}

void CVexiloApp::LoadBoardType(vx::ProfileFile& ini)
{
    m_settings.m_strBoardType = vx::ReadWriteBack(ini, kBoardTypeSection, kBoardTypeKey, QStringLiteral("0"));
}

bool CVexiloApp::SaveBoardType()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    ini.write(kBoardTypeSection, kBoardTypeKey, m_settings.m_strBoardType);
    return ini.save();
}

void CVexiloApp::LoadUiUnitMode()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    LoadUiUnitMode(ini);
    ini.save();
}

void CVexiloApp::LoadUiUnitMode(vx::ProfileFile& ini)
{
    vx::ReadWriteBack(ini, kLoginUiSection, kUiUnitModeKey, QStringLiteral("0"));
    // The 7 x 31 addressing is never in force: the stored choice stays in the file, but every run
    // starts in 15 x 15.
    m_settings.m_strUiUnitMode = QStringLiteral("0");
}

bool CVexiloApp::SaveUiUnitMode()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    ini.write(kLoginUiSection, kUiUnitModeKey, m_settings.m_strUiUnitMode);
    return ini.save();
}

void CVexiloApp::LoadSkipLoginUi()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    LoadSkipLoginUi(ini);
    ini.save();
}

void CVexiloApp::LoadSkipLoginUi(vx::ProfileFile& ini)
{
    m_settings.m_strSkipLoginUi = vx::ReadWriteBack(ini, kLoginUiSection, kSkipLoginUiKey, QStringLiteral("0"));
}

bool CVexiloApp::SaveSkipLoginUi()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    ini.write(kLoginUiSection, kSkipLoginUiKey, m_settings.m_strSkipLoginUi);
    return ini.save();
}

void CVexiloApp::LoadLanguage()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    LoadLanguage(ini);
    ini.save();
}

void CVexiloApp::LoadLanguage(vx::ProfileFile& ini)
{
    const QString text = vx::ReadWriteBack(ini, kLanguageSection, kLanguageKey, QStringLiteral("0"));
    // The text tables have a Chinese and an English column only: any number but 1 means Chinese, so
    // no stored value can select a column that does not exist. The file keeps the text as it was.
    g_language = LowByteOf(text) == 1 ? 1 : 0;
}

bool CVexiloApp::SaveLanguage()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    ini.write(kLanguageSection, kLanguageKey, QString::number(g_language));
    return ini.save();
}

void CVexiloApp::LoadWindowTitle()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    LoadWindowTitle(ini);
    ini.save();
}

void CVexiloApp::LoadWindowTitle(vx::ProfileFile& ini)
{
    // Each language keeps its own title, under its own key.
    m_settings.m_strWindowTitle = vx::ReadWriteBack(ini, kUserUiSection, GetUiText(kWindowTitleKeyText),
                                                    GetUiText(kWindowTitleDefaultText));
}

bool CVexiloApp::SaveWindowTitle()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    ini.write(kUserUiSection, GetUiText(kWindowTitleKeyText), m_settings.m_strWindowTitle);
    return ini.save();
}

void CVexiloApp::LoadInputSource()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    LoadInputSource(ini);
    ini.save();
}

void CVexiloApp::LoadInputSource(vx::ProfileFile& ini)
{
    m_settings.m_strInputSource = vx::ReadWriteBack(ini, kInputSourceSection, kInputSourceKey, QStringLiteral("HDMI"));
}

bool CVexiloApp::SaveInputSource()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    ini.write(kInputSourceSection, kInputSourceKey, m_settings.m_strInputSource);
    return ini.save();
}

void CVexiloApp::LoadPanelConfig()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    LoadPanelConfig(ini);
    ini.save();
}

void CVexiloApp::LoadPanelConfig(vx::ProfileFile& ini)
{
    m_settings.m_strPanelMaxRow = ini.read(kPanelSection, kPanelMaxRowKey, kPanelSizeFallback);
    m_settings.m_strPanelMaxCol = ini.read(kPanelSection, kPanelMaxColKey, kPanelSizeFallback);

    // A size that passes keeps its text as stored (a leading zero stays); an unusable column count
    // follows the row count as corrected.
    const vx::PanelLimits limits = vx::PanelLimitsOf(m_settings.m_strUiUnitMode);
    const int rows = LowByteOf(m_settings.m_strPanelMaxRow);
    const int cols = LowByteOf(m_settings.m_strPanelMaxCol);
    if (rows == 0 || rows > limits.m_nMaxRow)
        m_settings.m_strPanelMaxRow = kPanelSizeFallback;
    if (cols == 0 || cols > limits.m_nMaxCol)
        m_settings.m_strPanelMaxCol = m_settings.m_strPanelMaxRow;

    ini.write(kPanelSection, kPanelMaxRowKey, m_settings.m_strPanelMaxRow);
    ini.write(kPanelSection, kPanelMaxColKey, m_settings.m_strPanelMaxCol);
}

bool CVexiloApp::SavePanelConfig()
{
    if (m_viewWallSize) {
        const WallSize size = m_viewWallSize();
        m_settings.m_strPanelMaxRow = QString::number(size.m_nRows);
        m_settings.m_strPanelMaxCol = QString::number(size.m_nCols);
    }
    vx::ProfileFile ini = vx::OpenSettingFile();
    ini.write(kPanelSection, kPanelMaxRowKey, m_settings.m_strPanelMaxRow);
    ini.write(kPanelSection, kPanelMaxColKey, m_settings.m_strPanelMaxCol);
    return ini.save();
}

void CVexiloApp::LoadPortConfig()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    LoadPortConfig(ini);
    ini.save();
}

void CVexiloApp::LoadPortConfig(vx::ProfileFile& ini)
{
    for (int i = 0; i < AppSettings::kPorts; ++i) {
        const PortKeyRow& row = kPortKeys[i];
        PortSettings& port = m_settings.m_ports[i];
        port.m_strEnable = vx::ReadWriteBack(ini, kPortSection, PortKey(row, "PortEnable"),
                                             QLatin1String(row.m_enableDefault));
        port.m_strConn = vx::ReadWriteBack(ini, kPortSection, PortKey(row, "PortConn"),
                                           QLatin1String(row.m_connDefault));
        port.m_strName = vx::ReadWriteBack(ini, kPortSection, PortKey(row, "PortName"),
                                           QLatin1String(row.m_nameDefault));
        port.m_strBaudRate = vx::ReadWriteBack(ini, kPortSection, PortKey(row, "PortBaudRate"),
                                               QLatin1String(row.m_baudDefault));
    }
    m_strNetConnEn = vx::ReadWriteBack(ini, kPortSection, kNetConnEnKey, QStringLiteral("0"));
    m_strNetIPaddr = vx::ReadWriteBack(ini, kPortSection, kNetIPaddrKey, kDefaultNetIPaddr);
}

bool CVexiloApp::SavePortConfig()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    for (int i = 0; i < AppSettings::kPorts; ++i) {
        const PortKeyRow& row = kPortKeys[i];
        const PortSettings& port = m_settings.m_ports[i];
        ini.write(kPortSection, PortKey(row, "PortEnable"), port.m_strEnable);
        ini.write(kPortSection, PortKey(row, "PortConn"), port.m_strConn);
        ini.write(kPortSection, PortKey(row, "PortName"), port.m_strName);
        ini.write(kPortSection, PortKey(row, "PortBaudRate"), port.m_strBaudRate);
    }
    ini.write(kPortSection, kNetConnEnKey, m_strNetConnEn);
    ini.write(kPortSection, kNetIPaddrKey, m_strNetIPaddr);
    return ini.save();
}
