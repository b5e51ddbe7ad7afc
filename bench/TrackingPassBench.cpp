// A tracking pass over a generated grandMA2 show of 1,000 cues x 500 channels
// with 20 parameters each (500,000 cue data rows): the time of the pass, the
// growth of peak resident memory while it runs, and the time of one cue's
// select across all channels afterwards.
//
//   build-test/bench/bench_TrackingPassBench

#include "common/ConsoleDataIdentity.h"
#include "cues/tracking/CTrackedCueDataController.h"
#include "cues/tracking/CTrackedCueDataThread.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBSchema.h"

#include "BenchBaseline.h"
#include "BenchMemory.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

namespace {

// Times one tracking pass over a generated show and sets it against a plain read and insert of the
// same data. The show is built once before the loop; each iteration makes a new controller with
// its own database, registers and starts a pass, waits for it and releases it. The results in
// ChannelData then serve as the source for the baseline's insert and for the timed cue selects, so
// the controller must live to the end of the iteration.
constexpr int kCues = 1000;
constexpr int kChannels = 500;
// Sets the column list, the number of placeholders and the binding loop alike. The CueData table
// must have numbered parameter columns up to this value.
constexpr int kSlots = 20;

std::shared_ptr<SQLiteDatabase> makeShow()
{
    auto show = SQLiteDatabase::create();
    show->CreateDatabase();
    show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("CueData"))));
    show->SQLExecute(QStringLiteral(
        "CREATE TABLE CueList (rowID integer PRIMARY KEY, SequenceID varchar, CueNumberAsNumeric double, Part varchar)"));
    // One transaction holds the 1,000 cue rows and the 500,000 data rows; committing each row by
    // itself would make the setup far slower.
    show->BeginTransaction();
    for (int c = 1; c <= kCues; ++c)
        show->SQLExecute(
            QStringLiteral("INSERT INTO CueList (SequenceID, CueNumberAsNumeric, Part) VALUES ('1', %1, '')").arg(c));
    // The order of these ten columns, followed by five for each slot, is the order in which the
    // values are bound below. A column added here needs a bind at the same place and a change to
    // the 10 in the placeholder count.
    QString columns = QStringLiteral("Channel,Fixture,FixtureType,CueNumber,CueNumberAsNumeric,Part,SequenceID,NumParameters,"
                                     "DimmerParameterNumber,DimmerLevelTracked");
    // arg() replaces every %1 in the text, so one call numbers all five columns of a slot.
    for (int s = 1; s <= kSlots; ++s)
        columns += QStringLiteral(",ParameterName%1,ParameterPreset%1,ParameterPresetID%1,ParameterEffectID%1,ParameterValue%1")
                       .arg(s);
    QString marks = QStringLiteral("?");
    // Starts at 1 because the first mark is already there: 10 + 5 * 20 = 110 columns, so 109 more
    // marks.
    for (int i = 1; i < 10 + 5 * kSlots; ++i)
        marks += QStringLiteral(",?");
    auto insert = show->Prepare(QStringLiteral("INSERT INTO CueData (") + columns + QStringLiteral(") VALUES (") + marks
                                + QStringLiteral(")"));
    for (int ch = 1; ch <= kChannels; ++ch)
        for (int c = 1; c <= kCues; ++c)
            insert->Execute([&](SQLiteBinder& b) {
                // Counts through the placeholders from zero and ends at 110, so the binds must
                // stay in column order.
                int k = 0;
                b.Integer(k++, ch);
                b.Integer(k++, 0);
                b.Text(k++, QStringLiteral("Moving Spot"));
                b.Text(k++, QString::number(c));
                b.Double(k++, c);
                b.Text(k++, QString());
                b.Text(k++, QStringLiteral("1"));
                b.Integer(k++, kSlots);
                b.Integer(k++, 1);
                // The level runs 25, 50, 75, 0 and repeats, so it differs from one cue to the next
                // and is zero in every fourth.
                b.Double(k++, (c % 4) * 25.0);
                for (int s = 1; s <= kSlots; ++s) {
                    // Each slot refers to a preset in every seventh cue, shifted by slot: slot 1
                    // in cues 6, 13, 20, slot 2 in cues 5, 12, 19. Those rows carry preset name
                    // and ID with an empty value; the others carry a value and no preset.
                    const bool stored = (c + s) % 7 == 0;
                    b.Text(k++, QStringLiteral("Attr %1").arg(s));
                    b.Text(k++, stored ? QStringLiteral("Preset 4.%1").arg(s) : QString());
                    b.Text(k++, stored ? QStringLiteral("4.%1").arg(s) : QString());
                    // Effects follow their own cycle of eleven, so they fall on preset and value
                    // rows alike. Slot 1 has its first effect in cue 10 and first has both effect
                    // and preset in cue 76, where c + s is 77.
                    b.Text(k++, (c + s) % 11 == 0 ? QStringLiteral("%1").arg(s) : QString());
                    b.Text(k++, stored ? QString() : QStringLiteral("%1").arg(c % 100));
                }
            });
    show->Commit();
    // The show's own index on the pair, as every show database has it.
    show->SQLExecute(ShowDBSchema::CreateIndexSQL(*ShowDBSchema::FindIndex(QStringLiteral("Channel_Cue_Index"))));
    return show;
}

