#include "support/temp_dir.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Ample for a start-up; only a hung console ever reaches it.
constexpr int kStartTimeoutMs = 20000;

class ConsoleRun {
public:
    explicit ConsoleRun(const vxtest::ScopedWorkDir& dir)
        : m_dir(dir)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        m_process.setProcessEnvironment(env);
        m_process.setWorkingDirectory(dir.path());
        m_process.setProgram(QStringLiteral(VX_CONSOLE_EXE));
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    }
    ~ConsoleRun()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    bool start()
    {
        m_process.start();
        return m_process.waitForStarted();
    }

    // Waits until Setting.ini holds `needle` (any content when it is empty) or the console ends.
    bool waitForSettings(const QByteArray& needle)
    {
        const QDeadlineTimer deadline(kStartTimeoutMs);
        while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
            const QByteArray ini = m_dir.read(QStringLiteral("Setting.ini"));
            if (!ini.isEmpty() && ini.contains(needle))
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    // SIGTERM, then the console must close its window and leave with status 0.
    void terminateCleanly()
    {
        m_process.terminate();
        ASSERT_TRUE(m_process.waitForFinished(kStartTimeoutMs));
        EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_process.exitCode(), 0);
    }

private:
    const vxtest::ScopedWorkDir& m_dir;
    QProcess m_process;
};

TEST(FirstStart, WritesTheDefaultSettingsAndEndsCleanlyOnSigterm)
{
    vxtest::ScopedWorkDir dir;
    ConsoleRun console(dir);
    ASSERT_TRUE(console.start());
    ASSERT_TRUE(console.waitForSettings({}));
    console.terminateCleanly();

    const QByteArray ini = dir.read(QStringLiteral("Setting.ini"));
    EXPECT_TRUE(ini.contains("BoardType=0")) << ini.constData();
    EXPECT_TRUE(ini.contains("InputSource=HDMI")) << ini.constData();
}

TEST(FirstStart, MovesASavedSourceTheBoardLacksToTheBoardsFirstSource)
{
    vxtest::ScopedWorkDir dir;
    dir.write(QStringLiteral("Setting.ini"),
              "[---BOARD TYPE---]\r\nBoardType=2\r\n"
              "[---INPUT SOURCE---]\r\nInputSource=VIDEO\r\n"
              "[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n");
    ConsoleRun console(dir);
    ASSERT_TRUE(console.start());
    EXPECT_TRUE(console.waitForSettings("InputSource=VIDEO 1"));
    console.terminateCleanly();
}

TEST(FirstStart, WritesExactlyTheFirstStartSettingFile)
{
    QFile fixture(QStringLiteral(VX_SOURCE_DIR "/tests/settings/first_start_setting.ini"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray expected = fixture.readAll();

    vxtest::ScopedWorkDir dir;
    ConsoleRun console(dir);
    ASSERT_TRUE(console.start());
    // The timer section is the last one a first start writes.
    ASSERT_TRUE(console.waitForSettings("HardwareShutDownType=1\r\n"));
    console.terminateCleanly();
    EXPECT_EQ(dir.read(QStringLiteral("Setting.ini")), expected);
}

} // namespace
