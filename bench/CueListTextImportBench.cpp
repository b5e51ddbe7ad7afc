// A cue list text import of 5,000 new cues: the worker's run over the file,
// then the group of 5,000 adds executed as one undo step in one commit, into
// a show database file.
#include "BenchBaseline.h"
#include "BenchShowFile.h"
#include "commands/CommandHistory.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "imports/CCueListImportOptions.h"
#include "imports/cuetext/thrdImportCueListCSV.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kCues = 5000;

void BM_CueListTextImport(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cues.txt"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        for (int c = 1; c <= kCues; ++c)
            file.write("1," + QByteArray::number(c) + ",Cue " + QByteArray::number(c) + ",3,2\n");
    }
    CCueListImportOptions options;
    options.DelimiterCharacter = QStringLiteral(",");
    options.CueIncrement = 1;
    options.FieldsArray = {QString(), "SequenceID", "CueNumber", "Name", "FadeTime", "DelayTime"};
    double applySeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(dir.filePath(QStringLiteral("show.db")));
        auto show = CreateBenchShowFile(dir.filePath(QStringLiteral("show.db")));
        CommandHistory::ClearCommandHistory();
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();
        thrdImportCueListCSV thread;
        thread.ProcessFile(path, options, show);
        thread.Wait();
        QElapsedTimer apply;
        apply.start();
        if (!thread.IsThreadFinished())
            state.SkipWithError("import did not finish");
        applySeconds = double(apply.elapsed()) / 1000.0;
        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        const int64_t peak = BenchMemory::PeakResidentBytes();
        auto rs = show->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM CueList"));
        if (!rs || rs->IdxField(1)->IntegerValue() != kCues)
            state.SkipWithError("cues not stored");
        CommandHistory::ClearCommandHistory();
        show->Close();
        const auto baseline = BenchBaseline::Measure([&] { return BenchBaseline::LinePass({path}, ','); },
                                                     [&](double& s) {
                                                         return BenchBaseline::RawInsertFromFile(
                                                             dir.filePath(QStringLiteral("show.db")), dir.filePath("base"), s);
                                                     });
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    state.counters["apply_s"] = applySeconds;
    state.counters["cues"] = kCues;
}

} // namespace

BENCHMARK(BM_CueListTextImport)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