void TrackingPass(benchmark::State& state)
{
    auto show = makeShow();
    for (auto _ : state) {
        CTrackedCueDataController controller;
        controller.CreateDatabase();
        // Reset after the show and the tracking database exist; otherwise the peak reached while
        // generating the rows could hide that of the pass.
        BenchMemory::ResetPeakResident();
        const int64_t before = BenchMemory::ResidentBytes();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = BenchBaseline::CpuSeconds();
        auto pass = controller.MakePass(show, std::make_shared<ConsoleDataIdentity>(4, QStringLiteral("tracking")));
        // StartPass takes no argument, so the pass has to be registered with the controller before
        // it.
        controller.RegisterPass(pass);
        controller.StartPass();
        pass->Wait(600000);
        // Wall and processor time are both read before the pass is released, so the release is not
        // counted.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double cpuSeconds = BenchBaseline::CpuSeconds() - cpuStart;
        controller.ReleaseEndedPass();
        // Read before the queries and the baseline below, whose own memory could otherwise raise
        // the peak.
        const int64_t growth = BenchMemory::PeakResidentBytes() - before;
        // What the tracked rows themselves take in the in-memory database.
        controller.Database()->SelectEach(
            QStringLiteral("SELECT page_count * page_size FROM pragma_page_count, pragma_page_size"), {},
            [&](const SQLiteRow& row) {
                state.counters["tracked_db_MB"] = double(row.Integer(0)) / 1e6;
                return false;
            });
        state.counters["pass_s"] = seconds;
        state.counters["peak_growth_MB"] = double(growth) / 1e6;

        // The baseline: every cue data row read once in the pass's order, and the
        // pass's rows inserted as they stand into a new database of the tracked
        // data's kind and settings.
        const int64_t baseBefore = BenchMemory::ResidentBytes();
        auto baseline = BenchBaseline::Measure(
            [&] {
                // Summing the text lengths and returning the sum makes the read fetch every column
                // of every row, not just step over the rows.
                int64_t values = 0;
                show->SelectEach(
                    QStringLiteral("SELECT * FROM CueData ORDER BY Channel, Fixture, SequenceID, CueNumberAsNumeric"), {},
                    [&](const SQLiteRow& row) {
                        for (int c = 0; c < row.ColumnCount(); ++c)
                            values += row.Text(c).size();
                        return true;
                    });
                return values;
            },
            [&](double& s) {
                // The rows come from the controller's database, so this can run only after the
                // pass has filled it.
                return BenchBaseline::RawInsert(controller.Database()->Handle(), QString(), s,
                                                "PRAGMA synchronous = 0; PRAGMA cache_size = 40000");
            });
        baseline.peakBytes -= baseBefore; // a growth, as the pass's figure is
        BenchBaseline::Report(state, seconds, growth, baseline, cpuSeconds);

        // The column list of channel 1 serves for all channels, because every generated channel
        // has the same twenty parameter names.
        const QString columns = controller.ColumnsForTrackedChannelFixture(1, 0);
        int rows = 0;
        const auto selectStart = std::chrono::steady_clock::now();
        controller.Database()->SelectEach(
            QStringLiteral("SELECT ") + columns
                + QStringLiteral(" FROM ChannelData WHERE SequenceID = ? AND CueNumberAsNumeric = ? ORDER BY Channel"),
            [](SQLiteBinder& b) {
                b.Text(0, QStringLiteral("1"));
                // Cue 500 lies in the middle of the list. The callback only counts, and the count
                // is reported as cue_rows to show what the select found.
                b.Double(1, 500);
            },
            [&](const SQLiteRow&) {
                ++rows;
                return true;
            });
        state.counters["cue_select_ms"]
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - selectStart).count();
        state.counters["cue_rows"] = rows;
        // Then twenty cues across the list, as a view stepping through the show reads them.
        const auto spreadStart = std::chrono::steady_clock::now();
        // Reads cues 25, 75, 125 up to 975, which is twenty selects. The average below divides by
        // a fixed 20, so a new kCues must still give twenty steps: with 400 the step would be 20
        // and the loop would run only 19 times.
        for (int c = 25; c <= kCues; c += kCues / 20)
            controller.Database()->SelectEach(
                QStringLiteral("SELECT ") + columns
                    + QStringLiteral(" FROM ChannelData WHERE SequenceID = ? AND CueNumberAsNumeric = ? ORDER BY Channel"),
                [c](SQLiteBinder& b) {
                    b.Text(0, QStringLiteral("1"));
                    b.Double(1, c);
                },
                [&](const SQLiteRow&) { return true; });
        state.counters["cue_select_avg_ms"]
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - spreadStart).count() / 20.0;
    }
}
// One iteration, as each further one would overwrite the counters of the one before.
BENCHMARK(TrackingPass)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
