/*
 * Gives a test a temporary directory as its current directory and a folder inside it as
 * XDG_CONFIG_HOME, and puts both process-wide values back on destruction, before the directory
 * itself is removed.
 */
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>

namespace vxtest {

ScopedWorkDir::ScopedWorkDir()
    : m_previousCwd(QDir::currentPath())
    , m_previousConfigHome(qgetenv("XDG_CONFIG_HOME"))
    , m_hadConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    QDir(m_dir.path()).mkpath("config");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath("config")));
    QDir::setCurrent(m_dir.path());
}

ScopedWorkDir::~ScopedWorkDir()
{
    QDir::setCurrent(m_previousCwd);
    // qgetenv returns an empty array for an unset variable as well as an empty one, so the flag
    // tells them apart.
    if (m_hadConfigHome)
        qputenv("XDG_CONFIG_HOME", m_previousConfigHome);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QByteArray ScopedWorkDir::read(const QString& name) const
{
    QFile f(m_dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void ScopedWorkDir::write(const QString& name, const QByteArray& bytes) const
{
    QFile f(m_dir.filePath(name));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

} // namespace vxtest
