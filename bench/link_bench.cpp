// The link's latency and idle cost on a pseudo-terminal and on a loopback TCP link: from
// SendWallCommand, or from the queue tick that encodes a matrix switch, to the last byte read at the
// peer (median and 99th percentile over 1000 frames), and the CPU an idle open port or connected
// link costs. Runs on the benchmark's thread as the UI thread, with the port's own writer and
// reader threads.
#include "app/vexilo_app.h"
#include "bench_link.h"
#include "bench_support.h"
#include "link/wall_link.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <functional>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <chrono>
#include <thread>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

class BenchLink : public vx::WallLink {
public:
    ~BenchLink() override { ShutdownLink(); }

protected:
    void ArmQueueTimer(uint32_t) override {}
};

using vxbench::Pty;
using vxbench::ProcessCpuSeconds;

// The wall port of a link, open on a pseudo-terminal.
struct WallPort {
    Pty pty;
    BenchLink link;

    bool Open() { return vxbench::OpenPortOnPty(link, 0, pty.path); }
};

// A server on 127.0.0.1 and the link connected to it in network mode.
struct NetLink {
    int listener = -1;
    int peer = -1;
    BenchLink link;

    bool Open()
    {
        theApp.m_settings.m_strUiUnitMode = QStringLiteral("0");
        theApp.m_strNetConnEn = QStringLiteral("1");
        theApp.m_strNetIPaddr = QStringLiteral("127.0.0.1");
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in in{};
        in.sin_family = AF_INET;
        in.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof in;
        if (::bind(listener, reinterpret_cast<sockaddr*>(&in), sizeof in) != 0 || ::listen(listener, 4) != 0 ||
            ::getsockname(listener, reinterpret_cast<sockaddr*>(&in), &size) != 0)
            return false;
        link.m_nServerPort = ntohs(in.sin_port);
        link.OpenAllPorts();
        pollfd fd{listener, POLLIN, 0};
        if (::poll(&fd, 1, 5000) <= 0)
            return false;
        peer = ::accept(listener, nullptr, nullptr);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!link.m_bNetConnected && std::chrono::steady_clock::now() < end)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents(); // the attempt's news: the link watches the socket
        return peer >= 0 && link.m_bNetConnected;
    }
    ~NetLink()
    {
        link.ShutdownLink();
        theApp.m_strNetConnEn = QStringLiteral("0");
        if (peer >= 0)
            ::close(peer);
        if (listener >= 0)
            ::close(listener);
    }
    bool ReadExactly(int count) { return vxbench::ReadExactlyFrom(peer, count); }
};

// SendWallCommand to the last byte of its frame at the peer, one frame at a time, over 1000 frames.
void MeasureFrameLatency(benchmark::State& state, vx::WallLink& link, const std::function<bool(int)>& readExactly)
{
    constexpr int kFrames = 1000;
    std::vector<double> latencies;
    for (auto _ : state) {
        latencies.clear();
        for (int n = 0; n < kFrames; ++n) {
            const auto start = std::chrono::steady_clock::now();
            link.SendWallCommand(0, 0, QStringLiteral("11"));
            if (!readExactly(11)) {
                state.SkipWithError("frame did not arrive");
                return;
            }
            latencies.push_back(vxbench::MillisecondsSince(start));
            QCoreApplication::processEvents(); // the writer's reports
        }
    }
    vxbench::ReportLatencies(state, latencies);
    state.SetLabel("targets: median < 0.5 ms, p99 < 2 ms");
}

void BM_WallFrameLatency(benchmark::State& state)
{
    WallPort port;
    if (!port.Open()) {
        state.SkipWithError("cannot open the pseudo-terminal");
        return;
    }
    MeasureFrameLatency(state, port.link, [&](int count) { return port.pty.ReadExactly(count); });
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
    if (!vxbench::OpenPortOnPty(link, 1, pty.path)) {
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
            latencies.push_back(vxbench::MillisecondsSince(start));
            // The writer's report ends the attempt before the next tick.
            while (link.m_bTxBusy)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        }
    }
    vxbench::ReportLatencies(state, latencies);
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

void BM_TcpWallFrameLatency(benchmark::State& state)
{
    NetLink net;
    if (!net.Open()) {
        state.SkipWithError("cannot connect on loopback");
        return;
    }
    MeasureFrameLatency(state, net.link, [&](int count) { return net.ReadExactly(count); });
}
BENCHMARK(BM_TcpWallFrameLatency)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdleConnectedLinkCpu(benchmark::State& state)
{
    constexpr int kSeconds = 10;
    NetLink net;
    if (!net.Open()) {
        state.SkipWithError("cannot connect on loopback");
        return;
    }
    double cpu = 0;
    for (auto _ : state) {
        const double before = ProcessCpuSeconds();
        // The UI thread's event loop runs throughout, as in the console.
        QEventLoop loop;
        QTimer::singleShot(std::chrono::seconds(kSeconds), &loop, &QEventLoop::quit);
        loop.exec();
        cpu = ProcessCpuSeconds() - before;
    }
    state.counters["cpu_percent"] = 100.0 * cpu / kSeconds;
    state.counters["still_up"] = net.link.m_bNetConnected ? 1 : 0;
    state.SetLabel("target: no periodic wake-ups, < 0.1 %");
}
BENCHMARK(BM_IdleConnectedLinkCpu)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return vxbench::RunBenchmarks(argc, argv);
}
