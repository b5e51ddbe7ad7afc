// grandMA2 sequence exports: the parse of a generated 200 MB export (targets: under
// 60 s, peak memory under 1.5 GB) and the import thread saving a sequence of
// 100,000 cue data records into a show file (target: under 20 s, under 1 GB).

#include "db/RecordSet.h"
#include "db/DatabaseField.h"
#include "db/SQLiteDatabase.h"
#include "imports/DocContext.h"
#include "imports/ma2/MA2ImportProgress.h"
#include "imports/ma2/MA2ParseSession.h"
#include "imports/ma2/modMA2.h"
#include "imports/ma2/thrdImportMA2Sequence.h"
#include "platform/files/XmlDoc.h"

#include "BenchBaseline.h"
#include "BenchMemory.h"
#include "BenchShowFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Measures sequence imports at two depths: parsing an export already in memory, and running the
// import thread from a file into a show database. sequenceExport generates the XML, and benchShow
// prepares a show whose patch holds the same fixtures and whose fixture type lists these attribute
// names. The parse benchmark reuses one show, while the two import benchmarks create theirs inside
// the loop because the import fills it. A session is initialised before it parses or is handed to
// the thread.
const char* const kAttributes[] = {"DIM", "PAN", "TILT", "COLOR1", "GOBO1"};

// Cues of `fixtures` fixtures, each with every attribute in part 0.
QByteArray sequenceExport(int cues, int fixtures)
{
    // The whole export is built as one byte array, so the caller holds all of it at once, about
    // 200 MB for 1,350 cues of 200 fixtures.
    QByteArray out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<MA xmlns:xsi=\"x\">\n"
                     "<Info showfile=\"bench\"/>\n<Sequ index=\"0\" name=\"Main\">\n";
    for (int q = 1; q <= cues; ++q) {
        out += "<Cue index=\"" + QByteArray::number(q) + "\"><Number number=\"" + QByteArray::number(q)
               + "\" sub_number=\"0\"/><CuePart index=\"0\" name=\"Cue\" basic_fade=\"2.000\"/><CueDatas>\n";
        // Each fixture gives five records, one for each attribute, and they share one value: cue
        // 3, fixture 50 gives 150 % 100 = 50. 1,350 cues x 200 fixtures x 5 attributes make
        // 1,350,000 records.
        for (int f = 1; f <= fixtures; ++f)
            for (const char* a : kAttributes)
                out += "  <CueData value_multipart_index=\"0\" effect_multipart_index=\"0\"><Channel fixture_id=\""
                       + QByteArray::number(f) + "\" channel_id=\"0\" attribute_name=\"" + a + "\"/><Value>"
                       + QByteArray::number((q * f) % 100) + "</Value></CueData>\n";
        out += "</CueDatas></Cue>\n";
    }
    out += "</Sequ>\n</MA>\n";
    return out;
}

std::shared_ptr<SQLiteDatabase> benchShow(const QString& path, int fixtures)
{
    auto db = CreateBenchShowFile(path);
    // The names are separated by real tab characters and repeat kAttributes in the same order; the
    // list, the count of 5 and that array have to change together.
    db->SQLExecute(QStringLiteral("INSERT INTO FixtureTypes (UUID, FixtureTypeIndex, FixtureTypeName, NumParameters, "
                                  "ParameterNames) VALUES ('FT1', 1, 'Spot', 5, 'DIM\tPAN\tTILT\tCOLOR1\tGOBO1')"));
    // One transaction around the inserts, since SQLite would otherwise commit each row on its own.
    db->BeginTransaction();
    // Channel 0 with fixture numbers from 1 mirrors the channel_id and fixture_id values in the
    // export. The single argument fills both places marked %1, so fixture 7 gets the UUID P7.
    for (int f = 1; f <= fixtures; ++f)
        db->SQLExecute(
            QStringLiteral("INSERT INTO Patch (Channel, Fixture, FixtureTypeID, UUID) VALUES (0, %1, 1, 'P%1')").arg(f));
    db->Commit();
    return db;
}

