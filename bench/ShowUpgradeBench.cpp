// The show upgrades from version 3 to 4 and from 4 to 5 as they run while a
// show opens.
//
// 3 to 4: a
// version-3 show of 200 profiles (4 DMX modes of 40 channels each, 32,000 rows
// of the old parameter table, 2 option rows each) and 3,000 preset
// documentation rows (1,000 preset entries with 2 channel entries each) that
// hold a 1 MB photo each, on a connection with the page cache the open sequence
// gives it, run by the driver inside the chain's one transaction and committed
// (the chain ends after this step). Targets:
// under 20 s, peak memory growth under 400 MB. Needs about 7 GB of free disk
// in the temporary folder (the show and its rollback journal); the argument is
// the number of preset documentation rows.
//
// 4 to 5: a version-4 show of 300 profiles of the same shape (48,000 rows of
// the old parameter table), 20,000 cues and 1,000 cue documentation rows that
// hold a 1 MB photo each. Targets: under 5 s, peak memory growth under 300 MB.
// The argument is the number of cue documentation rows.
//
// 9 to 10: a version-9 show of 2,000 console patch rows, 20,000 preset data rows
// and 300,000 cue data rows (ten parameter slots each), every row keyed by the
// step, one debug line per row written to a file. Targets: under 30 s, peak
// memory growth under 500 MB. The argument is the number of cue data rows.

#include "common/KE_UUID.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBToolsUpgrade.h"
#include "db/IShowDBProvider.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsSchema.h"
#include "db/upgrade/DBUpgrade.h"
#include "db/upgrade/ShowDBToolsUpgradeSteps.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "profiles/UpgradeHost.h"

#include "../tests/support/OldShowDocument.h"
#include "BenchMemory.h"
#include "BenchWindowMain.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

constexpr int kProfiles = 200;
constexpr int kModes = 4;
constexpr int kChannels = 40;
// 1 MiB. The photo buffers are filled as 32-bit words, so this must stay a multiple of 4.
constexpr int kPhotoBytes = 1024 * 1024;

// Gives the upgrade code the show under test. Each iteration sets db to a newly opened file and
// clears it afterwards, so ShowDB() returns null between iterations.
class Provider : public IShowDBProvider {
public:
    std::shared_ptr<SQLiteDatabase> db;
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return db; }
};

// A version-3 show as the earlier upgrades leave it: the columns of versions
// 2 and 3 behind the photos of its rows.
bool makeVersion3(SQLiteDatabase& db, int presetRows)
{
    if (!OldShowDocument::Create(db, 1))
        return false;
    db.BeginTransaction();
    // Left uninitialized because every row overwrites the whole buffer before it is stored.
    QByteArray photo(kPhotoBytes, Qt::Uninitialized);
    // Taken once and used for all rows. Writing through it doesn't detach photo, so nothing in the
    // loop may resize photo or call its non-const data(), or words could point at another buffer.
    auto* words = reinterpret_cast<quint32*>(photo.data());
    auto profile = db.Prepare(QStringLiteral("INSERT INTO Profile_FixtureProfiles (Name, Control_DMXModeChans1, "
                                             "Control_DMXModeChans2, Control_DMXModeChans3, Control_DMXModeChans4) "
                                             "VALUES (?, ?, ?, ?, ?)"));
    auto parameter = db.Prepare(QStringLiteral("INSERT INTO Profile_Parameters (Parameters_ProfileID, Parameters_DMXMode, "
                                               "Parameters_DMXChannel, Parameters_ParameterText) VALUES (?, ?, ?, ?)"));
    auto option = db.Prepare(QStringLiteral("INSERT INTO Profile_ProfileOptions (Option_ProfileRowID, Option_Name, "
                                            "Option_Number, Option_Choice1, Option_Default1) VALUES (?, ?, ?, 'On', 1)"));
    for (int p = 1; p <= kProfiles; ++p) {
        profile->SQLExecute({QStringLiteral("Profile %1").arg(p), kChannels, kChannels, kChannels, kChannels});
        // Must be read before the parameter rows go in, since each insert changes the last row id.
        const qint64 id = db.LastRowID();
        for (int m = 1; m <= kModes; ++m)
            for (int c = 1; c <= kChannels; ++c)
                parameter->SQLExecute({id, m, c, QStringLiteral("Parameter %1.%2").arg(m).arg(c)});
        for (int o = 1; o <= 2; ++o)
            option->SQLExecute({id, QStringLiteral("Option %1").arg(o), o});
    }
    auto row = db.Prepare(QStringLiteral("INSERT INTO PresetData_PresetInfo (IsChannelEntry, ChannelNumber, PresetType, "
                                         "PresetID, PresetName, UseImage1, Image1) VALUES (?, ?, 'Focus', ?, ?, 1, ?)"));
    for (int r = 0; r < presetRows; ++r) {
        // New random bytes for each row, so no two photos are the same.
        QRandomGenerator::global()->fillRange(words, kPhotoBytes / 4);
        // Rows come in threes: row 0 is the entry for preset 1, rows 1 and 2 are its channel
        // entries for channels 1 and 2, and row 3 starts preset 2.
        const int preset = r / 3 + 1;
        const bool channel = r % 3 != 0;
        row->SQLExecute({channel ? 1 : 0, r % 3, QString::number(preset), QStringLiteral("Preset %1").arg(preset), photo});
    }
    for (int f = 1; f <= 500; ++f)
        db.SQLExecute(QStringLiteral("INSERT INTO Fixtures (Channel) VALUES (%1)").arg(f));
    db.Commit();
    return OldShowDocument::StandInUpgrade(db, 1) && OldShowDocument::StandInUpgrade(db, 2);
}

