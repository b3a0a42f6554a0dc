// Tests of the small Setting.ini sections: write-back of every key, the wall-size check, the
// language and its key names, the ports and network mode. Window-free; runs on the test's main thread.
#include "settings_fixture.h"

#include "settings/network_mode.h"
#include "support/file_write_limit.h"

#include <QDir>

namespace {

using vxtest::SettingsFileTest;

using Loader = void (CVexiloApp::*)();

// One key that a loader reads with its default and writes straight back.
struct WriteBackCase {
    // Names the row in failure output through SCOPED_TRACE, because several rows share one loader
    // and its name alone would not tell them apart.
    const char* m_name;
    Loader m_loader;
    const char* m_section;
    const char* m_key;
    // Serves twice in the missing-key half of the test: as the value the member must hold and as
    // the text the loader must have put in the file.
    const char* m_default;
    // A plain function pointer. The lambdas in the table convert to it because they capture
    // nothing, so a row must get everything it needs from its argument.
    QString (*m_member)(const CVexiloApp&);
};

// Rows address ports and matrices by index: m_ports 0 to 3 are Slice, Video, Vga and Hdmi, and
// m_matrix 0 to 2 are AV, VGA and HDMI. A row whose index and key disagree would compare two
// unrelated settings.
const WriteBackCase kWriteBackCases[] = {
    {"BoardType", &CVexiloApp::LoadBoardType, "---BOARD TYPE---", "BoardType", "0",
     [](const CVexiloApp& a) { return a.m_settings.m_strBoardType; }},
    {"SkipLoginUi", &CVexiloApp::LoadSkipLoginUi, "---LOGIN UI CONFIG---", "SkipLoginUi", "0",
     [](const CVexiloApp& a) { return a.m_settings.m_strSkipLoginUi; }},
    {"InputSource", &CVexiloApp::LoadInputSource, "---INPUT SOURCE---", "InputSource", "HDMI",
     [](const CVexiloApp& a) { return a.m_settings.m_strInputSource; }},
    {"WindowTitle", &CVexiloApp::LoadWindowTitle, "---USER UI SETUP---", "WindowTitleCh", "Pelmora",
     [](const CVexiloApp& a) { return a.m_settings.m_strWindowTitle; }},
    {"SlicePortEnable", &CVexiloApp::LoadPortConfig, "---PORT CONFIG---", "SlicePortEnable", "1",
     [](const CVexiloApp& a) { return a.m_settings.m_ports[0].m_strEnable; }},
    {"VideoPortConn", &CVexiloApp::LoadPortConfig, "---PORT CONFIG---", "VideoPortConn", "0",
     [](const CVexiloApp& a) { return a.m_settings.m_ports[1].m_strConn; }},
    {"VgaPortName", &CVexiloApp::LoadPortConfig, "---PORT CONFIG---", "VgaPortName", "COM1",
     [](const CVexiloApp& a) { return a.m_settings.m_ports[2].m_strName; }},
    {"HdmiPortBaudRate", &CVexiloApp::LoadPortConfig, "---PORT CONFIG---", "HdmiPortBaudRate", "9600",
     [](const CVexiloApp& a) { return a.m_settings.m_ports[3].m_strBaudRate; }},
    {"NetConnEn", &CVexiloApp::LoadPortConfig, "---PORT CONFIG---", "NetConnEn", "0",
     [](const CVexiloApp& a) { return a.m_strNetConnEn; }},
    {"NetIPaddr", &CVexiloApp::LoadPortConfig, "---PORT CONFIG---", "NetIPaddr", "192.168.1.100",
     [](const CVexiloApp& a) { return a.m_strNetIPaddr; }},
    {"MatrixType", &CVexiloApp::LoadMatrixConfig, "---VGA MATRIX CONFIG---", "Type", "NotUsed",
     [](const CVexiloApp& a) { return a.m_settings.m_matrix[1].m_strType; }},
    {"MatrixDelay", &CVexiloApp::LoadMatrixConfig, "---HDMI MATRIX CONFIG---", "Delay", "100",
     [](const CVexiloApp& a) { return a.m_settings.m_matrix[2].m_strDelay; }},
    {"MatrixLinkage", &CVexiloApp::LoadMatrixConfig, "---AV MATRIX CONFIG---", "Linkage", "0",
     [](const CVexiloApp& a) { return a.m_settings.m_matrix[0].m_strLinkage; }},
    {"UnitColorEn", &CVexiloApp::LoadUnitColors, "---UNIT COLOR---", "UnitColorEn", "0",
     [](const CVexiloApp& a) { return a.m_settings.m_strUnitColorEn; }},
    {"MtxCylTimer", &CVexiloApp::LoadMatrixCycle, "---MATRIX CYCLE---", "MtxCylTimer", "10",
     [](const CVexiloApp& a) { return a.m_settings.m_cycle.m_strTimer; }},
    {"SoftShutDownTime", &CVexiloApp::LoadTimerConfig, "---TIMER ON/OFF---", "SoftShutDownTime", "00.00",
     [](const CVexiloApp& a) { return a.m_settings.m_timer.m_strSoftShutDownTime; }},
    {"HardwareStartingupType", &CVexiloApp::LoadTimerConfig, "---TIMER ON/OFF---", "HardwareStartingupType", "1",
     [](const CVexiloApp& a) { return a.m_settings.m_timer.m_strHardwareStartingupType; }},
};

// Runs every row twice on the same application object, first without the key and then with it. The
// second load therefore also has to replace the default that the first one left in the member.
TEST_F(SettingsFileTest, LoadersWriteBackWhatTheyRead)
{
    for (const WriteBackCase& c : kWriteBackCases) {
        SCOPED_TRACE(c.m_name);
        // The title row names WindowTitleCh, which is the key in use while the language is 0. With
        // language 1 the loader would work on WindowTitleEn and the row would find its key
        // missing.
        g_language = 0;
        // Missing: the default, and the key is created.
        WriteSettingFile({"[other]", "x=1"});
        (m_app.get()->*c.m_loader)();
        EXPECT_EQ(c.m_member(*m_app), QLatin1String(c.m_default));
        // Reading the file after the load is what proves the write-back; the member check alone
        // would pass for a loader that never saves.
        EXPECT_EQ(FileValue(c.m_section, c.m_key), QLatin1String(c.m_default));

        // Present: taken as stored (blanks around it dropped), and the key holds it afterwards.
        WriteSettingFile({QStringLiteral("[%1]").arg(QLatin1String(c.m_section)),
                          QStringLiteral("%1=  7 主 x ").arg(QLatin1String(c.m_key)), "[other]", "x=1"});
        (m_app.get()->*c.m_loader)();
        // The stored text has two blanks in front and one behind. Those go, while the blanks
        // between the three parts belong to the value and stay.
        EXPECT_EQ(c.m_member(*m_app), QStringLiteral("7 主 x"));
        EXPECT_EQ(FileValue(c.m_section, c.m_key), QStringLiteral("7 主 x"));
    }
}

// Checks the 259-byte limit of a read on both sides: the member gets the cut text, and the
// write-back then shortens the stored line to the same text, so the rest of a longer value is gone
// from the file after one load.
TEST_F(SettingsFileTest, LongValueIsCutAndWrittenBackCut)
{
    const QString stored = QString(300, QLatin1Char('n'));
    WriteSettingFile({"[---PORT CONFIG---]", "SlicePortName=" + stored});
    m_app->LoadPortConfig();
    EXPECT_EQ(m_app->m_settings.m_ports[0].m_strName, stored.left(259));
    // The line end is part of the pattern on purpose. The uncut line of 300 letters also contains
    // 259 of them, so without the CR LF this check would pass even if nothing had been cut.
    EXPECT_TRUE(FileBytes().contains("SlicePortName=" + QByteArray(259, 'n') + "\r\n"));

    // Double-byte characters: 129 of them fill 258 bytes, and the cut never splits the 130th.
    const QString title = QString(300, QChar(0x5927)); // 大
    WriteSettingFile({"[---USER UI SETUP---]", "WindowTitleCh=" + title});
    // Selects WindowTitleCh, the key that was just written.
    g_language = 0;
    m_app->LoadWindowTitle();
    // The limit counts GBK bytes, not characters: 129 characters take 258 bytes, and one more
    // would need byte 260, so the last of the 259 bytes stays unused.
    EXPECT_EQ(m_app->m_settings.m_strWindowTitle, title.left(129));
    EXPECT_TRUE(FileBytes().contains("WindowTitleCh=" + vx::ToGbk(title.left(129)) + "\r\n"));
}

// The stored mode 1 would allow 7 x 31, but the member is "0" after the load and the wall size is
// judged by the member. Row 7 fits into 15; column 31 does not and takes the row's value, 7.
TEST_F(SettingsFileTest, UiUnitModeStaysInFileButEveryRunStartsIn15By15)
{
    WriteSettingFile({"[---LOGIN UI CONFIG---]", "UiUnitMode=1", "[---PANEL CONFIG---]", "PanelMaxRow=7",
                      "PanelMaxCol=31"});
    m_app->LoadAllSettings();
    EXPECT_EQ(m_app->m_settings.m_strUiUnitMode, "0");
    // The reset to "0" is kept in memory. Unlike the corrected wall size below, it does not reach
    // the file.
    EXPECT_EQ(FileValue("---LOGIN UI CONFIG---", "UiUnitMode"), "1");
    EXPECT_EQ(m_app->m_settings.m_strPanelMaxRow, "7");
    EXPECT_EQ(m_app->m_settings.m_strPanelMaxCol, "7");
    // The corrected column replaces the stored 31, so a later change to mode 1 does not bring the
    // old width back.
    EXPECT_EQ(FileValue("---PANEL CONFIG---", "PanelMaxCol"), "7");
}

// Rows are checked first, then columns. A row that is zero or above the mode's limit becomes "02";
// a column that fails takes the text the row ended up with. The limits are 15 x 15 for mode "0"
// and 7 x 31 otherwise.
TEST_F(SettingsFileTest, PanelSizeCheck)
{
    struct Case {
        const char* m_mode; // the addressing mode in force when the wall size loads
        const char* m_row;
        const char* m_col;
        const char* m_wantRow;
        const char* m_wantCol;
    };
    // Row 20 with column 40 shows the order: 20 is over 15 and becomes "02", then 40 fails as well
    // and copies that "02". With row 9 and column 16 the column becomes "9" instead. Values that
    // pass keep their text, leading zeros included, so "007" is not turned into "7".
    const Case cases[] = {
        {"0", "0", "3", "02", "3"},
        {"0", "16", "3", "02", "3"},
        {"0", "abc", "3", "02", "3"},
        {"0", "257", "3", "257", "3"}, // counts by its low 8 bits: 1
        {"0", "007", "015", "007", "015"},
        {"0", "15", "15", "15", "15"},
        {"0", "20", "40", "02", "02"},
        {"0", "9", "16", "9", "9"},   // the columns follow the rows
        {"0", "0", "0", "02", "02"},
        {"0", "-1", "3", "02", "3"},  // low 8 bits 255
        {"0", "99999999999", "3", "02", "3"},
        {"1", "7", "31", "7", "31"},
        {"1", "8", "31", "02", "31"},
        {"1", "7", "32", "7", "7"},
        {"x", "15", "3", "02", "3"},  // any text but "0" is 7 x 31
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.m_mode, c.m_row, c.m_col).toStdString());
        WriteSettingFile({"[---PANEL CONFIG---]", QStringLiteral("PanelMaxRow=%1").arg(c.m_row),
                          QStringLiteral("PanelMaxCol=%1").arg(c.m_col)});
        // The mode is set on the member because LoadPanelConfig takes it from there; the file
        // written above has no UiUnitMode key.
        m_app->m_settings.m_strUiUnitMode = QLatin1String(c.m_mode);
        m_app->LoadPanelConfig();
        EXPECT_EQ(m_app->m_settings.m_strPanelMaxRow, QLatin1String(c.m_wantRow));
        EXPECT_EQ(m_app->m_settings.m_strPanelMaxCol, QLatin1String(c.m_wantCol));
        // The file must agree with the member after the check, so a corrected size is stored at
        // load time without a separate save.
        EXPECT_EQ(FileValue("---PANEL CONFIG---", "PanelMaxRow"), QLatin1String(c.m_wantRow));
        EXPECT_EQ(FileValue("---PANEL CONFIG---", "PanelMaxCol"), QLatin1String(c.m_wantCol));
    }
}

