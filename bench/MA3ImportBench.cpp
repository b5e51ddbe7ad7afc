// grandMA3 exports: a generated 20 MB sequence export and a preset export of
// 500 presets x 500 fixtures (as 500 preset files) imported by the import
// thread into a show file (target: under 20 s each).

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBSchema.h"
#include "imports/ma3/MA3ImportContext.h"
#include "imports/ma3/MA3_XML.h"
#include "imports/ma3/thrdImportMA3.h"
#include "platform/runtime/DebugLog.h"

#include "BenchBaseline.h"
#include "BenchMemory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>

namespace {

// Times the import thread on generated exports and sets each result against a baseline of the bare
// work. A benchmark writes its XML once, builds a show database here, runs the import with the
// timer on, then pauses it to read peak memory and count rows. The show is closed before the
// baseline gets its path, because the raw insert works from the file the import has just filled.
// `rawPass` is the parsing half of that baseline. The schema comes first, then the version row,
// then one Patch row per fixture, all in one transaction to spare a commit per row.
std::shared_ptr<SQLiteDatabase> benchShow(const QString& path, int fixtures)
{
    auto db = SQLiteDatabase::create(path);
    db->CreateDatabase();
    for (const ShowDBSchema::Table& table : ShowDBSchema::Tables())
        db->SQLExecute(ShowDBSchema::CreateTableSQL(table));
    db->SQLExecute(ShowDBSchema::VersionRowInsertSQL());
    db->BeginTransaction();
    for (int f = 1; f <= fixtures; ++f)
        db->SQLExecute(QStringLiteral("INSERT INTO Patch (Channel, Fixture, Type, UUID) VALUES (0, %1, 'Spot', 'P%1')").arg(f));
    db->Commit();
    return db;
}

// The file is closed on return, so the import can open it by path straight away.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// Gives -1 when the query yields no record set, so a failed count can't pass for an empty table.
int64_t count(SQLiteDatabase& db, const QString& table)
{
    auto rs = db.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return rs ? rs->IdxField(1)->IntegerValue() : -1;
}

// The raw pass over grandMA3 exports: their attribute names that start with a digit
// are renamed as the import renames them, since no XML reader takes them as they are.
int64_t rawPass(const QStringList& paths)
{
    // The sum counts each token once and each attribute of a start element once more, so `<Part
    // Part="1" Cmd="Go+"/>` adds 1 + 2 for its start and 1 for its end.
    int64_t tokens = 0;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        QXmlStreamReader reader;
        MA3_XML::ChunkRewriter rewriter;
        // The file goes through in chunks, so memory stays bounded by the chunk and not by the
        // file. `last` tells the rewriter that nothing follows, and has to be taken after the
        // read.
        while (!file.atEnd()) {
            const QByteArray chunk = file.read(MA3_XML::kChunkBytes);
            const bool last = file.atEnd();
            reader.addData(rewriter.Feed(chunk, last));
            // `atEnd` also turns true when the data runs out in the middle of a tag. The reader
            // then reports a premature end, and goes on from there once the next chunk is added.
            // That error is thus normal between chunks, while any other one ends the pass with -1.
            while (!reader.atEnd()) {
                if (reader.readNext() == QXmlStreamReader::StartElement)
                    tokens += reader.attributes().size();
                ++tokens;
            }
            if (reader.hasError() && reader.error() != QXmlStreamReader::PrematureEndOfDocumentError)
                return -1;
        }
    }
    return tokens;
}

// Each call makes its own progress object; only the database is shared between contexts.
MA3ImportContext context(const std::shared_ptr<SQLiteDatabase>& db)
{
    MA3ImportContext ctx;
    ctx.doc.db = db;
    ctx.doc.consoleDataFormat = 7;
    ctx.progress = std::make_shared<MA3ImportProgress>();
    return ctx;
}

