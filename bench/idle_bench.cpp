// The idle console: the real start-up (login skipped) with its main frame and the four ports open
// on pseudo-terminals, left alone for ten seconds. Reports, per second of wall time, how often the
// UI thread woke up (the kernel's count of the thread's voluntary sleeps, each of which ends in one
// wake-up; waits on locks count too) and the share of a core the UI thread used.
#include "app_ui/app_startup.h"
#include "app/vexilo_app.h"
#include "support/pty_pair.h"
#include "support/temp_dir.h"
#include "widget_bench_main.h"
#include "workspace/vexilo_view.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <array>
#include <time.h>

namespace {

constexpr int kIdleSeconds = 10;

// The kernel's count of the calling thread's voluntary context switches.
long VoluntarySwitches()
{
    QFile status(QStringLiteral("/proc/thread-self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLong();
    }
    return 0;
}

double ThreadCpuSeconds()
{
    timespec ts{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

QByteArray SettingsWithPorts(const std::array<vxtest::PtyPair, 4>& ptys)
{
    static const char* const kPorts[] = {"Slice", "Video", "Vga", "Hdmi"};
    QByteArray ini = "[---LOGIN UI CONFIG---]\r\nUiUnitMode=0\r\nSkipLoginUi=1\r\n"
                     "[---PANEL CONFIG---]\r\nPanelMaxRow=15\r\nPanelMaxCol=15\r\n"
                     "[---PORT CONFIG---]\r\n";
    for (int n = 0; n < 4; ++n) {
        const QByteArray key = kPorts[n];
        ini += key + "PortEnable=1\r\n" + key + "PortConn=1\r\n" + key + "PortName=" + ptys[n].Path().toLocal8Bit() +
               "\r\n" + key + "PortBaudRate=9600\r\n";
    }
    ini += "NetConnEn=0\r\n";
    return ini;
}

void BM_IdleConsole(benchmark::State& state)
{
    vxtest::ScopedWorkDir dir;
    std::array<vxtest::PtyPair, 4> ptys;
    dir.write(QStringLiteral("Setting.ini"), SettingsWithPorts(ptys));
    if (!theApp.InitInstance()) {
        state.SkipWithError("the console did not start");
        return;
    }
    // Let the first update open the ports and the start-up settle.
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();
    int open = 0;
    if (theApp.m_pView) {
        for (int n = 0; n < 4; ++n)
            open += theApp.m_pView->IsPortClosed(n) ? 0 : 1;
    }
    if (open != 4) {
        theApp.ExitInstance();
        state.SkipWithError("not every port opened");
        return;
    }

    double seconds = 0;
    double cpu = 0;
    long switches = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        const double cpuBefore = ThreadCpuSeconds();
        const long switchesBefore = VoluntarySwitches();
        wall.start();
        QEventLoop idle;
        QTimer::singleShot(kIdleSeconds * 1000, &idle, &QEventLoop::quit);
        idle.exec();
        cpu = ThreadCpuSeconds() - cpuBefore;
        switches = VoluntarySwitches() - switchesBefore;
        seconds = double(wall.nsecsElapsed()) * 1e-9;
    }
    state.counters["wakeups_per_s"] = double(switches) / seconds;
    state.counters["ui_cpu_percent"] = 100.0 * cpu / seconds;
    theApp.ExitInstance();
}
BENCHMARK(BM_IdleConsole)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return vxbench::RunWidgetBenchmarks(argc, argv);
}
