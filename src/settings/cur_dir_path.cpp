// The path of a file in the current directory, taken anew at every call. Any thread.
#include "settings/cur_dir_path.h"

#include <QDir>

QString GetCurDirFilePath(const QString& name)
{
    return QDir::currentPath() + QLatin1Char('/') + name;
}