void BM_MA3ImportSequence20MB(benchmark::State& state)
{
    // The part dump goes to the debug log for every part: keep it off the terminal.
    DebugLog::setSink([](const QString&) {});
    QTemporaryDir dir;
    QByteArray data = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GMA3 DataVersion=\"1.9.3.3\">\n<Sequence Name=\"Main\">\n";
    int cues = 0;
    // Whole cues are added until the size is reached, so the export ends slightly above 20 MB (20
    // * 1024 * 1024 bytes) and is never cut inside a cue.
    while (data.size() < 20 * 1024 * 1024) {
        ++cues;
        data += "<Cue No=\"" + QByteArray::number(cues) + "\" Name=\"Cue " + QByteArray::number(cues)
                + "\" TrigType=\"Go\" Release=\"No\">\n";
        // `3DSelectable` starts with a digit, which XML does not allow in a name, so every cue
        // gives the renaming step something to do.
        data += "  <Part Name=\"Main\" CueInFade=\"2\" CueInDelay=\"0.5\" Preset2Fade=\"3\" Preset4Delay=\"1\" "
                "Preset5Fade=\"4\" Cmd=\"\" Guid=\"AB CD EF 01 23 45 67 89\" 3DSelectable=\"1\"/>\n";
        // With the one above, a cue has three parts: the first without a `Part` number, the others
        // numbered 1 and 2.
        for (int p = 1; p <= 2; ++p)
            data += "  <Part Part=\"" + QByteArray::number(p) + "\" Name=\"Part\" CueInFade=\"1\" Cmd=\"Go+\"/>\n";
        data += "</Cue>\n";
    }
    data += "</Sequence>\n</GMA3>\n";
    const QString path = dir.filePath("orv_sequence_1_Main.xml");
    write(path, data);
    int64_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString showPath = dir.filePath(QStringLiteral("show%1").arg(state.iterations()));
        // With zero fixtures the Patch table stays empty.
        auto db = benchShow(showPath, 0);
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        // Wall and CPU time are also taken by hand, as the report needs them as plain values
        // inside the loop.
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();
        thrdImportMA3 thread(context(db));
        thread.ProcessFile(path);
        thread.Wait();
        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        // Must be read before the baseline runs, since its own parsing and inserting could raise
        // the peak. Unlike a growth figure, it includes what the process held at the start.
        const int64_t peak = BenchMemory::PeakResidentBytes();
        if (thread.Error())
            state.SkipWithError(thread.ErrorMessage().toStdString().c_str());
        rows = count(*db, QStringLiteral("CueList"));
        db->Close();
        // The first callback is the bare parse, the second the bare insert, which hands a time
        // back through `s`.
        const auto baseline = BenchBaseline::Measure(
            [&] { return rawPass({path}); },
            [&](double& s) { return BenchBaseline::RawInsertFromFile(showPath, dir.filePath("base"), s); });
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    // Takes the silent sink away again, so that it does not stay in force for the benchmarks after
    // this one.
    DebugLog::setSink({});
    state.counters["export_MB"] = double(data.size()) / (1024.0 * 1024.0);
    state.counters["cue_list_rows"] = double(rows);
}
BENCHMARK(BM_MA3ImportSequence20MB)->Unit(benchmark::kSecond)->Iterations(1);

void BM_MA3ImportPresets500x500(benchmark::State& state)
{
    constexpr int kPresets = 500;
    constexpr int kFixtures = 500;
    QTemporaryDir dir;
    QStringList files;
    for (int p = 1; p <= kPresets; ++p) {
        QByteArray data = "<GMA3 DataVersion=\"1.9.3.3\"><Preset Name=\"P" + QByteArray::number(p) + "\" Guid=\"G"
                          + QByteArray::number(p) + "\" PresetModeInternal=\"Global\"><PresetData>\n";
        // IDs run from 1 to 500, the same fixture numbers that `benchShow` puts into Patch. Over
        // all files that makes 500 * 500 = 250,000 phasers.
        for (int f = 1; f <= kFixtures; ++f)
            data += "<Phaser IDType=\"0\" ID=\"" + QByteArray::number(f)
                    + "\" Attribute=\"COLOR1\"><Step Function=\"1\" Absolute=\"50\"/></Phaser>\n";
        data += "</PresetData></Preset></GMA3>\n";
        files << dir.filePath(QStringLiteral("orv_preset_4_Color_%1.xml").arg(p));
        write(files.last(), data);
    }
    int64_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString showPath = dir.filePath(QStringLiteral("show%1").arg(state.iterations()));
        auto db = benchShow(showPath, kFixtures);
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();
        // Every file gets its own thread and context on the same database. Waiting inside the loop
        // keeps the imports one after another, so the measured time is the sum over all 500 files,
        // thread start included.
        for (const QString& file : files) {
            thrdImportMA3 thread(context(db));
            thread.ProcessFile(file);
            thread.Wait();
        }
        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        const int64_t peak = BenchMemory::PeakResidentBytes();
        rows = count(*db, QStringLiteral("PresetData"));
        db->Close();
        const auto baseline = BenchBaseline::Measure(
            [&] { return rawPass(files); },
            [&](double& s) { return BenchBaseline::RawInsertFromFile(showPath, dir.filePath("base"), s); });
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        // The same rows committed preset by preset, as the import must: the share of the
        // time that those commits alone take.
        const auto perPreset = BenchBaseline::Measure(
            [&] { return rawPass(files); },
            [&](double& s) { return BenchBaseline::RawInsertFromFile(showPath, dir.filePath("base"), s, kFixtures); });
        state.counters["base_per_preset_s"] = perPreset.Seconds();
        state.counters["base_per_preset_cpu_s"] = perPreset.CpuSeconds();
        // A ratio of 1.5 means the import took half as long again as the baseline; a baseline time
        // of zero gives 0 and not a division by zero.
        state.counters["ratio_per_preset"] = perPreset.Seconds() > 0 ? seconds / perPreset.Seconds() : 0;
        state.counters["cpu_ratio_per_preset"] = perPreset.CpuSeconds() > 0 ? cpuSeconds / perPreset.CpuSeconds() : 0;
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    state.counters["preset_rows"] = double(rows);
}
BENCHMARK(BM_MA3ImportPresets500x500)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
