// A Vx76 XML export of about 100 MB (3,000 devices, presets, palettes, groups
// and 2,250 cues of 150 fixtures each) imported whole in replace mode into a
// show database file; reports the time and the peak resident memory. And a
// Replace of 30,000 devices over a show of 30,000 old ones, once with every
// insert into Patch refused and once with none (targets: the refused run
// takes at most 5 times the plain run or 2 s, whichever is longer, its memory
// does not grow beyond the plain run's, and the show keeps its old patch,
// told in one box).
#include "BenchBaseline.h"
#include "BenchMemory.h"
#include "BenchShowFile.h"
#include "common/progress/ImportProgressState.h"
#include "Vx76RefusedReplace.h"
#include "db/SQLiteDatabase.h"
#include "imports/ConsoleDataOps.h"
#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/modVx76DocumentImport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Two benchmarks drive ImportVx76XMLFile through a Vx76ImportContext that carries the target
// database, the progress state and the options. The first writes a large export, imports it into
// an empty show file and compares the cost with a bare XML pass and a raw insert of the same rows.
// The second runs a patch-only Replace twice through replacePatch, plain and refused, and reports
// the two side by side. Show files and exports live in a temporary directory that is deleted when
// the benchmark function returns.
constexpr int kDevices = 3000;
constexpr int kPresets = 200;
constexpr int kGroups = 200;
constexpr int kCues = 2250;
constexpr int kFixturesPerCue = 150;

QByteArray n(int v) { return QByteArray::number(v); }

void writeShow(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<?xml version=\"1.0\"?>\n<vx76 version=\"1\" build=\"2\" format=\"3\" control_type=\"Tracking\">\n"
               "<showfile_info name=\"Bench\" exported=\"today\"/>\n<patch><devices>\n");
    // Addresses roll over into the next universe after 512: device 511 gets universe 1, address
    // 512, device 512 gets universe 2, address 1, and device 3000 gets universe 6, address 441.
    // The dimmers all name universe 9, so their addresses repeat every 512 devices.
    for (int d = 1; d <= kDevices; ++d)
        file.write("<device channel=\"" + n(d)
                   + "\" device_type=\"7\" name=\"Spot\" manufacturer=\"Maker\">"
                     "<control universe=\""
                   + n(d / 512 + 1) + "\" address=\"" + n(d % 512 + 1)
                   + "\"/>"
                     "<dimmer universe=\"9\" address=\""
                   + n(d % 512 + 1)
                   + "\"><intensity preheat=\"0\" curve=\"Lin\"/></dimmer>"
                     "<location_3D><position x=\"1\" y=\"2\" z=\"3\"/><orientation rotate=\"0\" tilt=\"45\" spin=\"0\"/>"
                     "</location_3D></device>\n");
    file.write("</devices></patch>\n<referenced_data><presets>\n");
    for (int p = 1; p <= kPresets; ++p) {
        QByteArray preset = "<preset num=\"" + n(p) + "\" label1=\"P" + n(p) + "\">";
        // Fifty channels with two parameters each, 20,000 parameters over all presets; the second
        // one also carries a dynamic element.
        for (int c = 1; c <= 50; ++c)
            preset += "<c chan=\"" + n(c)
                      + "\" _type=\"Spot\"><param pnum=\"1\" pval=\"100\" _label=\"Dim\"/>"
                        "<param pnum=\"2\" pval=\"30\" _label=\"Pan\"><dynamic type=\"Sine\" rate=\"5\"/></param></c>\n";
        file.write(preset + "</preset>\n");
    }
    file.write("</presets><colors>\n");
    // The colors use the preset count too, so changing kPresets changes both sections.
    for (int p = 1; p <= kPresets; ++p)
        file.write("<color num=\"" + n(p)
                   + "\" label1=\"C\"><e device_type=\"7\" _type=\"Spot\">"
                     "<param pnum=\"5\" pval=\"20\" _label=\"Cyan\"/></e></color>\n");
    file.write("</colors><groups>\n");
    for (int g = 1; g <= kGroups; ++g)
        file.write("<group num=\"" + n(g)
                   + "\"><channels><stored>1 2 3 4 5</stored></channels>"
                     "<arrangement><automatic total=\"4\"/></arrangement></group>\n");
    file.write("</groups></referenced_data>\n<stacks><stack num=\"1\" label1=\"Main\">\n");
    for (int c = 1; c <= kCues; ++c) {
        // Each cue is put together in memory and written before the next begins, so generating the
        // file never holds the whole document.
        QByteArray cue = "<cue num=\"" + n(c) + "\" label=\"Cue " + n(c) + "\"><cue_time fade=\"3\" delay=\"0\"/><cue_data>";
        // A cue takes 150 channels in a row, starting 7 further on than the cue before: cue 1 has
        // channels 8 to 157, cue 2 has 15 to 164. The remainder wraps past 3000 to channel 1, so
        // every channel named is a patched one. As 150 is less than kDevices, no channel comes
        // twice in one cue.
        for (int f = 0; f < kFixturesPerCue; ++f)
            cue += "<fixture chan=\"" + n((c * 7 + f) % kDevices + 1) + "\"><int val=\"" + n((c + f) % 101)
                   + "\"><time fade=\"2\" down_fade=\"4\"/></int><param pnum=\"2\" pval=\"128\" _label=\"Pan\">"
                     "<preset num=\"3\" _label=\"Front\"/></param><param pnum=\"3\" pval=\"64\" _label=\"Tilt\"><track/>"
                     "</param><param pnum=\"4\" pval=\"12\" _label=\"Zoom\"><dynamic type=\"Sine\" rate=\"5\" size=\"10\"/>"
                     "</param></fixture>\n";
        file.write(cue + "</cue_data></cue>\n");
    }
    file.write("</stack></stacks>\n</vx76>\n");
}