// SavePanelConfig has two sources: the members while no view has registered itself, and the view's
// callback once it is set.
TEST_F(SettingsFileTest, PanelSaveTakesTheViewsWallSize)
{
    // The leading zeros show that the members are written as text and are not formatted again.
    m_app->m_settings.m_strPanelMaxRow = "04";
    m_app->m_settings.m_strPanelMaxCol = "05";
    m_app->SavePanelConfig(); // no view yet: the members as they stand
    EXPECT_EQ(FileValue("---PANEL CONFIG---", "PanelMaxRow"), "04");
    EXPECT_EQ(FileValue("---PANEL CONFIG---", "PanelMaxCol"), "05");

    // From here the callback wins over the members. Its first number is the rows and its second
    // the columns, and the save also copies both into the members, as plain numbers without a
    // leading zero.
    m_app->m_viewWallSize = [] { return WallSize{3, 12}; };
    m_app->SavePanelConfig();
    EXPECT_EQ(m_app->m_settings.m_strPanelMaxRow, "3");
    EXPECT_EQ(m_app->m_settings.m_strPanelMaxCol, "12");
    EXPECT_EQ(FileValue("---PANEL CONFIG---", "PanelMaxRow"), "3");
    EXPECT_EQ(FileValue("---PANEL CONFIG---", "PanelMaxCol"), "12");
}

