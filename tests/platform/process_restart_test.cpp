// Starting a program detached: no arguments, this process's current directory and environment.
#include "platform/process_restart.h"

#include "support/temp_dir.h"
#include "support/wait_until.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Starts a small script and reads back what it saw: its argument count, folder and one variable,
// written to a file. The helper polls that file until the closing line is there and gives empty
// bytes when the wait runs out, so the checks after it fail. Other tests cover programs that
// cannot start and a launcher put in place of the real one.
QByteArray WaitForFile(const vxtest::ScopedWorkDir& dir, const QString& name)
{
    QByteArray bytes;
    if (!vxtest::WaitUntil([&] { return (bytes = dir.read(name)).endsWith("end\n"); }))
        return {};
    return bytes;
}

TEST(ProcessRestart, StartsTheProgramWithoutArgumentsInTheGivenDirectoryAndEnvironment)
{
    vxtest::ScopedWorkDir dir;
    const QString script = dir.filePath(QStringLiteral("child.sh"));
    // The report is written under another name and renamed when complete, so seen.txt never shows
    // up half written.
    dir.write(QStringLiteral("child.sh"),
              "#!/bin/sh\n"
              "{ echo \"args=$#\"; echo \"cwd=$(pwd)\"; echo \"marker=$VX_RESTART_MARKER\"; echo end; } > seen.tmp\n"
              "mv seen.tmp seen.txt\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("VX_RESTART_MARKER", "from-parent");

    ASSERT_TRUE(vx::StartDetachedProgram(script, dir.path()));
    const QByteArray seen = WaitForFile(dir, QStringLiteral("seen.txt"));
    qunsetenv("VX_RESTART_MARKER");
    EXPECT_TRUE(seen.contains("args=0\n")) << seen.constData();
    EXPECT_TRUE(seen.contains("cwd=" + QFile::encodeName(dir.path()) + "\n")) << seen.constData();
    EXPECT_TRUE(seen.contains("marker=from-parent\n")) << seen.constData();
}

TEST(ProcessRestart, AProgramThatCannotStartIsReported)
{
    vxtest::ScopedWorkDir dir;
    EXPECT_FALSE(vx::StartDetachedProgram(dir.filePath(QStringLiteral("missing")), dir.path()));
    dir.write(QStringLiteral("plain.txt"), "not executable");
    EXPECT_FALSE(vx::StartDetachedProgram(dir.filePath(QStringLiteral("plain.txt")), dir.path()));
}

TEST(ProcessRestart, TheProgramStartedAgainIsThisExecutableInTheCurrentDirectory)
{
    vxtest::ScopedWorkDir dir;
    QString program, cwd;
    // The lambda notes what it is asked to start and returns false, so no second copy of the test
    // program runs and the caller has to pass the failure on. It refers to locals, so an empty
    // launcher replaces it before they go.
    vx::SetProgramLauncher([&](const QString& p, const QString& c) {
        program = p;
        cwd = c;
        return false;
    });
    EXPECT_FALSE(vx::StartProgramAgain());
    vx::SetProgramLauncher({});
    EXPECT_EQ(program, QCoreApplication::applicationFilePath());
    EXPECT_EQ(cwd, dir.path());
}

} // namespace
