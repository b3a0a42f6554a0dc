// The console's start-up against a bare Qt Widgets window of a like widget set: each program is
// started afresh, offscreen, in an empty folder with its own empty configuration folder (the
// console's folder holds a Setting.ini with only SkipLoginUi=1), and timed from just before the
// process starts to its main thread's first idle wait, which a preloaded probe reports. The two
// programs take turns so that a passing load on the machine falls on both.
#include "bench_support.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRounds = 15;

long long MonotonicNs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct StartTimes {
    double wallMs = -1; // from just before the start to the first idle wait; negative: none came
    double cpuMs = 0;   // the processor time the program used until then, all its threads
};

// Starts the program in a fresh folder and measures it up to its first idle wait.
StartTimes TimeToFirstIdle(const char* program, bool withSettings)
{
    QTemporaryDir work;
    QTemporaryDir config;
    if (withSettings) {
        QFile ini(work.filePath(QStringLiteral("Setting.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return {};
        ini.write("[---LOGIN UI CONFIG---]\r\nSkipLoginUi=1\r\n");
    }
    int report[2];
    if (::pipe(report) != 0)
        return {};
    const std::string workPath = QFile::encodeName(work.path()).toStdString();
    const std::string configHome = "XDG_CONFIG_HOME=" + QFile::encodeName(config.path()).toStdString();
    const std::string fd = "VX_FIRST_IDLE_FD=" + std::to_string(report[1]);
    const std::string preload = std::string("LD_PRELOAD=") + VX_FIRST_IDLE_PROBE;
    const long long start = MonotonicNs();
    const std::string stamp = "VX_FIRST_IDLE_T0_NS=" + std::to_string(start);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        if (::chdir(workPath.c_str()) != 0)
            ::_exit(126);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0)
            ::dup2(quiet, STDERR_FILENO);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::putenv(const_cast<char*>(configHome.c_str()));
        ::putenv(const_cast<char*>(fd.c_str()));
        ::putenv(const_cast<char*>(preload.c_str()));
        ::putenv(const_cast<char*>(stamp.c_str()));
        ::execl(program, program, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(report[1]);
    char line[64] = {};
    ssize_t got = 0;
    for (ssize_t n; (n = ::read(report[0], line + got, sizeof line - 1 - size_t(got))) > 0;)
        got += n;
    ::close(report[0]);
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (got <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {double(std::atoll(line)) / 1e6, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_StartupAgainstBareWindow(benchmark::State& state)
{
    std::vector<double> consoleWall, bareWall, consoleCpu, bareCpu;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const StartTimes console = TimeToFirstIdle(VX_CONSOLE_EXE, true);
            const StartTimes bare = TimeToFirstIdle(VX_BARE_WINDOW_EXE, false);
            if (console.wallMs < 0 || bare.wallMs < 0) {
                state.SkipWithError("a program did not reach its event loop");
                return;
            }
            consoleWall.push_back(console.wallMs);
            bareWall.push_back(bare.wallMs);
            consoleCpu.push_back(console.cpuMs);
            bareCpu.push_back(bare.cpuMs);
        }
    }
    state.counters["console_ms"] = Median(consoleWall);
    state.counters["bare_window_ms"] = Median(bareWall);
    state.counters["ratio"] = Median(consoleWall) / Median(bareWall);
    // The processor time says the same with less of the machine's load in it.
    state.counters["console_cpu_ms"] = Median(consoleCpu);
    state.counters["bare_window_cpu_ms"] = Median(bareCpu);
    state.counters["cpu_ratio"] = Median(consoleCpu) / Median(bareCpu);
}
BENCHMARK(BM_StartupAgainstBareWindow)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return vxbench::RunBenchmarks(argc, argv);
}