void BM_ShowUpgradeFrom3To4(benchmark::State& state)
{
    const int presetRows = int(state.range(0));
    QTemporaryDir dir;
    const auto space = std::filesystem::space(dir.path().toStdString());
    // Room for the photos twice, once in the show and once in the journal, and 2 GiB on top: 3,000
    // rows ask for 6,000 MiB plus 2,048 MiB. The cast comes first because the product doesn't fit
    // in 32 bits. Nothing is installed yet, so returning here leaves nothing to undo.
    if (space.available < uintmax_t(presetRows) * kPhotoBytes * 2 + (uintmax_t(2) << 30)) {
        state.SkipWithError("not enough free disk for the show and its journal");
        return;
    }
    UpgradeHost::Install();
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    Provider provider;
    ShowDBTools::SetShowDBProvider(&provider);
    // Only the step from version 3 is measured: the chain ends after it.
    ShowDBTools::RegisterUpgradeSteps();
    // Replaces the step from version 4 with one that just writes 13 as the version, which ends the
    // chain there. It has to follow RegisterUpgradeSteps(), which sets up the real steps.
    ShowDBTools::SetUpgradeStep(4, [] {
        return ShowDBTools::GetShowDB()->SQLExecute(QStringLiteral("UPDATE VersionInfo SET ShowDatabaseVersion = 13"));
    });
    for (auto _ : state) {
        // Building the show takes no part in the measured time.
        state.PauseTiming();
        const QString path = dir.filePath(QStringLiteral("Show.orv"));
        {
            // The building connection is closed and dropped inside this block. The upgrade then
            // runs on a connection of its own, with none of the pages cached while building.
            auto build = SQLiteDatabase::create(path);
            build->CreateDatabase();
            if (!makeVersion3(*build, presetRows)) {
                state.SkipWithError("the version-3 show could not be made");
                // Leaves the loop but not the function, so the provider and the host are still
                // taken back below.
                break;
            }
            build->Close();
        }
        provider.db = SQLiteDatabase::create(path);
        provider.db->Connect();
        // A negative size counts in KiB, so this allows about 781 MiB of pages. SQLite keeps the
        // setting per connection, so it has to follow Connect().
        provider.db->SQLExecute(QStringLiteral("PRAGMA cache_size = -800000")); // as the open sequence sets it
        // Empties the message list, so the check after the upgrade counts only what this run
        // showed.
        prompts.clear();
        // Building the show may have pushed the peak higher than the upgrade will, so the peak
        // starts again here, next to the reading it is compared with.
        BenchMemory::ResetPeakResident();
        const int64_t before = BenchMemory::ResidentBytes();
        state.ResumeTiming();

        const bool ok = ShowDBTools::UpdateShowDatabaseSchema();

        state.PauseTiming();
        // Read before the connection closes, with the growth measured from the level just before
        // the upgrade.
        state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - before) / (1024.0 * 1024.0);
        // A clean run returns true and shows exactly two messages. One more or one fewer fails the
        // benchmark even if the upgrade itself reports success.
        if (!ok || prompts.messages().size() != 2)
            state.SkipWithError("the step did not reach version 4 cleanly");
        // The connection goes before its file is removed, and the file has to go because the next
        // iteration builds a new show under the same name.
        provider.db->Close();
        provider.db.reset();
        QFile::remove(path);
        // The timer has to be running again when the loop comes round, because the body begins by
        // pausing it.
        state.ResumeTiming();
    }
    // provider lives on this function's stack, so the pointer must be taken back before returning.
    // The replaced step 4 stays registered; the other benchmarks register the steps anew before
    // they run.
    ShowDBTools::SetShowDBProvider(nullptr);
    DBUpgrade::SetUpgradeHost(nullptr);
}
BENCHMARK(BM_ShowUpgradeFrom3To4)->Arg(300)->Arg(3000)->Unit(benchmark::kSecond)->Iterations(1);

