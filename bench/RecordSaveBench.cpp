// Writing and holding rows shaped like the show's cue data (13 fields, 100 slots of
// 8 text columns, the key): the record base against a hand-written statement loop,
// and the memory of loaded records by the number of slots they use.
//
//   build-test/bench/bench_RecordSaveBench

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "records/activerecord/KE_ActiveRecord_Base.h"

#include "BenchMemory.h"

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

namespace {

constexpr int kRows = 100000;

struct CueSlot {
    QString Name, Preset, PresetID, Effect, EffectID, EffectData, Value, Time;
};

// The record under test. Its field table below supplies the column names for the table and for the
// comparison, while HandWrittenInsert lists the same columns by hand, so a new field has to be
// added in both places and to the fixed part of createTableSQL.
class CBenchCueData : public KE_ActiveRecord_Base {
    KE_RECORD(CBenchCueData)
public:
    int64_t Channel = 0;
    int64_t Fixture = 0;
    QString FixtureName, FixtureType, ConsoleFixtureID, CueNumber;
    double CueNumberAsNumeric = 0;
    QString Part, SequenceID;
    int64_t SequenceIndex = 0, NumParameters = 0, DimmerParameterNumber = 0;
    double DimmerLevelTracked = 0;
    // Holds pairs of slot number and CueSlot for the slots in use, in rising order.
    // HandWrittenInsert::Insert depends on that order.
    KE_SlotFamily<CueSlot> Slots;
};

} // namespace

KE_FIELD_TABLE(CBenchCueData)
{
    f.int64("Channel", &CBenchCueData::Channel);
    f.int64("Fixture", &CBenchCueData::Fixture);
    f.text("FixtureName", &CBenchCueData::FixtureName);
    f.text("FixtureType", &CBenchCueData::FixtureType);
    f.text("ConsoleFixtureID", &CBenchCueData::ConsoleFixtureID);
    f.text("CueNumber", &CBenchCueData::CueNumber);
    f.real("CueNumberAsNumeric", &CBenchCueData::CueNumberAsNumeric);
    f.text("Part", &CBenchCueData::Part);
    f.text("SequenceID", &CBenchCueData::SequenceID);
    f.int64("SequenceIndex", &CBenchCueData::SequenceIndex);
    f.int64("NumParameters", &CBenchCueData::NumParameters);
    f.int64("DimmerParameterNumber", &CBenchCueData::DimmerParameterNumber);
    f.real("DimmerLevelTracked", &CBenchCueData::DimmerLevelTracked);
    // Each pattern is repeated for slots 1 to 100, which gives 800 columns. The range must agree
    // with kSlots in HandWrittenInsert.
    f.family(1, 100, &CBenchCueData::Slots,
             {{"ParameterName%1", &CueSlot::Name},
              {"ParameterPreset%1", &CueSlot::Preset},
              {"ParameterPresetID%1", &CueSlot::PresetID},
              {"ParameterEffect%1", &CueSlot::Effect},
              {"ParameterEffectID%1", &CueSlot::EffectID},
              {"ParameterEffectData%1", &CueSlot::EffectData},
              {"ParameterValue%1", &CueSlot::Value},
              {"ParameterTime%1", &CueSlot::Time}});
    // fillRecord leaves the effect texts empty, so both of these columns hold the same value in
    // every row compared.
    f.swap("ParameterEffectID8", "ParameterEffectData8");
    f.uuid();
}

