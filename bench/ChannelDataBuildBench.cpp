// The channel data view's build for one channel over 5,000 cues x 60
// parameters, with every cue listed and "Show all cues" on, dark stretches
// that make the redundant-move look-ahead run, and a grandMA2 effect now
// and then. Goal: under 1 s for the build; the view's select of the rows
// is timed on its own.
//
//   build-test/bench/bench_ChannelDataBuildBench

#include "cues/dataviews/CChannelDataBuilder.h"
#include "cues/tracking/CTrackedCueData.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"

#include <benchmark/benchmark.h>

namespace {

// Both benchmarks start from makeShow, which fills an in-memory show before the timed loop, and
// from select, which reads one channel's rows in cue and part order. ChannelDataSelect times that
// query alone. ChannelDataBuild runs it once and hands the same record set to a fresh builder on
// each pass, with a scratch database as the builder's second connection, whose table has to be
// created first.
constexpr int kCues = 5000;
constexpr int kSlots = 60;

std::shared_ptr<SQLiteDatabase> makeShow()
{
    auto show = SQLiteDatabase::create();
    show->CreateDatabase();
    for (const char* t : {"CueData", "CueList"})
        show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QString::fromLatin1(t))));
    show->BeginTransaction();
    auto list = show->Prepare(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumberAsNumeric, Part) VALUES ('1', ?, '0')"));
    // The cue list runs ten cues past the last cue with data, to 5,010, so the build also meets
    // listed cues that have no CueData row.
    for (int c = 1; c <= kCues + 10; ++c)
        list->SQLExecute({double(c)});
    QString columns = QStringLiteral("Channel,Fixture,CueNumber,CueNumberAsNumeric,Part,SequenceID,NumParameters,"
                                     "DimmerParameterNumber,DimmerLevelTracked");
    for (int s = 1; s <= kSlots; ++s)
        columns += QStringLiteral(",ParameterName%1,ParameterPreset%1,ParameterPresetID%1,ParameterEffect%1,"
                                  "ParameterEffectID%1,ParameterValue%1")
                       .arg(s);
    QString marks = QStringLiteral("?");
    // Nine fixed columns and six per slot need 9 + 6 x 60 = 369 placeholders. The first is already
    // in the string, so the loop starts at 1.
    for (int i = 1; i < 9 + 6 * kSlots; ++i)
        marks += QStringLiteral(",?");
    auto insert = show->Prepare(QStringLiteral("INSERT INTO CueData (") + columns + QStringLiteral(") VALUES (") + marks
                                + QStringLiteral(")"));
    for (int c = 1; c <= kCues; ++c)
        insert->Execute([&](SQLiteBinder& b) {
            // The index moves on with each bind, so the binds must stay in the order of the names
            // in the column string; a column added there needs its bind at the same place here.
            int k = 0;
            b.Integer(k++, 5);
            b.Integer(k++, 0);
            b.Text(k++, QString::number(c));
            b.Double(k++, c);
            b.Text(k++, QStringLiteral("0"));
            b.Text(k++, QStringLiteral("1"));
            b.Integer(k++, kSlots);
            b.Integer(k++, 1);
            // Dark for 40 cues out of every 50.
            b.Double(k++, c % 50 < 10 ? 80.0 : 0.0);
            for (int s = 1; s <= kSlots; ++s) {
                // A stored slot gets a preset name and ID but no value, any other slot only a
                // value. Cue 1 stores slots 6, 13, 20 and so on, which makes eight or nine of the
                // 60 in each cue.
                const bool stored = (c + s) % 7 == 0;
                b.Text(k++, QStringLiteral("Attr %1").arg(s));
                b.Text(k++, stored ? QStringLiteral("Preset 4.%1").arg(c % 13) : QString());
                b.Text(k++, stored ? QStringLiteral("4.%1").arg(c % 13) : QString());
                // At most one slot of a cue can hit a multiple of 97: cue 40 has its effect in
                // slot 57, while cue 20 would need slot 77 and has none.
                b.Text(k++, (c + s) % 97 == 0 ? QStringLiteral("Circle") : QString());
                b.Text(k++, (c + s) % 97 == 0 ? QStringLiteral("12") : QString());
                b.Text(k++, stored ? QString() : QString::number(c % 100));
            }
        });
    show->Commit();
    return show;
}

// The view's select: only the groups the channel uses.
std::shared_ptr<RecordSet> select(const std::shared_ptr<SQLiteDatabase>& show)
{
    // The column lookup runs on every call, so its cost is part of the time ChannelDataSelect
    // reports.
    const QString columns = CTrackedCueData::CueDataColumnsForChannelFixture(show, 5, 0);
    return show
        ->Prepare(QStringLiteral("SELECT ") + columns
                  + QStringLiteral(" FROM CueData WHERE Channel = ? AND SequenceID = ? ORDER BY CueNumberAsNumeric,Part"))
        ->SQLSelect({qint64(5), QStringLiteral("1")});
}

void ChannelDataBuild(benchmark::State& state)
{
    auto show = makeShow();
    auto scratch = SQLiteDatabase::create();
    scratch->CreateDatabase();
    scratch->SQLExecute(CChannelDataBuilder::CreateTableSQL());
    CChannelDataBuilder::Options o;
    o.consoleDataFormat = 4;
    o.consoleControlType = QStringLiteral("tracking");
    o.sequence = QStringLiteral("1");
    // Unit and sequence must match the channel 5 and sequence 1 that makeShow writes and select
    // asks for.
    o.unit = 5;
    o.displayAllCues = true;
    int64_t moves = 0;
    auto rs = select(show);
    for (auto _ : state) {
        const auto r = CChannelDataBuilder(show, scratch, o).Build(rs.get());
        moves = r.redundantMoves + r.liveMoves;
        benchmark::DoNotOptimize(moves);
    }
    state.counters["moves"] = double(moves);
}

// The view's select alone; the build is timed without it.
void ChannelDataSelect(benchmark::State& state)
{
    auto show = makeShow();
    for (auto _ : state)
        benchmark::DoNotOptimize(select(show));
}

} // namespace

// The fixed count of three stops the library from choosing its own number of passes to fill its
// minimum time.
BENCHMARK(ChannelDataSelect)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ChannelDataBuild)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
