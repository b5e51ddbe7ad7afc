// The Vx76 patch push list of a 3,000-fixture rig in which every channel is
// patched on two fixture rows, with addresses, locations, vectors and labels
// on: the time to build the whole command list.
#include "BenchShowFile.h"
#include "common/text/modVx76Commands.h"
#include "db/SQLiteDatabase.h"
#include "imports/vx76/push/dlogVx76AEProgress.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

namespace {

void BM_PrepareVx76PushList(benchmark::State& state)
{
    QTemporaryDir dir;
    auto show = CreateBenchShowFile(dir.filePath(QStringLiteral("show.db")));
    // One transaction spans the 3,000 inserts; without it SQLite would commit each row on its own.
    show->SQLExecute(QStringLiteral("BEGIN"));
    // Rows f and f + 1500 share a channel: f = 0 and f = 1500 both give channel 1, with addresses
    // 1 and 1500 % 512 + 1 = 477. The + 1 keeps channels in 1 to 1500 and addresses in 1 to 512.
    for (int f = 0; f < 3000; ++f)
        show->SQLExecute(QStringLiteral("INSERT INTO Fixtures (UUID, Channel, DMXUniverse, DMXAddress, "
                                        "IntensityDMXUniverse, IntensityDMXAddress, LocationX, RotationX, Name) "
                                        "VALUES ('U%1', %2, 1, %3, 2, %3, 1000, 45, 'Spot')")
                             .arg(f)
                             .arg(f % 1500 + 1)
                             .arg(f % 512 + 1));
    show->SQLExecute(QStringLiteral("COMMIT"));
    modVx76Commands::PushSettings& s = modVx76Commands::Settings();
    s.Units = QStringLiteral("mm");
    s.Loc3DX = s.Loc3DY = s.Loc3DZ = s.Loc3DRotX = s.Loc3DRotY = s.Loc3DRotZ = true;
    s.SetControlAddress = s.SetDimmerAddress = true;
    s.NoteText = true;
    s.NoteTextField = QStringLiteral("Label");
    int64_t commands = 0;
    for (auto _ : state) {
        // A new dialog per pass makes each timed build start from nothing, so its construction
        // counts in the time too.
        dlogVx76AEProgress dialog(show, {});
        if (!dialog.PrepareAEList())
            state.SkipWithError("no commands");
        commands = dialog.AEList().size();
    }
    state.counters["commands"] = double(commands);
}

} // namespace

BENCHMARK(BM_PrepareVx76PushList)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt picks its platform when QApplication is constructed, so this must be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
