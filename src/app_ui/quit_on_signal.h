// Ends the event loop cleanly when the console is asked to stop by SIGTERM or SIGINT, so that the
// main window closes and ExitInstance runs as after a normal close. The signal handler only writes
// a byte to a pipe; the event loops end on the UI thread, where the pipe's notifier fires.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace vx {

class QuitOnSignal : public QObject {
    Q_OBJECT
public:
    // At most one instance at a time; it must live on the thread that runs the event loop.
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

    // False when the pipe or the handlers could not be installed; the default actions then stand.
    bool isActive() const { return m_notifier != nullptr; }
    // A stop request has been handled. Checked before the main loop starts, because a request
    // handled by an earlier, nested loop would otherwise be forgotten when the main loop begins.
    bool stopRequested() const { return m_stopRequested; }

private:
    void onSignalled();

    QSocketNotifier* m_notifier = nullptr;
    bool m_stopRequested = false;
};

} // namespace vx
