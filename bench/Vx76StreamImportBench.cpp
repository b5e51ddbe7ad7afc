// Vx76 streaming import: a generated 200 MB export (500,000 cue data rows)
// analysed, then imported by the import thread into a show file (targets:
// analysis under 30 s, import under 3 min and 300 MB resident). And a Replace
// of 30,000 devices over a show of 30,000 old ones, once with every insert
// into Patch refused and once with none (targets: the refused run takes at
// most 5 times the plain run or 2 s, whichever is longer, its memory does not
// grow beyond the plain run's, and the show keeps its old patch, told in one box).

#include "BenchBaseline.h"
#include "BenchMemory.h"
#include "BenchShowFile.h"
#include "Vx76RefusedReplace.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "imports/ConsoleDataOps.h"
#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/stream/thrdVx76XMLReader.h"
#include "imports/vx76/stream/thrdXMLAnalysis.h"
#include "platform/runtime/DebugLog.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// 10 stacks of 500 cues with 100 fixtures each give 10 * 500 * 100 = 500,000 fixture elements, the
// row count the import is measured on.
constexpr int kStacks = 10;
constexpr int kCuesPerStack = 500;
constexpr int kFixturesPerCue = 100;

// Written piece by piece, so the generator never holds the export whole.
int64_t writeExport(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vx76 version=\"6\" build=\"1\" format=\"2\" "
               "control_type=\"Tracking\">\n<patch><devices>\n");
    for (int c = 1; c <= kFixturesPerCue; ++c)
        file.write("<device channel=\"" + QByteArray::number(c) + "\" device_type=\"7\" name=\"Spot\"><dimmer address=\""
                   + QByteArray::number(c) + "\" universe=\"1\"/></device>\n");
    file.write("</devices></patch>\n<stacks>\n");
    for (int s = 1; s <= kStacks; ++s) {
        file.write("<stack num=\"" + QByteArray::number(s) + "\" label1=\"Stack\" label2=\"" + QByteArray::number(s) + "\">\n");
        for (int q = 1; q <= kCuesPerStack; ++q) {
            // A cue is gathered in memory and written in one call, so what is held at a time is
            // one cue's 100 fixtures.
            QByteArray cue = "<cue num=\"" + QByteArray::number(q) + "\" label=\"Cue " + QByteArray::number(q)
                             + "\"><cue_time fade=\"3\" down_fade=\"5\" delay=\"0\"/><note>Note</note><cue_data>\n";
            for (int c = 1; c <= kFixturesPerCue; ++c) {
                // q % 100 keeps the intensity in 0 to 99: cue 99 gets 99, cue 100 gets 0.
                cue += "<fixture chan=\"" + QByteArray::number(c) + "\"><int val=\"" + QByteArray::number(q % 100)
                       + "\" _label=\"Intensity\"/><param pnum=\"1\" pval=\"10.5\" _label=\"Pan\"><preset num=\"5\" "
                         "_label=\"Front\"/><time fade=\"2\" delay=\"1\"/></param><param pnum=\"2\" pval=\"20\" "
                         "_label=\"Tilt\"><track/></param><param pnum=\"3\" pval=\"30\" _label=\"Zoom\"><dynamic "
                         "type=\"Sine\" rate=\"5\" size=\"10\" orientation=\"Left\"/></param><param pnum=\"4\" pval=\"40\" "
                         "_label=\"Iris\"><color_palette num=\"3\" _label=\"Warm\"/></param></fixture>\n";
            }
            cue += "</cue_data></cue>\n";
            file.write(cue);
        }
        file.write("</stack>\n");
    }
    file.write("</stacks>\n</vx76>\n");
    return file.size();
}

// -1 tells a query that failed from a table with no rows, which gives 0.
int64_t count(SQLiteDatabase& db, const QString& table)
{
    auto rs = db.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return rs ? rs->IdxField(1)->IntegerValue() : -1;
}

// The order of the members is the order they are initialised in: path needs dir, and bytes needs
// path to write the export. Moving one up would read a member not made yet.
struct Export {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("export.xml"));
    int64_t bytes = writeExport(path);
};

Export& sharedExport()
{
    // Made on the first call and kept until the program ends, so both 200 MB benchmarks read one
    // export. Each asks for it before its timed loop, which keeps the writing out of the measured
    // time.
    static Export e;
    return e;
}

// Runs the analysis thread to its end: the result is taken after Wait, since before that the
// thread may still be filling it. It is returned by value and so outlives the thread object.
Vx76AnalysisResult analyse(const QString& path)
{
    thrdXMLAnalysis analysis;
    analysis.ProcessFile(path);
    analysis.Wait();
    return analysis.Result();
}

