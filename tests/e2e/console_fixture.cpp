// The console child process of the end-to-end tests. Test thread only.
#include "console_fixture.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

namespace vxtest {

ConsoleProcess::ConsoleProcess(const QString& workingDir, QProcess::ProcessChannelMode channels)
{
    // A process environment set on QProcess replaces the inherited one, so it starts as a full
    // copy and only the platform plugin is overridden.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_process.setProcessEnvironment(env);
    m_process.setWorkingDirectory(workingDir);
    m_process.setProgram(QStringLiteral(VX_CONSOLE_EXE));
    m_process.setProcessChannelMode(channels);
}

ConsoleProcess::~ConsoleProcess()
{
    // Waiting after the kill makes sure the child is gone before m_process is destroyed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool ConsoleProcess::start()
{
    m_process.start();
    return m_process.waitForStarted();
}

bool ConsoleProcess::waitUntil(const std::function<bool()>& done)
{
    const QDeadlineTimer deadline(kE2eTimeoutMs);
    while (!done()) {
        // Asks once more, because the condition may have come true just before the console ended
        // or the time ran out.
        if (m_process.state() != QProcess::Running || deadline.hasExpired())
            return done();
        QTest::qWait(20);
    }
    return true;
}

QByteArray ConsoleProcess::readErrorsUntil(const QByteArray& text)
{
    QByteArray output;
    const QDeadlineTimer deadline(kE2eTimeoutMs);
    while (!output.contains(text) && m_process.state() == QProcess::Running && !deadline.hasExpired()) {
        // Short waits let the loop recheck the deadline; output accumulates, so a text split over
        // two reads is still found.
        m_process.waitForReadyRead(100);
        output += m_process.readAllStandardError();
    }
    return output;
}

void ConsoleProcess::terminateCleanly()
{
    m_process.terminate();
    // A failed ASSERT leaves only this function; callers that must stop as well wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(m_process.waitForFinished(kE2eTimeoutMs));
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_process.exitCode(), 0);
}

} // namespace vxtest
