// The two bulk rig edits on 5,000 fixtures (target < 3 s each): "All
// Fixtures" converted from millimetres to metres on X, Y and Z as one
// undoable group, including the rig data view's refresh; and one fixture
// type assignment row that covers every fixture, with the slot count looked
// up in the profile library.
//
//   build-test/bench/bench_FixtureLocationTypeBench

#include "commands/CommandHistory.h"
#include "common/listsheet/ListSheet.h"
#include "db/DatabaseField.h"
#include "db/DatabaseRecord.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/prompts/Prompts.h"
#include "rig/fixturetypes/FixtureTypeAssignmentRow.h"
#include "rig/view/cntRigData.h"
#include "rig/positions/dlogConvertLocation.h"

#include "BenchShowWindow.h"
#include "BenchWindowMain.h"

#include <benchmark/benchmark.h>

namespace {

// Times two bulk edits on 5,000 fixtures, each benchmark on a BenchShow of its own, so one edit
// does not affect the other. BenchShow inserts the fixtures and then opens a rig view on them.
// Each pass puts the old values back with the timer paused and then runs the edit timed, along
// with the view's refresh. The counters read afterwards show whether the edit reached the
// database.
constexpr int kFixtures = 5000;

struct BenchShow : BenchShowWindow {
    std::unique_ptr<cntRigData> view;

    BenchShow()
    {
        db->BeginTransaction();
        auto insert
            = db->Prepare(QStringLiteral("INSERT INTO Fixtures (UUID, Channel, FixtureType, DMXProfile, NumDMXChans, "
                                         "LocationX, LocationY, LocationZ, ChangedFields) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '')"));
        // Fixture i has channel i + 1 and its X at 1000 + i, so the conversion benchmark can work
        // the starting values out from the channel.
        for (int i = 0; i < kFixtures; ++i)
            insert->SQLExecute({QStringLiteral("FIX%1").arg(i), qint64(i + 1), QStringLiteral("Old Spot"), QStringLiteral("Std"),
                                qint64(16), 1000.0 + i, 2000.0 + i, 3000.0 + i});
        db->Commit();
        view = std::make_unique<cntRigData>();
        // The base holds a plain pointer, while the view is owned here. It is set before the first
        // list update.
        rigView = view.get();
        // The columns are chosen before the list is filled, so the first fill already has the
        // location columns.
        view->SetCurrentColumnsFromString(QStringLiteral("Channel,Fixture Type,DMX Mode,Location X,Location Y,Location Z"));
        view->SetNumColumns(false);
        view->UpdateFixtureList();
    }
    // Releases the view while the base's database still exists.
    ~BenchShow() override { view.reset(); }
    // Returns any single aggregate, not just a sum, as the MAX below shows; -1 means there was no
    // result. The expression goes into the SQL as it is.
    double sum(const char* expression)
    {
        auto rs = db->SQLSelect(QStringLiteral("SELECT ") + QLatin1String(expression) + QStringLiteral(" FROM Fixtures"));
        return rs && rs->RecordCount() ? rs->IdxField(1)->DoubleValue() : -1;
    }
};

void BM_AllFixturesMillimetresToMetres(benchmark::State& state)
{
    BenchShow show;
    // Static, because the presenter stays installed after this function returns and must not refer
    // to a dead local.
    static int errors = 0;
    // Prints the first error only, cut to 300 characters, and counts the rest, so 5,000 failures
    // do not flood the output.
    CommandHistory::SetErrorPresenter([](const QString& text) {
        if (!errors++)
            fprintf(stderr, "%s\n", qPrintable(text.left(300)));
    });
    for (auto _ : state) {
        // Without this reset a second pass would convert metres again, and 5.999 would become
        // 0.005999.
        state.PauseTiming();
        // Every pass starts from the millimetre values.
        show.db->SQLExecute(QStringLiteral("UPDATE Fixtures SET LocationX = 1000.0 + Channel - 1, LocationY = 2000.0 + Channel - "
                                           "1, LocationZ = 3000.0 + Channel - 1"));
        dlogConvertLocation dialog;
        dialog.mUnitsCurrent = QStringLiteral("Milimeters");
        dialog.mUnitsChangeTo = QStringLiteral("Meters");
        dialog.mModifyLocationX = dialog.mModifyLocationY = dialog.mModifyLocationZ = true;
        state.ResumeTiming();
        // Called directly, without showing the dialog, so only the edit is measured.
        dialog.ProcessFixtures();
    }
    // The largest X starts at 5,999 mm and should end near 5.999; a value still at 5,999 means
    // that nothing was converted.
    state.counters["maxX"] = show.sum("MAX(LocationX)");
    state.counters["rows"] = double(show.view->listFixture()->Rows());
    state.counters["errors"] = errors;
    // Cleared while the show still exists, so no undo step outlives the data it belongs to.
    CommandHistory::ClearCommandHistory();
}
BENCHMARK(BM_AllFixturesMillimetresToMetres)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OneAssignmentRowOverFiveThousandFixtures(benchmark::State& state)
{
    BenchShow show;
    QTemporaryDir dir;
    auto library = SQLiteDatabase::create(dir.filePath(QStringLiteral("FixtureProfiles.plib")));
    ProfileDBTools::SetProfileDB(library);
    ProfileDBTools::CreateProfileDatabase();
    DatabaseRecord profile;
    profile.Column("Name", "New Spot");
    profile.Column("Manufacturer", "Maker");
    profile.Column("UUID", "NEW-SPOT");
    // The name and the channel count share the suffix 15, which ties them together. "Extended" is
    // the mode the row below asks for, so the lookup should find 24.
    profile.Column("Control_DMXModeName15", "Extended");
    profile.IntegerColumn("Control_DMXModeChans15", 24);
    library->InsertRecord("FixtureProfiles", profile);

    // The old type and stored mode match every fixture in the show, so this single row covers all
    // 5,000; current and dmxMode are the new values.
    FixtureTypeAssignmentRow row;
    row.fixtureType = QStringLiteral("Old Spot");
    row.storedMode = QStringLiteral("Std");
    row.current = QStringLiteral("New Spot");
    row.dmxMode = QStringLiteral("Extended");
    row.frontLens = QStringLiteral("Wide");
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The row matches on the old type and mode, so without this a second pass would find no
        // fixture to change.
        show.db->SQLExecute(QStringLiteral("UPDATE Fixtures SET FixtureType = 'Old Spot', DMXProfile = 'Std', NumDMXChans = 16"));
        state.ResumeTiming();
        // Added up over the passes: three passes of 5,000 rows give 15,000.
        written += ApplyFixtureTypeAssignments(show.db, library, {row}, std::nullopt, true).rowsWritten;
        show.view->UpdateFixtureList();
    }
    // 5,000 fixtures at 24 make 120,000; 80,000 would mean that they kept their 16.
    state.counters["slots"] = show.sum("SUM(NumDMXChans)");
    state.counters["rowsWritten"] = written;
    // The library is detached before it is closed, so the process-wide setting does not keep a
    // closed database.
    ProfileDBTools::SetProfileDB(nullptr);
    library->Close();
}
BENCHMARK(BM_OneAssignmentRowOverFiveThousandFixtures)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