// With 4 modes of 40 channels each, 300 profiles give the 48,000 parameter rows.
constexpr int kProfiles5 = 300;
constexpr int kCues = 20000;

// A version-4 show: its cue documentation rows keyed, as the step from version
// 3 leaves them.
bool makeVersion4(SQLiteDatabase& db, int cueInfoRows)
{
    if (!OldShowDocument::Create(db, 4))
        return false;
    db.BeginTransaction();
    auto profile = db.Prepare(QStringLiteral("INSERT INTO Profile_FixtureProfiles (Name, UUID, Control_DMXModeChans1, "
                                             "Control_DMXModeChans2, Control_DMXModeChans3, Control_DMXModeChans4) "
                                             "VALUES (?, ?, ?, ?, ?, ?)"));
    auto parameter = db.Prepare(QStringLiteral("INSERT INTO Profile_Parameters (Parameters_ProfileID, Parameters_DMXMode, "
                                               "Parameters_DMXChannel, Parameters_ParameterText) VALUES (?, ?, ?, ?)"));
    for (int p = 1; p <= kProfiles5; ++p) {
        profile->SQLExecute(
            {QStringLiteral("Profile %1").arg(p), KE_UUID::GetUUID(), kChannels, kChannels, kChannels, kChannels});
        // Ties the 160 parameter rows that follow to this profile; read at once, because their
        // inserts move the last row id on.
        const qint64 id = db.LastRowID();
        for (int m = 1; m <= kModes; ++m)
            for (int c = 1; c <= kChannels; ++c)
                parameter->SQLExecute({id, m, c, QStringLiteral("Parameter %1.%2").arg(m).arg(c)});
    }
    auto cue = db.Prepare(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric) VALUES ('1', ?, ?)"));
    // Cue numbers are stored twice, as text and as a number, and both come from c.
    for (int c = 1; c <= kCues; ++c)
        cue->SQLExecute({QString::number(c), double(c)});
    QByteArray photo(kPhotoBytes, Qt::Uninitialized);
    auto* words = reinterpret_cast<quint32*>(photo.data());
    auto info = db.Prepare(QStringLiteral("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, UseImage1, Image1, UUID) "
                                          "VALUES ('1', ?, 1, ?, ?)"));
    // One photo row per cue, starting at cue 1. With 1,000 rows, cues 1 to 1,000 of the 20,000
    // have documentation and the rest have none.
    for (int r = 1; r <= cueInfoRows; ++r) {
        QRandomGenerator::global()->fillRange(words, kPhotoBytes / 4);
        info->SQLExecute({QString::number(r), photo, KE_UUID::GetUUID()});
    }
    // The result of the commit is the result of the build, so a failed commit stops the benchmark
    // before anything is measured.
    return db.Commit();
}

