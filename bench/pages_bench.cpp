// A page button as the operator presses it: a real mouse click on a key of the remote-keys page in
// the real main frame, to the last byte of its frame read at the pseudo-terminal that plays the
// wall controller (median and 99th percentile over 1000 clicks). Runs offscreen on the benchmark's
// thread as the UI thread, with the port's own writer and reader threads.
#include "app/vexilo_app.h"
#include "kit/kit_dialog.h"
#include "res/command_ids.h"
#include "res/control_ids.h"
#include "support/pty_pair.h"
#include "widget_bench_main.h"
#include "workspace/main_frame.h"
#include "workspace/main_frame_services.h"
#include "workspace/vexilo_view.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

void BM_PageButtonToWire(benchmark::State& state)
{
    constexpr int kClicks = 1000;
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    vxtest::PtyPair pty;
    AppSettings& s = theApp.m_settings;
    s.m_strPanelMaxRow = QStringLiteral("4");
    s.m_strPanelMaxCol = QStringLiteral("4");
    s.m_strUiUnitMode = QStringLiteral("0");
    theApp.m_strNetConnEn = QStringLiteral("0");
    for (PortSettings& port : s.m_ports)
        port.m_strEnable = QStringLiteral("0");
    s.m_ports[0] = {QStringLiteral("1"), QStringLiteral("1"), pty.Path(), QStringLiteral("115200")};
    theApp.FillInputSources();

    auto frame = std::make_unique<CMainFrame>();
    frame->SetScreenMetrics([] { return vx::ScreenMetrics{1920, 1050}; });
    if (!pty.IsValid() || !frame->LoadFrame()) {
        state.SkipWithError("no pseudo-terminal or no frame");
        return;
    }
    CVexiloView* view = vx::InstallWallView(*frame);
    frame->show();
    if (!QTest::qWaitForWindowExposed(frame.get()) || view->IsPortClosed(0)) {
        state.SkipWithError("the wall port did not open");
        return;
    }
    frame->m_pOutlookWnd->SetActiveTab(2);
    frame->m_wndExtBar.ShowPages(ID_PAGE_KEYPAD);
    QWidget* key = frame->m_wndExtBar.m_keypadPage.GetDlgItem(IDC_KEYPAD_MENU);
    if (!QTest::qWaitForWindowExposed(&frame->m_wndExtBar.m_keypadPage)) {
        state.SkipWithError("the keypad page did not show");
        return;
    }
    // Every unit selected, so each click puts a whole frame on the wire.
    view->m_wallGrid.selectAll();
    // Opening the tab slides its pane in (a repaint of the whole pane at every step for a
    // moment); the operator's clicks come once the pane is in place.
    if (!QTest::qWaitFor([&] { return frame->m_wndExtBar.pos().isNull(); })) {
        state.SkipWithError("the extension bar did not come to rest");
        return;
    }
    QCoreApplication::processEvents();

    std::vector<double> latencies;
    std::vector<double> clicks;
    for (auto _ : state) {
        latencies.clear();
        for (int n = 0; n < kClicks; ++n) {
            const auto start = std::chrono::steady_clock::now();
            QTest::mouseClick(key, Qt::LeftButton, {}, key->rect().center());
            clicks.push_back(vxbench::MillisecondsSince(start));
            if (pty.Read(11, std::chrono::seconds(5)).size() != 11) {
                state.SkipWithError("frame did not arrive");
                return;
            }
            latencies.push_back(vxbench::MillisecondsSince(start));
            QCoreApplication::processEvents(); // the writer's reports
        }
    }
    vxbench::ReportLatencies(state, latencies);
    std::sort(clicks.begin(), clicks.end());
    state.counters["click_p99_ms"] = vxbench::Percentile(clicks, 99);
    state.SetLabel("targets: median < 0.5 ms, p99 < 2 ms");
    frame.reset();
}
BENCHMARK(BM_PageButtonToWire)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return vxbench::RunWidgetBenchmarks(argc, argv);
}