namespace {

QString createTableSQL()
{
    QString sql = QStringLiteral(
        "CREATE TABLE CueData ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,Channel integer,Fixture integer,"
        "FixtureName varchar,FixtureType varchar,ConsoleFixtureID varchar,CueNumber varchar,CueNumberAsNumeric double,"
        "Part varchar,SequenceID varchar,SequenceIndex integer,NumParameters integer,DimmerParameterNumber integer,"
        "DimmerLevelTracked double");
    // The slot columns come from the field table, so they follow its names and order.
    // NumParameters does not start with the prefix and is not added a second time.
    for (const QString& name : CBenchCueData::Fields().Names())
        if (name.startsWith(QLatin1String("Parameter")))
            sql += QLatin1Char(',') + name + QStringLiteral(" varchar");
    return sql + QStringLiteral(",Console_UID varchar,UUID varchar)");
}

std::shared_ptr<SQLiteDatabase> openDatabase(const QTemporaryDir& dir, const char* name)
{
    auto db = SQLiteDatabase::create(dir.filePath(QString::fromLatin1(name)));
    db->CreateDatabase();
    db->SQLExecute(createTableSQL());
    return db;
}

// Row i stands for one channel in one cue, with 500 channels to a cue: row 1234 is channel 235 in
// cue 3. The values depend on nothing but i and usedSlots, so both writers can be given equal rows
// without sharing a record.
void fillRecord(CBenchCueData& r, int i, int usedSlots)
{
    r.Channel = i % 500 + 1;
    r.Fixture = 0;
    r.FixtureName = QStringLiteral("Spot %1").arg(i % 500 + 1);
    r.FixtureType = QStringLiteral("Moving Spot 700");
    r.ConsoleFixtureID = QString::number(i);
    r.CueNumber = QString::number(i / 500 + 1);
    r.CueNumberAsNumeric = double(i / 500 + 1);
    r.Part = QStringLiteral("0");
    r.SequenceID = QStringLiteral("1");
    r.SequenceIndex = 1;
    r.NumParameters = usedSlots;
    r.DimmerParameterNumber = usedSlots ? 1 : 0;
    r.DimmerLevelTracked = 75.0;
    static const QString names[] = {QStringLiteral("Intens"), QStringLiteral("Pan"),  QStringLiteral("Tilt"),
                                    QStringLiteral("Zoom"),   QStringLiteral("Edge"), QStringLiteral("Gobo")};
    // Slots count from 1. Only those up to usedSlots are touched, as indexing the family is what
    // makes a slot exist; with 0 the record holds none.
    for (int s = 1; s <= usedSlots; ++s) {
        CueSlot& slot = r.Slots[s];
        slot.Name = names[s % 6];
        slot.Preset = QStringLiteral("FP");
        slot.PresetID = QString::number(s);
        slot.Value = QString::number((i + s) % 100);
        slot.Time = QStringLiteral("2.5");
    }
}

// The same rows through one statement prepared by hand and bound column by column:
// every column the record writes, a slot it holds nothing in as empty texts.
class HandWrittenInsert {
public:
    // Builds the column list and the marks side by side, 14 fixed columns and 800 slot columns,
    // and prepares the statement once for all rows. The table must exist by then.
    explicit HandWrittenInsert(const std::shared_ptr<SQLiteDatabase>& db) : mDb(db)
    {
        QString columns, marks;
        int n = 0;
        auto add = [&](const QString& c) {
            columns += (n ? QStringLiteral(",") : QString()) + c;
            marks += (n++ ? QStringLiteral(",?") : QStringLiteral("?"));
        };
        // The order here fixes the bind numbers 1 to 14 used in Insert.
        for (const char* c :
             {"Channel", "Fixture", "FixtureName", "FixtureType", "ConsoleFixtureID", "CueNumber", "CueNumberAsNumeric", "Part",
              "SequenceID", "SequenceIndex", "NumParameters", "DimmerParameterNumber", "DimmerLevelTracked", "UUID"})
            add(QString::fromLatin1(c));
        // Eight columns for each slot, slot by slot, so slot s starts at mark 15 + (s - 1) * 8:
        // slot 3 starts at 31.
        for (int s = 1; s <= kSlots; ++s)
            for (const char* c : {"ParameterName", "ParameterPreset", "ParameterPresetID", "ParameterEffect", "ParameterEffectID",
                                  "ParameterEffectData", "ParameterValue", "ParameterTime"})
                add(QString::fromLatin1(c) + QString::number(s));
        const QByteArray sql = ("INSERT INTO CueData (" + columns + ") VALUES (" + marks + ")").toUtf8();
        sqlite3_prepare_v2(db->Handle(), sql.constData(), int(sql.size()), &mStmt, nullptr);
    }
    // The statement is finalized before the members are destroyed, so the connection it belongs to
    // is still held by mDb.
    ~HandWrittenInsert() { sqlite3_finalize(mStmt); }