void BM_ShowUpgradeFrom4To5(benchmark::State& state)
{
    const int cueInfoRows = int(state.range(0));
    QTemporaryDir dir;
    const auto space = std::filesystem::space(dir.path().toStdString());
    // Counts the photos once, unlike the check for the step from version 3: 1,000 rows ask for
    // 1,000 MiB plus 2 GiB.
    if (space.available < uintmax_t(cueInfoRows) * kPhotoBytes + (uintmax_t(2) << 30)) {
        state.SkipWithError("not enough free disk for the show");
        return;
    }
    UpgradeHost::Install();
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    Provider provider;
    ShowDBTools::SetShowDBProvider(&provider);
    ShowDBTools::RegisterUpgradeSteps();
    // The step from 5 is the one replaced here, so the real step from 4 runs and the chain stops
    // right after it.
    ShowDBTools::SetUpgradeStep(5, [] {
        return ShowDBTools::GetShowDB()->SQLExecute(QStringLiteral("UPDATE VersionInfo SET ShowDatabaseVersion = 13"));
    });
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = dir.filePath(QStringLiteral("Show4.orv"));
        {
            auto build = SQLiteDatabase::create(path);
            build->CreateDatabase();
            if (!makeVersion4(*build, cueInfoRows)) {
                state.SkipWithError("the version-4 show could not be made");
                break;
            }
            build->Close();
        }
        provider.db = SQLiteDatabase::create(path);
        provider.db->Connect();
        provider.db->SQLExecute(QStringLiteral("PRAGMA cache_size = -800000"));
        prompts.clear();
        // The reset and the reading come last before the timer starts, after connecting and
        // setting the cache, so neither of those counts as growth.
        BenchMemory::ResetPeakResident();
        const int64_t before = BenchMemory::ResidentBytes();
        state.ResumeTiming();

        const bool ok = ShowDBTools::UpdateShowDatabaseSchema();

        state.PauseTiming();
        state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - before) / (1024.0 * 1024.0);
        // Failing here still lets the clean-up below run, so the file doesn't stay behind.
        if (!ok || prompts.messages().size() != 2)
            state.SkipWithError("the step did not reach version 5 cleanly");
        provider.db->Close();
        provider.db.reset();
        QFile::remove(path);
        state.ResumeTiming();
    }
    // Registers the real steps again, so the replacement for step 5 doesn't carry over into a
    // later benchmark.
    ShowDBTools::RegisterUpgradeSteps();
    ShowDBTools::SetShowDBProvider(nullptr);
    DBUpgrade::SetUpgradeHost(nullptr);
}
BENCHMARK(BM_ShowUpgradeFrom4To5)->Arg(1000)->Unit(benchmark::kSecond)->Iterations(1);

// Also the number of channels that the preset and cue data rows cycle through, so each of those
// rows belongs to a patched channel.
constexpr int kPatchRows = 2000;
constexpr int kPresetDataRows = 20000;

bool makeVersion9(SQLiteDatabase& db, int cueDataRows)
{
    if (!OldShowDocument::Create(db, 9))
        return false;
    db.BeginTransaction();
    auto patch = db.Prepare(QStringLiteral("INSERT INTO Patch (Channel, Fixture, Type, DMXAddress) VALUES (?, ?, 'Spot', ?)"));
    for (int p = 1; p <= kPatchRows; ++p)
        patch->SQLExecute({p, p, QString::number(p * 20)});
    // Both statements are left open after their fixed columns, so the same slot columns and marks
    // can be added to each.
    QString presetSQL = QStringLiteral("INSERT INTO PresetData (Channel, PresetType, PresetID, PresetName");
    QString cueSQL = QStringLiteral("INSERT INTO CueData (Channel, Fixture, CueNumber, CueNumberAsNumeric, SequenceID");
    QString slots;
    for (int n = 1; n <= 10; ++n)
        slots += QStringLiteral(", ParameterName%1, ParameterValue%1").arg(n);
    // 20 marks for ten slots of a name and a value. The preset insert takes 3 values ahead of them
    // and the cue insert 4, so they bind 23 and 24 in all.
    QString marks;
    for (int n = 1; n <= 20; ++n)
        marks += QStringLiteral(", ?");
    auto preset = db.Prepare(presetSQL + slots + QStringLiteral(") VALUES (?, 'Focus', ?, ?") + marks + QLatin1Char(')'));
    auto cue = db.Prepare(cueSQL + slots + QStringLiteral(") VALUES (?, ?, ?, ?, '1'") + marks + QLatin1Char(')'));
    QVariantList values;
    // Appends the 20 slot values to whatever values holds, so each row must first assign its fixed
    // values, which also clears the row before. Slot values stay within 0 to 255: seed 1, slot 1
    // gives 8.
    auto fillSlots = [&](int seed) {
        for (int n = 1; n <= 10; ++n) {
            values.push_back(QStringLiteral("Parameter %1").arg(n));
            values.push_back(QString::number((seed * 7 + n) % 256));
        }
    };
    // 2,000 channels for each of 10 presets: row 2,001 is channel 2 of preset 2.
    for (int r = 0; r < kPresetDataRows; ++r) {
        values = {r % kPatchRows + 1, QString::number(r / kPatchRows + 1), QStringLiteral("Preset %1").arg(r / kPatchRows + 1)};
        fillSlots(r);
        preset->SQLExecute(values);
    }
    for (int r = 0; r < cueDataRows; ++r) {
        // 300,000 rows make 150 cues of 2,000 channels each; the last row is channel 2,000 in cue
        // 150.
        const int cueNumber = r / kPatchRows + 1;
        values = {r % kPatchRows + 1, r % kPatchRows + 1, QString::number(cueNumber), double(cueNumber)};
        fillSlots(r);
        cue->SQLExecute(values);
    }
    return db.Commit();
}

