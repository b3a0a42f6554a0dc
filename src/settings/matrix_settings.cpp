// The three matrix sections of Setting.ini (AV, VGA, HDMI), with their per-input names and
// per-unit outputs. CVexiloApp methods; UI thread only. Each call opens the file once and saves it once.
#include "app/vexilo_app.h"

#include "i18n/ui_text.h"
#include "settings/setting_file.h"

#include <cstdint>

namespace {

// One row per entry of AppSettings::m_matrix, in that order.
struct MatrixSectionRow {
    const char* m_section;
    uint32_t m_nInputNameText; // the default name of every input of the matrix
};

constexpr MatrixSectionRow kMatrixSections[AppSettings::kMatrices] = {
    {"---AV MATRIX CONFIG---", 40033},
    {"---VGA MATRIX CONFIG---", 40034},
    {"---HDMI MATRIX CONFIG---", 40035},
};

// The configuration mode is kept per language, under a key that is itself a text of the language.
constexpr uint32_t kConfigModeKeyText = 40104;
constexpr uint32_t kConfigModeDefaultText = 40102;

const QString kTypeKey = QStringLiteral("Type");
const QString kMaxNumKey = QStringLiteral("MaxNum");
const QString kAddrKey = QStringLiteral("Addr");
const QString kDelayKey = QStringLiteral("Delay");
const QString kLinkageKey = QStringLiteral("Linkage");

} // namespace

void CVexiloApp::LoadMatrixConfig()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    const QString configModeKey = GetUiText(kConfigModeKeyText);
    const QString configModeDefault = GetUiText(kConfigModeDefaultText);
    for (int m = 0; m < AppSettings::kMatrices; ++m) {
        const QString section = QLatin1String(kMatrixSections[m].m_section);
        const QString inputNameDefault = GetUiText(kMatrixSections[m].m_nInputNameText);
        MatrixConfig& matrix = m_settings.m_matrix[m];
        matrix.m_strType = vx::ReadWriteBack(ini, section, kTypeKey, QStringLiteral("NotUsed"));
        matrix.m_strMaxNum = vx::ReadWriteBack(ini, section, kMaxNumKey, QStringLiteral("16"));
        matrix.m_strAddr = vx::ReadWriteBack(ini, section, kAddrKey, QStringLiteral("1"));
        matrix.m_strDelay = vx::ReadWriteBack(ini, section, kDelayKey, QStringLiteral("100"));
        matrix.m_strConfigMode = vx::ReadWriteBack(ini, section, configModeKey, configModeDefault);
        matrix.m_strLinkage = vx::ReadWriteBack(ini, section, kLinkageKey, QStringLiteral("0"));
        // The names and outputs stay out of the file until the operator changes one.
        for (int i = 0; i < MatrixConfig::kStoredEntries; ++i) {
            matrix.m_strInNm[i] = ini.read(section, vx::IndexedKey("InNm", i), inputNameDefault);
            matrix.m_strOut[i] = ini.read(section, vx::IndexedKey("Out", i), QString::number(i));
        }
    }
    ini.save();
}

void CVexiloApp::SaveMatrixConfig()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    const QString configModeKey = GetUiText(kConfigModeKeyText);
    for (int m = 0; m < AppSettings::kMatrices; ++m) {
        const QString section = QLatin1String(kMatrixSections[m].m_section);
        const QString inputNameDefault = GetUiText(kMatrixSections[m].m_nInputNameText);
        const MatrixConfig& matrix = m_settings.m_matrix[m];
        ini.write(section, kTypeKey, matrix.m_strType);
        ini.write(section, kMaxNumKey, matrix.m_strMaxNum);
        ini.write(section, kAddrKey, matrix.m_strAddr);
        ini.write(section, kDelayKey, matrix.m_strDelay);
        ini.write(section, configModeKey, matrix.m_strConfigMode);
        ini.write(section, kLinkageKey, matrix.m_strLinkage);
        // Only entries that differ from what the file gives are written, so a file of defaults holds
        // none; an entry set back to its default differs from the stored change and is written too.
        for (int i = 0; i < MatrixConfig::kStoredEntries; ++i) {
            const QString nameKey = vx::IndexedKey("InNm", i);
            if (ini.read(section, nameKey, inputNameDefault) != matrix.m_strInNm[i])
                ini.write(section, nameKey, matrix.m_strInNm[i]);
            const QString outKey = vx::IndexedKey("Out", i);
            if (ini.read(section, outKey, QString::number(i)) != matrix.m_strOut[i])
                ini.write(section, outKey, matrix.m_strOut[i]);
        }
    }
    ini.save();
}