// The stored text is read as a leading number and reduced to its low 8 bits; the result is 1 for
// exactly that value and 0 for the rest. So 257 gives 1, -255 gives 1 as well (-255 + 256), and
// 255 or -1 give 0.
TEST_F(SettingsFileTest, LanguageIsChineseUnlessTheNumberIsOne)
{
    struct Case {
        const char* m_stored;
        uint8_t m_language;
    };
    const Case cases[] = {
        {"0", 0}, {"1", 1}, {"+1abc", 1}, {"257", 1}, {"-255", 1},
        {"2", 0}, {"255", 0}, {"abc", 0}, {"", 0}, {"01", 1}, {"-1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_stored);
        WriteSettingFile({"[---LANGUAGE---]", QStringLiteral("Language=%1").arg(c.m_stored)});
        // 7 is a result the loader can't produce, so a load that leaves the language untouched
        // fails in every row instead of passing by luck.
        g_language = 7;
        m_app->LoadLanguage();
        EXPECT_EQ(g_language, c.m_language);
        // The text stays as it was stored: "257" or "abc" is not replaced by the 1 or 0 it was
        // taken for.
        EXPECT_EQ(FileValue("---LANGUAGE---", "Language"), QLatin1String(c.m_stored));
    }
    // The last row left "-1" in the file, so finding "1" below proves that the save wrote it.
    g_language = 1;
    m_app->SaveLanguage();
    EXPECT_EQ(FileValue("---LANGUAGE---", "Language"), "1");
}

// The file holds Chinese texts but selects English. The load must use the defaults for the English
// keys rather than fall back on the Chinese ones, and must leave the Chinese ones alone.
TEST_F(SettingsFileTest, EachLanguageKeepsItsOwnTitleAndConfigurationMode)
{
    WriteSettingFile({"[---LANGUAGE---]", "Language=1", "[---USER UI SETUP---]", "WindowTitleCh=中文标题",
                      "[---AV MATRIX CONFIG---]", "Configure-ch=手动配置"});
    m_app->LoadAllSettings();
    EXPECT_EQ(g_language, 1);
    EXPECT_EQ(m_app->m_settings.m_strWindowTitle, "Pelmora");
    EXPECT_EQ(m_app->m_settings.m_matrix[0].m_strConfigMode, "Default");
    EXPECT_EQ(FileValue("---USER UI SETUP---", "WindowTitleEn"), "Pelmora");
    EXPECT_EQ(FileValue("---USER UI SETUP---", "WindowTitleCh"), QStringLiteral("中文标题"));
    EXPECT_EQ(FileValue("---AV MATRIX CONFIG---", "Configure-en"), "Default");
    EXPECT_EQ(FileValue("---AV MATRIX CONFIG---", "Configure-ch"), QStringLiteral("手动配置"));
    // Missing keys are created for the language in use. The HDMI section gets no Configure-ch key
    // from an English load.
    EXPECT_EQ(FileValue("---HDMI MATRIX CONFIG---", "Configure-ch"), "<missing>");

    m_app->m_settings.m_strWindowTitle = "Wall 2";
    m_app->SaveWindowTitle();
    EXPECT_EQ(FileValue("---USER UI SETUP---", "WindowTitleEn"), "Wall 2");
    EXPECT_EQ(FileValue("---USER UI SETUP---", "WindowTitleCh"), QStringLiteral("中文标题"));
}

// Nothing is loaded first, so the savers start from a missing file and have to create the file and
// their sections themselves.
TEST_F(SettingsFileTest, SaversWriteTheirMembers)
{
    m_app->m_settings.m_strBoardType = "3";
    EXPECT_TRUE(m_app->SaveBoardType());
    m_app->m_settings.m_strUiUnitMode = "1";
    m_app->SaveUiUnitMode();
    m_app->m_settings.m_strSkipLoginUi = "1";
    m_app->SaveSkipLoginUi();
    m_app->m_settings.m_strInputSource = "VGA2";
    m_app->SaveInputSource();
    EXPECT_EQ(FileValue("---BOARD TYPE---", "BoardType"), "3");
    EXPECT_EQ(FileValue("---LOGIN UI CONFIG---", "UiUnitMode"), "1");
    EXPECT_EQ(FileValue("---LOGIN UI CONFIG---", "SkipLoginUi"), "1");
    EXPECT_EQ(FileValue("---INPUT SOURCE---", "InputSource"), "VGA2");
}

TEST_F(SettingsFileTest, ABoardTypeThatCouldNotBeWrittenIsReportedAndTheFileKeepsTheOldType)
{
    m_app->m_settings.m_strBoardType = "1";
    // Puts a known type on disk first. Without it the check at the end could not tell a kept old
    // value from a file that never existed.
    ASSERT_TRUE(m_app->SaveBoardType());
    m_app->m_settings.m_strBoardType = "4";
    {
        // Saves fail for as long as this object lives; the inner block ends that before the file
        // is examined.
        vxtest::FileWriteLimit noWrites;
        EXPECT_FALSE(m_app->SaveBoardType());
    }
    EXPECT_EQ(FileValue("---BOARD TYPE---", "BoardType"), "1");
}

// One saver with a change of a member it writes, and where the change lands in the file.
struct SaverCase {
    const char* m_name;
    bool (CVexiloApp::*m_saver)();
    // Must set a value that differs from the loaded one. Some savers leave unchanged entries out,
    // and then there would be no failed write to report.
    void (*m_change)(CVexiloApp&);
    const char* m_section;
    const char* m_key;
    // Compared with both the member and the stored key, so it has to be the exact text the change
    // assigns.
    const char* m_changed;
    QString (*m_member)(const CVexiloApp&);
};

// Order matters little because the test restores the state after each row, but that restore is
// essential. The Language row sets g_language to 0, and the title row after it expects
// WindowTitleEn, which needs the language back at 1.
const SaverCase kSaverCases[] = {
    {"BoardType", &CVexiloApp::SaveBoardType, [](CVexiloApp& a) { a.m_settings.m_strBoardType = "2"; },
     "---BOARD TYPE---", "BoardType", "2", [](const CVexiloApp& a) { return a.m_settings.m_strBoardType; }},
    {"UiUnitMode", &CVexiloApp::SaveUiUnitMode, [](CVexiloApp& a) { a.m_settings.m_strUiUnitMode = "1"; },
     "---LOGIN UI CONFIG---", "UiUnitMode", "1", [](const CVexiloApp& a) { return a.m_settings.m_strUiUnitMode; }},
    {"SkipLoginUi", &CVexiloApp::SaveSkipLoginUi, [](CVexiloApp& a) { a.m_settings.m_strSkipLoginUi = "1"; },
     "---LOGIN UI CONFIG---", "SkipLoginUi", "1", [](const CVexiloApp& a) { return a.m_settings.m_strSkipLoginUi; }},
    {"Language", &CVexiloApp::SaveLanguage, [](CVexiloApp&) { g_language = 0; }, "---LANGUAGE---", "Language", "0",
     [](const CVexiloApp&) { return QString::number(g_language); }},
    {"WindowTitle", &CVexiloApp::SaveWindowTitle, [](CVexiloApp& a) { a.m_settings.m_strWindowTitle = "North"; },
     "---USER UI SETUP---", "WindowTitleEn", "North", [](const CVexiloApp& a) { return a.m_settings.m_strWindowTitle; }},
    {"InputSource", &CVexiloApp::SaveInputSource, [](CVexiloApp& a) { a.m_settings.m_strInputSource = "VGA"; },
     "---INPUT SOURCE---", "InputSource", "VGA", [](const CVexiloApp& a) { return a.m_settings.m_strInputSource; }},
    {"PanelConfig", &CVexiloApp::SavePanelConfig, [](CVexiloApp& a) { a.m_settings.m_strPanelMaxRow = "5"; },
     "---PANEL CONFIG---", "PanelMaxRow", "5", [](const CVexiloApp& a) { return a.m_settings.m_strPanelMaxRow; }},
    {"PortConfig", &CVexiloApp::SavePortConfig, [](CVexiloApp& a) { a.m_strNetIPaddr = "10.1.2.3"; },
     "---PORT CONFIG---", "NetIPaddr", "10.1.2.3", [](const CVexiloApp& a) { return a.m_strNetIPaddr; }},
    {"MatrixConfig", &CVexiloApp::SaveMatrixConfig, [](CVexiloApp& a) { a.m_settings.m_matrix[0].m_strInNm[3] = "Gate"; },
     "---AV MATRIX CONFIG---", "InNm[3]", "Gate", [](const CVexiloApp& a) { return a.m_settings.m_matrix[0].m_strInNm[3]; }},
    {"MatrixAddresses", &CVexiloApp::SaveMatrixAddresses, [](CVexiloApp& a) { a.m_settings.m_matrix[1].m_strAddr = "7"; },
     "---VGA MATRIX CONFIG---", "Addr", "7", [](const CVexiloApp& a) { return a.m_settings.m_matrix[1].m_strAddr; }},
    {"UnitColors", &CVexiloApp::SaveUnitColors, [](CVexiloApp& a) { a.m_settings.m_strColorIndex[4] = "3"; },
     "---UNIT COLOR---", "ColorIndex[4]", "3", [](const CVexiloApp& a) { return a.m_settings.m_strColorIndex[4]; }},
    {"MatrixCycle", &CVexiloApp::SaveMatrixCycle, [](CVexiloApp& a) { a.m_settings.m_cycle.m_strSelEn[1][2] = "1"; },
     "---MATRIX CYCLE---", "MtxCylSelEn[1][2]", "1", [](const CVexiloApp& a) { return a.m_settings.m_cycle.m_strSelEn[1][2]; }},
    {"TimerConfig", &CVexiloApp::SaveTimerConfig, [](CVexiloApp& a) { a.m_settings.m_timer.m_strSoftTimerRunEn = "1"; },
     "---TIMER ON/OFF---", "SoftTimerRunEn", "1", [](const CVexiloApp& a) { return a.m_settings.m_timer.m_strSoftTimerRunEn; }},
};

// Each row goes through four steps: change a member, fail to save it, save it again with success,
// and restore file and members for the next row.
TEST_F(SettingsFileTest, EverySaverReportsAFileThatDidNotTakeItsChangeAndTheChangeStaysInMemory)
{
    WriteSettingFile({"[---LANGUAGE---]", "Language=1"});
    m_app->LoadAllSettings();
    // Taken after the load, so it already includes the defaults the loaders wrote back. Taken
    // earlier, it would differ from the file in every row.
    const QByteArray loaded = FileBytes();
    for (const SaverCase& c : kSaverCases) {
        SCOPED_TRACE(c.m_name);
        c.m_change(*m_app);
        {
            vxtest::FileWriteLimit noWrites;
            EXPECT_FALSE((m_app.get()->*c.m_saver)());
        }
        EXPECT_EQ(c.m_member(*m_app), QLatin1String(c.m_changed));
        // Whole bytes are compared, so a failed save may not leave a shortened or half-written
        // file either.
        EXPECT_EQ(FileBytes(), loaded);
        // Once the file takes writes again, the same save stores the change, the cycle's cells too.
        EXPECT_TRUE((m_app.get()->*c.m_saver)());
        // Guards against a saver that takes a change as stored although the write failed. Its
        // second call would find nothing to do and report success, but the key would still have
        // the old value.
        EXPECT_EQ(FileValue(QLatin1String(c.m_section), QLatin1String(c.m_key)), QLatin1String(c.m_changed));
        m_dir.write(QStringLiteral("Setting.ini"), loaded);
        // Puts the members and the language back from the restored file. Otherwise a change would
        // remain in memory and later savers of the same section would write it too.
        m_app->LoadAllSettings();
    }
}

// A leftover is recognised by its suffix: one number, or two joined by a dash. An empty suffix,
// "12a" and "1-2-3" do not fit and stay, as do names that do not begin with "Setting.ini.tmp-".
TEST_F(SettingsFileTest, TheStartRemovesOnlyTheTemporaryFilesThatASaveOfSettingIniLeaves)
{
    WriteSettingFile({"[---BOARD TYPE---]", "BoardType=3"});
    // Process ids above any the system hands out: the runs that left these have ended.
    for (const char* name : {"Setting.ini.tmp-2100000123", "Setting.ini.tmp-2100004021-7", "Setting.ini.tmp-", "Setting.ini.tmp-12a",
                             "Setting.ini.tmp-1-2-3", "Setting.ini.bak", "Other.ini.tmp-5"})
        m_dir.write(QString::fromLatin1(name), "[---HALF---]\r\nBoa");
    m_app->LoadAllSettings();
    EXPECT_EQ(m_app->m_settings.m_strBoardType, "3");
    // The full listing also shows that the load's own write-back leaves no temporary file behind.
    // Hidden files are included so that none goes unnoticed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"Other.ini.tmp-5", "Setting.ini", "Setting.ini.bak", "Setting.ini.tmp-", "Setting.ini.tmp-1-2-3",
                           "Setting.ini.tmp-12a"}));
}

