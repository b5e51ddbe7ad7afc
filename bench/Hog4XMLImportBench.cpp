// A Hog 4 XML show export of about 100 MB (5,000 cues, each with its cue
// data, and 3,000 fixtures) imported in replace mode into a show database
// file; reports the wall and processor time and the peak resident memory,
// each against the raw baseline of the same file and rows.
#include "BenchBaseline.h"
#include "BenchMemory.h"
#include "BenchShowFile.h"
#include "db/SQLiteDatabase.h"
#include "common/progress/ImportProgressState.h"
#include "imports/hog/Hog4ImportContext.h"
#include "imports/hog/modImportHog4XML.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Streams a generated XML show to a temporary folder once, then imports it into a newly created
// show file and hands the figures to the baseline report. The constants set the size of the
// export, and writeShow turns them into a cue list followed by the schedule of patched fixtures.
// Within the loop the order matters: the peak is reset just before the import and read just after
// it, so neither the setup nor the baseline shows up in it.
constexpr int kCues = 5000;
constexpr int kFixtures = 3000;
constexpr int kValuesPerCue = 400;

void writeShow(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<?xml version=\"1.0\"?>\n<Hog>\n<Show name=\"Bench\" maj_version=\"3\" min_version=\"9\" "
               "patch_version=\"2\" build=\"52\">\n<Cuelist number=\"1\" name=\"Main\">\n");
    for (int c = 1; c <= kCues; ++c) {
        QByteArray cue = "<Cue number=\"" + QByteArray::number(c) + "\" name=\"Cue " + QByteArray::number(c)
                         + "\" trigger=\"follow\" milliseconds=\"1500\"><wait time=\"2\"/><cue_time fade=\"3\"/>"
                           "<cue_data>";
        // With 400 values to a cue the modulo does not wrap, so each cue names fixtures 1 to 400,
        // which the schedule also holds. 5,000 cues x 400 values give 2,000,000 elements; cue 1
        // starts with the values 1, 2, 3.
        for (int v = 0; v < kValuesPerCue; ++v)
            cue += "<fixture num=\"" + QByteArray::number(v % 3000 + 1) + "\" param=\"intensity\" value=\""
                   + QByteArray::number((c + v) % 101) + "\"/>\n";
        cue += "</cue_data></Cue>\n";
        // Writing cue by cue keeps one cue's text in memory instead of the whole export.
        file.write(cue);
    }
    file.write("</Cuelist>\n<Schedule>\n");
    // Universe and address both count from 1, with addresses in 1 to 512. Fixture 511 gets
    // universe 1, address 512; fixture 512 gets universe 2, address 1; fixture 3000 gets universe
    // 6, address 441.
    for (int f = 1; f <= kFixtures; ++f)
        file.write("<Fixture product=\"Spot\" manufacturer=\"Maker\" number=\"" + QByteArray::number(f)
                   + "\" note=\"n\"><Patch universe=\"" + QByteArray::number(f / 512 + 1) + "\" address=\""
                   + QByteArray::number(f % 512 + 1) + "\" dp=\"1\"/></Fixture>\n");
    file.write("</Schedule>\n</Show>\n</Hog>\n");
}

void BM_ImportHog4XML(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Big.xml"));
    writeShow(path);
    const double megabytes = double(QFile(path).size()) / (1024.0 * 1024.0);
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(dir.filePath(QStringLiteral("show.db")));
        auto show = CreateBenchShowFile(dir.filePath(QStringLiteral("show.db")));
        ImportProgressState progress;
        Hog4ImportContext ctx;
        ctx.doc.db = show;
        // The context holds a pointer to progress, which therefore has to live until the import
        // has returned.
        ctx.progress = &progress;
        ctx.replace = true;
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();
        if (modImportHog4XML::ImportHog4XMLFile(ctx, path) != modImportHog4XML::Outcome::Stored)
            state.SkipWithError("import not stored");
        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        const int64_t peak = BenchMemory::PeakResidentBytes();
        // Closed outside the measured span, and before the baseline is given the show file.
        show->Close();
        const auto baseline = BenchBaseline::Measure([&] { return BenchBaseline::XmlPass({path}); },
                                                     [&](double& s) {
                                                         return BenchBaseline::RawInsertFromFile(
                                                             dir.filePath(QStringLiteral("show.db")), dir.filePath("base"), s);
                                                     });
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    state.counters["file_MB"] = megabytes;
}

} // namespace

BENCHMARK(BM_ImportHog4XML)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The application object is made before the benchmarks run and outlives them, which is why
    // main is written out here instead of using BENCHMARK_MAIN.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
