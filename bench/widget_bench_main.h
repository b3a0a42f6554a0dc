// The entry point of a benchmark of widgets: a QApplication on the offscreen platform unless the
// caller chose another one, then every benchmark the program registered.
#pragma once

#include "bench_support.h"

#include <QApplication>

namespace vxbench {

inline int RunWidgetBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}

} // namespace vxbench
