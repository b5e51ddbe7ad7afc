#pragma once

// The main of a benchmark that builds widgets: an offscreen application around
// the benchmark run. `beforeShutdown` releases what must go before the application.

#include <QApplication>
#include <benchmark/benchmark.h>
#include <functional>

inline int RunWindowBenchmarks(int argc, char** argv, const std::function<void()>& beforeShutdown = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (beforeShutdown)
        beforeShutdown();
    benchmark::Shutdown();
    return 0;
}
