// The cue list view on a show of 500 cues, each documented with four 20 MP
// JPEG photos, offscreen: select all 500 (target < 1 s), then one notes edit
// over all 500 as one undoable step (its undo memory target < 10 MB). The
// photo bytes must come through the edit unchanged; the run aborts otherwise.

#include "commands/CommandHistory.h"
#include "common/listsheet/ListSheet.h"
#include "cues/cuelist/ICueListHost.h"
#include "cues/cuelist/cntCueList.h"
#include "db/IShowDBProvider.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "platform/graphics/FwPicture.h"

#include "BenchMemory.h"
#include "BenchWindowMain.h"

#include <QCryptographicHash>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Measures selecting all cues and editing their notes in one step on a show heavy with photos.
// BenchShow acts as both database provider and list host, and Show() builds it once for both
// benchmarks. Each benchmark sets the selection and then dispatches the user action by name, as
// nothing here clicks in the view. The edit benchmark hashes the photos before and after its
// rounds and takes the heap growth over a save as the cost of the undo step.
constexpr int kCues = 500;
constexpr int kPhotoWidth = 5472;
constexpr int kPhotoHeight = 3648; // 20 MP

// A smooth picture: real photos are larger, but the work measured here never
// decodes them, so their size only weighs on the database.
QByteArray photo(int seed)
{
    QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, kPhotoWidth, kPhotoHeight);
    // The remainder keeps the colour parts within 0 to 255: seed 4 gives 160 here and 280 % 256 =
    // 24 below. Seeds 1 to 4 give four different pictures.
    gradient.setColorAt(0, QColor(seed * 40 % 256, 60, 120));
    gradient.setColorAt(1, QColor(20, seed * 70 % 256, 40));
    painter.fillRect(image.rect(), gradient);
    // Painting must end before the image is read for encoding.
    painter.end();
    return FwPicture::fromImage(image, 80).bytes();
}

QByteArray photoDigest(SQLiteDatabase& db)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The fixed row order makes two digests comparable; without ORDER BY the same photos could
    // arrive in another order and hash differently.
    auto rs = db.SQLSelect(QStringLiteral("SELECT Image1, Image2, Image3, Image4 FROM CueList_CueInfo ORDER BY rowID"));
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        for (int i = 1; i <= 4; ++i)
            hash.addData(rs->IdxField(i)->Value().toByteArray());
    return hash.result();
}

struct BenchShow : IShowDBProvider, ICueListHost {
    // A file, not memory: the heap then holds what the edit keeps, not the show's pages.
    QTemporaryDir dir;
    // dir is declared above because this initializer uses its path. Members are destroyed in
    // reverse, so this reference to the database goes before the directory is removed.
    std::shared_ptr<SQLiteDatabase> db = SQLiteDatabase::create(dir.filePath(QStringLiteral("bench.orv")));
    std::unique_ptr<cntCueList> view;

    BenchShow()
    {
        ShowDBTools::SetShowDBProvider(this);
        ShowDBTools::CreateShowDatabaseFile();
        // Encoded once and bound to each record: four pictures fill 2,000 image cells.
        const QByteArray photos[4] = {photo(1), photo(2), photo(3), photo(4)};
        db->BeginTransaction();
        auto cue = db->Prepare(QStringLiteral("INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, Name, FadeTime, "
                                              "UUID) VALUES ('1', 1, ?, '', ?, '3', ?)"));
        auto info = db->Prepare(
            QStringLiteral("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, CueNumberAsNumeric, Part, "
                           "Notes, Image1, Image2, Image3, Image4, UUID) VALUES ('1', ?, ?, '', ?, ?, ?, ?, ?, ?)"));
        for (int i = 1; i <= kCues; ++i) {
            cue->SQLExecute({QString::number(i), QStringLiteral("Cue %1").arg(i), QStringLiteral("C%1").arg(i)});
            info->SQLExecute({QString::number(i), double(i), QStringLiteral("Notes %1").arg(i), photos[0], photos[1], photos[2],
                              photos[3], QStringLiteral("I%1").arg(i)});
        }
        db->Commit();
        view = std::make_unique<cntCueList>();
        view->SetHost(this);
        view->resize(1200, 800);
        view->SetNumColumns(false);
        view->UpdateCueList(QStringLiteral("1"));
    }
    ~BenchShow() override
    {
        // The view goes while the provider and the database are still in place.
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

void BM_SelectAllCues(benchmark::State& state)
{
    BenchShow& show = Show();
    for (auto _ : state) {
        // Without this, each round after the first would start with everything already selected.
        show.view->listCueList()->SelectNone();
        show.view->listCueList()->SelectAll();
        show.view->UserActionDispatch(QStringLiteral("Cue List Selection Changed"), QString());
        if (show.view->mCurrentInfoObjects.size() != size_t(kCues))
            state.SkipWithError("not every cue is held");
    }
}
BENCHMARK(BM_SelectAllCues)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_NotesEditOverAllCues(benchmark::State& state)
{
    BenchShow& show = Show();
    const QByteArray before = photoDigest(*show.db);
    int round = 0;
    int64_t undoBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Drops the undo step of the round before, so that it is gone before heapBefore is read.
        CommandHistory::ClearCommandHistory();
        show.view->listCueList()->SelectAll();
        show.view->UserActionDispatch(QStringLiteral("Cue List Selection Changed"), QString());
        // A new number each round makes each save a real change of text.
        show.view->editNotes()->setPlainText(QStringLiteral("Edited %1").arg(++round));
        const int64_t heapBefore = BenchMemory::HeapInUse();
        state.ResumeTiming();
        show.view->UserActionDispatch(QStringLiteral("Save Cue Notes Text"), QString());
        state.PauseTiming();
        // Keeps the largest growth of the three rounds. It counts all heap memory the save leaves
        // in use, not the undo data alone.
        undoBytes = std::max(undoBytes, BenchMemory::HeapInUse() - heapBefore);
        state.ResumeTiming();
    }
    state.counters["undo_MB"] = double(undoBytes) / (1024.0 * 1024.0);
    if (photoDigest(*show.db) != before) {
        std::fprintf(stderr, "photo bytes changed by a notes edit\n");
        std::abort();
    }
}
BENCHMARK(BM_NotesEditOverAllCues)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] {
        CommandHistory::ClearCommandHistory();
        // The static show is destroyed after main() returns, so its view is dropped here; the
        // destructor's own reset then finds nothing left.
        Show().view.reset();
    });
}