void BM_ImportVx76Document(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Big.xml"));
    writeShow(path);
    const double megabytes = double(QFile(path).size()) / (1024.0 * 1024.0);
    for (auto _ : state) {
        // Making the empty show file and the context is setup, so the benchmark's clock stands
        // still until the import is about to start.
        state.PauseTiming();
        // Clears away the show file of an earlier iteration. On the first one there is nothing to
        // remove, and the call simply returns false.
        QFile::remove(dir.filePath(QStringLiteral("show.db")));
        auto show = CreateBenchShowFile(dir.filePath(QStringLiteral("show.db")));
        Vx76ImportContext ctx;
        ctx.doc.db = show;
        ctx.progress = std::make_shared<ImportProgressState>();
        ctx.replaceData = true;
        ctx.documentOptions.ImportPatch = ctx.documentOptions.ImportGroups = ctx.documentOptions.ImportPresets
            = ctx.documentOptions.ImportColorPalettes = ctx.documentOptions.ImportBeamPalettes = ctx.documentOptions.ImportCueData
            = true;
        // The peak reported below is an absolute figure, with no starting value taken off, so it
        // includes what the process already holds here.
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();
        // Any outcome but Stored marks the run as an error. The lines after it still run, so the
        // show is closed in that case too.
        if (modVx76DocumentImport::ImportVx76XMLFile(ctx, path) != modVx76DocumentImport::Outcome::Stored)
            state.SkipWithError("import not stored");
        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        // Taken before the baseline runs, as its own parsing and inserting could raise the peak.
        const int64_t peak = BenchMemory::PeakResidentBytes();
        // The baseline opens this show file by its path, so the import's connection is closed
        // first.
        show->Close();
        // The first callback only reads through the XML; the second copies the rows the import
        // stored into a separate file, so it depends on the import having filled show.db.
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

// Runs one Replace over a freshly made old show and returns its measurements. The outcome expected
// depends on refuse: a refused run must end in NotStored and a plain one in Stored, and anything
// else sets failed. So a refused run that stores its data counts as failed.
Vx76RefusedReplace::Run replacePatch(const QString& exportPath, const QString& showPath, bool refuse)
{
    const auto db = Vx76RefusedReplace::OldShow(showPath, refuse);
    Vx76ImportContext ctx;
    ctx.doc.db = db;
    ctx.progress = std::make_shared<ImportProgressState>();
    ctx.replaceData = true;
    ctx.documentOptions.ImportPatch = true;
    return Vx76RefusedReplace::Measure(*db, [&](Vx76RefusedReplace::Run& run) {
        const auto outcome = modVx76DocumentImport::ImportVx76XMLFile(ctx, exportPath);
        run.failed = outcome != (refuse ? modVx76DocumentImport::Outcome::NotStored : modVx76DocumentImport::Outcome::Stored);
        // Read after the import, since the message comes from the context the import worked on.
        run.box = ctx.KeptOutMessage();
    });
}

void BM_Vx76DocumentReplaceEveryPatchRowRefused(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("patch.xml"));
    Vx76RefusedReplace::WriteExport(path);
    Vx76RefusedReplace::Run plain, refused;
    for (auto _ : state) {
        // Each run gets its own show file, so the refused one does not start from a patch the
        // plain one has already replaced.
        plain = replacePatch(path, dir.filePath(QStringLiteral("plain.db")), false);
        refused = replacePatch(path, dir.filePath(QStringLiteral("refused.db")), true);
    }
    // Both runs go into one report, as the refused run is judged by its ratio to the plain one;
    // the message passed along is the one for the reason "refused".
    Vx76RefusedReplace::Report(state, plain, refused, ConsoleDataOps::NothingStoredMessage(QStringLiteral("refused")));
}

} // namespace

BENCHMARK(BM_ImportVx76Document)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vx76DocumentReplaceEveryPatchRowRefused)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    // Qt's application object is created first and lives until main returns, so it is there for
    // the whole of both benchmarks.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
