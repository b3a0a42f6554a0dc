// Tests of the matrix sections: the six single keys, and the input names and outputs that stay out
// of the file until they change. Window-free; runs on the test's main thread.
#include "settings_fixture.h"

namespace {

using vxtest::SettingsFileTest;

const char* const kSections[] = {"---AV MATRIX CONFIG---", "---VGA MATRIX CONFIG---", "---HDMI MATRIX CONFIG---"};

TEST_F(SettingsFileTest, MatrixLoadReadsNamesAndOutputsWithoutWritingThem)
{
    g_language = 0;
    WriteSettingFile({"[---VGA MATRIX CONFIG---]", "Type=MyProto", "InNm[3]=摄像机", "Out[0]=9", "Out[254]=1",
                      "InNm[255]=beyond", "Out[300]=7"});
    const QByteArray before = FileBytes();
    m_app->LoadMatrixConfig();
    const MatrixConfig& vga = m_app->m_settings.m_matrix[1];
    EXPECT_EQ(vga.m_strType, "MyProto");
    EXPECT_EQ(vga.m_strInNm[3], QStringLiteral("摄像机"));
    EXPECT_EQ(vga.m_strInNm[2], QStringLiteral("VGA矩阵输入通道"));
    EXPECT_EQ(vga.m_strOut[0], "9");
    EXPECT_EQ(vga.m_strOut[1], "1");
    EXPECT_EQ(vga.m_strOut[254], "1");
    EXPECT_TRUE(vga.m_strInNm[255].isEmpty());
    EXPECT_TRUE(vga.m_strOut[300].isEmpty());
    EXPECT_EQ(m_app->m_settings.m_matrix[0].m_strInNm[3], QStringLiteral("AV矩阵输入通道"));

    // The single keys are added behind the stored entries; the entries themselves stay as they were.
    const QByteArray after = FileBytes();
    EXPECT_TRUE(after.startsWith(before));
    for (const char* section : kSections) {
        for (int i = 0; i < MatrixConfig::kStoredEntries; ++i) {
            if (QLatin1String(section) == QLatin1String("---VGA MATRIX CONFIG---") && (i == 3 || i == 0 || i == 254))
                continue;
            ASSERT_FALSE(FileHas(section, QStringLiteral("InNm[%1]").arg(i))) << section << i;
            ASSERT_FALSE(FileHas(section, QStringLiteral("Out[%1]").arg(i))) << section << i;
        }
    }
}

TEST_F(SettingsFileTest, MatrixSaveWithNothingChangedKeepsTheFile)
{
    m_app->LoadAllSettings();
    const QByteArray before = FileBytes();
    m_app->SaveMatrixConfig();
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(SettingsFileTest, MatrixSaveWritesTheSingleKeysAndOnlyChangedEntries)
{
    g_language = 1;
    m_app->LoadMatrixConfig();
    for (int m = 0; m < AppSettings::kMatrices; ++m) {
        MatrixConfig& matrix = m_app->m_settings.m_matrix[m];
        matrix.m_strType = QStringLiteral("Proto%1").arg(m);
        matrix.m_strMaxNum = "32";
        matrix.m_strAddr = "5";
        matrix.m_strDelay = "250";
        matrix.m_strConfigMode = "Manual";
        matrix.m_strLinkage = "1";
    }
    m_app->m_settings.m_matrix[0].m_strInNm[10] = "Main";
    m_app->m_settings.m_matrix[2].m_strOut[4] = "17";
    m_app->m_settings.m_matrix[2].m_strInNm[300] = "never stored";
    m_app->SaveMatrixConfig();

    const QByteArray expected = "[---AV MATRIX CONFIG---]\r\n"
                                "Type=Proto0\r\nMaxNum=32\r\nAddr=5\r\nDelay=250\r\nConfigure-en=Manual\r\nLinkage=1\r\n"
                                "InNm[10]=Main\r\n"
                                "[---VGA MATRIX CONFIG---]\r\n"
                                "Type=Proto1\r\nMaxNum=32\r\nAddr=5\r\nDelay=250\r\nConfigure-en=Manual\r\nLinkage=1\r\n"
                                "[---HDMI MATRIX CONFIG---]\r\n"
                                "Type=Proto2\r\nMaxNum=32\r\nAddr=5\r\nDelay=250\r\nConfigure-en=Manual\r\nLinkage=1\r\n"
                                "Out[4]=17\r\n";
    EXPECT_EQ(FileBytes(), expected);
}

TEST_F(SettingsFileTest, EntrySetBackToItsDefaultKeepsItsKey)
{
    g_language = 1;
    m_app->LoadMatrixConfig();
    MatrixConfig& av = m_app->m_settings.m_matrix[0];
    av.m_strInNm[5] = "Main";
    av.m_strOut[5] = "9";
    m_app->SaveMatrixConfig();
    av.m_strInNm[5] = "AV Input Channel";
    av.m_strOut[5] = "5";
    m_app->SaveMatrixConfig();
    EXPECT_EQ(FileValue("---AV MATRIX CONFIG---", "InNm[5]"), "AV Input Channel");
    EXPECT_EQ(FileValue("---AV MATRIX CONFIG---", "Out[5]"), "5");

    const auto reloaded = std::make_unique<CVexiloApp>();
    reloaded->LoadMatrixConfig();
    EXPECT_EQ(reloaded->m_settings.m_matrix[0].m_strInNm[5], "AV Input Channel");
    EXPECT_EQ(reloaded->m_settings.m_matrix[0].m_strOut[5], "5");
}

TEST_F(SettingsFileTest, MatrixSaveComparesWithTheFileNotWithTheLastLoad)
{
    // Another writer (the matrix ID command, an edit by hand) changed an entry after the load: the
    // saver puts the value in memory back.
    g_language = 1;
    m_app->LoadMatrixConfig();
    WriteSettingFile({"[---HDMI MATRIX CONFIG---]", "InNm[1]=Edited", "Out[2]=40"});
    m_app->SaveMatrixConfig();
    EXPECT_EQ(FileValue("---HDMI MATRIX CONFIG---", "InNm[1]"), "HDMI Input Channel");
    EXPECT_EQ(FileValue("---HDMI MATRIX CONFIG---", "Out[2]"), "2");
}

TEST_F(SettingsFileTest, MatrixSaveKeepsStoredBytesThatHoldTheSameText)
{
    // Bytes that are not valid GBK load as replacement characters; saving the unchanged name must
    // not rewrite them, while a real change still replaces them.
    g_language = 1;
    m_dir.write(QStringLiteral("Setting.ini"), QByteArray("[---AV MATRIX CONFIG---]\r\nInNm[2]=A\xff\xff" "B\r\n"));
    m_app->LoadMatrixConfig();
    const QByteArray loaded = FileBytes();
    ASSERT_TRUE(loaded.contains("InNm[2]=A\xff\xff" "B\r\n"));
    m_app->SaveMatrixConfig();
    EXPECT_EQ(FileBytes(), loaded);

    m_app->m_settings.m_matrix[0].m_strInNm[2] = QStringLiteral("大厅");
    m_app->SaveMatrixConfig();
    EXPECT_EQ(FileValue("---AV MATRIX CONFIG---", "InNm[2]"), QStringLiteral("大厅"));

    // Another application object with other names in the same places saves its own.
    const auto other = std::make_unique<CVexiloApp>();
    other->LoadMatrixConfig();
    other->m_settings.m_matrix[0].m_strInNm[2] = "Lobby";
    other->SaveMatrixConfig();
    m_app->SaveMatrixConfig();
    EXPECT_EQ(FileValue("---AV MATRIX CONFIG---", "InNm[2]"), QStringLiteral("大厅"));
}

} // namespace
