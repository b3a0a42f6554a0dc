// The link's latency and idle cost on a pseudo-terminal: from SendWallCommand, or from the queue tick
// that encodes a matrix switch, to the last byte read at the peer (median and 99th percentile over
// 1000 frames), and the CPU an idle open port costs.
// Runs on the benchmark's thread as the UI thread, with the port's own writer and reader threads.
#include "app/vexilo_app.h"
#include "link/wall_link.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

class BenchLink : public vx::WallLink {
public:
    ~BenchLink() override { ShutdownLink(); }

protected:
    void ArmQueueTimer(uint32_t) override {}
};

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
    bool ReadExactly(int count)
    {
        char buffer[64];
        while (count > 0) {
            pollfd fd{master, POLLIN, 0};
            if (::poll(&fd, 1, 5000) <= 0)
                return false;
            const ssize_t n = ::read(master, buffer, std::min<size_t>(sizeof buffer, size_t(count)));
            if (n <= 0)
                return false;
            count -= int(n);
        }
        return true;
    }
};

// The wall port of a link, open on a pseudo-terminal.
struct WallPort {
    Pty pty;
    BenchLink link;

    bool Open()
    {
        theApp.m_settings.m_strUiUnitMode = QStringLiteral("0");
        theApp.m_strNetConnEn = QStringLiteral("0");
        link.m_ports[0].m_bEnable = true;
        link.m_ports[0].m_strPortName = pty.path;
        link.m_ports[0].m_nBaudRate = 115200;
        link.OpenPort(true, 0);
        return !link.IsPortClosed(0);
    }
};

double ProcessCpuSeconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void BM_WallFrameLatency(benchmark::State& state)
{
    constexpr int kFrames = 1000;
    WallPort port;
    if (!port.Open()) {
        state.SkipWithError("cannot open the pseudo-terminal");
        return;
    }
    std::vector<double> latencies;
    for (auto _ : state) {
        latencies.clear();
        for (int n = 0; n < kFrames; ++n) {
            const auto start = std::chrono::steady_clock::now();
            port.link.SendWallCommand(0, 0, QStringLiteral("11"));
            if (!port.pty.ReadExactly(11)) {
                state.SkipWithError("frame did not arrive");
                return;
            }
            latencies.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            QCoreApplication::processEvents(); // the writer's reports
        }
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.SetLabel("targets: median < 0.5 ms, p99 < 2 ms");
}
BENCHMARK(BM_WallFrameLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

// A matrix switch entry, queued and encoded at its tick, on the AV matrix's own port: Arg 0 a bytes
// protocol (seven bytes), Arg 1 a text protocol (five characters).
void BM_QueuedMatrixFrameLatency(benchmark::State& state)
{
    constexpr int kFrames = 1000;
    const bool text = state.range(0) != 0;
    MatrixConfig& av = theApp.m_settings.m_matrix[0];
    av.m_strType = text ? QStringLiteral("AV_KRAMER") : QStringLiteral("AV_VINET");
    av.m_strAddr = QStringLiteral("1");
    const int frameBytes = text ? 5 : 7;
    Pty pty;
    BenchLink link;
    theApp.m_strNetConnEn = QStringLiteral("0");
    link.m_ports[1].m_bEnable = true;
    link.m_ports[1].m_strPortName = pty.path;
    link.m_ports[1].m_nBaudRate = 115200;
    link.OpenPort(true, 1);
    if (link.IsPortClosed(1)) {
        state.SkipWithError("cannot open the pseudo-terminal");
        return;
    }
    std::vector<double> latencies;
    for (auto _ : state) {
        latencies.clear();
        for (int n = 0; n < kFrames; ++n) {
            link.m_nQueueCount = link.m_nQueuePos = 0;
            link.m_bQueueRun = false;
            link.EnqueueCommand(1, uint8_t(CommandKind::MatrixSwitch), 0, 0, 2, QString());
            link.m_bQueueRun = true;
            const auto start = std::chrono::steady_clock::now();
            link.OnTimer(IDT_QUEUE_PUMP);
            if (!pty.ReadExactly(frameBytes)) {
                state.SkipWithError("frame did not arrive");
                return;
            }
            latencies.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            // The writer's report ends the attempt before the next tick.
            while (link.m_bTxBusy)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[latencies.size() * 99 / 100];
    state.SetLabel(text ? "text; targets: median < 0.5 ms, p99 < 2 ms" : "bytes; targets: median < 0.5 ms, p99 < 2 ms");
}
BENCHMARK(BM_QueuedMatrixFrameLatency)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdleOpenPortCpu(benchmark::State& state)
{
    constexpr int kSeconds = 10;
    WallPort port;
    if (!port.Open()) {
        state.SkipWithError("cannot open the pseudo-terminal");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        const double before = ProcessCpuSeconds();
        std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
        cpu = ProcessCpuSeconds() - before;
    }
    state.counters["cpu_percent"] = 100.0 * cpu / kSeconds;
    state.SetLabel("target: no periodic wake-ups, < 0.1 %");
}
BENCHMARK(BM_IdleOpenPortCpu)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
