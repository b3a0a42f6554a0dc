// The unit grid of a 15 x 15 wall whose units all show a matrix route with a 259-byte input name,
// in the real main frame on the offscreen platform: a source command on one unit, a source command
// on the whole wall, and a resize of the window, each with the repaint it causes.
#include "app/vexilo_app.h"
#include "res/command_ids.h"
#include "settings/input_source_catalog.h"
#include "support/temp_dir.h"
#include "widget_bench_main.h"
#include "workspace/main_frame.h"
#include "workspace/main_frame_services.h"
#include "workspace/vexilo_view.h"

#include <QFileInfo>
#include <QTest>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// 129 two-byte characters and one letter: the longest name a Setting.ini value holds.
QString LongInputName(int n)
{
    return QString(129, QChar(0x5165 + n % 64)) + QLatin1Char('A' + n % 26);
}

class Console {
public:
    Console()
    {
        QByteArray ini = "[---LOGIN UI CONFIG---]\r\nUiUnitMode=0\r\nSkipLoginUi=1\r\n"
                         "[---INPUT SOURCE---]\r\nInputSource=HDMI\r\n"
                         "[---PANEL CONFIG---]\r\nPanelMaxRow=15\r\nPanelMaxCol=15\r\n"
                         "[---PORT CONFIG---]\r\nSlicePortEnable=0\r\nSlicePortConn=0\r\n"
                         "[---HDMI MATRIX CONFIG---]\r\nType=HDMI_SISO\r\nMaxNum=255\r\n";
        m_dir.write(QStringLiteral("Setting.ini"), ini);
        theApp.LoadAllSettings();
        theApp.FillInputSources();
        for (int n = 0; n < 255; ++n)
            theApp.m_settings.m_matrix[2].m_strInNm[n] = LongInputName(n);
        m_frame = std::make_unique<CMainFrame>();
        m_frame->LoadFrame();
        m_view = vx::InstallWallView(*m_frame);
        m_frame->resize(1920, 1050);
        m_frame->show();
        if (!QTest::qWaitForWindowExposed(m_frame.get()))
            qWarning("the main window did not show; the figures measure no painting");
        // Frames go nowhere; the commands stay enabled as in the interface setup's preview.
        m_view->m_bNoCommMode = true;
        // Every unit shows HDMI with a route to an input whose name is 259 bytes long.
        m_view->m_wallGrid.selectRange(vx::UnitRange{0, 0, 14, 14});
        Command(ID_SOURCE_HDMI);
    }
    ~Console() { m_frame.reset(); }

    // The command and the repaint that follows it.
    void Command(vx::CommandId id)
    {
        m_frame->commands().dispatch(id);
        QCoreApplication::processEvents();
    }

    vxtest::ScopedWorkDir m_dir;
    std::unique_ptr<CMainFrame> m_frame;
    CVexiloView* m_view = nullptr;
};

void BM_SourceOnOneUnit(benchmark::State& state)
{
    Console console;
    console.m_view->m_wallGrid.selectRange(vx::UnitRange{7, 7, 7, 7});
    bool dvi = false;
    for (auto _ : state) {
        // DVI and HDMI share the HDMI matrix: the unit's source name changes, its route stays.
        console.Command((dvi = !dvi) ? ID_SOURCE_DVI : ID_SOURCE_HDMI);
    }
}
BENCHMARK(BM_SourceOnOneUnit)->Unit(benchmark::kMillisecond);

void BM_SourceOnTheWholeWall(benchmark::State& state)
{
    Console console;
    console.m_view->m_wallGrid.selectRange(vx::UnitRange{0, 0, 14, 14});
    bool dvi = false;
    for (auto _ : state)
        console.Command((dvi = !dvi) ? ID_SOURCE_DVI : ID_SOURCE_HDMI);
}
BENCHMARK(BM_SourceOnTheWholeWall)->Unit(benchmark::kMillisecond);

void BM_ResizeTheWindow(benchmark::State& state)
{
    Console console;
    bool wide = false;
    for (auto _ : state) {
        console.m_frame->resize((wide = !wide) ? 1600 : 1920, 1050);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ResizeTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Setting.ini, which every source command saves, lives in memory: what is measured is the
    // console's work, not the disk's.
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    return vxbench::RunWidgetBenchmarks(argc, argv);
}
