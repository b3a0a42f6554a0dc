// The eventfd behind UiWaker. The worker side only writes the descriptor, so no Qt object is ever
// touched off the UI thread.
#include "link/ui_waker.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

namespace vx {

UiWaker::UiWaker(QObject* parent, std::function<void()> onWake)
    : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    , m_onWake(std::move(onWake))
{
    if (m_fd < 0)
        qFatal("eventfd failed: errno %d", errno);
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, parent, [this] { Drain(); });
}

UiWaker::~UiWaker()
{
    m_notifier.reset();
    ::close(m_fd);
}

void UiWaker::Wake()
{
    const uint64_t one = 1;
    // EAGAIN means the counter is full of unread wakes: the UI thread wakes anyway.
    while (::write(m_fd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void UiWaker::Drain()
{
    uint64_t count = 0;
    while (::read(m_fd, &count, sizeof count) < 0 && errno == EINTR) {
    }
    m_onWake();
}

} // namespace vx
