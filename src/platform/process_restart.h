// Starting the program's own executable again: a detached process with no arguments, the parent's
// environment and current directory, no handles kept. UI thread (it is called on the way out).
#pragma once

#include <QString>
#include <functional>

namespace vx {

// Starts `program` detached in `workingDirectory` with no arguments and the environment of this
// process. False when the process could not be started.
bool StartDetachedProgram(const QString& program, const QString& workingDirectory);

// What starts the new instance; tests put their own in place to watch or refuse the start.
using ProgramLauncher = std::function<bool(const QString& program, const QString& workingDirectory)>;
void SetProgramLauncher(ProgramLauncher launcher); // an empty launcher restores StartDetachedProgram

// This program's executable in the current directory, through the launcher.
bool StartProgramAgain();

} // namespace vx
