#pragma once

// The main of a benchmark that builds widgets: an offscreen application around
// the benchmark run. `beforeRun` runs once the application stands (fonts,
// memory baselines); `beforeShutdown` releases what must go before the application.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

inline int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& beforeShutdown = {},
                               const std::function<void()>& beforeRun = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (beforeRun)
        beforeRun();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (beforeShutdown)
        beforeShutdown();
    benchmark::Shutdown();
    return 0;
}
