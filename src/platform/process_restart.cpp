// The detached start of the program's own executable. UI thread only (the launcher is not shared).
#include "platform/process_restart.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace vx {

namespace {

ProgramLauncher& Launcher()
{
    static ProgramLauncher launcher;
    return launcher;
}

} // namespace

bool StartDetachedProgram(const QString& program, const QString& workingDirectory)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments({});
    process.setWorkingDirectory(workingDirectory);
    // The standard channels stay those of this process, like the environment.
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}

void SetProgramLauncher(ProgramLauncher launcher)
{
    Launcher() = std::move(launcher);
}

bool StartProgramAgain()
{
    const QString program = QCoreApplication::applicationFilePath();
    const QString cwd = QDir::currentPath();
    if (Launcher())
        return Launcher()(program, cwd);
    return StartDetachedProgram(program, cwd);
}

} // namespace vx
