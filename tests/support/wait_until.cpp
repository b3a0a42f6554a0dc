// Waiting for a condition in tests; test's thread only.
#include "wait_until.h"

#include <QCoreApplication>
#include <QThread>

namespace vxtest {

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so it runs at least once and even a zero limit
    // succeeds when it already holds.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The short sleep gives worker threads time to run instead of spinning on the condition.
        QThread::usleep(200);
    }
    return true;
}

void RunEventsFor(std::chrono::milliseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace vxtest