void BM_MA2ParseSequence200MB(benchmark::State& state)
{
    QTemporaryDir dir;
    constexpr int kFixtures = 200;
    auto db = benchShow(dir.filePath("show"), kFixtures);
    int64_t records = 0, bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Generated while the timer is paused, but still held during the parse, so these bytes are
        // part of the resident memory.
        QByteArray data = sequenceExport(1350, kFixtures);
        bytes = data.size();
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();
        // Here the session is created and initialised inside the measured span; the two import
        // benchmarks do this before starting the clock.
        modMA2::MA2ImportProgress progress;
        modMA2::MA2ParseSession session(db, &progress);
        session.MA2_ModuleInitilse(&progress);
        // As the import thread reads it: the file's bytes.
        if (modMA2::MA2_ProcessSequence(session, data) != modMA2::ParseStatus::Parsed)
            state.SkipWithError("not parsed");
        records = int64_t(session.mCueDataItems.size());

        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        const int64_t peak = BenchMemory::PeakResidentBytes();
        {
            // The parse took its input from memory, so the export is written out only now, to give
            // the baseline pass a file to read.
            QFile file(dir.filePath("bench.xml"));
            file.open(QIODevice::WriteOnly);
            file.write(data);
        }
        // Nothing is inserted in this benchmark, so the second callback returns 0 and leaves its
        // argument untouched.
        const auto baseline = BenchBaseline::Measure([&] { return BenchBaseline::XmlPass({dir.filePath("bench.xml")}); },
                                                     [](double&) { return int64_t(0); });
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    state.counters["export_MB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["cue_data_records"] = double(records);
}
BENCHMARK(BM_MA2ParseSequence200MB)->Unit(benchmark::kSecond)->Iterations(1);

void BM_MA2SaveSequence100k(benchmark::State& state)
{
    QTemporaryDir dir;
    constexpr int kFixtures = 500;
    const QString path = dir.filePath("seq.xml");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // That makes 100,000 cue and fixture pairs, written as 500,000 CueData elements because
        // each pair carries five attributes.
        file.write(sequenceExport(200, kFixtures)); // 200 cues x 500 fixtures
    }
    int64_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString showPath = dir.filePath(QStringLiteral("show%1").arg(state.iterations()));
        auto db = benchShow(showPath, kFixtures);
        DocContext ctx;
        ctx.db = db;
        modMA2::MA2ImportProgress progress;
        // Progress and session are declared ahead of the thread that uses them, so they are
        // destroyed after it.
        modMA2::MA2ParseSession session(db, &progress);
        session.MA2_ModuleInitilse(&progress);
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();

        thrdImportMA2Sequence thread(session, ctx, &progress);
        thread.ProcessFile(path);
        // The thread has to finish before the clocks, the peak and the row count are read.
        thread.Wait();

        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        const int64_t peak = BenchMemory::PeakResidentBytes();
        auto rs = db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM CueData"));
        // A value of -1 in the counter means that the query returned no record set, as opposed to
        // an import that stored 0 rows.
        rows = rs ? rs->IdxField(1)->IntegerValue() : -1;
        // The rows are counted before the show is closed, and the baseline gets the file
        // afterwards.
        db->Close();
        const auto baseline = BenchBaseline::Measure(
            [&] { return BenchBaseline::XmlPass({path}); },
            [&](double& s) { return BenchBaseline::RawInsertFromFile(showPath, dir.filePath("base"), s); });
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    state.counters["cue_data_rows"] = double(rows);
}
BENCHMARK(BM_MA2SaveSequence100k)->Unit(benchmark::kSecond)->Iterations(1);

// The import thread over a generated 200 MB export read from its file: what a user's
// import of a big sequence costs, against its baseline.
void BM_MA2ImportSequence200MB(benchmark::State& state)
{
    QTemporaryDir dir;
    constexpr int kFixtures = 200;
    const QString path = dir.filePath("seq.xml");
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        // The same size as in the parse benchmark, so the two can be compared. It has 1,350 x 200
        // = 270,000 cue and fixture pairs, against 100,000 in the save benchmark.
        file.write(sequenceExport(1350, kFixtures));
    }
    int64_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString showPath = dir.filePath(QStringLiteral("show%1").arg(state.iterations()));
        auto db = benchShow(showPath, kFixtures);
        DocContext ctx;
        ctx.db = db;
        modMA2::MA2ImportProgress progress;
        modMA2::MA2ParseSession session(db, &progress);
        // Done before the peak is reset and the clock starts, so the figures cover the thread's
        // work on the file and not the session setup.
        session.MA2_ModuleInitilse(&progress);
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();

        thrdImportMA2Sequence thread(session, ctx, &progress);
        thread.ProcessFile(path);
        thread.Wait();

        state.PauseTiming();
        const double seconds = BenchBaseline::Seconds(start);
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        const int64_t peak = BenchMemory::PeakResidentBytes();
        auto rs = db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM CueData"));
        rows = rs ? rs->IdxField(1)->IntegerValue() : -1;
        db->Close();
        const auto baseline = BenchBaseline::Measure(
            [&] { return BenchBaseline::XmlPass({path}); },
            [&](double& s) { return BenchBaseline::RawInsertFromFile(showPath, dir.filePath("base"), s); });
        BenchBaseline::Report(state, seconds, peak, baseline, cpuSeconds);
        if (!state.error_occurred()) // a skipped run must not resume
            state.ResumeTiming();
    }
    // Read from the file on disk, as the generated bytes were released once they had been written.
    state.counters["export_MB"] = double(QFile(path).size()) / (1024.0 * 1024.0);
    state.counters["cue_data_rows"] = double(rows);
}
BENCHMARK(BM_MA2ImportSequence200MB)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
