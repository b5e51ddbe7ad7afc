// An Eos CSV import of a generated show: 2,000 channels, 1,000 cues and
// 1,000,000 LEVELS lines into a show file (targets: under 60 s, under 500 MB).

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "imports/DocContext.h"
#include "common/progress/ImportProgressState.h"
#include "imports/eos/EosCsvImport.h"

#include "BenchBaseline.h"
#include "BenchMemory.h"
#include "BenchShowFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kChannels = 2000;
constexpr int kCues = 1000;
constexpr int kChannelsPerCue = 500; // two parameters each: 1,000 lines per cue

QString writeExport(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("show.csv");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n");
    for (int ch = 1; ch <= kChannels; ++ch)
        file.write(QByteArray::number(ch) + ",Spot," + QByteArray::number(ch) + ",Ch\n");
    file.write("END_CHANNELS\nSTART_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\n"
               "Spot,Intens\nSpot,Pan\nSpot,Tilt\nEND_FIXTURES\n"
               "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,PART_NUMBER,LABEL,TIME_DATA\n");
    for (int q = 1; q <= kCues; ++q)
        file.write("1,1," + QByteArray::number(q) + ",,Cue,5\n");
    file.write("4,,1,,Preset,\n3,1,1,,Palette,\nEND_TARGETS\nSTART_LEVELS\n"
               "TARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,PARAMETER_TYPE_AS_TEXT,LEVEL,"
               "LEVEL_REFERENCE_TYPE,LEVEL_REFERENCE_LIST_NUMBER,LEVEL_REFERENCE_ID\n");
    QByteArray chunk;
    for (int q = 1; q <= kCues; ++q) {
        const QByteArray cue = "1,1," + QByteArray::number(q) + ",,";
        for (int i = 0; i < kChannelsPerCue; ++i) {
            const QByteArray ch = QByteArray::number((q * 7 + i) % kChannels + 1);
            chunk += cue + ch + ",Intens," + QByteArray::number(q % 100) + (q % 3 ? ",,,\n" : ",3,1,1\n");
            chunk += cue + ch + ",Pan,50,,,\n";
        }
        file.write(chunk);
        chunk.clear();
    }
    file.write("END_LEVELS\n");
    return path;
}

void BM_EosCsvImport(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeExport(dir);
    int64_t cueRows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString showPath = dir.filePath(QStringLiteral("Show%1").arg(state.iterations()));
        auto db = CreateBenchShowFile(showPath, true);
        DocContext ctx;
        ctx.db = db;
        ImportProgressState progress;
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();

        EOS_CONSOLE::EosCsvImport importer(ctx, &progress);
        const auto outcome = importer.ImportEOScsvFile(path, true);

        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        const int64_t peak = BenchMemory::PeakResidentBytes();
        if (outcome != EOS_CONSOLE::EosCsvImport::Outcome::Stored)
            state.SkipWithError("import not stored");
        auto rs = db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM CueData"));
        cueRows = rs ? rs->IdxField(1)->IntegerValue() : -1;
        db->Close();
        const auto baseline = BenchBaseline::Measure(
            [&] { return BenchBaseline::LinePass({path}, ','); },
            [&](double& s) { return BenchBaseline::RawInsertFromFile(showPath, dir.filePath("base"), s); });
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    state.counters["cue_rows"] = double(cueRows);
}
BENCHMARK(BM_EosCsvImport)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