// A failed write-back must not disturb the load: the stored board type is used, absent keys get
// their defaults in memory, and the file stays without them.
TEST_F(SettingsFileTest, AStartWhoseWriteBackFailsKeepsWhatItReadAndTheDefaults)
{
    WriteSettingFile({"[---BOARD TYPE---]", "BoardType=3"});
    const QByteArray before = FileBytes();
    {
        vxtest::FileWriteLimit noWrites;
        m_app->LoadAllSettings();
    }
    EXPECT_EQ(m_app->m_settings.m_strBoardType, "3");
    EXPECT_EQ(m_app->m_settings.m_strInputSource, "HDMI");
    EXPECT_EQ(m_app->m_settings.m_ports[0].m_strBaudRate, "9600");
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(SettingsFileTest, PortSaveWritesTheEighteenKeysInOrder)
{
    // Every port gets its own value in each field, for example 1, 11, COM3 and 2400 for port 1, so
    // a key written from the wrong port or field shows up in the comparison.
    for (int i = 0; i < AppSettings::kPorts; ++i) {
        PortSettings& p = m_app->m_settings.m_ports[i];
        p.m_strEnable = QString::number(i);
        p.m_strConn = QString::number(10 + i);
        p.m_strName = QStringLiteral("COM%1").arg(i + 2);
        p.m_strBaudRate = QString::number(1200 * (i + 1));
    }
    m_app->m_strNetConnEn = "2";
    m_app->m_strNetIPaddr = "10.0.0.9";
    m_app->SavePortConfig();
    // Four keys for each of the four ports plus the two network keys make the eighteen. The file
    // did not exist before, so their order comes from the saver alone.
    const QByteArray expected = "[---PORT CONFIG---]\r\n"
                                "SlicePortEnable=0\r\nSlicePortConn=10\r\nSlicePortName=COM2\r\nSlicePortBaudRate=1200\r\n"
                                "VideoPortEnable=1\r\nVideoPortConn=11\r\nVideoPortName=COM3\r\nVideoPortBaudRate=2400\r\n"
                                "VgaPortEnable=2\r\nVgaPortConn=12\r\nVgaPortName=COM4\r\nVgaPortBaudRate=3600\r\n"
                                "HdmiPortEnable=3\r\nHdmiPortConn=13\r\nHdmiPortName=COM5\r\nHdmiPortBaudRate=4800\r\n"
                                "NetConnEn=2\r\nNetIPaddr=10.0.0.9\r\n";
    EXPECT_EQ(FileBytes(), expected);

    const auto reloaded = std::make_unique<CVexiloApp>();
    reloaded->LoadPortConfig();
    EXPECT_EQ(reloaded->m_settings.m_ports[2].m_strName, "COM4");
    EXPECT_EQ(reloaded->m_settings.m_ports[3].m_strBaudRate, "4800");
    EXPECT_EQ(reloaded->m_strNetConnEn, "2");
    // Loading writes the keys back, and with all of them present that must reproduce the file byte
    // for byte.
    EXPECT_EQ(FileBytes(), expected);
}

// The mode depends on the leading number in the text. " 0x1" stops at the x and counts as 0, while
// "+3x" counts as 3 and " 1" as 1.
TEST(NetworkMode, AnyNonZeroNumberSelectsTheNetwork)
{
    struct Case {
        const char* m_text;
        bool m_network;
    };
    const Case cases[] = {
        {"0", false}, {"00", false}, {"abc", false}, {"", false}, {" 0x1", false}, {"-0", false},
        {"1", true},  {"2", true},   {" 1", true},   {"-1", true}, {"+3x", true},  {"007", true},
    };
    // IsNetworkMode reads the global application object, which outlives this test, so its value is
    // put back at the end. The loop uses EXPECT rather than ASSERT, so a failing row does not skip
    // that step.
    const QString saved = theApp.m_strNetConnEn;
    for (const Case& c : cases) {
        theApp.m_strNetConnEn = QLatin1String(c.m_text);
        EXPECT_EQ(IsNetworkMode(), c.m_network) << c.m_text;
    }
    theApp.m_strNetConnEn = saved;
}

} // namespace

