// The matrix cycle's step spacing as a matrix on a pseudo-terminal sees it: the wall view cycles two
// marked units with a 1 s interval, and the time between the first bytes of consecutive steps is
// compared with the period the view armed (interval + one queue period and 10 ms per entry), over 10
// steps. Runs offscreen on the benchmark's thread as the UI thread.
#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "matrix/matrix_cycle.h"
#include "widget_bench_main.h"
#include "workspace/vexilo_view.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using vxbench::Pty;

void BM_CycleStepSpacing(benchmark::State& state)
{
    constexpr int kSteps = 10;
    const uint32_t delayMs = uint32_t(state.range(0));
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    Pty pty;
    AppSettings& s = theApp.m_settings;
    s.m_strPanelMaxRow = s.m_strPanelMaxCol = QStringLiteral("2");
    s.m_strInputSource = QStringLiteral("VIDEO");
    for (PortSettings& port : s.m_ports)
        port.m_strEnable = QStringLiteral("0");
    s.m_ports[1].m_strEnable = s.m_ports[1].m_strConn = QStringLiteral("1");
    s.m_ports[1].m_strName = pty.path;
    s.m_ports[1].m_strBaudRate = QStringLiteral("115200");
    MatrixConfig& av = s.m_matrix[0];
    av.m_strType = QStringLiteral("AV_UJ");
    av.m_strDelay = QString::number(delayMs);
    av.m_strConfigMode = GetUiText(40102);
    MatrixCycleSettings& cycle = s.m_cycle;
    cycle.m_strStart = QStringLiteral("1");
    cycle.m_strEnd = QStringLiteral("4");
    cycle.m_strTimer = QStringLiteral("1");
    cycle.m_strMode = GetUiText(40143);
    cycle.m_strSelEn[0][0] = cycle.m_strSelEn[1][1] = QStringLiteral("1");

    CVexiloView view;
    view.resize(400, 240);
    view.show();
    QElapsedTimer wait;
    wait.start();
    while (view.IsPortClosed(1) && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    if (view.IsPortClosed(1)) {
        state.SkipWithError("cannot open the pseudo-terminal");
        return;
    }

    std::vector<double> errors;
    double period = 0;
    for (auto _ : state) {
        view.OnCycleRun();
        QElapsedTimer clock;
        clock.start();
        std::vector<double> starts;
        qint64 lastByte = -1000000;
        // A step's frames follow each other one queue period apart; a gap of half the interval
        // starts the next step.
        while (int(starts.size()) < kSteps + 1 && clock.elapsed() < 30000) {
            QApplication::processEvents(QEventLoop::AllEvents, 1);
            if (!pty.ReadAvailable().isEmpty()) {
                const qint64 now = clock.nsecsElapsed() / 1000;
                if (now - lastByte > 500000)
                    starts.push_back(double(now) / 1000.0);
                lastByte = now;
            }
        }
        period = view.CycleTimer().interval();
        view.OnCycleRun();
        if (int(starts.size()) < kSteps + 1) {
            state.SkipWithError("steps did not arrive");
            return;
        }
        // The first step comes 1 ms after the start; the spacing is measured from it on.
        for (int n = 1; n < int(starts.size()); ++n)
            errors.push_back(std::abs(starts[n] - starts[n - 1] - period));
    }
    std::sort(errors.begin(), errors.end());
    state.counters["period_ms"] = period;
    state.counters["median_error_ms"] = vxbench::Percentile(errors, 50);
    state.counters["max_error_ms"] = errors.back();
    state.SetLabel("target: median error within 15 ms");
    view.CloseAllPorts();
}
BENCHMARK(BM_CycleStepSpacing)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return vxbench::RunWidgetBenchmarks(argc, argv);
}
