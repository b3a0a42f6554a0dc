// The path of a file in the current directory, taken anew at every call. Any thread.
#include "settings/cur_dir_path.h"

#include <QDir>

QString GetCurDirFilePath(const QString& name)
{
    const QString dir = QDir::currentPath();
    // When the current directory cannot be named (it was removed), a path relative to it still
    // reaches only that directory, where "" + "/" + name would reach the root.
    if (dir.isEmpty())
        return QStringLiteral("./") + name;
    return dir + QLatin1Char('/') + name;
}
