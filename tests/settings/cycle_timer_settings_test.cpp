// Tests of the unit colour, matrix cycle and power timer sections: the per-unit keys that only the
// marked or coloured units leave in the file. Window-free; runs on the test's main thread.
#include "settings_fixture.h"

namespace {

using vxtest::SettingsFileTest;

// Runs the application's load and save calls for one section at a time and compares both the
// strings in memory and the exact bytes of the settings file. A load fills in missing single keys
// with defaults and writes them, while a missing cell or unit entry only gets its default in
// memory. Saves of cells write what differs from the last load or save, so the tests load first,
// change fields, then save. SelKey() builds the key of one cell, such as MtxCylSelEn[2][3].
QByteArray SelKey(int r, int c)
{
    return "MtxCylSelEn[" + QByteArray::number(r) + "][" + QByteArray::number(c) + "]";
}

TEST_F(SettingsFileTest, CycleMarksLoad)
{
    struct Case {
        const char* m_stored;   // nullptr: no key
        const char* m_selEn;
        const char* m_selState;
        const char* m_fileAfter;
    };
    // Only the exact text 0 or a missing key means unmarked. Anything else counts as marked, even
    // 00, and the load rewrites it in the file as 1; so 2 ends up as 1 in memory and on disk.
    const Case cases[] = {
        {nullptr, "0", "0", "<missing>"},
        {"1", "1", "1", "1"},
        {"2", "1", "1", "1"},
        {"yes", "1", "1", "1"},
        {"00", "1", "1", "1"},
        {"0", "0", "0", "0"},
    };
    QStringList lines{"[---MATRIX CYCLE---]"};
    // Case i uses row i of column 31, the last stored column, so the edge of the range is covered
    // as well.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        if (cases[i].m_stored)
            lines << QString::fromLatin1(SelKey(i, 31) + '=' + cases[i].m_stored);
    }
    lines << "MtxCylSelEn[32][0]=1" << "MtxCylSelEn[0][32]=1";
    WriteSettingFile(lines);
    m_app->LoadMatrixCycle();

    const MatrixCycleSettings& cycle = m_app->m_settings.m_cycle;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cycle.m_strSelEn[i][31], QLatin1String(cases[i].m_selEn));
        EXPECT_EQ(cycle.m_strSelState[i][31], QLatin1String(cases[i].m_selState));
        EXPECT_EQ(FileValue("---MATRIX CYCLE---", QString::fromLatin1(SelKey(i, 31))), QLatin1String(cases[i].m_fileAfter));
    }
    // Beyond the 32 x 32 stored cells: not read, and left in the file.
    EXPECT_TRUE(cycle.m_strSelEn[32][0].isEmpty());
    EXPECT_TRUE(cycle.m_strSelEn[0][32].isEmpty());
    EXPECT_EQ(FileValue("---MATRIX CYCLE---", "MtxCylSelEn[32][0]"), "1");
    EXPECT_EQ(FileValue("---MATRIX CYCLE---", "MtxCylSelEn[0][32]"), "1");
    // An unmarked cell without a key gets none.
    EXPECT_FALSE(FileHas("---MATRIX CYCLE---", "MtxCylSelEn[0][0]"));
}

