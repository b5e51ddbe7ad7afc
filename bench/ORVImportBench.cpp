// The import from another show document, its copy step alone (the part that
// grows with the documents), into show database files:
//   - Console Data from a document with 1,000,000 CueData rows into a show that
//     holds 100,000 of its own;
//   - Preset Documentation merged from a document whose presets each carry four
//     500 KB photos (ORV_BENCH_PRESETS presets, 300 unless set: 3,000 need about
//     13 GB of free disk, the document and the grown show together).
// The counters give the seconds, the peak resident memory growth during the
// copy, and for the merge the time per preset.
//
//   build-test/bench/bench_ORVImportBench
//   ORV_BENCH_PRESETS=3000 build-test/bench/bench_ORVImportBench --benchmark_filter=Merge

#include "BenchMemory.h"
#include "BenchShowFile.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "imports/DocContext.h"
#include "imports/orv/modORVImport.h"
#include "platform/graphics/FwPicture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Measures `ImportTables` by copying from a generated source document into a show file. Each
// benchmark builds its source once, then in every pass makes a new show with rows of its own, sets
// the session's flags and hands both paths to `importInto`, which times the copy. Afterwards the
// show is opened again and its rows are counted, so a copy that reports success but leaves the
// wrong number of rows counts as an error. Documents pass between these steps by path only, so
// each one is closed before the next step opens it.
constexpr int kCueRows = 1000000;
constexpr int kShowCueRows = 100000;
constexpr int kPhotoBytes = 500 * 1024;

// Unset, unreadable, zero and negative values all fall back to 300, as Qt gives 0 for text that is
// no number.
int presetCount()
{
    const int n = qEnvironmentVariableIntValue("ORV_BENCH_PRESETS");
    return n > 0 ? n : 300;
}

// A failed query and an empty result both give -1, which matches none of the expected counts.
int64_t count(SQLiteDatabase& db, const QString& sql)
{
    auto rs = db.SQLSelect(sql);
    return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->IntegerValue() : -1;
}

// `rows` cue data rows with ten parameters each, as a console import leaves them.
void fillCueData(SQLiteDatabase& db, int rows, const QString& tag)
{
    // `columns` and `values` are two lists in step: nine fixed entries, then three for each of the
    // ten parameters. A column added to one needs its value at the same place in the other.
    QString columns = QStringLiteral("Channel, Fixture, FixtureName, FixtureType, CueNumber, CueNumberAsNumeric, "
                                     "SequenceID, NumParameters, UUID");
    // Row i goes to channel i % 2000 + 1 of cue i / 2000, in whole numbers: row 1999 is channel
    // 2000 of cue 0, row 2000 is channel 1 of cue 1. A million rows thus reach cue 500.
    QString values = QStringLiteral("i % 2000 + 1, 0, 'Spot ' || (i % 2000), 'Spot', CAST(i / 2000 AS TEXT), i / 2000, "
                                    "'1', 10, '")
                     + tag + QStringLiteral("' || i");
    for (int p = 1; p <= 10; ++p) {
        columns += QStringLiteral(", ParameterName%1, ParameterValue%1, ParameterTime%1").arg(p);
        values += QStringLiteral(", 'Param %1', CAST(i % 255 AS TEXT), '3'").arg(p);
    }
    db.SQLExecute(QStringLiteral("BEGIN"));
    // SQLite makes the numbers 1 to `rows` itself, so one statement fills the table without a call
    // per row. `arg` applies to this first piece only, before the column and value text is joined
    // on.
    db.SQLExecute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO CueData (")
                      .arg(rows)
                  + columns + QStringLiteral(") SELECT ") + values + QStringLiteral(" FROM n"));
    db.SQLExecute(QStringLiteral("COMMIT"));
}

// `failed` starts as true, so a run counts as good only once the import has said so.
struct Run {
    double seconds = 0;
    int64_t peakGrowth = 0;
    bool failed = true;
};

