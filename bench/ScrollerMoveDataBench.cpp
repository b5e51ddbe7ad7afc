// The colour moves data: a build over a tracked table of 2,000 channels x
// 1,000 cues of one cue list with 40 parameter slots, ten groups choosing 200
// channels of which a third move scroller and CMY (targets: under 10 s, peak
// memory growth under 400 MB), and 100,000 moves added in ascending cue order
// (target: under 1 s).

#include "cues/tracking/CTrackedCueData.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "reports/CScrollerMove_Data.h"

#include "BenchMemory.h"
#include "BenchShowFile.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The first benchmark fills a tracked cue table with generated SQL, stores channel groups in a
// show file and times the building of the moves data from the two. The second skips both databases
// and feeds moves straight into an empty object. The constants are tied together: the groups list
// every tenth channel, so kChosen times 10 must not exceed kChannels, and kChosen should divide
// evenly by kGroups.
constexpr int kChannels = 2000;
constexpr int kCues = 1000;
constexpr int kSlots = 40;
constexpr int kChosen = 200;
constexpr int kGroups = 10;

// Chosen channel k (1-based) is channel 10k; every third one moves.
QString slotExpressions()
{
    // Each slot adds four columns and four values in the same order, both with a leading comma, so
    // the strings can be appended directly to the fixed parts of the statement.
    QString columns, values;
    for (int n = 1; n <= kSlots; ++n) {
        const QString s = QString::number(n);
        columns += QStringLiteral(",ParameterName%1,ParameterPreset%1,ParameterPresetID%1,ParameterValue%1").arg(s);
        const bool moving = n >= kSlots - 3; // Cyan, Magenta, Yellow, Scroller in the last four slots
        if (!moving) {
            values += QStringLiteral(",'P%1',NULL,NULL,NULL").arg(s);
            continue;
        }
        const char* name = n == kSlots - 3 ? "Cyan" : n == kSlots - 2 ? "Magenta" : n == kSlots - 1 ? "Yellow" : "Scroller";
        // Moving channels change every fourth cue; the others hold one value.
        values += QStringLiteral(",CASE WHEN c % 30 = 0 THEN '%1' ELSE 'Other' END,"
                                 "CASE WHEN c % 30 = 0 THEN 'Frame ' || (q / 4) ELSE 'Frame 0' END,'',"
                                 "CASE WHEN c % 30 = 0 THEN '' || (q / 4) ELSE '0' END")
                      .arg(QLatin1String(name));
    }
    // The two recursive tables are crossed to give one row for each channel and cue, 2,000,000 in
    // all. Each arg() call fills the lowest-numbered marker left, so the calls must stay in the
    // order %1 to %5. The space in "% 7" keeps the modulo from being read as a marker.
    return QStringLiteral("WITH RECURSIVE ch(c) AS (SELECT 1 UNION ALL SELECT c + 1 FROM ch WHERE c < %1), "
                          "cu(q) AS (SELECT 1 UNION ALL SELECT q + 1 FROM cu WHERE q < %2) "
                          "INSERT INTO ChannelData (Channel,Fixture,FixtureType,CueNumber,CueNumberAsNumeric,Part,SequenceID,"
                          "TrackOnlyCue,NumParameters,DimmerParameterNumber,DimmerLevelTracked%3) "
                          "SELECT c, 0, 'Spot', '' || q, q, '0', '1', 0, %4, 1, CASE WHEN (c + q) % 7 = 0 THEN 0 ELSE 100 END%5 "
                          "FROM ch, cu")
        .arg(kChannels)
        .arg(kCues)
        .arg(columns)
        .arg(kSlots)
        .arg(values);
}

struct MoveShow {
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> show;
    std::shared_ptr<CTrackedCueData> tracked = CTrackedCueData::Create();
    QStringList groups;

    MoveShow()
    {
        show = CreateBenchShowFile(dir.filePath("show"));
        show->BeginTransaction();
        const int perGroup = kChosen / kGroups;
        for (int g = 0; g < kGroups; ++g) {
            QString list = QStringLiteral("Division:1");
            // With 20 channels to a group, group 0 lists C10 to C200 and group 9 lists C1810 to
            // C2000; no channel is in two groups.
            for (int k = g * perGroup + 1; k <= (g + 1) * perGroup; ++k)
                list += QStringLiteral("\tC%1").arg(k * 10);
            list += QLatin1Char('\r');
            const QString uuid = QStringLiteral("G%1").arg(g);
            show->SQLExecute(QStringLiteral("INSERT INTO Groups (UUID, GroupID, GroupIDAsNumeric, GroupName, Channel_List) "
                                            "VALUES ('%1', '%2', %2, 'Group', '%3')")
                                 .arg(uuid)
                                 .arg(g + 1)
                                 .arg(list));
            groups << uuid;
        }
        show->Commit();
        auto db = tracked->Connection();
        if (!db->SQLExecute(slotExpressions()))
            fprintf(stderr, "tracked rows: %s\n", qPrintable(db->ErrorMessage()));
    }
};

void BM_ScrollerMoveDataBuild(benchmark::State& state)
{
    MoveShow data;
    auto rs = data.tracked->Connection()->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM ChannelData"));
    // A failed query counts as 0 rows, so it ends in the same error as a table that was filled
    // only in part.
    const int64_t rows = rs ? rs->IdxField(1)->IntegerValue() : 0;
    if (rows != int64_t(kChannels) * kCues)
        state.SkipWithError("the tracked table was not filled");
    int64_t cues = 0, growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ScrollerMoveSources sources;
        sources.show = data.show;
        sources.tracked = data.tracked->Connection();
        sources.slotCount = data.tracked->MaxParameters();
        sources.labels.consoleDataFormat = 4;
        const int64_t before = BenchMemory::ResidentBytes();
        // The peak is reset just before the build, so the growth belongs to this pass and leaves
        // out the filling of the table.
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();

        CScrollerMove_Data moves(QStringLiteral("1"), data.groups, sources);
        cues = moves.GetCueCount();

        state.PauseTiming();
        // Read while moves is still alive. Its destructor runs at the end of the loop body, after
        // timing resumes, so freeing the data is part of the measured time.
        growth = BenchMemory::PeakResidentBytes() - before;
        state.ResumeTiming();
    }
    state.counters["tracked_rows"] = double(rows);
    state.counters["cues_with_moves"] = double(cues);
    state.counters["peak_growth_MB"] = double(growth) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ScrollerMoveDataBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ScrollerMoveAddAscending100k(benchmark::State& state)
{
    for (auto _ : state) {
        // No groups and default sources, so the moves come from the calls below.
        CScrollerMove_Data moves(QStringLiteral("1"), {}, ScrollerMoveSources());
        // Four parts to a cue: i = 3 is cue 1 part 3, i = 4 is cue 2 part 0, and i = 100000 is cue
        // 25001 part 0. No pair of cue and part comes twice, and each one sorts after the last.
        for (int i = 1; i <= 100000; ++i)
            moves.AddChannelToCue(QString::number(i / 4 + 1), QString::number(i % 4), QStringLiteral("101"),
                                  QStringLiteral("Frame 1"), false, true);
        benchmark::DoNotOptimize(moves.GetCueCount());
    }
}
BENCHMARK(BM_ScrollerMoveAddAscending100k)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
