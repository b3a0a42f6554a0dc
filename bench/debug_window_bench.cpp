// The debug window's cost on the UI thread: one second of 115 200-baud traffic (11 520 bytes) in hex
// display, handed over in pieces of up to 1024 bytes, into a receive area that already holds close to
// 2000 laid-out lines, with the window shown and repainted after each piece. And two floods from a
// pseudo-terminal peer through the real reader into the shown window, hex display, the receive switch
// on and auto clear off: 1 MB/s for 30 s, and as fast as the terminal goes (as a USB adapter does,
// whatever the baud rate) for 30 s; each reports the growth of the resident memory, the UI thread's
// longest time away from its event loop and whether the RX count is exact. Offscreen.
#include "app/vexilo_app.h"
#include "bench_link.h"
#include "link_ui/debug_msg_dlg.h"
#include "link_ui/my_rich_edit.h"
#include "link/wall_link.h"
#include "widget_bench_main.h"

#include <QApplication>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace {

// A link whose traffic goes to the debug window, as the wall view's does.
class BenchLink : public vx::WallLink {
public:
    ~BenchLink() override { ShutdownLink(); }
    CDebugMsgDlg* m_window = nullptr;

protected:
    void ArmQueueTimer(uint32_t) override {}
    bool IsDebugWindowOpen() const override { return m_window != nullptr; }
    void AppendDebugRxText(const QString& piece) override { m_window->AppendRxText(piece); }
    int DebugRxLineCount() const override { return m_window->RxLineCount(); }
    void ClearDebugRxText() override { m_window->ClearRxText(); }
    void ShowDebugRxCount(qint64 nCount) override { m_window->ShowRxCount(nCount); }
    void ShowDebugTxCount(int nCount) override { m_window->ShowTxCount(nCount); }
};

void Feed(BenchLink& link, const QByteArray& bytes)
{
    {
        std::lock_guard lock(link.m_csRx);
        link.m_rxBytes.append(bytes);
    }
    link.OnRxData();
}

void BM_HexSecondAt115200IntoAFullArea(benchmark::State& state)
{
    constexpr int kBytesPerSecond = 115200 / 10;
    constexpr int kPiece = 1024;
    BenchLink link;
    CDebugMsgDlg window(link);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    link.m_window = &window;
    link.m_bRxHexDisplay = true;
    link.m_bRxAutoClear = true;

    const QByteArray piece(kPiece, '\xA5');
    double milliseconds = 0;
    int linesBefore = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.ClearRxText();
        link.m_strRxText.clear();
        // Close to 2000 lines, below the auto clear.
        while (window.RxLineCount() < 1900)
            Feed(link, piece);
        QCoreApplication::processEvents();
        linesBefore = window.RxLineCount();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        for (int sent = 0; sent < kBytesPerSecond; sent += kPiece) {
            Feed(link, piece.left(std::min(kPiece, kBytesPerSecond - sent)));
            window.ReceiveArea()->viewport()->repaint();
            QCoreApplication::processEvents();
        }
        milliseconds = vxbench::MillisecondsSince(start);
    }
    state.counters["ui_ms"] = milliseconds;
    state.counters["lines_before"] = linesBefore;
    state.counters["lines_after"] = window.RxLineCount();
    state.SetLabel("target: < 50 ms of UI time");
    link.m_window = nullptr;
}
BENCHMARK(BM_HexSecondAt115200IntoAFullArea)->Iterations(5)->Unit(benchmark::kMillisecond);

// The process's resident memory in MB.
double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A peer on the pseudo-terminal's master that writes for the given time, at the rate in bytes per
// second or, with 0, as fast as the terminal takes the bytes.
void RunFlood(benchmark::State& state, int nBytesPerSecond)
{
    using Clock = std::chrono::steady_clock;
    constexpr auto kFloodTime = std::chrono::seconds(30);
    vxbench::Pty pty;
    BenchLink link;
    if (!vxbench::OpenPortOnPty(link, 0, pty.path)) {
        state.SkipWithError("the pseudo-terminal did not open");
        return;
    }
    CDebugMsgDlg window(link);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    link.m_window = &window;
    link.m_bRxHexDisplay = true;
    link.m_bRxAutoClear = false;
    link.m_bShowRxData = true;

    for (auto _ : state) {
        QCoreApplication::processEvents();
        const double rssBefore = ResidentMegabytes();
        double rssMost = rssBefore;
        std::atomic<bool> stop{false};
        std::atomic<qint64> written{0};
        std::thread peer([&] {
            // Lines of text as a controller's report would be, shown in hex.
            QByteArray chunk;
            while (chunk.size() < 64 * 1024)
                chunk += "E8 11 board 07 temperature 41 fan 2300 rpm ok\r\n";
            chunk.truncate(64 * 1024);
            const auto start = Clock::now();
            while (!stop) {
                qsizetype n = chunk.size();
                if (nBytesPerSecond > 0) {
                    // Pace by the clock: what is due by now, in pieces of at most 10 kB.
                    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
                    const qint64 due = qint64(seconds * nBytesPerSecond) - written;
                    if (due <= 0) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                        continue;
                    }
                    n = qsizetype(std::min<qint64>(due, 10 * 1024));
                }
                pollfd out{pty.master, POLLOUT, 0};
                if (::poll(&out, 1, 100) <= 0)
                    continue;
                const ssize_t w = ::write(pty.master, chunk.constData(), size_t(n));
                if (w > 0)
                    written += w;
            }
        });

        // The UI thread's longest time away from its event loop: the gap between two runs of a
        // timer that is due at every pass.
        double longestMs = 0;
        auto last = Clock::now();
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const auto now = Clock::now();
            longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(now - last).count());
            last = now;
        });
        QTimer memory;
        QObject::connect(&memory, &QTimer::timeout, [&] { rssMost = std::max(rssMost, ResidentMegabytes()); });
        memory.start(100);
        probe.start(0);
        const auto end = Clock::now() + kFloodTime;
        while (Clock::now() < end)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        stop = true;
        peer.join();
        probe.stop();
        memory.stop();
        const double rssAfter = ResidentMegabytes();

        // Whatever is still on its way is read and counted.
        const auto drain = Clock::now() + std::chrono::seconds(10);
        while (link.m_nRxCount != written && Clock::now() < drain)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

        state.counters["written_MB"] = double(written) / (1024.0 * 1024.0);
        state.counters["rss_growth_MB"] = rssAfter - rssBefore;
        state.counters["rss_peak_growth_MB"] = std::max(rssMost, rssAfter) - rssBefore;
        state.counters["ui_longest_ms"] = longestMs;
        state.counters["rx_count_exact"] = link.m_nRxCount == written ? 1 : 0;
        state.counters["area_chars"] = window.ReceiveArea()->document()->characterCount();
    }
    state.SetLabel("targets: rss growth < 64 MB, ui_longest < 200 ms, rx_count_exact 1");
    link.m_window = nullptr;
    link.CloseAllPorts();
}

void BM_FloodAt1MBpsAutoClearOff(benchmark::State& state)
{
    RunFlood(state, 1024 * 1024);
}
BENCHMARK(BM_FloodAt1MBpsAutoClearOff)->Iterations(1)->Unit(benchmark::kSecond);

void BM_UnthrottledPtyFloodReceiveOn(benchmark::State& state)
{
    RunFlood(state, 0);
}
BENCHMARK(BM_UnthrottledPtyFloodReceiveOn)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return vxbench::RunWidgetBenchmarks(argc, argv);
}
