// Tests of the scene names section and of the power timer section's texts. Window-free; runs on the
// test's main thread.
#include "settings/scene_names.h"
#include "settings/timer_texts.h"

#include "settings/setting_file.h"
#include "settings_fixture.h"

namespace {

using vxtest::SettingsFileTest;

TEST_F(SettingsFileTest, SceneNamesOfAMissingFileAreTheDefaultsAndCreateNothing)
{
    vx::ProfileFile ini = vx::OpenSettingFile();
    const vx::SceneNames names = vx::LoadSceneNames(ini);
    EXPECT_FALSE(ini.isDirty());
    ini.save();
    for (int n = 1; n <= vx::kSceneCount; ++n)
        EXPECT_EQ(names[n - 1], QStringLiteral("scene%1").arg(n));
    EXPECT_TRUE(FileBytes().isEmpty());
}

// Names of any bytes (GBK, bytes that are no GBK at all, an empty value, a key equal to its default,
// a key in other letter case)
// load as they are; saving one name changes exactly its line.
TEST_F(SettingsFileTest, SceneNamesKeepTheirBytesAndARenameWritesOneLine)
{
    QByteArray file = "[Other]\r\nA=1\r\n[---SCENES CONFIG---]\r\n";
    file += "SN1=" + vx::ToGbk(QStringLiteral("大厅")) + "\r\n";
    file += "SN2=\x81\xFF\x80zz\r\n";
    file += "SN3=scene3\r\n";
    file += "SN5=\r\n";
    file += "sn7=Seven\n";
    m_dir.write(QStringLiteral("Setting.ini"), file);

    vx::SceneNames names;
    {
        vx::ProfileFile ini = vx::OpenSettingFile();
        names = vx::LoadSceneNames(ini);
        ASSERT_TRUE(ini.save());
    }
    EXPECT_EQ(names[0], QStringLiteral("大厅"));
    EXPECT_EQ(vx::ToGbk(names[1]), QByteArray("\x81\xFF\x80zz"));
    EXPECT_EQ(names[2], QStringLiteral("scene3"));
    EXPECT_EQ(names[3], QStringLiteral("scene4"));
    EXPECT_EQ(names[4], QString());
    EXPECT_EQ(names[6], QStringLiteral("Seven"));
    QByteArray expected = file;
    EXPECT_EQ(FileBytes(), expected);

    {
        vx::ProfileFile ini = vx::OpenSettingFile();
        vx::SaveSceneName(ini, 3, QStringLiteral("Lobby"));
        vx::SaveSceneName(ini, 9, QString());
        ASSERT_TRUE(ini.save());
    }
    expected.replace("SN3=scene3", "SN3=Lobby");
    expected += "SN9=\r\n";
    EXPECT_EQ(FileBytes(), expected);

    vx::ProfileFile ini = vx::OpenSettingFile();
    EXPECT_EQ(vx::LoadSceneNames(ini)[8], QString()) << "an empty name reads back empty, not as the default";
}

TEST_F(SettingsFileTest, FirstRenameCreatesTheSection)
{
    WriteSettingFile({"[---TIMER ON/OFF---]", "SoftTimerRunEn=0"});
    const QByteArray before = FileBytes();
    vx::ProfileFile ini = vx::OpenSettingFile();
    vx::LoadSceneNames(ini);
    vx::SaveSceneName(ini, 3, QStringLiteral("Lobby"));
    ASSERT_TRUE(ini.save());
    EXPECT_EQ(FileBytes(), before + "[---SCENES CONFIG---]\r\nSN3=Lobby\r\n");
}

TEST(SceneNameInput, LineBreaksEndTheName)
{
    EXPECT_EQ(vx::SceneNameFromInput(QStringLiteral("Lobby")), QStringLiteral("Lobby"));
    EXPECT_EQ(vx::SceneNameFromInput(QStringLiteral("Lob\nby")), QStringLiteral("Lob"));
    EXPECT_EQ(vx::SceneNameFromInput(QStringLiteral("Lob\r\nby")), QStringLiteral("Lob"));
    EXPECT_EQ(vx::SceneNameFromInput(QStringLiteral("\nLobby")), QString());
    EXPECT_EQ(vx::SceneNameFromInput(QString()), QString());
}

// A typed name longer than a read returns is cut to whole characters, so what the page shows is what
// the next start reads back, never half a double-byte character.
TEST_F(SettingsFileTest, ALongNameIsKeptToWhatAReadReturns)
{
    const int limit = vx::ProfileFile::kMaxValueBytes;
    const struct {
        QString typed;
        QString kept;
    } cases[] = {
        {QString(limit, QLatin1Char('a')), QString(limit, QLatin1Char('a'))},
        {QString(limit + 40, QLatin1Char('a')), QString(limit, QLatin1Char('a'))},
        // 129 two-byte characters are 258 bytes; the 130th would end at byte 260.
        {QString(200, QChar(0x5385)), QString(129, QChar(0x5385))},
        {QLatin1Char('a') + QString(200, QChar(0x5385)), QLatin1Char('a') + QString(129, QChar(0x5385))},
    };
    for (const auto& c : cases) {
        const QString name = vx::SceneNameFromInput(c.typed);
        EXPECT_EQ(name, c.kept) << c.typed.size();
        {
            vx::ProfileFile ini = vx::OpenSettingFile();
            vx::SaveSceneName(ini, 9, name);
            ini.save();
        }
        vx::ProfileFile ini = vx::OpenSettingFile();
        EXPECT_EQ(vx::LoadSceneNames(ini)[8], name) << c.typed.size();
    }
}

TEST(TimerTexts, TimesReadAsATimeOfDay)
{
    struct Case {
        const char* m_text;
        int m_nHour;
        int m_nMinute;
    };
    const Case cases[] = {
        {"00.00", 0, 0},   {"07.30", 7, 30}, {"7.5", 7, 5},   {"23.59", 23, 59}, {"25.70", 2, 10},
        {"24.00", 0, 0},   {"45", 0, 45},    {"90", 1, 30},   {"-3.20", 0, 20},  {"8.-1", 8, 0},
        {"ab.cd", 0, 0},   {"", 0, 0},       {"12.", 12, 0},  {".15", 0, 15},    {"1.2.3", 1, 3},
        {" 9.07", 9, 7},   {"99999999999.99999999999", 9, 7},
    };
    for (const Case& c : cases) {
        const vx::TimerClock time = vx::ParseTimerTime(QLatin1String(c.m_text));
        EXPECT_EQ(time, (vx::TimerClock{c.m_nHour, c.m_nMinute})) << c.m_text;
    }
    EXPECT_EQ(vx::FormatTimerTime({7, 5}), QStringLiteral("07.05"));
    EXPECT_EQ(vx::FormatTimerTime({23, 59}), QStringLiteral("23.59"));
}

// A section the page wrote comes back byte for byte; flags and types keep the number they had;
// only times take the page's form.
TEST_F(SettingsFileTest, TimerSectionRoundTrips)
{
    WriteSettingFile({"[---TIMER ON/OFF---]", "SoftTimerRunEn=1", "SoftStartingUpEn=1", "SoftShutDownEn=0",
                      "SoftStartingupTime=08.00", "SoftShutDownTime=20.30", "HardwareStartingUpEn=0",
                      "HardwareShutDownEn=0", "HardwareStartingupTime=07.5", "HardwareShutDownTime=23.05",
                      "HardwareStartingupType=2", "HardwareShutDownType=3"});
    m_app->LoadTimerConfig();
    const vx::TimerPageValues values = vx::TimerValuesFromSettings(m_app->m_settings.m_timer);
    EXPECT_EQ(values.m_bSoftRun, 1);
    EXPECT_EQ(values.m_softOffTime, (vx::TimerClock{20, 30}));
    EXPECT_EQ(values.m_hardOnTime, (vx::TimerClock{7, 5}));
    EXPECT_EQ(values.m_nHardOnType, 2);
    EXPECT_EQ(values.m_nHardOffType, 3);

    vx::TimerValuesToSettings(values, m_app->m_settings.m_timer);
    m_app->SaveTimerConfig();
    QByteArray expected = FileBytes();
    EXPECT_TRUE(expected.contains("HardwareStartingupTime=07.05\r\n"));
    EXPECT_TRUE(expected.contains("HardwareShutDownType=3\r\n"));

    m_app->LoadTimerConfig();
    vx::TimerValuesToSettings(vx::TimerValuesFromSettings(m_app->m_settings.m_timer), m_app->m_settings.m_timer);
    m_app->SaveTimerConfig();
    EXPECT_EQ(FileBytes(), expected);
}

} // namespace
