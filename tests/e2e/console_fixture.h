// The real console as a child process of a test: started in a scratch directory, watched until a
// condition holds or it ends, stopped with SIGTERM and checked for a clean exit. Test thread only;
// a console still running when the object goes is killed.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <functional>

namespace vxtest {

// Ample for a start-up or a close; only a hung console ever reaches it.
inline constexpr int kE2eTimeoutMs = 20000;

class ConsoleProcess {
public:
    // The console inherits the test's environment (the scratch configuration folder among it) and
    // draws offscreen; `channels` says where its output goes.
    explicit ConsoleProcess(const QString& workingDir,
                            QProcess::ProcessChannelMode channels = QProcess::ForwardedChannels);
    ~ConsoleProcess();
    ConsoleProcess(const ConsoleProcess&) = delete;
    ConsoleProcess& operator=(const ConsoleProcess&) = delete;

    bool start();
    // Polls `done` until it holds, the console ends or the timeout passes; the last answer of `done`.
    bool waitUntil(const std::function<bool()>& done);
    // With separate channels: reads the console's error output until it holds `text`, the console
    // ends or the timeout passes; everything read so far.
    QByteArray readErrorsUntil(const QByteArray& text);
    // SIGTERM, then the console must leave normally with status 0.
    void terminateCleanly();

    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace vxtest