    bool Insert(const CBenchCueData& r)
    {
        sqlite3_stmt* st = mStmt;
        // SQLITE_STATIC makes SQLite use the text in place instead of copying it, so the record
        // must stay alive and unchanged until the step is done. The length is in bytes, two for
        // each UTF-16 unit.
        auto text = [st](int i, const QString& v) { sqlite3_bind_text16(st, i, v.utf16(), int(v.size() * 2), SQLITE_STATIC); };
        sqlite3_bind_int64(st, 1, r.Channel);
        sqlite3_bind_int64(st, 2, r.Fixture);
        text(3, r.FixtureName);
        text(4, r.FixtureType);
        text(5, r.ConsoleFixtureID);
        text(6, r.CueNumber);
        sqlite3_bind_double(st, 7, r.CueNumberAsNumeric);
        text(8, r.Part);
        text(9, r.SequenceID);
        sqlite3_bind_int64(st, 10, r.SequenceIndex);
        sqlite3_bind_int64(st, 11, r.NumParameters);
        sqlite3_bind_int64(st, 12, r.DimmerParameterNumber);
        sqlite3_bind_double(st, 13, r.DimmerLevelTracked);
        text(14, r.UUID);
        int p = 15;
        // Walks the held slots alongside the slot numbers 1 to 100. With 20 slots in use, the
        // first 20 rounds bind real texts and the other 80 bind 640 empty ones.
        auto held = r.Slots.Slots().begin();
        const auto end = r.Slots.Slots().end();
        for (int slot = 1; slot <= kSlots; ++slot) {
            // A slot the record does not hold still needs its eight marks bound, because a reset
            // keeps the values of the row before.
            if (held == end || held->first != slot) {
                for (int c = 0; c < 8; ++c)
                    sqlite3_bind_text(st, p++, "", 0, SQLITE_STATIC);
                continue;
            }
            const CueSlot& s = held->second;
            // The members must come in the order of the column names in the constructor, or texts
            // would land in the wrong columns.
            for (const QString* v : {&s.Name, &s.Preset, &s.PresetID, &s.Effect, &s.EffectID, &s.EffectData, &s.Value, &s.Time})
                text(p++, *v);
            ++held;
        }
        // An INSERT gives no rows, so SQLITE_DONE is its success. The reset readies the statement
        // for the next row, whether this one succeeded or not.
        const bool ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
        return ok;
    }
    // The message belongs to the connection's latest call, so it has to be read right after a
    // failed Insert.
    const char* Error() const { return sqlite3_errmsg(mDb->Handle()); }

private:
    static constexpr int kSlots = 100;
    std::shared_ptr<SQLiteDatabase> mDb;
    sqlite3_stmt* mStmt = nullptr;
};

// Whether the record base's rows and the hand-written loop's differ in any column
// but the UUID (which only the record makes): a message saying how, or nothing.
QString rowsDiffer(SQLiteDatabase& base, const QString& handFile)
{
    QStringList columns;
    for (const QString& name : CBenchCueData::Fields().Names())
        if (name != QLatin1String("UUID"))
            columns << SQLiteDatabase::QuoteIdentifier(name);
    // The row ID pairs the rows: both loops insert in the same order into new tables, so equal IDs
    // mean the same i. It also keeps rows with equal contents apart, which EXCEPT would otherwise
    // merge.
    const QString list = QStringLiteral("rowID,") + columns.join(QLatin1Char(','));
    if (!base.SQLExecute(QStringLiteral("ATTACH DATABASE '") + handFile + QStringLiteral("' AS hand")))
        return base.ErrorMessage();
    // Counts the record base's rows that have no exact equal in the other file. A null and an
    // empty text count as different here, which is why the hand-written loop binds empty texts for
    // unused slots.
    auto rs
        = base.SQLSelect(QStringLiteral("SELECT count(*) FROM (SELECT ") + list
                         + QStringLiteral(" FROM main.CueData EXCEPT SELECT ") + list + QStringLiteral(" FROM hand.CueData)"));
    // Taken before the DETACH below, which could replace the message.
    const QString error = rs ? QString() : base.ErrorMessage();
    const int64_t differing = rs ? rs->IdxField(1)->IntegerValue() : 0;
    // SQLite refuses to detach a database that a statement is still reading, so the record set
    // goes first.
    rs.reset();
    base.SQLExecute(QStringLiteral("DETACH DATABASE hand"));
    if (!error.isEmpty())
        return error;
    return differing ? QStringLiteral("%1 rows differ between the record base and the hand-written loop").arg(differing)
                     : QString();
}

// The record base against the hand-written loop on the same rows, batch by batch:
// each batch of rows goes through both, back to back (which goes first alternates),
// each into its own show file, so a change in the machine's load reaches both cases
// alike. Reports both rates and the ratio of the two times: over the whole run, and
// the median and spread (10th to 90th percentile) of the ratio per batch.
void BM_RecordBaseVsHandWritten(benchmark::State& state)
{
    // Must divide kRows evenly: 100,000 rows make 100 batches and so 100 ratios.
    constexpr int kBatch = 1000;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto baseDb = openDatabase(dir, "base.orv");
        auto handDb = openDatabase(dir, "hand.orv");
        HandWrittenInsert hand(handDb);
        std::vector<double> ratios;
        double baseSeconds = 0, handSeconds = 0;
        // Each side writes all its rows in one transaction, so neither pays for a commit within a
        // batch.
        baseDb->BeginTransaction();
        sqlite3_exec(handDb->Handle(), "BEGIN", nullptr, nullptr, nullptr);
        // Making and filling the record is timed here and in runHand alike, so the two times
        // differ by the way the row is written. The ratio therefore compares the whole work per
        // row, not the insert alone.
        auto runBase = [&](int from) {
            const auto start = Clock::now();
            for (int i = from; i < from + kBatch; ++i) {
                CBenchCueData r(baseDb, QStringLiteral("CueData"));
                fillRecord(r, i, 20);
                r.Save();
                if (r.Error())
                    state.SkipWithError(r.ErrorMessage().toUtf8().constData());
            }
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        auto runHand = [&](int from) {
            const auto start = Clock::now();
            for (int i = from; i < from + kBatch; ++i) {
                CBenchCueData r(handDb, QStringLiteral("CueData"));
                fillRecord(r, i, 20);
                if (!hand.Insert(r))
                    state.SkipWithError(hand.Error());
            }
            return std::chrono::duration<double>(Clock::now() - start).count();
        };
        state.ResumeTiming();
        for (int from = 0, b = 0; from < kRows; from += kBatch, ++b) {
            double tb, th;
            if (b % 2 == 0) {
                tb = runBase(from);
                th = runHand(from);
            } else {
                th = runHand(from);
                tb = runBase(from);
            }
            baseSeconds += tb;
            handSeconds += th;
            // Above 1 the record base is the slower one: 0.03 s against 0.02 s gives 1.5.
            ratios.push_back(tb / th);
        }
        // The commits count towards the benchmark's own time but not towards the two sums or the
        // ratios.
        baseDb->Commit();
        sqlite3_exec(handDb->Handle(), "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        // The rates mean something only if both sides wrote the same data, so a difference turns
        // the run into an error.
        if (const QString differs = rowsDiffer(*baseDb, dir.filePath(QStringLiteral("hand.orv"))); !differs.isEmpty())
            state.SkipWithError(differs.toUtf8().constData());
        std::sort(ratios.begin(), ratios.end());
        // Picks the nearest of the sorted ratios. With 100 of them, 0.5 gives index 50, 0.1 gives
        // 10 and 0.9 gives 89.
        auto at = [&](double q) { return ratios[size_t(q * double(ratios.size() - 1) + 0.5)]; };
        state.counters["base_rows_s"] = double(kRows) / baseSeconds;
        state.counters["hand_rows_s"] = double(kRows) / handSeconds;
        // The ratio of the sums gives slow batches more weight; the median below is hardly moved
        // by a few of them.
        state.counters["ratio"] = baseSeconds / handSeconds;
        state.counters["ratio_median"] = at(0.5);
        state.counters["ratio_p10"] = at(0.1);
        state.counters["ratio_p90"] = at(0.9);
        state.ResumeTiming();
    }
    // Doubled because every row is written twice, once by each side.
    state.SetItemsProcessed(int64_t(state.iterations()) * kRows * 2);
}

// Heap held by 100,000 loaded records that use `range(0)` slots each.
void BM_LoadedRecordMemory(benchmark::State& state)
{
    const int usedSlots = int(state.range(0));
    QTemporaryDir dir;
    auto db = openDatabase(dir, "memory.orv");
    db->BeginTransaction();
    for (int i = 0; i < kRows; ++i) {
        CBenchCueData r(db, QStringLiteral("CueData"));
        fillRecord(r, i, usedSlots);
        r.Save();
    }
    db->Commit();
    // Reads in pieces of 2,000 rows, each starting after the last row ID seen, so that no record
    // set of the whole table exists beside the records. The piece after the last row is empty and
    // ends the loop.
    auto chunk = db->Prepare(QStringLiteral("SELECT * FROM CueData WHERE rowID > ? ORDER BY rowID LIMIT 2000"));
    for (auto _ : state) {
        std::vector<CBenchCueData> records;
        malloc_trim(0);
        const size_t before = size_t(BenchMemory::HeapInUse());
        // Reserved after the first reading, so the array itself is counted, and at full size, so
        // it never has to grow and move the records.
        records.reserve(kRows);
        int64_t last = 0;
        while (true) {
            auto rs = chunk->SQLSelect({QVariant::fromValue<qint64>(last)});
            if (!rs || rs->RecordCount() == 0)
                break;
            for (; !rs->AfterLastRow(); rs->MoveNext()) {
                records.emplace_back(db, QStringLiteral("CueData"));
                records.back().LoadFromRecordSet(rs.get());
                last = rs->Field(QStringLiteral("rowID"))->IntegerValue();
            }
        }
        // By now the last record set has gone out of scope, while the records are still held.
        const size_t after = size_t(BenchMemory::HeapInUse());
        state.counters["records"] = double(records.size());
        state.counters["MB"] = double(after - before) / (1024.0 * 1024.0);
        state.counters["bytes_per_record"] = double(after - before) / double(records.size());
        benchmark::DoNotOptimize(records.data());
    }
}

// Heap held by one fully read record set of 20,000 such rows ("SELECT *", 20 used slots).
void BM_RecordSetMemory(benchmark::State& state)
{
    constexpr int kSetRows = 20000;
    QTemporaryDir dir;
    auto db = openDatabase(dir, "set.orv");
    db->BeginTransaction();
    for (int i = 0; i < kSetRows; ++i) {
        CBenchCueData r(db, QStringLiteral("CueData"));
        fillRecord(r, i, 20);
        r.Save();
    }
    db->Commit();
    for (auto _ : state) {
        malloc_trim(0);
        const size_t before = size_t(BenchMemory::HeapInUse());
        auto rs = db->SQLSelect(QStringLiteral("SELECT * FROM CueData"));
        // Read while the record set is still alive, so the difference is what it holds.
        const size_t after = size_t(BenchMemory::HeapInUse());
        state.counters["rows"] = double(rs ? rs->RecordCount() : 0);
        state.counters["bytes_per_row"] = double(after - before) / double(kSetRows);
        benchmark::DoNotOptimize(rs.get());
    }
}

} // namespace

BENCHMARK(BM_RecordBaseVsHandWritten)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
// The arguments are the slots used per record: none, 4 and 20. Comparing the three shows what a
// slot costs on top of the bare record.
BENCHMARK(BM_LoadedRecordMemory)->Arg(0)->Arg(4)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordSetMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
