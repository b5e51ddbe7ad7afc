// Cue data records at import scale: building, saving and reloading them in one
// transaction, and the memory of records held at once.
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "records/cues/CCueData.h"

#include "BenchMemory.h"

#include <benchmark/benchmark.h>

#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <malloc.h>
#include <memory>
#include <vector>

namespace {

// Both benchmarks work on records from MakeRecord and take the number of parameter slots per
// record as their argument. BM_HeldCueData keeps all records alive at once and divides the growth
// in memory by their number. BM_SaveAndReloadCueData writes them to a new database file in one
// transaction, reads them back in chunks and reports an error if records or slots are missing.
constexpr int kRecords = 100000;

const QStringList& ParameterNames()
{
    // Built on the first call and kept. The list ends at ATTR100, so a record can have at most 100
    // slots; MakeRecord would read past the end with more.
    static const QStringList names = [] {
        QStringList n;
        for (int i = 1; i <= 100; ++i)
            n << QStringLiteral("ATTR%1").arg(i);
        return n;
    }();
    return names;
}

// A record as the Vx76 imports fill one: scalar columns, the parameter count, then
// `slots` parameter slots in order.
std::unique_ptr<CCueData> MakeRecord(int i, int slots)
{
    auto r = std::make_unique<CCueData>();
    // Channels run from 1 to 2000 within a cue: record 1999 is channel 2000 in cue 1, record 2000
    // is channel 1 in cue 2. The 100,000 records make 50 cues, and no channel and cue pair
    // repeats.
    r->Channel = i % 2000 + 1;
    r->CueNumber = QString::number(i / 2000 + 1);
    r->CueNumberAsNumeric = i / 2000 + 1;
    r->SequenceID = QStringLiteral("(1) Main");
    r->SequenceIndex = 1;
    r->FixtureType = QStringLiteral("Spot 16bit");
    r->NumParameters = slots;
    for (int n = 1; n <= slots; ++n)
        r->SetParameters(n, ParameterNames().at(n - 1), QString::number((i + n) % 256), QString(), QString());
    return r;
}

void BM_HeldCueData(benchmark::State& state)
{
    const int slots = int(state.range(0));
    for (auto _ : state) {
        // Gives freed heap pages back to the system first. Otherwise the new records could reuse
        // pages left from an earlier benchmark, and resident memory would grow by less than they
        // need.
        malloc_trim(0);
        const int64_t rssBefore = BenchMemory::ResidentBytes();
        const int64_t heapBefore = BenchMemory::HeapInUse();
        std::vector<std::unique_ptr<CCueData>> held;
        // Reserving avoids blocks left behind by a growing vector. The baselines are already
        // taken, so one pointer per record is part of the result.
        held.reserve(kRecords);
        for (int i = 0; i < kRecords; ++i)
            held.push_back(MakeRecord(i, slots));
        const int64_t rssAfter = BenchMemory::ResidentBytes();
        const int64_t heapAfter = BenchMemory::HeapInUse();
        state.counters["rss_bytes_per_record"] = double(rssAfter - rssBefore) / kRecords;
        state.counters["heap_bytes_per_record"] = double(heapAfter - heapBefore) / kRecords;
        state.counters["rss_total_MB"] = double(rssAfter - rssBefore) / (1024.0 * 1024.0);
        benchmark::DoNotOptimize(held.data());
    }
}
// Returns null if the database or its table cannot be made, while an index that is not found is
// simply left out. The caller's folder must outlive the database.
std::shared_ptr<SQLiteDatabase> CueDataDatabase(const QTemporaryDir& dir)
{
    auto db = SQLiteDatabase::create(dir.filePath(QStringLiteral("Bench")));
    if (!db->CreateDatabase())
        return nullptr;
    if (!db->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("CueData")))))
        return nullptr;
    if (const auto* index = ShowDBSchema::FindIndex(QStringLiteral("Channel_Cue_Index")))
        db->SQLExecute(ShowDBSchema::CreateIndexSQL(*index));
    return db;
}

double Seconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

// Builds and saves 100,000 trimmed records of 20 used slots in one transaction, then
// reads them all back (in chunks of rows, each row into a record).
void BM_SaveAndReloadCueData(benchmark::State& state)
{
    const int slots = int(state.range(0));
    for (auto _ : state) {
        QTemporaryDir dir;
        auto db = CueDataDatabase(dir);
        if (!db) {
            state.SkipWithError("no database");
            return;
        }
        auto t0 = std::chrono::steady_clock::now();
        db->BeginTransaction();
        int failed = 0;
        for (int i = 0; i < kRecords; ++i) {
            auto r = MakeRecord(i, slots);
            r->ChangeDatabase(db, QStringLiteral("CueData"));
            r->OptimiseProperties();
            r->Save();
            // Errors are added up instead of ending the loop, and are checked together with the
            // counts after reloading.
            failed += r->Error();
        }
        db->Commit();
        const double saveSeconds = Seconds(t0);

        t0 = std::chrono::steady_clock::now();
        // Each chunk starts after the last rowID read, so SQLite need not step over earlier rows
        // as with an offset. The 100,000 rows make 50 full chunks, and an empty 51st ends the
        // loop.
        auto select = db->Prepare(QStringLiteral("SELECT * FROM CueData WHERE rowID > ? ORDER BY rowID LIMIT 2000"));
        int64_t last = 0, loaded = 0, slotsLoaded = 0;
        for (;;) {
            auto rs = select->SQLSelect({QVariant::fromValue<qint64>(last)});
            if (!rs || rs->RecordCount() == 0)
                break;
            for (; !rs->AfterLastRow(); rs->MoveNext()) {
                CCueData r(db, QStringLiteral("CueData"));
                r.LoadFromRecordSet(rs.get());
                slotsLoaded += int64_t(r.HeldSlotCount());
                last = rs->Field(QStringLiteral("rowID"))->IntegerValue();
                ++loaded;
            }
        }
        const double loadSeconds = Seconds(t0);
        // With 20 slots, 2,000,000 must come back. A select that fails ends the loop early and
        // shows up here as a count that is too low.
        if (failed || loaded != kRecords || slotsLoaded != int64_t(kRecords) * slots)
            state.SkipWithError("saved or loaded wrong");
        state.counters["save_us_per_record"] = saveSeconds * 1e6 / kRecords;
        state.counters["load_us_per_record"] = loadSeconds * 1e6 / kRecords;
    }
}
BENCHMARK(BM_SaveAndReloadCueData)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

// The run with no slots gives the cost of a bare record, so the difference to the runs with 4 and
// 20 shows what the slots add.
BENCHMARK(BM_HeldCueData)->Arg(0)->Arg(4)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