void BM_ShowUpgradeFrom9To10(benchmark::State& state)
{
    const int cueDataRows = int(state.range(0));
    QTemporaryDir dir;
    UpgradeHost::Install();
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    Provider provider;
    ShowDBTools::SetShowDBProvider(&provider);
    ShowDBTools::RegisterUpgradeSteps();
    // Ends the chain after the step from 9, by letting the step from 10 write version 13 and do
    // nothing else.
    ShowDBTools::SetUpgradeStep(10, [] {
        return ShowDBTools::GetShowDB()->SQLExecute(QStringLiteral("UPDATE VersionInfo SET ShowDatabaseVersion = 13"));
    });
    // The per-row lines go to a file, as a debug log on disk would take them.
    QFile logFile(dir.filePath(QStringLiteral("debug.log")));
    logFile.open(QIODevice::WriteOnly);
    int64_t lines = 0;
    // The sink refers to logFile and lines by reference, so the previous one must be put back
    // before this function returns.
    const DebugLog::Sink previous = DebugLog::setSink([&](const QString& line) {
        logFile.write(line.toUtf8());
        logFile.write("\n", 1);
        ++lines;
    });
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = dir.filePath(QStringLiteral("Show9.orv"));
        {
            auto build = SQLiteDatabase::create(path);
            build->CreateDatabase();
            if (!makeVersion9(*build, cueDataRows)) {
                state.SkipWithError("the version-9 show could not be made");
                break;
            }
            build->Close();
        }
        provider.db = SQLiteDatabase::create(path);
        provider.db->Connect();
        provider.db->SQLExecute(QStringLiteral("PRAGMA cache_size = -800000"));
        prompts.clear();
        // Lines logged while the show was built or opened would otherwise count towards the check
        // below.
        lines = 0;
        BenchMemory::ResetPeakResident();
        const int64_t before = BenchMemory::ResidentBytes();
        state.ResumeTiming();

        const bool ok = ShowDBTools::UpdateShowDatabaseSchema();

        state.PauseTiming();
        // Writes out what is still buffered once the timer has stopped. Only the writes that
        // happen during the upgrade are in its time.
        logFile.flush();
        state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - before) / (1024.0 * 1024.0);
        state.counters["log_lines"] = double(lines);
        // At least one line per keyed row: 2,000 + 20,000 + 300,000 = 322,000 for the registered
        // argument. Fewer lines mean that rows were passed over, even if the upgrade returns true.
        if (!ok || prompts.messages().size() != 2 || lines < kPatchRows + kPresetDataRows + cueDataRows)
            state.SkipWithError("the step did not reach version 10 cleanly");
        provider.db->Close();
        provider.db.reset();
        QFile::remove(path);
        state.ResumeTiming();
    }
    // Goes first in the clean-up, so that nothing logged by the calls below reaches the local
    // file.
    DebugLog::setSink(previous);
    ShowDBTools::RegisterUpgradeSteps();
    ShowDBTools::SetShowDBProvider(nullptr);
    DBUpgrade::SetUpgradeHost(nullptr);
}
BENCHMARK(BM_ShowUpgradeFrom9To10)->Arg(300000)->Unit(benchmark::kSecond)->Iterations(1);

