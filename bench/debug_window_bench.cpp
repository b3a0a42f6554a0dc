// The debug window's cost on the UI thread: one second of 115 200-baud traffic (11 520 bytes) in hex
// display, handed over in pieces of up to 1024 bytes, into a receive area that already holds close to
// 2000 laid-out lines, with the window shown and repainted after each piece. Offscreen.
#include "app/vexilo_app.h"
#include "link_ui/debug_msg_dlg.h"
#include "link_ui/my_rich_edit.h"
#include "link/wall_link.h"
#include "widget_bench_main.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>
#include <chrono>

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

} // namespace

int main(int argc, char** argv)
{
    return vxbench::RunWidgetBenchmarks(argc, argv);
}