TEST_F(SettingsFileTest, CycleSaveWritesOnlyCellsChangedSinceTheLastLoadOrSave)
{
    m_app->LoadMatrixCycle();
    MatrixCycleSettings& cycle = m_app->m_settings.m_cycle;
    // The load has just written the single keys, and these bytes are the fixed start of the file
    // in the comparisons below.
    const QByteArray singleKeys = FileBytes();

    cycle.m_strSelEn[0][1] = "1";
    cycle.m_strSelEn[2][3] = "1";
    cycle.m_strSelEn[31][31] = "1";
    m_app->SaveMatrixCycle();
    // New keys go to the end of the section in row order, and no other cell gets a line.
    EXPECT_EQ(FileBytes(), singleKeys + SelKey(0, 1) + "=1\r\n" + SelKey(2, 3) + "=1\r\n" + SelKey(31, 31) + "=1\r\n");
    // Saving also brings the state array in line with the marks.
    EXPECT_EQ(cycle.m_strSelState[2][3], "1");

    cycle.m_strSelEn[2][3] = "0";
    m_app->SaveMatrixCycle();
    // Unmarking a cell writes 0 in the key's old place; the line is neither removed nor moved to
    // the end.
    EXPECT_EQ(FileBytes(), singleKeys + SelKey(0, 1) + "=1\r\n" + SelKey(2, 3) + "=0\r\n" + SelKey(31, 31) + "=1\r\n");

    // Nothing changed: a key edited behind the program's back stays as it is.
    WriteSettingFile({"[---MATRIX CYCLE---]", "MtxCylSelEn[0][1]=0"});
    // Memory still holds 1 for [0][1] and [31][31], the same as at the last save. Neither is
    // written, so the edited 0 survives and the missing key is not put back.
    m_app->SaveMatrixCycle();
    EXPECT_EQ(FileValue("---MATRIX CYCLE---", "MtxCylSelEn[0][1]"), "0");
    EXPECT_FALSE(FileHas("---MATRIX CYCLE---", "MtxCylSelEn[31][31]"));
}

TEST_F(SettingsFileTest, CycleSingleKeysAndModeFollowTheLanguage)
{
    // Has to be set before the load, because the default mode text is chosen there.
    g_language = 1;
    m_app->LoadMatrixCycle();
    const MatrixCycleSettings& cycle = m_app->m_settings.m_cycle;
    EXPECT_EQ(cycle.m_strStart, "1");
    EXPECT_EQ(cycle.m_strEnd, "1");
    EXPECT_EQ(cycle.m_strTimer, "10");
    EXPECT_EQ(cycle.m_strMode, "One by one mode");
    EXPECT_EQ(FileBytes(), "[---MATRIX CYCLE---]\r\nMtxCylStart=1\r\nMtxCylEnd=1\r\nMtxCylTimer=10\r\n"
                           "MtxCylMode=One by one mode\r\n");

    m_app->m_settings.m_cycle.m_strStart = "3";
    m_app->m_settings.m_cycle.m_strEnd = "9";
    m_app->m_settings.m_cycle.m_strTimer = "25";
    m_app->m_settings.m_cycle.m_strMode = "all panel mode";
    m_app->SaveMatrixCycle();
    // The mode is saved as the text it holds, and each key keeps its line, so the order matches
    // the one the load wrote.
    EXPECT_EQ(FileBytes(), "[---MATRIX CYCLE---]\r\nMtxCylStart=3\r\nMtxCylEnd=9\r\nMtxCylTimer=25\r\n"
                           "MtxCylMode=all panel mode\r\n");
}

TEST_F(SettingsFileTest, UnitColoursLoadWithoutWritingTheEntries)
{
    WriteSettingFile({"[---UNIT COLOR---]", "ColorIndex[17]=3", "ColorIndex[254]=15", "ColorIndex[255]=2"});
    m_app->LoadUnitColors();
    const AppSettings& s = m_app->m_settings;
    EXPECT_EQ(s.m_strUnitColorEn, "0");
    EXPECT_EQ(s.m_strColorIndex[17], "3");
    EXPECT_EQ(s.m_strColorIndex[254], "15");
    // A unit without a key loads as 16, the value that a save treats as no colour, and the load
    // adds no line for it.
    EXPECT_EQ(s.m_strColorIndex[0], "16");
    // The missing enable key is added after the entries already there, and the entry for index 255
    // stays untouched.
    EXPECT_EQ(FileBytes(), "[---UNIT COLOR---]\r\nColorIndex[17]=3\r\nColorIndex[254]=15\r\nColorIndex[255]=2\r\n"
                           "UnitColorEn=0\r\n");
}

