// The path of a file in the current directory, taken anew at every call. Any thread.
#pragma once

#include <QString>

// The current directory, "/" and the name.
QString GetCurDirFilePath(const QString& name);
