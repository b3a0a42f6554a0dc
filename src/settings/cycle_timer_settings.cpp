// The unit colour, matrix cycle and power timer sections of Setting.ini. CVexiloApp methods; UI
// thread only. Each call opens the file once and saves it once.
#include "app/vexilo_app.h"

#include "i18n/ui_text.h"
#include "platform/gbk.h"
#include "settings/setting_file.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace {

const QString kUnitColorSection = QStringLiteral("---UNIT COLOR---");
const QString kCycleSection = QStringLiteral("---MATRIX CYCLE---");
const QString kTimerSection = QStringLiteral("---TIMER ON/OFF---");

const QString kUnitColorEnKey = QStringLiteral("UnitColorEn");
// A unit without a colour of its own; such entries are never written.
const QString kNoUnitColor = QStringLiteral("16");

const QString kCycleStartKey = QStringLiteral("MtxCylStart");
const QString kCycleEndKey = QStringLiteral("MtxCylEnd");
const QString kCycleTimerKey = QStringLiteral("MtxCylTimer");
const QString kCycleModeKey = QStringLiteral("MtxCylMode");
// This is a text number, not a text: the default mode is looked up through GetUiText at each load,
// so it comes in the language then in use.
constexpr uint32_t kCycleModeDefaultText = 40143;

const QString kUnmarked = QStringLiteral("0");
const QString kMarked = QStringLiteral("1");

// Ties a key of the timer section to the TimerSettings field that holds its value and to the text
// used when the file has no such key. The pointer to member lets one loop reach every field.
struct TimerKeyRow {
    const char* m_key;
    QString TimerSettings::*m_member;
    const char* m_default;
};

// Load and save both walk this table, so a new timer value needs a field in TimerSettings and one
// row here. Changing a key text makes the load miss values stored under the old one and fall back
// to the default.
constexpr TimerKeyRow kTimerKeys[] = {
    {"SoftTimerRunEn", &TimerSettings::m_strSoftTimerRunEn, "0"},
    {"SoftStartingUpEn", &TimerSettings::m_strSoftStartingUpEn, "0"},
    {"SoftShutDownEn", &TimerSettings::m_strSoftShutDownEn, "0"},
    {"SoftStartingupTime", &TimerSettings::m_strSoftStartingupTime, "00.00"},
    {"SoftShutDownTime", &TimerSettings::m_strSoftShutDownTime, "00.00"},
    {"HardwareStartingUpEn", &TimerSettings::m_strHardwareStartingUpEn, "0"},
    {"HardwareShutDownEn", &TimerSettings::m_strHardwareShutDownEn, "0"},
    {"HardwareStartingupTime", &TimerSettings::m_strHardwareStartingupTime, "00.00"},
    {"HardwareShutDownTime", &TimerSettings::m_strHardwareShutDownTime, "00.00"},
    {"HardwareStartingupType", &TimerSettings::m_strHardwareStartingupType, "1"},
    {"HardwareShutDownType", &TimerSettings::m_strHardwareShutDownType, "1"},
};

} // namespace

// Fills the settings through the overload below, then saves what that wrote back. The result of
// the save is not reported; the values in memory stand either way.
void CVexiloApp::LoadUnitColors()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    LoadUnitColors(ini);
    ini.save();
}

// Works on a file the caller has opened and leaves the save to the caller, so several sections can
// be loaded in one pass over the file.
void CVexiloApp::LoadUnitColors(vx::ProfileFile& ini)
{
    m_settings.m_strUnitColorEn = vx::ReadWriteBack(ini, kUnitColorSection, kUnitColorEnKey, QStringLiteral("0"));
    const QByteArray section = kUnitColorSection.toLatin1();
    const QByteArray noColor = kNoUnitColor.toLatin1();
    vx::IndexedKeys keys("ColorIndex");
    // These entries are read without being written back: a missing key gives "16" in memory and
    // stays missing in the file.
    for (int i = 0; i < AppSettings::kColorEntries; ++i)
        m_settings.m_strColorIndex[i] = vx::FromGbk(ini.readBytes(section, keys(i), noColor));
}

bool CVexiloApp::SaveUnitColors()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    ini.write(kUnitColorSection, kUnitColorEnKey, m_settings.m_strUnitColorEn);
    // A unit that once had a colour keeps its key; "no colour" never overwrites it.
    const QByteArray section = kUnitColorSection.toLatin1();
    vx::IndexedKeys keys("ColorIndex");
    for (int i = 0; i < AppSettings::kColorEntries; ++i) {
        if (m_settings.m_strColorIndex[i] != kNoUnitColor)
            ini.writeBytes(section, keys(i), vx::ToGbk(m_settings.m_strColorIndex[i]));
    }
    return ini.save();
}

void CVexiloApp::LoadMatrixCycle()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    LoadMatrixCycle(ini);
    ini.save();
}

