// The entry point of a benchmark of widgets: a QApplication on the offscreen platform unless the
// caller chose another one, then every benchmark the program registered.
#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

namespace vxbench {

inline int RunWidgetBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vxbench
