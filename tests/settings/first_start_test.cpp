// The Setting.ini that a first start writes, byte for byte, and the load of a file that is already
// complete or full of garbage. Window-free; runs on the test's main thread.
#include "settings_fixture.h"

#include <QFile>

namespace {

using vxtest::SettingsFileTest;

QByteArray ExpectedFirstStartFile()
{
    QFile f(QStringLiteral(VX_SOURCE_DIR "/tests/settings/first_start_setting.ini"));
    // ASSERT_TRUE cannot stand here, because it returns without a value and this function returns
    // bytes. After a failed open the result is empty, which the first-start test checks for.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST_F(SettingsFileTest, FirstStartWritesEveryDefaultInLoadOrder)
{
    m_app->LoadAllSettings();
    const QByteArray expected = ExpectedFirstStartFile();
    // Without this stop, an expected file that could not be read would compare equal to a
    // Setting.ini that was never written.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(FileBytes(), expected);

    EXPECT_EQ(g_language, 0);
    const AppSettings& s = m_app->m_settings;
    EXPECT_EQ(s.m_strWindowTitle, "Pelmora");
    EXPECT_EQ(s.m_matrix[0].m_strConfigMode, QStringLiteral("默认配置"));
    EXPECT_EQ(s.m_matrix[0].m_strInNm[0], QStringLiteral("AV矩阵输入通道"));
    EXPECT_EQ(s.m_matrix[1].m_strInNm[254], QStringLiteral("VGA矩阵输入通道"));
    EXPECT_EQ(s.m_matrix[2].m_strInNm[7], QStringLiteral("HDMI矩阵输入通道"));
    EXPECT_EQ(s.m_matrix[2].m_strOut[254], "254");
    // Defaults fill entries 0 to 254, and an output's default is its own index as text. Slot 255
    // exists in the array but gets no default.
    EXPECT_TRUE(s.m_matrix[0].m_strInNm[255].isEmpty());
    EXPECT_EQ(s.m_strColorIndex[254], "16");
    EXPECT_EQ(s.m_cycle.m_strMode, QStringLiteral("输出到单屏模式"));
    EXPECT_EQ(s.m_cycle.m_strSelEn[31][31], "0");
    EXPECT_EQ(s.m_cycle.m_strSelState[31][31], "0");
    // The selection tables get defaults in rows and columns 0 to 31, so row 32 is the first to
    // stay empty.
    EXPECT_TRUE(s.m_cycle.m_strSelEn[32][0].isEmpty());
    EXPECT_EQ(m_app->m_strNetConnEn, "0");
}

TEST_F(SettingsFileTest, LoadingACompleteFileLeavesItUntouched)
{
    const QByteArray expected = ExpectedFirstStartFile();
    m_dir.write(QStringLiteral("Setting.ini"), expected);
    m_app->LoadAllSettings();
    EXPECT_EQ(FileBytes(), expected);
}

TEST_F(SettingsFileTest, GarbageLoadsWithTheKeysFoundAndDefaultsForTheRest)
{
    QByteArray garbage;
    // The length is given because the text starts with a zero byte, where a constructor without a
    // length would stop and yield nothing.
    garbage += QByteArray("\x00\xff\xfe[\x81\r\n=\r\n[\r\n]]]\r\nno equals sign\r\n", 32);
    garbage += QByteArray(200000, '\x9f');
    garbage += "\r\n[---PANEL CONFIG---]\r\nPanelMaxRow=5\r\n\x00\x00=\x01\r\n";
    garbage += "[---PORT CONFIG---\r\nSlicePortName=COM7\r\n";
    // Lower-case section and key, blanks around the equals sign, quotes and bare LF line ends must
    // still load as plain 3.
    garbage += "[---board type---]\nboardtype = \"3\" \n\xa1\xa1\xa1=\n";
    garbage += "[---LANGUAGE---]\r\nLanguage=\xff\xfe\r\n";
    m_dir.write(QStringLiteral("Setting.ini"), garbage);

    m_app->LoadAllSettings();

    const AppSettings& s = m_app->m_settings;
    EXPECT_EQ(s.m_strPanelMaxRow, "5");
    EXPECT_EQ(s.m_strPanelMaxCol, "02");
    EXPECT_EQ(g_language, 0);
    EXPECT_EQ(s.m_strBoardType, "3");
    EXPECT_EQ(s.m_timer.m_strHardwareShutDownType, "1");
    // A default used for a missing key is also written to the file, not just kept in memory.
    EXPECT_EQ(FileValue("---TIMER ON/OFF---", "HardwareShutDownType"), "1");
    EXPECT_EQ(FileValue("---PANEL CONFIG---", "PanelMaxCol"), "02");
}

} // namespace
