// The path of a file in the current directory, taken anew at every call. Any thread.
#pragma once

#include <QString>

// The current directory, "/" and the name; "./" and the name when the directory has no name
// any more (it was removed while the program ran in it).
QString GetCurDirFilePath(const QString& name);
