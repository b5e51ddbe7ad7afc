// The two show analyses over CueData of 100,000 rows (all 816 columns, 30
// slots filled), 20 sequences and 1,000 presets in each of two types: the
// redundant moves search and the unused presets search. Goal: each under 30 s.
//
//   build-test/bench/bench_ShowAnalysisBench

#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "presets/analysis/RedundentMovesThread.h"
#include "presets/analysis/UnusedPresetThread.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kRows = 100000;
constexpr int kSequences = 20;
constexpr int kSlots = 30;
// Presets of each type. The cue rows refer to numbers from the lower half only, which leaves the
// unused presets search something to find.
constexpr int kPresets = 1000;

// Shared by both benchmarks and filled by whichever runs first; fill() returns at once when it is
// already set.
std::shared_ptr<SQLiteDatabase> gShow;

void fill()
{
    if (gShow)
        return;
    gShow = SQLiteDatabase::create();
    gShow->CreateDatabase();
    for (const char* table : {"CueData", "PresetData"})
        gShow->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QLatin1String(table))));
    gShow->BeginTransaction();
    auto preset = gShow->Prepare(
        QStringLiteral("INSERT INTO PresetData (PresetType, PresetIDNumber, PresetName, Channel) VALUES (?, ?, ?, 1)"));
    // Names are the type and the number, "CP 1" to "CP 1000" and the same for FP. The cue rows
    // below refer to presets by this text.
    for (const char* type : {"CP", "FP"})
        for (int p = 1; p <= kPresets; ++p)
            preset->SQLExecute({QLatin1String(type), p, QStringLiteral("%1 %2").arg(QLatin1String(type)).arg(p)});
    QString columns = QStringLiteral(
        "SequenceID, Channel, Fixture, CueNumber, CueNumberAsNumeric, Part, NumParameters, DimmerParameterNumber");
    // arg() replaces every %1, so one call numbers all three columns of the slot.
    for (int s = 1; s <= kSlots; ++s)
        columns += QStringLiteral(", ParameterName%1, ParameterValue%1, ParameterPreset%1").arg(s);
    QString marks = QStringLiteral("?");
    // Starts from one mark and adds 97, which makes 98: the 8 fixed columns and 3 for each of the
    // 30 slots.
    for (int i = 1; i < 8 + 3 * kSlots; ++i)
        marks += QStringLiteral(",?");
    auto insert = gShow->Prepare(QStringLiteral("INSERT INTO CueData (") + columns + QStringLiteral(") VALUES (") + marks
                                 + QStringLiteral(")"));
    const int perSequence = kRows / kSequences; // 5,000: 100 channels x 50 cues
    for (int row = 0; row < kRows; ++row) {
        // Row 5,123 falls in sequence 2 at position 123, which gives channel 24 in cue 2.
        const int sequence = row / perSequence + 1, inSequence = row % perSequence;
        const int channel = inSequence % 100 + 1, cue = inSequence / 100 + 1;
        // k counts the parameters from 0, so the calls must stay in the order of the column list
        // above.
        insert->Execute([&](SQLiteBinder& b) {
            int k = 0;
            b.Text(k++, QString::number(sequence));
            b.Integer(k++, channel);
            b.Integer(k++, 0);
            b.Text(k++, QString::number(cue));
            b.Double(k++, cue);
            b.Text(k++, QStringLiteral("0"));
            b.Integer(k++, kSlots);
            b.Integer(k++, 1);
            for (int s = 1; s <= kSlots; ++s) {
                b.Text(k++, QStringLiteral("Attr %1").arg(s));
                // Slot 1 goes 50, 100, 0 over cues 1, 2, 3 and repeats; the other slots step
                // through 0 to 6. No value equals the one in the cue before.
                b.Text(k++, s == 1 ? QString::number((cue % 3) * 50) : QString::number((cue + s) % 7));
                // The number stays within 1 to 500: row 0, slot 2 gives "CP 3". CP 501 to 1000 and
                // all FP presets are never named by a cue row.
                b.Text(k++, s == 1 ? QStringLiteral("I") : QStringLiteral("CP %1").arg((row * 7 + s) % (kPresets / 2) + 1));
            }
        });
    }
    gShow->Commit();
}

// Each job gets a fresh input that covers all 20 sequences and both preset types on the shared
// show.
AnalysisJobInput input()
{
    AnalysisJobInput in;
    in.show = gShow;
    for (int s = 1; s <= kSequences; ++s)
        in.sequences << QString::number(s);
    in.presetTypes = {QStringLiteral("CP"), QStringLiteral("FP")};
    return in;
}

void RedundantMoves(benchmark::State& state)
{
    fill();
    int64_t lines = 0;
    for (auto _ : state) {
        RedundentMovesThread job(input());
        job.Start();
        // The log is taken only after the job has ended, so the line count covers its whole
        // output.
        job.Wait();
        lines = job.Input().log->Take().size();
    }
    state.counters["lines"] = double(lines);
}

void UnusedPresets(benchmark::State& state)
{
    fill();
    int64_t lines = 0;
    for (auto _ : state) {
        UnusedPresetThread job(input());
        job.Start();
        job.Wait();
        lines = job.Input().log->Take().size();
    }
    state.counters["lines"] = double(lines);
}

} // namespace

BENCHMARK(RedundantMoves)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(UnusedPresets)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
