// The console's first start as a separate process: the default Setting.ini it writes, a saved source
// the board lacks, and a clean end on SIGTERM.
#include "console_fixture.h"
#include "support/temp_dir.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Waits until Setting.ini holds `needle` (any content when it is empty) while the console runs.
bool WaitForSettings(vxtest::ConsoleProcess& console, const vxtest::ScopedWorkDir& dir, const QByteArray& needle)
{
    return console.waitUntil([&] {
        const QByteArray ini = dir.read(QStringLiteral("Setting.ini"));
        return !ini.isEmpty() && ini.contains(needle);
    });
}

TEST(FirstStart, WritesTheDefaultSettingsAndEndsCleanlyOnSigterm)
{
    vxtest::ScopedWorkDir dir;
    vxtest::ConsoleProcess console(dir.path());
    ASSERT_TRUE(console.start());
    ASSERT_TRUE(WaitForSettings(console, dir, {}));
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
    vxtest::ConsoleProcess console(dir.path());
    ASSERT_TRUE(console.start());
    EXPECT_TRUE(WaitForSettings(console, dir, "InputSource=VIDEO 1"));
    console.terminateCleanly();
}

TEST(FirstStart, WritesExactlyTheFirstStartSettingFile)
{
    QFile fixture(QStringLiteral(VX_SOURCE_DIR "/tests/settings/first_start_setting.ini"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray expected = fixture.readAll();

    vxtest::ScopedWorkDir dir;
    vxtest::ConsoleProcess console(dir.path());
    ASSERT_TRUE(console.start());
    // The timer section is the last one a first start writes.
    ASSERT_TRUE(WaitForSettings(console, dir, "HardwareShutDownType=1\r\n"));
    console.terminateCleanly();
    EXPECT_EQ(dir.read(QStringLiteral("Setting.ini")), expected);
}

} // namespace
