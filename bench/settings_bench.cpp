// Cost of the start-up load of a full Setting.ini and of a matrix save that changes every output,
// against one plain read and atomic rewrite of the same file. Single-threaded.
#include "app/vexilo_app.h"
#include "i18n/ui_text.h"
#include "platform/gbk.h"
#include "platform/profile_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>

namespace {

const char* const kMatrixSections[] = {"---AV MATRIX CONFIG---", "---VGA MATRIX CONFIG---", "---HDMI MATRIX CONFIG---"};

// Every section, every input name (long, mixed Chinese), every output, every unit colour and every
// cycle mark, plus the scene names the scene page keeps in the same file.
QByteArray FullSettingFile()
{
    QString text;
    auto line = [&text](const QString& l) { text += l + QStringLiteral("\r\n"); };
    line("[---BOARD TYPE---]");
    line("BoardType=2");
    line("[---LOGIN UI CONFIG---]");
    line("UiUnitMode=0");
    line("SkipLoginUi=1");
    line("[---LANGUAGE---]");
    line("Language=0");
    line("[---USER UI SETUP---]");
    line(QStringLiteral("WindowTitleCh=大屏幕控制系统"));
    line("[---INPUT SOURCE---]");
    line("InputSource=HDMI");
    line("[---PANEL CONFIG---]");
    line("PanelMaxRow=15");
    line("PanelMaxCol=15");
    line("[---PORT CONFIG---]");
    for (const char* p : {"Slice", "Video", "Vga", "Hdmi"}) {
        line(QStringLiteral("%1PortEnable=1").arg(p));
        line(QStringLiteral("%1PortConn=1").arg(p));
        line(QStringLiteral("%1PortName=COM3").arg(p));
        line(QStringLiteral("%1PortBaudRate=115200").arg(p));
    }
    line("NetConnEn=0");
    line("NetIPaddr=192.168.1.100");
    for (const char* section : kMatrixSections) {
        line(QStringLiteral("[%1]").arg(section));
        line("Type=HexProto");
        line("MaxNum=255");
        line("Addr=1");
        line("Delay=100");
        line(QStringLiteral("Configure-ch=手动配置"));
        line("Linkage=1");
        for (int i = 0; i < 255; ++i) {
            line(QStringLiteral("InNm[%1]=%2").arg(i).arg(QStringLiteral("会议室摄像机输入通道编号%1 ").arg(i).repeated(9)));
            line(QStringLiteral("Out[%1]=%2").arg(i).arg(254 - i));
        }
    }
    line("[---UNIT COLOR---]");
    line("UnitColorEn=1");
    for (int i = 0; i < 255; ++i)
        line(QStringLiteral("ColorIndex[%1]=%2").arg(i).arg(i % 16));
    line("[---MATRIX CYCLE---]");
    line("MtxCylStart=1");
    line("MtxCylEnd=16");
    line("MtxCylTimer=10");
    line(QStringLiteral("MtxCylMode=输出到全屏模式"));
    for (int r = 0; r < 32; ++r) {
        for (int c = 0; c < 32; ++c)
            line(QStringLiteral("MtxCylSelEn[%1][%2]=1").arg(r).arg(c));
    }
    line("[---TIMER ON/OFF---]");
    line("SoftTimerRunEn=1");
    line("SoftStartingupTime=07.30");
    line("[---SCENES CONFIG---]");
    for (int i = 0; i < 255; ++i)
        line(QStringLiteral("SceneName[%1]=%2").arg(i).arg(QStringLiteral("场景预案%1 ").arg(i).repeated(24)));
    return vx::ToGbk(text);
}

// A temporary current directory holding the full file.
class FullFileDir {
public:
    FullFileDir()
        : m_previous(QDir::currentPath())
        , m_bytes(FullSettingFile())
    {
        QDir::setCurrent(m_dir.path());
        reset();
    }
    ~FullFileDir() { QDir::setCurrent(m_previous); }

