// What the benchmarks share: a raw pseudo-terminal pair, exact reads from a descriptor, the clocks,
// the latency percentiles they report, and the program's entry point. Benchmark thread only.
#pragma once

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace vxbench {

// Reads count bytes from a descriptor (a terminal's master or a socket), waiting at most 5 s for each
// piece; false when they do not all come.
inline bool ReadExactlyFrom(int fd, int count)
{
    char buffer[64];
    while (count > 0) {
        pollfd readable{fd, POLLIN, 0};
        if (::poll(&readable, 1, 5000) <= 0)
            return false;
        const ssize_t n = ::read(fd, buffer, std::min<size_t>(sizeof buffer, size_t(count)));
        if (n <= 0)
            return false;
        count -= int(n);
    }
    return true;
}

// A raw pseudo-terminal pair: the link opens the slave by its path, the benchmark reads the master
// directly, so a read costs no more than the system call.
struct Pty {
    int master = -1;
    int slave = -1;
    QString path;

    Pty()
    {
        char name[256] = {};
        if (::openpty(&master, &slave, name, nullptr, nullptr) != 0)
            return;
        termios raw{};
        ::tcgetattr(slave, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(slave, TCSANOW, &raw);
        path = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        ::close(master);
        ::close(slave);
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    // Waits up to 5 s for each piece of count bytes; false when they do not all come.
    bool ReadExactly(int count) { return ReadExactlyFrom(master, count); }

    // The bytes waiting now, without waiting for more.
    QByteArray ReadAvailable()
    {
        QByteArray out;
        char buffer[256];
        pollfd fd{master, POLLIN, 0};
        while (::poll(&fd, 1, 0) > 0) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            out.append(buffer, int(n));
        }
        return out;
    }
};

// The CPU time of the whole process, every thread included, in seconds.
inline double ProcessCpuSeconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

inline double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The value below which percent of the samples lie; sorted holds at least one sample, in order.
inline double Percentile(const std::vector<double>& sorted, int percent)
{
    return sorted[sorted.size() * size_t(percent) / 100];
}

// Sorts the latencies (ms) and reports their median and 99th percentile.
inline void ReportLatencies(benchmark::State& state, std::vector<double>& latencies)
{
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = Percentile(latencies, 50);
    state.counters["p99_ms"] = Percentile(latencies, 99);
}

// Runs every benchmark the program registered, once the caller has made its application object.
inline int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vxbench