// The caller picks what to import through the session's flags; the source path is filled in here.
// Connecting and closing fall outside this function's own clock but inside the library's timer, so
// `seconds` is the figure for the copy alone.
Run importInto(const QString& showPath, const QString& sourcePath, modORVImport::ImportSession& session)
{
    auto show = SQLiteDatabase::create(showPath);
    show->Connect();
    DocContext ctx;
    ctx.db = show;
    session.mImportTempFile = sourcePath;
    Run run;
    const int64_t before = BenchMemory::ResidentBytes();
    BenchMemory::ResetPeakResident();
    QElapsedTimer clock;
    clock.start();
    // The result is true on failure; the log is then printed, as it is lost with the context.
    run.failed = modORVImport::ImportTables(session, ctx, false);
    run.seconds = double(clock.elapsed()) / 1000.0;
    run.peakGrowth = BenchMemory::PeakResidentBytes() - before;
    if (run.failed)
        fprintf(stderr, "%s\n", qPrintable(ctx.log->Text()));
    show->Close();
    return run;
}

void BM_ConsoleDataImport(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString sourcePath = dir.filePath(QStringLiteral("source.orv"));
    {
        auto source = CreateBenchShowFile(sourcePath, true);
        fillCueData(*source, kCueRows, QStringLiteral("SRC"));
        // Cues 1 to 500 of sequence '1', the sequence that `fillCueData` writes. The 2,000 Patch
        // channels below likewise cover every channel it uses.
        source->SQLExecute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                                          "INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric) "
                                          "SELECT '1', CAST(i AS TEXT), i FROM n"));
        source->SQLExecute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                          "INSERT INTO Patch (Channel, Fixture) SELECT i, 0 FROM n"));
        // The session below carries the same format and control type; change them together.
        source->SQLExecute(QStringLiteral("UPDATE VersionInfo SET ConsoleDataFormat = 3, ConsoleDataControlType = 'tracking'"));
        source->Close();
    }
    Run run;
    for (auto _ : state) {
        state.PauseTiming();
        const QString showPath = dir.filePath(QStringLiteral("show.orv"));
        QFile::remove(showPath);
        {
            auto show = CreateBenchShowFile(showPath, true);
            // A tag of its own keeps the UUIDs apart: SHOW1 here, SRC1 in the source.
            fillCueData(*show, kShowCueRows, QStringLiteral("SHOW"));
            show->Close();
        }
        modORVImport::ImportSession session;
        session.mImportConsoleData = true;
        session.mImportConsoleDataFormat = 3;
        session.mImportConsoleDataControlType = QStringLiteral("tracking");
        state.ResumeTiming();
        run = importInto(showPath, sourcePath, session);
        state.PauseTiming();
        auto show = SQLiteDatabase::create(showPath);
        show->Connect();
        // The source's rows must replace the show's own: exactly 1,000,000 are expected, and
        // 1,100,000 would mean that the old ones were kept.
        if (run.failed || count(*show, QStringLiteral("SELECT COUNT(*) FROM CueData")) != kCueRows)
            state.SkipWithError("console data not imported");
        show->Close();
        QFile::remove(showPath);
        state.ResumeTiming();
    }
    state.counters["import_s"] = run.seconds;
    state.counters["cue_rows"] = kCueRows;
    state.counters["peak_rss_growth_MB"] = double(run.peakGrowth) / (1024.0 * 1024.0);
}

// A real JPEG of noise (which does not compress) of at least kPhotoBytes.
QByteArray photoBytes(quint32 seed)
{
    // A fixed seed gives the same noise on every run, so runs can be compared.
    QRandomGenerator gen{seed};
    // The side goes 256, 288, 320 and so on until the JPEG is large enough; the return is the only
    // way out.
    for (int side = 256;; side += 32) {
        QImage image(side, side, QImage::Format_RGB32);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                image.setPixel(x, y, gen.generate());
        const FwPicture picture = FwPicture::fromImage(image, 95);
        if (picture.bytes().size() >= kPhotoBytes)
            return picture.bytes();
    }
}

