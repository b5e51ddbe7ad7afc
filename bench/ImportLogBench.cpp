// Four threads logging 100,000 lines each into the open show's import log
// through the import log window's LogText (the show window's rule, its
// lock). Goal: under 1 s for the 400,000 lines.
//
// The import log page on show over a log of 100,000 lines, as an import
// writes to it: a line logged, the refresh that follows it, 100 times (the
// time given). Goal: under 5 ms a refresh, so the page keeps up with an import.
//
//   build-test/bench/bench_ImportLogBench

#include "app/App.h"
#include "common/progress/windImportLog.h"
#include "mainwindow/windMain.h"
#include "presets/consoleviews/cntImportLog.h"

#include "BenchWindowMain.h"

#include <QPlainTextEdit>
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

void BM_ShownPageFollowsTheLog(benchmark::State& state)
{
    constexpr int kShownLines = 100000;
    constexpr int kRefreshes = 100;
    windMain* show = Show();
    if (!show) {
        state.SkipWithError("no show");
        return;
    }
    show->SetLogOnlyImportErrors(false);
    show->resize(1200, 800);
    show->show();
    show->UserActionDispatch(QStringLiteral("Toolbutton ImportLog"), QString());
    const QString line = QStringLiteral("Redundent Move - Cue : 12.5 Channel : 101 Parameter : Pan");
    QString log;
    for (int i = 0; i < kShownLines; ++i)
        log += line + QLatin1Char('\n');
    for (auto _ : state) {
        state.PauseTiming();
        show->SetImportLogText(log);
        show->viewImportLog()->DisplayLog();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        for (int i = 0; i < kRefreshes; ++i) {
            windImportLog::LogText(line, false);
            QCoreApplication::processEvents();
        }
    }
    state.counters["lines_shown"] = double(show->viewImportLog()->editLog()->blockCount());
}
BENCHMARK(BM_ShownPageFollowsTheLog)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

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
