// Walking 100,000 rows of the show's cue-data table: a full read (SQLSelect) against
// a per-row walk (SelectEach), both doing the same reads, with the time and the peak
// growth of heap and resident memory while each runs.
//
//   build-test/bench/bench_SelectEachBench

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBSchema.h"

#include "BenchMemory.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>

namespace {

// With 500 channels per cue, 100,000 rows make 200 cues. report() compares each walk's row count
// with this number.
constexpr int kRows = 100000;
// Slots above this stay empty in valueFor(), and valueColumns() reads exactly this many, so both
// walks touch only filled slots.
constexpr int kUsedSlots = 20;

// Rows as the imports fill them: the scalar fields and 20 used slots of five values.
QVariant valueFor(const QString& column, int i)
{
    // Static, so the names are built on the first call and not again for every cell of the table.
    static const QString names[] = {QStringLiteral("Intens"), QStringLiteral("Pan"),  QStringLiteral("Tilt"),
                                    QStringLiteral("Zoom"),   QStringLiteral("Edge"), QStringLiteral("Gobo")};
    // Channels run from 1 to 500 and start over: row 499 is channel 500, row 500 is channel 1
    // again, just as the cue number below moves from 1 to 2.
    if (column == QLatin1String("Channel"))
        return i % 500 + 1;
    if (column == QLatin1String("Fixture"))
        return 0;
    if (column == QLatin1String("FixtureName"))
        return QStringLiteral("Spot %1").arg(i % 500 + 1);
    if (column == QLatin1String("FixtureType"))
        return QStringLiteral("Moving Spot 700");
    if (column == QLatin1String("ConsoleFixtureID"))
        return QString::number(i);
    if (column == QLatin1String("CueNumber"))
        return QString::number(i / 500 + 1);
    if (column == QLatin1String("CueNumberAsNumeric"))
        return double(i / 500 + 1);
    if (column == QLatin1String("Part"))
        return QStringLiteral("0");
    if (column == QLatin1String("SequenceID"))
        return QStringLiteral("1");
    if (column == QLatin1String("SequenceIndex"))
        return 1;
    if (column == QLatin1String("NumParameters"))
        return kUsedSlots;
    if (column == QLatin1String("DimmerParameterNumber"))
        return 1;
    if (column == QLatin1String("DimmerLevelTracked"))
        return 75.0;
    // The row number padded with zeros to 32 characters, so each row has its own value of equal
    // length.
    if (column == QLatin1String("UUID"))
        return QStringLiteral("%1").arg(i, 32, 10, QLatin1Char('0'));
    // ParameterPresetID has to stand before ParameterPreset, which is a prefix of it. The other
    // way round, "ParameterPresetID3" would match ParameterPreset, leave "ID3" as the slot number,
    // fail to convert and come back empty.
    static const QString kinds[]
        = {QStringLiteral("ParameterName"), QStringLiteral("ParameterPresetID"), QStringLiteral("ParameterPreset"),
           QStringLiteral("ParameterValue"), QStringLiteral("ParameterTime")};
    for (const QString& kind : kinds) {
        if (!column.startsWith(kind))
            continue;
        // What follows the kind must be a whole number from 1 to 20. "ParameterValue7" gives slot
        // 7, while "ParameterValue21" gives an empty value.
        bool number = false;
        const int slot = column.mid(kind.size()).toInt(&number);
        if (!number || slot < 1 || slot > kUsedSlots)
            return {};
        // Slot 1 takes "Pan", slot 5 "Gobo" and slot 6 wraps round to "Intens".
        if (kind == QLatin1String("ParameterName"))
            return names[slot % 6];
        if (kind == QLatin1String("ParameterPreset"))
            return QStringLiteral("FP");
        if (kind == QLatin1String("ParameterPresetID"))
            return QString::number(slot);
        if (kind == QLatin1String("ParameterValue"))
            return QString::number((i + slot) % 100);
        return QStringLiteral("2.5");
    }
    // Columns not named above get an empty QVariant, so the insert can still pass one value for
    // every column.
    return {};
}

// Members are destroyed in reverse order, so db is let go before dir removes the folder that holds
// its file.
struct Fixture {
    QTemporaryDir dir;
    SQLiteDatabasePtr db;
    QStringList columns;
};

// Builds the table on the first call and hands the same one to both benchmarks and all their
// repetitions. Both call it ahead of their loop, which keeps the build out of the measurements.
Fixture& cueData()
{
    static Fixture f = [] {
        Fixture made;
        made.db = SQLiteDatabase::create(made.dir.filePath(QStringLiteral("walk.orv")));
        made.db->CreateDatabase();
        const ShowDBSchema::Table* table = ShowDBSchema::FindTable(QStringLiteral("CueData"));
        made.db->SQLExecute(ShowDBSchema::CreateTableSQL(*table));
        QStringList marks;
        // Names and placeholders grow together, so the INSERT has as many marks as columns, and
        // the column order here is also the order in which the values are bound.
        for (int c = 1; c < table->columns.size(); ++c) { // the key fills itself
            made.columns << table->columns[c].name;
            marks << QStringLiteral("?");
        }
        auto insert = made.db->Prepare(QStringLiteral("INSERT INTO CueData (") + made.columns.join(QLatin1Char(','))
                                       + QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'));
        // One transaction for all rows; without it SQLite would commit each of the 100,000 inserts
        // on its own.
        made.db->BeginTransaction();
        for (int i = 0; i < kRows; ++i) {
            QVariantList values;
            for (const QString& column : made.columns)
                values << valueFor(column, i);
            insert->SQLExecute(values);
        }
        made.db->Commit();
        return made;
    }();
    return f;
}

// Totals of one walk. rows and textBytes show whether the walk really read the table; channels
// only gives the integer reads a use.
struct Reads {
    int64_t rows = 0, channels = 0, textBytes = 0;
};

void report(benchmark::State& state, const Reads& r, double seconds, int64_t heapPeak, int64_t rssPeak)
{
    // A failed select leaves rows at 0, and text reads that return nothing leave textBytes at 0.
    // Either one marks the run as failed instead of reporting a fast time.
    if (r.rows != kRows || r.textBytes == 0)
        state.SkipWithError("walked wrong");
    state.counters["rows"] = double(r.rows);
    state.counters["ms"] = seconds * 1e3;
    state.counters["heap_peak_growth_MB"] = double(heapPeak) / (1024.0 * 1024.0);
    state.counters["rss_peak_growth_MB"] = double(rssPeak) / (1024.0 * 1024.0);
    // Uses the channel sum, so the compiler can't drop the additions that made it.
    benchmark::DoNotOptimize(r.channels);
}

// The same reads for both: the channel and the 20 used slots' values of every row.
QList<int> valueColumns(const QStringList& names)
{
    // Positions count from 0, as indexOf() gives them. SelectEach takes them as they are, while
    // the SQLSelect walk adds 1 because its fields count from 1.
    QList<int> at;
    for (int s = 1; s <= kUsedSlots; ++s)
        at << int(names.indexOf(QStringLiteral("ParameterValue%1").arg(s)));
    return at;
}

void BM_WalkWithSQLSelect(benchmark::State& state)
{
    Fixture& f = cueData();
    for (auto _ : state) {
        // Gives free heap pages back to the system, so memory left from an earlier run doesn't
        // raise the resident figure taken next.
        malloc_trim(0);
        const int64_t heapBefore = BenchMemory::HeapInUse(), rssBefore = BenchMemory::ResidentBytes();
        BenchMemory::ResetPeakResident();
        int64_t heapPeak = 0;
        // The "ms" counter comes from this clock and leaves out the trimming and the memory
        // readings above, which the benchmark's own time includes.
        const auto t0 = std::chrono::steady_clock::now();
        Reads r;
        auto rs = f.db->SQLSelect(QStringLiteral("SELECT * FROM CueData"));
        // Taken as soon as the select returns, when the result is held but no field has been read
        // yet. The reading after the walk adds what the field reads left behind.
        heapPeak = BenchMemory::HeapInUse() - heapBefore;
        if (rs) {
            QStringList names;
            for (int c = 1; c <= rs->ColumnCount(); ++c)
                names << rs->ColumnName(c);
            const int channel = int(names.indexOf(QStringLiteral("Channel"))) + 1;
            const QList<int> values = valueColumns(names);
            for (; !rs->AfterLastRow(); rs->MoveNext()) {
                r.channels += rs->IdxField(channel)->IntegerValue();
                for (int c : values)
                    r.textBytes += rs->IdxField(c + 1)->StringValue().size();
                ++r.rows;
            }
        }
        // rs is still alive here, so the time leaves out freeing the result and the heap reading
        // below still counts it.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        heapPeak = std::max(heapPeak, BenchMemory::HeapInUse() - heapBefore);
        report(state, r, seconds, heapPeak, BenchMemory::PeakResidentBytes() - rssBefore);
    }
}

void BM_WalkWithSelectEach(benchmark::State& state)
{
    Fixture& f = cueData();
    for (auto _ : state) {
        malloc_trim(0);
        const int64_t heapBefore = BenchMemory::HeapInUse(), rssBefore = BenchMemory::ResidentBytes();
        BenchMemory::ResetPeakResident();
        int64_t heapPeak = 0;
        const auto t0 = std::chrono::steady_clock::now();
        Reads r;
        // -1 means that no row has come yet. The first row supplies the column names, and the
        // positions found then serve all later rows.
        int channel = -1;
        QList<int> values;
        f.db->SelectEach(QStringLiteral("SELECT * FROM CueData"), {}, [&](const SQLiteRow& row) {
            if (channel < 0) {
                QStringList names;
                for (int c = 0; c < row.ColumnCount(); ++c)
                    names << row.ColumnName(c);
                channel = int(names.indexOf(QStringLiteral("Channel")));
                values = valueColumns(names);
            }
            r.channels += row.Integer(channel);
            for (int c : values)
                r.textBytes += row.Text(c).size();
            // Counts the row and samples the heap at every thousandth, 100 times in all, so that
            // the sampling costs little beside the reads. A heap peak between two samples doesn't
            // show in this counter.
            if (++r.rows % 1000 == 0)
                heapPeak = std::max(heapPeak, BenchMemory::HeapInUse() - heapBefore);
            return true;
        });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        heapPeak = std::max(heapPeak, BenchMemory::HeapInUse() - heapBefore);
        report(state, r, seconds, heapPeak, BenchMemory::PeakResidentBytes() - rssBefore);
    }
}

} // namespace

// The walk first: the full read's peak would otherwise stay in the resident figure.
BENCHMARK(BM_WalkWithSelectEach)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
// Each repetition is a separate run of one iteration, and the library adds the mean, median and
// deviation of the three.
BENCHMARK(BM_WalkWithSQLSelect)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
