// Adding 200 copies through the add-fixtures window to a show of 1,000
// fixtures with the real rig data view (target < 1 s): one command group, one
// transaction, one rebuild of the list.
//
//   build-test/bench/bench_AddFixturesBench

#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/preferences/OpenShowPreferences.h"
#include "common/listsheet/ListSheet.h"
#include "db/DatabaseField.h"
#include "db/DatabaseRecord.h"
#include "db/IShowDBProvider.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "rig/view/cntRigData.h"
#include "rig/adding/windAddFixtures.h"

#include "BenchShowWindow.h"
#include "BenchWindowMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kFixtures = 1000;
constexpr int kCopies = 200;

// The seeded show and profile library that the benchmark adds to. Members are destroyed in reverse
// order, so the library connection is released before the temporary directory holding its file.
struct BenchShow : BenchShowWindow {
    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> library;
    std::unique_ptr<cntRigData> view;

    BenchShow()
    {
        db->SQLExecute(QStringLiteral("INSERT INTO Systems (System_Number, System_Name) VALUES (1, 'Main')"));
        // One transaction around the seeding spares a separate commit for each of the 1,000 rows.
        db->BeginTransaction();
        auto insert = db->Prepare(QStringLiteral("INSERT INTO Fixtures (UUID, Channel, DMXSystem, DMXUniverse, DMXAddress, "
                                                 "NumDMXChans) VALUES (?, ?, 1, ?, ?, 16)"));
        // Fixtures take 16 channels each, so 32 fill a universe of 512 without overlap: i = 31
        // gets universe 1, address 497, i = 32 gets universe 2, address 1, and the last, i = 999,
        // gets universe 32, address 113.
        for (int i = 0; i < kFixtures; ++i)
            insert->SQLExecute({QStringLiteral("FIX%1").arg(i), qint64(i + 1), qint64(i / 32 + 1), qint64((i % 32) * 16 + 1)});
        db->Commit();

        library = SQLiteDatabase::create(dir.filePath(QStringLiteral("FixtureProfiles.plib")));
        // The library has to be set first, because the create call takes no database of its own.
        ProfileDBTools::SetProfileDB(library);
        ProfileDBTools::CreateProfileDatabase();
        DatabaseRecord r;
        r.Column("Name", "Spot");
        r.Column("Manufacturer", "Acme");
        r.Column("UUID", "SPOT");
        r.Column("Control_DMXModeName1", "Std");
        r.IntegerColumn("Control_DMXModeChans1", 16);
        r.BooleanColumn("Control_DMXModeDefault1", true);
        library->InsertRecord("FixtureProfiles", r);
        view = std::make_unique<cntRigData>();
        // `view` keeps ownership; this pointer is valid only until the destructor resets it.
        rigView = view.get();
        view->SetCurrentColumnsFromString(QStringLiteral("Channel,Address,DMX Mode,DMX Slots"));
        view->SetNumColumns(false);
    }
    ~BenchShow() override
    {
        // The view goes while the profile library is still set.
        view.reset();
        ProfileDBTools::SetProfileDB(nullptr);
    }
};

void BM_AddTwoHundredCopies(benchmark::State& state)
{
    BenchShow show;
    // Static, so the captureless lambda can reach it. All errors are counted, but only the first
    // is printed, cut to 300 characters.
    static int errors = 0;
    CommandHistory::SetErrorPresenter([](const QString& text) {
        if (!errors++)
            fprintf(stderr, "%s\n", qPrintable(text.left(300)));
    });
    // The show is shared by the three iterations, so each successful add leaves 200 more fixtures
    // for the next: 1,000, then 1,200, then 1,400 at the start. Closing the window at the end of
    // the body is timed too.
    for (auto _ : state) {
        state.PauseTiming();
        windAddFixtures add{windAddFixtures::ShowServices{}};
        add.popmManufacturer->setCurrentIndex(add.popmManufacturer->findText(QStringLiteral("Acme")));
        add.popmFixture->setCurrentIndex(add.popmFixture->findText(QStringLiteral("Spot")));
        add.editCopies->setText(QString::number(kCopies));
        // Channel 2001 and universe 100 lie beyond the seeded channels 1 to 1000 and universes 1
        // to 32.
        add.editChannel->setText(QStringLiteral("2001"));
        add.editDMXUniverse->setText(QStringLiteral("100"));
        add.editDMXAddress->setText(QStringLiteral("1"));
        state.ResumeTiming();
        add.pushAdd->click();
    }
    auto rs = show.db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Fixtures"));
    // Field indexes start at 1 here, and a failed or empty query reports 0.
    state.counters["fixtures"] = rs && rs->RecordCount() ? double(rs->IdxField(1)->IntegerValue()) : 0;
    state.counters["rows"] = double(show.view->listFixture()->Rows());
    state.counters["errors"] = errors;
    CommandHistory::ClearCommandHistory();
}
BENCHMARK(BM_AddTwoHundredCopies)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