// 9 to 13 and 1 to 13: the whole chain from a realistic version-9 show (2,000
// fixtures and patch rows, 3,000 preset documentation rows holding a 1 MB photo
// each, 200 profiles, 20,000 preset data and 300,000 cue data rows, 2,000 cues of
// Eos data, wheel loads with animation wheels), and from a small version-1 show.
// Targets: under 60 s with peak memory growth under 600 MB, and under 5 s. The
// argument of the first is the number of preset documentation rows.
bool makeRealisticVersion9(SQLiteDatabase& db, int presetInfoRows)
{
    // The number of cue data rows is fixed here; the argument sets only the photo rows.
    // makeVersion9() commits its own work, so a second transaction starts after it.
    if (!makeVersion9(db, 300000))
        return false;
    db.BeginTransaction();
    for (int f = 1; f <= 2000; ++f)
        db.SQLExecute(QStringLiteral("INSERT INTO Fixtures (Channel, UUID) VALUES (%1, '%2')").arg(f).arg(KE_UUID::GetUUID()));
    auto profile = db.Prepare(QStringLiteral("INSERT INTO Profile_FixtureProfiles (Name, UUID, Effect_HasAnimationWheel, "
                                             "Effect_AnimationSize) VALUES (?, ?, ?, 'D Size (49.5mm)')"));
    // Every fourth profile has an animation wheel, 50 of the 200, but all of them carry the size
    // text. The step therefore meets rows where the two disagree.
    for (int p = 1; p <= kProfiles; ++p)
        profile->SQLExecute({QStringLiteral("Profile %1").arg(p), KE_UUID::GetUUID(), p % 4 == 0 ? 1 : 0});
    auto load
        = db.Prepare(QStringLiteral("INSERT INTO WheelLoad (EffectLoad_HasAnimation, EffectLoad_Animation_ID, "
                                    "EffectLoad_Animation_Man, EffectLoad_Animation_Title, UUID) VALUES (?, ?, 'Maker', ?, ?)"));
    // Odd loads have the animation flag set, 200 of the 400. The id, maker and title are filled in
    // on the others as well.
    for (int w = 1; w <= 400; ++w)
        load->SQLExecute({w % 2, QString::number(w), QStringLiteral("Animation %1").arg(w), KE_UUID::GetUUID()});
    auto cue = db.Prepare(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric, Loop, UUID) "
                                         "VALUES ('1', ?, ?, ?, ?)"));
    // Every tenth cue has a Loop of 3, 200 in all; the others pass a null string.
    for (int c = 1; c <= 2000; ++c)
        cue->SQLExecute({QString::number(c), double(c), c % 10 == 0 ? QStringLiteral("3") : QString(), KE_UUID::GetUUID()});
    db.SQLExecute(QStringLiteral("UPDATE VersionInfo SET ConsoleDataFormat = 3 WHERE rowID = 1"));
    QByteArray photo(kPhotoBytes, Qt::Uninitialized);
    auto* words = reinterpret_cast<quint32*>(photo.data());
    auto row = db.Prepare(QStringLiteral("INSERT INTO PresetData_PresetInfo (IsChannelEntry, ChannelNumber, PresetType, "
                                         "PresetID, PresetName, UseImage1, Image1, UUID) VALUES (?, ?, 'Focus', ?, ?, 1, ?, ?)"));
    // The same groups of three as in the version-3 show, one preset entry and two channel entries,
    // but each row has its own UUID from the start.
    for (int r = 0; r < presetInfoRows; ++r) {
        QRandomGenerator::global()->fillRange(words, kPhotoBytes / 4);
        const int preset = r / 3 + 1;
        row->SQLExecute({r % 3 != 0 ? 1 : 0, r % 3, QString::number(preset), QStringLiteral("Preset %1").arg(preset), photo,
                         KE_UUID::GetUUID()});
    }
    return db.Commit();
}

// The unnamed count is there to match the function pointer that runWholeChain() takes; the size of
// this show is fixed.
bool makeSmallVersion1(SQLiteDatabase& db, int)
{
    if (!OldShowDocument::Create(db, 1))
        return false;
    db.BeginTransaction();
    for (int f = 1; f <= 50; ++f)
        db.SQLExecute(QStringLiteral("INSERT INTO Fixtures (Channel) VALUES (%1)").arg(f));
    for (int p = 1; p <= 10; ++p) {
        db.SQLExecute(
            QStringLiteral("INSERT INTO Profile_FixtureProfiles (Name, Control_DMXModeChans1) VALUES ('P%1', 4)").arg(p));
        // Read before the four parameter rows below, whose number matches the 4 channels given for
        // the profile's first mode.
        const qint64 id = db.LastRowID();
        for (int c = 1; c <= 4; ++c)
            db.SQLExecute(QStringLiteral("INSERT INTO Profile_Parameters (Parameters_ProfileID, Parameters_DMXMode, "
                                         "Parameters_DMXChannel, Parameters_ParameterText) VALUES (%1, 1, %2, 'Dim')")
                              .arg(id)
                              .arg(c));
    }
    // 30 rows make 10 presets: row 3 is the entry of preset 2, rows 4 and 5 are its channel
    // entries.
    for (int r = 0; r < 30; ++r)
        db.SQLExecute(QStringLiteral("INSERT INTO PresetData_PresetInfo (IsChannelEntry, PresetType, PresetID) "
                                     "VALUES (%1, 'Focus', '%2')")
                          .arg(r % 3 != 0 ? 1 : 0)
                          .arg(r / 3 + 1));
    return db.Commit();
}

