// Scoped working directory and configuration folder for tests that touch Setting.ini or the store.
// Runs on the test's thread; restores the previous current directory and XDG_CONFIG_HOME on exit.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace vxtest {

class ScopedWorkDir {
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    ScopedWorkDir(const ScopedWorkDir&) = delete;
    ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // The raw bytes of a file in the directory, empty when it does not exist.
    QByteArray read(const QString& name) const;
    void write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previousCwd;
    QByteArray m_previousConfigHome;
    bool m_hadConfigHome = false;
};

} // namespace vxtest