void BM_PresetDocumentationMerge(benchmark::State& state)
{
    const int presets = presetCount();
    QTemporaryDir dir;
    const QString sourcePath = dir.filePath(QStringLiteral("source.orv"));
    {
        auto source = CreateBenchShowFile(sourcePath, true);
        // Encoded once and bound to every preset, so making the photos costs the same for 300
        // presets as for 3,000. The file still grows by four photos per preset.
        const QByteArray photos[4] = {photoBytes(1), photoBytes(2), photoBytes(3), photoBytes(4)};
        // Fifteen columns but fourteen placeholders, because the preset type is a literal. The
        // value lists below follow this order.
        auto insert = source->Prepare(QStringLiteral(
            "INSERT INTO PresetData_PresetInfo (IsChannelEntry, PresetID, PresetIDAsNumeric, PresetType, Priority, "
            "PresetOrder, PresetName, PresetUUID, ChannelNumber, Image1, Image2, Image3, Image4, UseImage1, UUID) "
            "VALUES (?, ?, ?, 'Color', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        source->SQLExecute(QStringLiteral("BEGIN"));
        for (int p = 1; p <= presets; ++p) {
            const QString uuid = QStringLiteral("SRCPRESET%1").arg(p);
            insert->SQLExecute({0, QString::number(p), double(p), p % 3, p, QStringLiteral("Preset %1").arg(p), QVariant(), 0,
                                photos[0], photos[1], photos[2], photos[3], 1, uuid});
            // Two channel rows per preset, tied to it by its UUID in `PresetUUID` and without
            // photos: SRCCHAN7_1 and SRCCHAN7_2 belong to SRCPRESET7.
            for (int c = 1; c <= 2; ++c)
                insert->SQLExecute({1, QString::number(p), double(p), p % 3, 0, QString(), uuid, c, QVariant(), QVariant(),
                                    QVariant(), QVariant(), 0, QStringLiteral("SRCCHAN%1_%2").arg(p).arg(c)});
        }
        source->SQLExecute(QStringLiteral("COMMIT"));
        source->Close();
    }
    Run run;
    for (auto _ : state) {
        state.PauseTiming();
        const QString showPath = dir.filePath(QStringLiteral("show.orv"));
        QFile::remove(showPath);
        {
            auto show = CreateBenchShowFile(showPath, true);
            // The show's presets 1 to 50 have the same numbers and type as the first ones in the
            // source, but other UUIDs.
            show->SQLExecute(
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                               "INSERT INTO PresetData_PresetInfo (IsChannelEntry, PresetID, PresetIDAsNumeric, PresetType, "
                               "Priority, PresetOrder, UUID) SELECT 0, CAST(i AS TEXT), i, 'Color', 0, i, 'SHOW' || i FROM n"));
            show->Close();
        }
        modORVImport::ImportSession session;
        session.mImportPresetDocumentation = true;
        session.mImportPresetDocumentationMerge = true;
        state.ResumeTiming();
        run = importInto(showPath, sourcePath, session);
        state.PauseTiming();
        auto show = SQLiteDatabase::create(showPath);
        show->Connect();
        // A merge keeps both sides, so 300 source presets and the show's 50 must give 350. Channel
        // rows are left out of the count.
        if (run.failed
            || count(*show, QStringLiteral("SELECT COUNT(*) FROM PresetData_PresetInfo WHERE IsChannelEntry = 0"))
                   != presets + 50)
            state.SkipWithError("presets not merged");
        show->Close();
        QFile::remove(showPath);
        state.ResumeTiming();
    }
    state.counters["merge_s"] = run.seconds;
    state.counters["presets"] = presets;
    state.counters["ms_per_preset"] = run.seconds * 1000.0 / presets;
    // Scaled in a straight line from the presets actually run: 6 s for 300 gives 20 ms each and 60
    // s for 3,000.
    state.counters["s_for_3000"] = run.seconds * 3000.0 / presets;
    state.counters["peak_rss_growth_MB"] = double(run.peakGrowth) / (1024.0 * 1024.0);
}

} // namespace

// One pass each, since a single copy is long enough to time and every further pass would build the
// show again.
BENCHMARK(BM_ConsoleDataImport)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresetDocumentationMerge)->Iterations(1)->Unit(benchmark::kMillisecond);

// Written out in place of the library's ready-made main so that the Qt application object exists
// before the first benchmark and outlives the last.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Takes the library's own flags, such as the filter, out of the arguments.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