TEST_F(SettingsFileTest, UnitColourSaveSkipsUnitsWithoutAColour)
{
    WriteSettingFile({"[---UNIT COLOR---]", "UnitColorEn=0", "ColorIndex[4]=7"});
    m_app->LoadUnitColors();
    AppSettings& s = m_app->m_settings;
    s.m_strUnitColorEn = "1";
    s.m_strColorIndex[17] = "3";
    // The first save adds unit 17 after the existing lines; the second one changes that line from
    // 3 to 15 where it stands.
    m_app->SaveUnitColors();
    s.m_strColorIndex[17] = "15";
    s.m_strColorIndex[4] = "16"; // no colour: the key keeps what it held
    m_app->SaveUnitColors();
    EXPECT_EQ(FileBytes(), "[---UNIT COLOR---]\r\nUnitColorEn=1\r\nColorIndex[4]=7\r\nColorIndex[17]=15\r\n");
}

TEST_F(SettingsFileTest, TimerKeysLoadAndSaveInOrder)
{
    m_app->LoadTimerConfig();
    // Loading without a stored section writes all eleven keys in this order. The byte comparison
    // also pins the spelling, which differs between keys: StartingUpEn but StartingupTime and
    // StartingupType.
    const QByteArray defaults = "[---TIMER ON/OFF---]\r\n"
                                "SoftTimerRunEn=0\r\nSoftStartingUpEn=0\r\nSoftShutDownEn=0\r\n"
                                "SoftStartingupTime=00.00\r\nSoftShutDownTime=00.00\r\n"
                                "HardwareStartingUpEn=0\r\nHardwareShutDownEn=0\r\n"
                                "HardwareStartingupTime=00.00\r\nHardwareShutDownTime=00.00\r\n"
                                "HardwareStartingupType=1\r\nHardwareShutDownType=1\r\n";
    EXPECT_EQ(FileBytes(), defaults);

    TimerSettings& t = m_app->m_settings.m_timer;
    // Each field gets a value other than its default, so a key that the save skipped would show.
    // The four times also differ from one another, which exposes a swapped pair.
    t.m_strSoftTimerRunEn = "1";
    t.m_strSoftStartingUpEn = "1";
    t.m_strSoftShutDownEn = "1";
    t.m_strSoftStartingupTime = "07.30";
    t.m_strSoftShutDownTime = "22.05";
    t.m_strHardwareStartingUpEn = "1";
    t.m_strHardwareShutDownEn = "1";
    t.m_strHardwareStartingupTime = "08.00";
    t.m_strHardwareShutDownTime = "23.59";
    t.m_strHardwareStartingupType = "2";
    t.m_strHardwareShutDownType = "2";
    m_app->SaveTimerConfig();
    const QByteArray saved = "[---TIMER ON/OFF---]\r\n"
                             "SoftTimerRunEn=1\r\nSoftStartingUpEn=1\r\nSoftShutDownEn=1\r\n"
                             "SoftStartingupTime=07.30\r\nSoftShutDownTime=22.05\r\n"
                             "HardwareStartingUpEn=1\r\nHardwareShutDownEn=1\r\n"
                             "HardwareStartingupTime=08.00\r\nHardwareShutDownTime=23.59\r\n"
                             "HardwareStartingupType=2\r\nHardwareShutDownType=2\r\n";
    EXPECT_EQ(FileBytes(), saved);

    // A new application object remembers nothing of the save, so its values can only come from the
    // file.
    const auto reloaded = std::make_unique<CVexiloApp>();
    reloaded->LoadTimerConfig();
    EXPECT_EQ(reloaded->m_settings.m_timer.m_strSoftShutDownTime, "22.05");
    EXPECT_EQ(reloaded->m_settings.m_timer.m_strHardwareShutDownType, "2");
    // With every key present, a load has no defaults to add and leaves the file as it was.
    EXPECT_EQ(FileBytes(), saved);
}

} // namespace
