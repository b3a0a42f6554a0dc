// Preloaded into a program started by the start-up benchmark: the first time the program's main
// thread waits in poll or ppoll with a time-out other than zero (the event loop going idle), it
// writes the nanoseconds since the launcher's stamp to the descriptor the launcher passed and ends
// the process at once. Runs on whatever thread calls poll; only the main thread reports.
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

namespace {

bool IsMainThread()
{
    return ::syscall(SYS_gettid) == ::getpid();
}

// Never returns: the measurement is taken, the rest of the run is of no interest.
[[noreturn]] void ReportAndExit()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const long long stamp = now.tv_sec * 1000000000LL + now.tv_nsec;
    const char* start = ::getenv("VX_FIRST_IDLE_T0_NS");
    const char* fd = ::getenv("VX_FIRST_IDLE_FD");
    if (start && fd) {
        char line[64];
        const int n = ::snprintf(line, sizeof line, "%lld\n", stamp - ::atoll(start));
        if (n > 0 && ::write(::atoi(fd), line, size_t(n)) < 0)
            ::_exit(3);
    }
    ::_exit(0);
}

} // namespace

extern "C" int poll(struct pollfd* fds, nfds_t count, int timeout)
{
    using Poll = int (*)(struct pollfd*, nfds_t, int);
    static const Poll real = reinterpret_cast<Poll>(::dlsym(RTLD_NEXT, "poll"));
    if (timeout != 0 && IsMainThread())
        ReportAndExit();
    return real(fds, count, timeout);
}

extern "C" int ppoll(struct pollfd* fds, nfds_t count, const struct timespec* timeout, const sigset_t* mask)
{
    using Ppoll = int (*)(struct pollfd*, nfds_t, const struct timespec*, const sigset_t*);
    static const Ppoll real = reinterpret_cast<Ppoll>(::dlsym(RTLD_NEXT, "ppoll"));
    if ((timeout == nullptr || timeout->tv_sec != 0 || timeout->tv_nsec != 0) && IsMainThread())
        ReportAndExit();
    return real(fds, count, timeout, mask);
}
