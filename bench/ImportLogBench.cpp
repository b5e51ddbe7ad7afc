// Four threads logging 100,000 lines each into the open show's import log
// through the import log window's LogText (the show window's rule, its
// lock). Goal: under 1 s for the 400,000 lines.
//
//   build-test/bench/bench_ImportLogBench

#include "app/App.h"
#include "common/progress/windImportLog.h"
#include "mainwindow/windMain.h"

#include "BenchWindowMain.h"

#include <QTemporaryDir>
#include <thread>

namespace {

constexpr int kThreads = 4;
constexpr int kLines = 100000;

QPointer<windMain>& Show()
{
    static QPointer<windMain> show;
    if (!show)
        show = App::instance().CreateNewDocument();
    return show;
}

void BM_FourThreadsLogText(benchmark::State& state)
{
    windMain* show = Show();
    if (!show) {
        state.SkipWithError("no show");
        return;
    }
    show->SetLogOnlyImportErrors(false);
    const QString line = QStringLiteral("Redundent Move - Cue : 12.5 Channel : 101 Parameter : Pan");
    for (auto _ : state) {
        state.PauseTiming();
        show->SetImportLogText(QString());
        state.ResumeTiming();
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([&line] {
                for (int i = 0; i < kLines; ++i)
                    windImportLog::LogText(line, false);
            });
        for (std::thread& thread : threads)
            thread.join();
    }
    state.counters["lines"] = double(show->ImportLogText().count(QLatin1Char('\n')));
    state.counters["log_MB"] = double(show->ImportLogText().size()) * 2 / (1024.0 * 1024.0);
}
BENCHMARK(BM_FourThreadsLogText)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    return RunWindowBenchmarks(argc, argv, [] {
        if (windMain* show = Show()) {
            show->SetContentsChanged(false);
            show->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}
