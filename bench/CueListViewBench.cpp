// The cue list view on a sequence of 2,000 cues (every fourth with a part),
// 500 documentation rows and 300 auto-photo rows, with the default 47 columns,
// offscreen: UpdateCueList (query, both lookup tables, row fill; target < 200 ms).

#include "common/listsheet/ListSheet.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueList.h"
#include "db/IShowDBProvider.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"

#include "BenchWindowMain.h"

#include <benchmark/benchmark.h>

namespace {

// Times refilling the cue list view from a prepared show. The BenchShow constructor stores the
// cues, documentation rows and auto-photo rows in one transaction, then creates the view and makes
// itself its host. It does not fill the list, so the first timed UpdateCueList() is also the first
// fill. Show() keeps a single instance, whose view main() drops before the static itself is
// destroyed.
constexpr int kCues = 2000;
constexpr int kCueInfo = 500;
constexpr int kAutoPhoto = 300;

struct BenchShow : IShowDBProvider, ICueListHost {
    std::shared_ptr<SQLiteDatabase> db = SQLiteDatabase::create();
    std::unique_ptr<cntCueList> view;
    int rows = 0;

    BenchShow()
    {
        // Set before the next call, which takes no database argument, and before the view is
        // created.
        ShowDBTools::SetShowDBProvider(this);
        ShowDBTools::CreateShowDatabaseFile();
        db->BeginTransaction();
        auto cue = db->Prepare(QStringLiteral(
            "INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, Name, FadeTime, Loop, LoopCount, UUID) "
            "VALUES ('1', 1, ?, ?, ?, '3', '', '2', ?)"));
        for (int i = 1; i <= kCues; ++i) {
            cue->SQLExecute({QString::number(i), QString(), QStringLiteral("Cue %1").arg(i), QStringLiteral("C%1").arg(i)});
            ++rows;
            // Cues 4, 8 and so on up to 2000 get a second row with Part 1, which adds 500 rows for
            // 2,500 in all.
            if (i % 4 == 0) {
                cue->SQLExecute(
                    {QString::number(i), QStringLiteral("1"), QStringLiteral("Part of %1").arg(i), QStringLiteral("P%1").arg(i)});
                ++rows;
            }
        }
        auto info = db->Prepare(QStringLiteral("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Notes, "
                                               "Scenery, Image1, UUID) VALUES ('1', ?, '', ?, 'Set', ?, ?)"));
        // Cues 1, 5, 9 up to 1997 get documentation, so never a cue that has a part. Odd values of
        // i carry a 2,000-byte image, which makes 250 of the 500.
        for (int i = 0; i < kCueInfo; ++i)
            info->SQLExecute({QString::number(i * 4 + 1), QStringLiteral("Notes %1").arg(i),
                              i % 2 ? QVariant(QByteArray(2000, 'x')) : QVariant(), QStringLiteral("I%1").arg(i)});
        auto autoPhoto = db->Prepare(QStringLiteral(
            "INSERT INTO CueList_AutoPhoto (SequenceID, CueNumber, Part, AutoPhoto, UUID) VALUES ('1', ?, '', 1, ?)"));
        // Cues 1, 7, 13 up to 1795. Those that are 1 above a multiple of 12, such as 13, have
        // documentation too, so 150 cues are found in both tables.
        for (int i = 0; i < kAutoPhoto; ++i)
            autoPhoto->SQLExecute({QString::number(i * 6 + 1), QStringLiteral("A%1").arg(i)});
        db->Commit();
        view = std::make_unique<cntCueList>();
        view->SetHost(this);
        view->resize(1200, 800);
        view->SetNumColumns(false);
    }
    ~BenchShow() override
    {
        // The view goes before the provider it was created under is withdrawn.
        view.reset();
        ShowDBTools::SetShowDBProvider(nullptr);
    }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return db; }
    int64_t ConsoleDataFormat() const override { return 3; }
};

BenchShow& Show()
{
    static BenchShow show;
    return show;
}

void BM_UpdateCueList(benchmark::State& state)
{
    BenchShow& show = Show();
    for (auto _ : state) {
        show.view->UpdateCueList(QStringLiteral("1"));
        benchmark::DoNotOptimize(show.view->listCueList()->Rows());
    }
    state.counters["rows"] = double(show.view->listCueList()->Rows());
    state.counters["columns"] = double(show.view->listCueList()->Cols());
}
BENCHMARK(BM_UpdateCueList)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] { Show().view.reset(); });
}