// Fills the cycle's four single values and its 32 x 32 marks from an open file. Corrections to the
// marks go into ini and last only if the caller saves it.
void CVexiloApp::LoadMatrixCycle(vx::ProfileFile& ini)
{
    MatrixCycleSettings& cycle = m_settings.m_cycle;
    cycle.m_strStart = vx::ReadWriteBack(ini, kCycleSection, kCycleStartKey, QStringLiteral("1"));
    cycle.m_strEnd = vx::ReadWriteBack(ini, kCycleSection, kCycleEndKey, QStringLiteral("1"));
    cycle.m_strTimer = vx::ReadWriteBack(ini, kCycleSection, kCycleTimerKey, QStringLiteral("10"));
    cycle.m_strMode = vx::ReadWriteBack(ini, kCycleSection, kCycleModeKey, GetUiText(kCycleModeDefaultText));
    // Any mark but "0" counts as set and is stored as "1"; unmarked cells are not written, so a file
    // holds only the units that were ever marked.
    const QByteArray section = kCycleSection.toLatin1();
    const QByteArray unmarked = kUnmarked.toLatin1();
    const QByteArray marked = kMarked.toLatin1();
    vx::IndexedKeys keys("MtxCylSelEn");
    for (int r = 0; r < MatrixCycleSettings::kStoredSide; ++r) {
        for (int c = 0; c < MatrixCycleSettings::kStoredSide; ++c) {
            const QByteArray& key = keys(r, c);
            // The comparison is by exact bytes, not by number: a missing key or "0" is unmarked,
            // while "00" or "2" counts as marked and becomes "1".
            if (ini.readBytes(section, key, unmarked) == unmarked) {
                // Both tables get the same text, so a save straight after a load finds no changed
                // cell.
                cycle.m_strSelEn[r][c] = kUnmarked;
                cycle.m_strSelState[r][c] = kUnmarked;
            } else {
                cycle.m_strSelEn[r][c] = kMarked;
                cycle.m_strSelState[r][c] = kMarked;
                ini.writeBytes(section, key, marked);
            }
        }
    }
}

// Writes the four single values every time, but a mark only where m_strSelEn differs from
// m_strSelState, the copy of what was last loaded or saved.
bool CVexiloApp::SaveMatrixCycle()
{
    MatrixCycleSettings& cycle = m_settings.m_cycle;
    vx::ProfileFile ini = vx::OpenSettingFile();
    ini.write(kCycleSection, kCycleStartKey, cycle.m_strStart);
    ini.write(kCycleSection, kCycleEndKey, cycle.m_strEnd);
    ini.write(kCycleSection, kCycleTimerKey, cycle.m_strTimer);
    ini.write(kCycleSection, kCycleModeKey, cycle.m_strMode);
    // Only the cells changed since the last load or save are written. The state follows only a
    // save that reached the file, so a later save still writes what a failed one could not.
    const QByteArray section = kCycleSection.toLatin1();
    vx::IndexedKeys keys("MtxCylSelEn");
    std::vector<std::pair<int, int>> changed;
    for (int r = 0; r < MatrixCycleSettings::kStoredSide; ++r) {
        for (int c = 0; c < MatrixCycleSettings::kStoredSide; ++c) {
            // A cell loaded as "1" and cleared to "0" differs and is written as "0", so its key
            // stays in the file. A cell set and cleared again between two saves is equal and is
            // skipped.
            if (cycle.m_strSelEn[r][c] != cycle.m_strSelState[r][c]) {
                changed.emplace_back(r, c);
                ini.writeBytes(section, keys(r, c), vx::ToGbk(cycle.m_strSelEn[r][c]));
            }
        }
    }
    if (!ini.save())
        return false;
    // Only the listed cells need copying, since in all others the two tables already agree.
    for (const auto& [r, c] : changed)
        cycle.m_strSelState[r][c] = cycle.m_strSelEn[r][c];
    return true;
}

void CVexiloApp::LoadTimerConfig()
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    LoadTimerConfig(ini);
    ini.save();
}

void CVexiloApp::LoadTimerConfig(vx::ProfileFile& ini)
{
    TimerSettings& timer = m_settings.m_timer;
    // The row's member pointer picks the field of timer that receives the value, so the order of
    // the rows does not matter to the result.
    for (const TimerKeyRow& row : kTimerKeys)
        timer.*row.m_member = vx::ReadWriteBack(ini, kTimerSection, QLatin1String(row.m_key), QLatin1String(row.m_default));
}

// Writes every row of the table, changed or not, and returns whether the file was saved.
bool CVexiloApp::SaveTimerConfig()
{
    const TimerSettings& timer = m_settings.m_timer;
    vx::ProfileFile ini = vx::OpenSettingFile();
    for (const TimerKeyRow& row : kTimerKeys)
        ini.write(kTimerSection, QLatin1String(row.m_key), timer.*row.m_member);
    return ini.save();
}