TEST_F(SettingsFileTest, LoadingAndSavingKeepBytesThatAreNotValidGbk)
{
    // A title an editor wrote with a stray byte, and a cycle mode in a user-defined GBK area:
    // the program never rewrites them as something else.
    const QByteArray original = QByteArray("[---USER UI SETUP---]\r\nWindowTitleCh=Wall\xFF\xD6\xD0\r\n"
                                           "[---MATRIX CYCLE---]\r\nMtxCylMode=\xAA\xA1\x81\r\n");
    // Written as raw bytes because WriteSettingFile starts from Unicode text and converts it,
    // which is no way to place chosen invalid bytes in the file.
    m_dir.write(QStringLiteral("Setting.ini"), original);
    g_language = 0;
    m_app->LoadWindowTitle();
    m_app->LoadMatrixCycle();
    // Compares the beginning only, since LoadMatrixCycle adds the keys its section lacks behind
    // the stored one. The cycle section therefore has to remain the last one in the test data.
    EXPECT_TRUE(FileBytes().startsWith(original)) << FileBytes().left(200).toHex().constData();
    m_app->SaveWindowTitle();
    m_app->SaveMatrixCycle();
    EXPECT_TRUE(FileBytes().startsWith(original)) << FileBytes().left(200).toHex().constData();
    // Checks the member as well as the file: converting the loaded title back must give the same
    // seven bytes, stray one included, or a later save could not reproduce them.
    EXPECT_EQ(vx::ToGbk(m_app->m_settings.m_strWindowTitle), QByteArray("Wall\xFF\xD6\xD0"));
}
