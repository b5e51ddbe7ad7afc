// A tracking pass over a generated tracked Vx76 show of N devices and N cues,
// cue n holding one level for device n only, as a console's show of one cue
// per device comes in: the time of the pass and the growth of peak resident
// memory while it runs, for 2,000 and 20,000 of each. The tracked levels
// carry every stored level into all later cues, so what the pass holds must
// not grow with cues x devices.
//
//   build-test/bench/bench_TrackedLevelsBench
//   build-test/bench/bench_TrackedLevelsBench --benchmark_filter=/2000

#include "common/ConsoleDataIdentity.h"
#include "cues/tracking/CTrackedCueDataController.h"
#include "cues/tracking/CTrackedCueDataThread.h"
#include "cues/tracking/CTrackedCueList.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBSchema.h"

#include "BenchMemory.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>

namespace {

double levelOf(int64_t cue) { return double(cue % 100 + 1); }

std::shared_ptr<SQLiteDatabase> makeShow(int64_t n)
{
    auto show = SQLiteDatabase::create();
    show->CreateDatabase();
    show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("CueData"))));
    show->SQLExecute(QStringLiteral(
        "CREATE TABLE CueList (rowID integer PRIMARY KEY, SequenceID varchar, CueNumberAsNumeric double, Part varchar)"));
    show->BeginTransaction();
    auto cue = show->Prepare(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumberAsNumeric, Part) VALUES ('Main', ?, '')"));
    auto data = show->Prepare(
        QStringLiteral("INSERT INTO CueData (Channel,Fixture,CueNumber,CueNumberAsNumeric,Part,SequenceID,NumParameters,"
                       "DimmerParameterNumber,DimmerLevelTracked,ParameterName1,ParameterValue1,ParameterPreset1) "
                       "VALUES (?,0,?,?,'','Main',1,1,?,'Inten',?,?)"));
    for (int64_t c = 1; c <= n; ++c) {
        cue->Execute([&](SQLiteBinder& b) { b.Double(0, double(c)); });
        data->Execute([&](SQLiteBinder& b) {
            const QString level = QString::number(levelOf(c));
            b.Integer(0, c);
            b.Text(1, QString::number(c));
            b.Double(2, double(c));
            b.Double(3, levelOf(c));
            b.Text(4, level);
            b.Text(5, level);
        });
    }
    show->Commit();
    show->SQLExecute(ShowDBSchema::CreateIndexSQL(*ShowDBSchema::FindIndex(QStringLiteral("Channel_Cue_Index"))));
    return show;
}

void TrackedLevels(benchmark::State& state)
{
    const int64_t n = state.range(0);
    auto show = makeShow(n);
    for (auto _ : state) {
        CTrackedCueDataController controller;
        controller.CreateDatabase();
        BenchMemory::ResetPeakResident();
        const int64_t before = BenchMemory::ResidentBytes();
        const auto start = std::chrono::steady_clock::now();
        auto pass = controller.MakePass(show, std::make_shared<ConsoleDataIdentity>(6, QStringLiteral("Tracking")));
        controller.RegisterPass(pass);
        controller.StartPass();
        pass->Wait(1800000);
        state.counters["pass_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - before) / 1e6;
        if (!pass->IsThreadFinished()) {
            state.SkipWithError("the pass did not finish");
            break;
        }
        controller.ReleaseEndedPass();

        // The levels as the channel usage view reads them: device d is lit
        // from cue d to the last cue, never before.
        const auto lists = controller.TrackedCueLists();
        if (lists.size() != 1) {
            state.SkipWithError("one tracked list expected");
            break;
        }
        for (const int64_t d : {int64_t(1), n / 2, n}) {
            const CTrackStatistics stats = lists[0]->GetChannelStatistics(d, 0, 0, 0);
            if (stats.ActiveCues != n - d + 1 || stats.FirstActiveCue != QString::number(d) + QStringLiteral(" (Main)")
                || lists[0]->CountCuesAboveZero(d, 0, 0, 0) != n - d + 1) {
                state.SkipWithError("wrong tracked levels");
                break;
            }
        }
        controller.Database()->SelectEach(QStringLiteral("SELECT count(*) FROM ChannelData"), {}, [&](const SQLiteRow& row) {
            state.counters["tracked_rows"] = double(row.Integer(0));
            return false;
        });
    }
}
BENCHMARK(TrackedLevels)->Arg(2000)->Arg(20000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
