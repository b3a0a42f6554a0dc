// The preview windows' cost on the offscreen platform: one new-window command on a 15 x 15 wall (900
// windows made, placed and shown), and a resize of the view with 900 shown windows, the rescale and
// the repaint of the view and every window included. Runs on the benchmark's thread as the UI thread.
#include "app/vexilo_app.h"
#include "widget_bench_main.h"
#include "workspace/sub_win_dlg.h"
#include "workspace/vexilo_view.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A 15 x 15 wall in serial mode with every port off, in a working directory of its own.
std::unique_ptr<CVexiloView> MakeWall()
{
    AppSettings& s = theApp.m_settings;
    s.m_strPanelMaxRow = QStringLiteral("15");
    s.m_strPanelMaxCol = QStringLiteral("15");
    s.m_strBoardType = QStringLiteral("0");
    s.m_strInputSource = QStringLiteral("VIDEO");
    s.m_strUnitColorEn = QStringLiteral("0");
    for (PortSettings& port : s.m_ports) {
        port.m_strEnable = QStringLiteral("0");
        port.m_strConn = QStringLiteral("0");
    }
    theApp.m_strNetConnEn = QStringLiteral("0");
    theApp.FillInputSources();
    auto view = std::make_unique<CVexiloView>();
    view->resize(1280, 900);
    view->show();
    QCoreApplication::processEvents();
    return view;
}

void CloseAll(CVexiloView& view)
{
    view.OnWindowClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_NewWindowOnFifteenByFifteen(benchmark::State& state)
{
    auto view = MakeWall();
    for (auto _ : state) {
        view->OnWindowNew();
        // The windows on the screen, as the operator sees them.
        view->repaint();
        state.PauseTiming();
        if (view->CountUsedWindows() != 900)
            state.SkipWithError("the wall was not filled");
        CloseAll(*view);
        state.ResumeTiming();
    }
    state.SetLabel("target: < 500 ms");
}
BENCHMARK(BM_NewWindowOnFifteenByFifteen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ResizeWithNineHundredWindows(benchmark::State& state)
{
    auto view = MakeWall();
    view->OnWindowNew();
    view->repaint();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        view->resize(wide ? 1400 : 1280, wide ? 960 : 900);
        view->repaint();
    }
    if (view->CountUsedWindows() != 900)
        state.SkipWithError("the wall was not filled");
    CloseAll(*view);
    state.SetLabel("target: < 100 ms");
}
BENCHMARK(BM_ResizeWithNineHundredWindows)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    // The view's files go to a folder of the run's own, gone when it ends.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    return vxbench::RunWidgetBenchmarks(argc, argv);
}
