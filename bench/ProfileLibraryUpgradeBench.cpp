// The whole upgrade of a version-1 fixture-profile library to version 5, as at
// start-up: 3,000 profiles of 3 DMX modes with 32 channels each (288,000 rows of
// the old parameter table) and 2 option rows each, with the program's upgrade
// host offscreen. Targets: under 30 s, peak memory growth under 500 MB.

#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/upgrade/DBUpgrade.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "profiles/UpgradeHost.h"

#include "../tests/support/OldProfileLibrary.h"
#include "BenchMemory.h"
#include "BenchWindowMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kProfiles = 3000;
constexpr int kModes = 3;
constexpr int kChannels = 32;
constexpr int kOptions = 2;

// The version-1 library, made once and copied for every run.
QString makeVersion1(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("Version1.plib"));
    auto db = SQLiteDatabase::create(path);
    db->CreateDatabase();
    OldProfileLibrary::Create(*db, 1);
    // A single transaction holds all the inserts, about 100 for each profile, which would
    // otherwise each commit on their own.
    db->BeginTransaction();
    auto profile = db->Prepare(QStringLiteral("INSERT INTO FixtureProfiles (Name, Manufacturer, Control_DMXModeName1, "
                                              "Control_DMXModeChans1, Control_DMXModeChans2, Control_DMXModeChans3) "
                                              "VALUES (?, ?, 'Standard', ?, ?, ?)"));
    auto parameter = db->Prepare(QStringLiteral("INSERT INTO Parameters (Parameters_ProfileID, Parameters_DMXMode, "
                                                "Parameters_DMXChannel, Parameters_ParameterText) VALUES (?, ?, ?, ?)"));
    auto option = db->Prepare(QStringLiteral("INSERT INTO ProfileOptions (Option_ProfileRowID, Option_Name, Option_Number, "
                                             "Option_Choice1, Option_Description1, Option_Default1, Option_Choice2) "
                                             "VALUES (?, ?, ?, 'On', 'Switched on', 1, 'Off')"));
    // A wheel load points to its profile by name, where parameters and options use the row ID.
    // Every tenth one has the animation flag, 300 of 3,000.
    auto load = db->Prepare(QStringLiteral(
        "INSERT INTO WheelLoad (WheelLoad_Name, WheelLoad_ProfileName, EffectLoad_HasAnimation) VALUES (?, ?, ?)"));
    for (int p = 1; p <= kProfiles; ++p) {
        const QString name = QStringLiteral("Profile %1").arg(p);
        profile->SQLExecute({name, QStringLiteral("Maker %1").arg(p % 40), kChannels, kChannels, kChannels});
        // Must be read straight after the profile insert, because the parameter inserts below
        // change the last row ID.
        const qint64 id = db->LastRowID();
        for (int m = 1; m <= kModes; ++m)
            for (int c = 1; c <= kChannels; ++c)
                parameter->SQLExecute({id, m, c, QStringLiteral("Parameter %1.%2").arg(m).arg(c)});
        for (int o = 1; o <= kOptions; ++o)
            option->SQLExecute({id, QStringLiteral("Option %1").arg(o), o});
        load->SQLExecute({QStringLiteral("Standard"), name, p % 10 == 0 ? 1 : 0});
    }
    db->Commit();
    // Closed before the path is handed back, so the file is complete when the benchmark copies it.
    db->Close();
    return path;
}

// Times only the schema update. Copying, connecting, measuring memory and checking the result all
// happen while the timer is paused.
void BM_ProfileLibraryUpgradeFrom1(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString source = makeVersion1(dir);
    UpgradeHost::Install();
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new name for each run, since QFile::copy does not overwrite an existing file.
        const QString path = dir.filePath(QStringLiteral("FixtureProfiles%1.plib").arg(++run));
        QFile::copy(source, path);
        auto db = SQLiteDatabase::create(path);
        db->Connect();
        ProfileDBTools::SetProfileDB(db);
        // Emptied so that the message count checked below belongs to this run alone.
        prompts.clear();
        // The peak is reset before the starting size is read, so the growth leaves out the memory
        // used to build the version-1 library.
        BenchMemory::ResetPeakResident();
        const int64_t before = BenchMemory::ResidentBytes();
        state.ResumeTiming();

        ProfileDBTools::UpdateProfileDatabaseSchema();

        state.PauseTiming();
        state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - before) / (1024.0 * 1024.0);
        // Without this check an upgrade that stopped early would show up as a fast one. Version 5
        // and exactly two messages are expected.
        if (ProfileDBTools::GetProfileDatabaseVersion() != 5 || prompts.messages().size() != 2)
            state.SkipWithError("the upgrade did not reach version 5 cleanly");
        // The tools let go of the database before it is closed, and the next run sets its own
        // copy.
        ProfileDBTools::SetProfileDB(nullptr);
        db->Close();
        // The timer has to be running again when the iteration ends.
        state.ResumeTiming();
    }
    DBUpgrade::SetUpgradeHost(nullptr);
}
BENCHMARK(BM_ProfileLibraryUpgradeFrom1)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