    void reset() const
    {
        QFile f(path());
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(m_bytes);
    }
    QString path() const { return m_dir.filePath(QStringLiteral("Setting.ini")); }
    qsizetype size() const { return m_bytes.size(); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
    QByteArray m_bytes;
};

void BM_LoadAllSettings(benchmark::State& state)
{
    FullFileDir dir;
    const auto app = std::make_unique<CVexiloApp>();
    for (auto _ : state) {
        app->LoadAllSettings();
        benchmark::DoNotOptimize(app->m_settings.m_cycle.m_strSelEn[31][31]);
    }
    state.counters["file_bytes"] = double(dir.size());
    g_language = 1;
}
BENCHMARK(BM_LoadAllSettings)->Unit(benchmark::kMillisecond);

void BM_SaveMatrixConfig255ChangedOutputs(benchmark::State& state)
{
    FullFileDir dir;
    const auto app = std::make_unique<CVexiloApp>();
    app->LoadAllSettings();
    int round = 0;
    for (auto _ : state) {
        // Every output of every matrix differs from the file at each save.
        state.PauseTiming();
        ++round;
        for (MatrixConfig& matrix : app->m_settings.m_matrix) {
            for (int i = 0; i < 255; ++i)
                matrix.m_strOut[i] = QString::number((i + round) % 255);
        }
        state.ResumeTiming();
        app->SaveMatrixConfig();
    }
    state.counters["file_bytes"] = double(dir.size());
    g_language = 1;
}
BENCHMARK(BM_SaveMatrixConfig255ChangedOutputs)->Unit(benchmark::kMillisecond);

// What any change of the file costs at least: read it whole, then replace it as the settings layer
// does (temporary file, flushed to disk, renamed over the old one).
void BM_PlainReadAndRewrite(benchmark::State& state)
{
    FullFileDir dir;
    const QByteArray path = QFile::encodeName(dir.path());
    const QByteArray temp = path + ".tmp";
    for (auto _ : state) {
        QFile in(dir.path());
        in.open(QIODevice::ReadOnly);
        const QByteArray bytes = in.readAll();
        in.close();
        const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        benchmark::DoNotOptimize(::write(fd, bytes.constData(), size_t(bytes.size())));
        ::fsync(fd);
        ::close(fd);
        ::rename(temp.constData(), path.constData());
    }
    state.counters["file_bytes"] = double(dir.size());
}
BENCHMARK(BM_PlainReadAndRewrite)->Unit(benchmark::kMillisecond);

// The same through the profile layer: parse the file, change one key, save it.
void BM_ProfileFileReadAndRewrite(benchmark::State& state)
{
    FullFileDir dir;
    int round = 0;
    for (auto _ : state) {
        vx::ProfileFile ini(dir.path());
        ini.write(QStringLiteral("---PANEL CONFIG---"), QStringLiteral("PanelMaxRow"), QString::number(++round % 2 + 1));
        ini.save();
    }
    state.counters["file_bytes"] = double(dir.size());
}
BENCHMARK(BM_ProfileFileReadAndRewrite)->Unit(benchmark::kMillisecond);

// Prints the usual table, then the save's cost as a multiple of the plain read and rewrite.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With --benchmark_repetitions the median stands for the benchmark, else its one run.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.iterations > 0;
            if (median || (single && !m_hasMedian.count(run.run_name.function_name)))
                m_msPerIteration[run.run_name.function_name] = run.GetAdjustedRealTime();
            if (median)
                m_hasMedian.insert(run.run_name.function_name);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto save = m_msPerIteration.find("BM_SaveMatrixConfig255ChangedOutputs");
        const auto plain = m_msPerIteration.find("BM_PlainReadAndRewrite");
        if (save == m_msPerIteration.end() || plain == m_msPerIteration.end() || plain->second <= 0)
            return;
        std::printf("SaveMatrixConfig %.3f ms, plain read and rewrite %.3f ms: %.2f times (target at most 5)\n",
                    save->second, plain->second, save->second / plain->second);
    }

private:
    std::map<std::string, double> m_msPerIteration;
    std::set<std::string> m_hasMedian;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
