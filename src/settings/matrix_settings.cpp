// The three matrix sections of Setting.ini (AV, VGA, HDMI), with their per-input names and
// per-unit outputs. CVexiloApp methods; UI thread only. Each call opens the file once and saves it once.
#include "app/vexilo_app.h"

#include "i18n/ui_text.h"
#include "platform/gbk.h"
#include "settings/setting_file.h"

#include <array>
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

// The stored bytes of each input name as last converted or read. A save compares all 765 names
// with the file, and converting a long Chinese name costs far more than comparing two texts: an
// unchanged name reuses its bytes. Either bytes == ToGbk(text) or text == FromGbk(bytes), so the
// bytes always store the text. Shared by every CVexiloApp object, which is safe because an entry
// is used only for the very text it was made for. UI thread only.
class InputNameBytes {
public:
    const QByteArray& of(int matrix, int i, const QString& text)
    {
        Entry& e = m_entries[matrix][i];
        if (!e.m_valid || e.m_text != text)
            e = {text, vx::ToGbk(text), true};
        return e.m_bytes;
    }
    void remember(int matrix, int i, const QString& text, const QByteArray& bytes)
    {
        m_entries[matrix][i] = {text, bytes, true};
    }

private:
    struct Entry {
        QString m_text;
        QByteArray m_bytes;
        bool m_valid = false;
    };
    std::array<std::array<Entry, MatrixConfig::kStoredEntries>, AppSettings::kMatrices> m_entries;
};

// Output i feeds unit i until the operator maps it otherwise; the texts are made once.
const QByteArray& OutDefault(int i)
{
    static const auto defaults = [] {
        std::array<QByteArray, MatrixConfig::kStoredEntries> texts;
        for (int n = 0; n < MatrixConfig::kStoredEntries; ++n)
            texts[size_t(n)] = QByteArray::number(n);
        return texts;
    }();
    return defaults[size_t(i)];
}

InputNameBytes& NameBytes()
{
    static InputNameBytes memo;
    return memo;
}

bool IsAscii(const QByteArray& bytes)
{
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

// Writes an entry whose text differs from the file's. Equal bytes settle it without a conversion,
// and so do unequal ASCII bytes, which never hold one text; other unequal bytes may still hold the
// same text (bytes that are not valid GBK), which stays as it is.
void WriteIfChanged(vx::ProfileFile& ini, const QByteArray& section, const QByteArray& key, const QByteArray& def,
                    const QString& value, const QByteArray& bytes)
{
    const QByteArray stored = ini.readBytes(section, key, def);
    if (stored == bytes)
        return;
    if ((!IsAscii(stored) || !IsAscii(bytes)) && vx::FromGbk(stored) == value)
        return;
    ini.writeBytes(section, key, bytes);
}

} // namespace

void CVexiloApp::LoadMatrixConfig()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    LoadMatrixConfig(ini);
    ini.save();
}

void CVexiloApp::LoadMatrixConfig(vx::ProfileFile& ini)
{
    vx::IndexedKeys inNmKeys("InNm");
    vx::IndexedKeys outKeys("Out");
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
        const QByteArray sectionBytes = section.toLatin1();
        const QByteArray nameDefault = vx::ToGbk(inputNameDefault);
        for (int i = 0; i < MatrixConfig::kStoredEntries; ++i) {
            const QByteArray name = ini.readBytes(sectionBytes, inNmKeys(i), nameDefault);
            matrix.m_strInNm[i] = name == nameDefault ? inputNameDefault : vx::FromGbk(name);
            NameBytes().remember(m, i, matrix.m_strInNm[i], name);
            matrix.m_strOut[i] = vx::FromGbk(ini.readBytes(sectionBytes, outKeys(i), OutDefault(i)));
        }
    }
}

bool CVexiloApp::SaveMatrixAddresses()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    for (int m = 0; m < AppSettings::kMatrices; ++m)
        ini.write(QLatin1String(kMatrixSections[m].m_section), kAddrKey, m_settings.m_matrix[m].m_strAddr);
    return ini.save();
}

bool CVexiloApp::SaveMatrixConfig()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    vx::IndexedKeys inNmKeys("InNm");
    vx::IndexedKeys outKeys("Out");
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
        const QByteArray sectionBytes = section.toLatin1();
        const QByteArray nameDefault = vx::ToGbk(inputNameDefault);
        for (int i = 0; i < MatrixConfig::kStoredEntries; ++i) {
            WriteIfChanged(ini, sectionBytes, inNmKeys(i), nameDefault, matrix.m_strInNm[i],
                           NameBytes().of(m, i, matrix.m_strInNm[i]));
            WriteIfChanged(ini, sectionBytes, outKeys(i), OutDefault(i), matrix.m_strOut[i],
                           vx::ToGbk(matrix.m_strOut[i]));
        }
    }
    return ini.save();
}