void BM_Vx76Analysis200MB(benchmark::State& state)
{
    Export& e = sharedExport();
    size_t stacks = 0;
    for (auto _ : state) {
        BenchMemory::ResetPeakResident();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();
        stacks = analyse(e.path).AnalysisStacks.size();
        // The benchmark's own clock stops before the baseline, so the plain XML pass is not added
        // to the analysis time.
        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        const int64_t peak = BenchMemory::PeakResidentBytes();
        // The second step returns 0 because the analysis has no counterpart to the raw insert that
        // the import benchmark compares itself with.
        const auto baseline
            = BenchBaseline::Measure([&] { return BenchBaseline::XmlPass({e.path}); }, [](double&) { return int64_t(0); });
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    state.counters["export_MB"] = double(e.bytes) / (1024.0 * 1024.0);
    state.counters["stacks"] = double(stacks);
}
BENCHMARK(BM_Vx76Analysis200MB)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Vx76StreamImport200MB(benchmark::State& state)
{
    // The debug log gets the root's lines only, but keep it off the terminal.
    DebugLog::setSink([](const QString&) {});
    Export& e = sharedExport();
    // Analysed once, outside the loop: the control type, device types and stack numbers found here
    // set up the import below.
    const Vx76AnalysisResult analysis = analyse(e.path);
    int64_t rows = 0;
    int64_t peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString showPath = e.dir.filePath(QStringLiteral("show%1").arg(state.iterations()));
        auto db = CreateBenchShowFile(showPath);
        // The context shares db with this function, so the rows the thread stores can be counted
        // through db afterwards.
        Vx76ImportContext ctx;
        ctx.doc.db = db;
        ctx.doc.consoleDataFormat = Vx76ImportContext::kConsoleDataFormat;
        ctx.controlType = analysis.ControlType();
        ctx.channelDeviceTypes = analysis.ChannelDeviceTypes;
        Vx76ImportOptions options;
        options.ImportPatch = options.ImportCueData = true;
        // Listing each analysed stack selects the whole export.
        for (const auto& stack : analysis.AnalysisStacks)
            options.StackNumberArray << stack.Number;
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();
        thrdVx76XMLReader thread(ctx);
        thread.ProcessFile(e.path, options);
        thread.Wait();
        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        peak = BenchMemory::PeakResidentBytes();
        if (thread.Error()) {
            std::fprintf(stderr, "%s\n", qPrintable(thread.ErrorMessage()));
            state.SkipWithError(thread.ErrorMessage().toStdString().c_str());
        }
        // Counted while the show is still open; it is then closed before the baseline is given the
        // same file as its source.
        rows = count(*db, QStringLiteral("CueData"));
        db->Close();
        const auto baseline = BenchBaseline::Measure(
            [&] { return BenchBaseline::XmlPass({e.path}); },
            [&](double& s) { return BenchBaseline::RawInsertFromFile(showPath, e.dir.filePath("base"), s); });
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    // An empty function replaces the swallowing sink, so it does not stay behind for the next
    // benchmark.
    DebugLog::setSink({});
    state.counters["export_MB"] = double(e.bytes) / (1024.0 * 1024.0);
    state.counters["cue_data_rows"] = double(rows);
    state.counters["peak_resident_MB"] = double(peak) / (1024.0 * 1024.0);
}
BENCHMARK(BM_Vx76StreamImport200MB)->Unit(benchmark::kSecond)->Iterations(1);

// One Replace over a fresh old show, with or without the trigger that refuses rows. Measure calls
// the lambda at once, so the references it captures are still alive, and closes db after counting.
Vx76RefusedReplace::Run replacePatch(const QString& exportPath, const Vx76AnalysisResult& analysis, const QString& showPath,
                                     bool refuse)
{
    const auto db = Vx76RefusedReplace::OldShow(showPath, refuse);
    Vx76ImportContext ctx;
    ctx.doc.db = db;
    ctx.doc.consoleDataFormat = Vx76ImportContext::kConsoleDataFormat;
    ctx.replaceData = true;
    ctx.controlType = analysis.ControlType();
    ctx.channelDeviceTypes = analysis.ChannelDeviceTypes;
    Vx76ImportOptions options;
    options.ImportPatch = options.ReplaceData = options.DialogConfirmed = true;
    return Vx76RefusedReplace::Measure(*db, [&](Vx76RefusedReplace::Run& run) {
        thrdVx76XMLReader thread(ctx);
        thread.ProcessFile(exportPath, options);
        thread.Wait();
        // Read after Wait, when the thread no longer changes its context.
        run.failed = thread.Error();
        run.box = thread.Context().KeptOutMessage();
    });
}

void BM_Vx76StreamReplaceEveryPatchRowRefused(benchmark::State& state)
{
    DebugLog::setSink([](const QString&) {});
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("patch.xml"));
    Vx76RefusedReplace::WriteExport(path);
    const Vx76AnalysisResult analysis = analyse(path);
    Vx76RefusedReplace::Run plain, refused;
    for (auto _ : state) {
        // Plain and refused run on show files of their own but share the export and its analysis,
        // so the trigger is the one difference between them.
        plain = replacePatch(path, analysis, dir.filePath(QStringLiteral("plain.orv")), false);
        refused = replacePatch(path, analysis, dir.filePath(QStringLiteral("refused.orv")), true);
    }
    DebugLog::setSink({});
    // The expected box carries the text refused because that is what OldShow's trigger raises; a
    // change to one must be made in the other.
    Vx76RefusedReplace::Report(state, plain, refused, ConsoleDataOps::NothingStoredMessage(QStringLiteral("refused")));
}
BENCHMARK(BM_Vx76StreamReplaceEveryPatchRowRefused)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