// Builds a show with make, upgrades it through all registered steps and checks the result. No step
// is replaced here, so the chain runs to its real end. make gets the benchmark's first argument,
// and diskNeeded is the space its photos take, 0 if it has none.
void runWholeChain(benchmark::State& state, bool (*make)(SQLiteDatabase&, int), int64_t diskNeeded)
{
    QTemporaryDir dir;
    const auto space = std::filesystem::space(dir.path().toStdString());
    if (space.available < uintmax_t(diskNeeded) + (uintmax_t(2) << 30)) {
        state.SkipWithError("not enough free disk for the show");
        return;
    }
    UpgradeHost::Install();
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    Provider provider;
    ShowDBTools::SetShowDBProvider(&provider);
    ShowDBTools::RegisterUpgradeSteps();
    QFile logFile(dir.filePath(QStringLiteral("debug.log")));
    logFile.open(QIODevice::WriteOnly);
    // Keeps the cost of writing the log in the measured time, as in the benchmark from version 9
    // to 10, but doesn't count the lines.
    const DebugLog::Sink previous = DebugLog::setSink([&](const QString& line) {
        logFile.write(line.toUtf8());
        logFile.write("\n", 1);
    });
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = dir.filePath(QStringLiteral("Chain.orv"));
        {
            auto build = SQLiteDatabase::create(path);
            build->CreateDatabase();
            // A failed build jumps past the measurement to the clean-up after the loop, which must
            // run because the sink, the provider and the prompts are all local to this function.
            if (!make(*build, int(state.range(0)))) {
                state.SkipWithError("the old show could not be made");
                break;
            }
            build->Close();
        }
        provider.db = SQLiteDatabase::create(path);
        provider.db->Connect();
        provider.db->SQLExecute(QStringLiteral("PRAGMA cache_size = -800000"));
        prompts.clear();
        BenchMemory::ResetPeakResident();
        const int64_t before = BenchMemory::ResidentBytes();
        state.ResumeTiming();

        const bool ok = ShowDBTools::UpdateShowDatabaseSchema();

        state.PauseTiming();
        state.counters["peak_growth_MB"] = double(BenchMemory::PeakResidentBytes() - before) / (1024.0 * 1024.0);
        // Read while the connection is still open; it reports how many columns CueData has at the
        // end of the chain.
        state.counters["cue_data_columns"] = double(DBUpgrade::TableColumns(*provider.db, QStringLiteral("CueData")).size());
        if (!ok || prompts.messages().size() != 2)
            state.SkipWithError("the chain did not reach version 13 cleanly");
        provider.db->Close();
        provider.db.reset();
        QFile::remove(path);
        state.ResumeTiming();
    }
    // Everything handed out above is taken back here, the sink first, since it writes to a local
    // file.
    DebugLog::setSink(previous);
    ShowDBTools::SetShowDBProvider(nullptr);
    DBUpgrade::SetUpgradeHost(nullptr);
}

void BM_ShowUpgradeFrom9To13(benchmark::State& state)
{
    // range() returns a 64-bit number, so the product is 64-bit too: 3,000 photos take
    // 3,145,728,000 bytes, more than a 32-bit int holds.
    runWholeChain(state, makeRealisticVersion9, state.range(0) * kPhotoBytes);
}
BENCHMARK(BM_ShowUpgradeFrom9To13)->Arg(3000)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ShowUpgradeFrom1To13(benchmark::State& state) { runWholeChain(state, makeSmallVersion1, 0); }
// The argument has no effect on this show, but one must be given because runWholeChain() reads
// range(0).
BENCHMARK(BM_ShowUpgradeFrom1To13)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
