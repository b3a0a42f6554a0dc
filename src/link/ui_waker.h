// Wakes the UI thread's event loop from a worker thread: Wake() may be called on any thread; the
// callback runs on the thread that made the waker (the UI thread). Wakes that arrive before the
// callback has run fold into one, so a flood of wakes costs the event loop one call.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace vx {

class UiWaker {
public:
    UiWaker(QObject* parent, std::function<void()> onWake);
    ~UiWaker();
    UiWaker(const UiWaker&) = delete;
    UiWaker& operator=(const UiWaker&) = delete;

    void Wake();

private:
    void Drain();

    int m_fd = -1; // eventfd: its counter folds every wake into one readable state
    std::function<void()> m_onWake;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace vx
