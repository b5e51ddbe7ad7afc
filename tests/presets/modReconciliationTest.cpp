/*
 * Checks the steps that bring the documented presets of a show in line with the console data, the
 * patch and the tracked cues. A step takes a run, adds log lines to it and queues commands;
 * nothing reaches the show until the group built from the run is executed, and that group is
 * undone as one step. Most tests make their own run, while the Begin, Execute and Clear functions
 * work on one shared current run. Marks are stored as states: 2 for an entry gone from the
 * console, 3 for an unused one, 0 for none. Where a per-preset query path exists, tests switch to
 * it through the oracle flag and expect the same result.
 */
#include "ReconciliationFixture.h"

#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "presets/data/PresetLastImport.h"
#include "support/HeldRead.h"

#include <optional>
#include <thread>

#include <QRegularExpression>
#include <functional>

namespace {

using modReconciliation::PresetList;

// ---- The run, its log and its group ----

TEST_F(ReconciliationFixture, LogLinesEndWithALineEndAndAnEmptyRunAddsNoUndoStep)
{
    ASSERT_TRUE(modReconciliation::BeginReconciliation("Reconcile Presets", context()));
    EXPECT_EQ(modReconciliation::GetReconciliationLog(), QString());
    modReconciliation::AddReconciliationLogLine("A");
    modReconciliation::AddReconciliationLogLine("B");
    EXPECT_EQ(modReconciliation::GetReconciliationLog(), QStringLiteral("A\nB\n"));
    // With no commands queued, executing must leave the undo history alone. The log outlives the
    // execution and goes only when it is cleared.
    modReconciliation::ExecuteReconciliationCommands();
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(modReconciliation::GetReconciliationLog(), QStringLiteral("A\nB\n"));
    modReconciliation::ClearReconciliationLog();
    EXPECT_EQ(modReconciliation::GetReconciliationLog(), QString());
}

TEST_F(ReconciliationFixture, ASecondRunIsRefusedWhileAWorkerRunsTheFirst)
{
    const auto p = preset("CP", "1", "Red", 2);
    ASSERT_TRUE(modReconciliation::BeginReconciliation("Reconcile Presets", context()));
    const auto first = modReconciliation::CurrentRun();
    // Setting the flag by hand gives the state of a run in a worker's hands without needing a
    // thread. While it is set, beginning, clearing and executing must all leave the current run
    // and the show as they are.
    first->Busy().store(true);
    EXPECT_FALSE(modReconciliation::BeginReconciliation("Other", context()));
    EXPECT_FALSE(modReconciliation::ClearReconciliationState());
    modReconciliation::ExecuteReconciliationCommands();
    EXPECT_EQ(modReconciliation::CurrentRun(), first);
    EXPECT_EQ(stored(p->GetUUID()).Reconcilliation_PresetState, 2);
    first->Busy().store(false);

    // A run executes once: the group never runs a second time.
    ASSERT_TRUE(modReconciliation::ClearReconciliationState());
    modReconciliation::ExecuteReconciliationCommands();
    EXPECT_EQ(stored(p->GetUUID()).Reconcilliation_PresetState, 0);
    CommandHistory::UndoCommand();
    modReconciliation::ExecuteReconciliationCommands();
    EXPECT_EQ(stored(p->GetUUID()).Reconcilliation_PresetState, 2);
}

TEST_F(ReconciliationFixture, ClearingStatesKeepsAHandSetUnusedFlagAndUndoesAsOneStep)
{
    // The unused flag is set on all three presets, but only state 3 ties it to a reconciliation.
    // Clearing therefore drops the flag with state 3 and keeps it with states 1 and 0, where it
    // has to be taken as the user's own choice.
    const auto unused3 = preset("CP", "1", "A", 3);
    const auto unused1 = preset("CP", "2", "B", 1);
    const auto byHand = preset("CP", "3", "C", 0);
    for (const auto& p : {unused3, unused1, byHand}) {
        p->PresetUnused = true;
        p->Save();
    }
    // Channel entries keep their mark in a field of their own, so this one checks that clearing
    // reaches channels as well as presets.
    const auto gone = channel(*unused3, 5, 0, 2);
    const QStringList before = dump();

    ASSERT_TRUE(modReconciliation::BeginReconciliation("Clear Reconciliation State", context()));
    ASSERT_TRUE(modReconciliation::ClearReconciliationState());
    modReconciliation::ExecuteReconciliationCommands();

    EXPECT_EQ(stored(unused3->GetUUID()).Reconcilliation_PresetState, 0);
    EXPECT_FALSE(stored(unused3->GetUUID()).PresetUnused);
    EXPECT_EQ(stored(unused1->GetUUID()).Reconcilliation_PresetState, 0);
    EXPECT_TRUE(stored(unused1->GetUUID()).PresetUnused);
    EXPECT_TRUE(stored(byHand->GetUUID()).PresetUnused);
    EXPECT_EQ(stored(gone->GetUUID()).Reconcilliation_ChannelState, 0);
    EXPECT_EQ(modReconciliation::ReconciliationLog(), QStringList{"---- Cleared Reconciliation State ----"});
    // The undo text is built from the name given to BeginReconciliation, not from the log line.
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Clear Reconciliation State"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(dump(), before);
}

// ---- The last-import snapshot ----

TEST_F(ReconciliationFixture, TheSnapshotHoldsOneRowPerPresetAndARefusedRowIsLoggedAndSkipped)
{
    // Console data has one row per preset and channel. The twelve rows of CP 5 must collapse to
    // one snapshot row, which with FP 5 makes two.
    for (int c = 1; c <= 12; ++c)
        console("CP", "5", "Red", c);
    console("FP", "5", "Spot", 1);
    BuildPresetLastImport(show.db);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_LastImport"), 2);
    auto rs = show.db->SQLSelect("SELECT ImportDateTime FROM PresetData_LastImport");
    ASSERT_TRUE(rs && rs->RecordCount() > 0);
    // Fields are indexed from 1. The pattern rejects a leading zero in the first two parts of the
    // date, so 1/5/2024 9:5 would match and 01/05/2024 would not.
    EXPECT_TRUE(
        QRegularExpression("^[1-9]\\d?/[1-9]\\d?/\\d{4} \\d{1,2}:\\d{1,2}$").match(rs->IdxField(1)->StringValue()).hasMatch())
        << rs->IdxField(1)->StringValue().toStdString();

    // A null type means all types, as if it were left out. The count stays at 2 because the old
    // rows are replaced, not added to.
    BuildPresetLastImport(show.db, QString());
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_LastImport"), 2);

    // A row the show refuses is one debug line; the rows around it still go in and the caller sees no failure.
    console("AP", "1", "Dim", 1);
    console("IP", "9", "Full", 1);
    // The trigger refuses one type only. FP falls between accepted rows, so a build that stopped
    // at the first refusal would lose at least one of its neighbours.
    ASSERT_TRUE(show.db->SQLExecute("CREATE TEMP TRIGGER refuse BEFORE INSERT ON PresetData_LastImport "
                                    "WHEN NEW.PresetType = 'FP' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    {
        DebugLog::Capture debug;
        BuildPresetLastImport(show.db);
        EXPECT_EQ(debug.lines(), QStringList{"BuildPresetLastImport - Insert Error : refused"});
    }
    EXPECT_EQ(rows("SELECT PresetType, PresetID, PresetName FROM PresetData_LastImport ORDER BY PresetType"),
              (QStringList{"AP|1|Dim", "CP|5|Red", "IP|9|Full"}));
    {
        DebugLog::Capture debug;
        BuildPresetLastImport(show.db, "FP");
        EXPECT_EQ(debug.lines(), QStringList{"BuildPresetLastImport - Insert Error : refused"});
    }
    // FP had no snapshot row before this one-type build and its insert is refused, so the three
    // rows of the other types are all that remain.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_LastImport"), 3);
    ASSERT_TRUE(show.db->SQLExecute("DROP TRIGGER refuse"));

    // The one-type form replaces that type's rows and never touches the others.
    ASSERT_TRUE(show.db->SQLExecute("DELETE FROM PresetData WHERE PresetType = 'CP'"));
    BuildPresetLastImport(show.db, "CP");
    BuildPresetLastImport(show.db, "FP");
    EXPECT_EQ(rows("SELECT PresetType, PresetID FROM PresetData_LastImport ORDER BY PresetType"),
              (QStringList{"AP|1", "FP|5", "IP|9"}));

    // A snapshot row the show will not give up stays; the others go one by one.
    ASSERT_TRUE(show.db->SQLExecute("CREATE TEMP TRIGGER keep BEFORE DELETE ON PresetData_LastImport "
                                    "WHEN OLD.PresetType = 'AP' BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    // Emptying the console data means the build inserts nothing, so whatever is left in the
    // snapshot is a row whose delete was refused.
    ASSERT_TRUE(show.db->SQLExecute("DELETE FROM PresetData"));
    BuildPresetLastImport(show.db);
    EXPECT_EQ(rows("SELECT PresetType FROM PresetData_LastImport"), QStringList{"AP"});
    ASSERT_TRUE(show.db->SQLExecute("DROP TRIGGER keep"));
    // Refused inserts and deletes must not leave a transaction open, or later work on this
    // connection would end up inside it.
    EXPECT_EQ(show.db->TransactionDepth(), 0);
    EXPECT_THROW(BuildPresetLastImport(nullptr), NilObjectException);

    // Only an empty snapshot is built again.
    console("CP", "5", "Red", 1);
    // The console now holds CP 5, but the snapshot still has its AP row, so this call must change
    // nothing. After the table is emptied the same call does build, and CP appears.
    modReconciliation::BuildPresetLastImportIfEmpty(show.db);
    EXPECT_EQ(rows("SELECT PresetType FROM PresetData_LastImport"), QStringList{"AP"});
    ASSERT_TRUE(show.db->SQLExecute("DELETE FROM PresetData_LastImport"));
    modReconciliation::BuildPresetLastImportIfEmpty(show.db);
    EXPECT_EQ(rows("SELECT PresetType FROM PresetData_LastImport"), QStringList{"CP"});
}

// ---- Adding presets ----

// Another program reads the show while the snapshot is replaced, ending its
// read after the delete's commit was refused (or never). The deletes and the
// inserts after them go in together or not at all, never the new rows beside
// the old: on a worker with the thread's next commit; on the main thread at
// once, or rolled back and told when the show refuses that commit too.
TEST_F(ReconciliationFixture, ASnapshotWhoseCommitTheShowRefusesIsStoredWholeOrNotAtAll)
{
    struct Case {
        const char* name;
        bool mainThread;
        bool readEnds; // after the first refusal, else it lasts
        bool oneType;
        // The rows expected in the snapshot at the end, written as type, ID and name.
        QStringList stored;
        QStringList logged;
    };
    // Preset 1 changes its name, 2 disappears and 3 is new, so each kind of change shows. A
    // half-done replacement would give a list equal to neither of these two, for example one
    // holding both Old and Red.
    const QStringList before{"CP|1|Old", "CP|2|Gone"};
    const QStringList replaced{"CP|1|Red", "CP|3|Blue"};
    const QStringList refusedAgain{"BuildPresetLastImport - Commit Error : database is locked"};
    const Case cases[] = {
        {"worker", false, true, false, replaced, {}},
        {"worker, one type", false, true, true, replaced, {}},
        {"main thread", true, true, false, replaced, {}},
        {"main thread, one type", true, true, true, replaced, {}},
        {"main thread, refused again", true, false, false, before, refusedAgain},
        {"main thread, one type, refused again", true, false, true, before, refusedAgain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one show, so both tables are emptied and filled again before each of them.
        ASSERT_TRUE(show.db->SQLExecute("DELETE FROM PresetData"));
        ASSERT_TRUE(show.db->SQLExecute("DELETE FROM PresetData_LastImport"));
        ASSERT_TRUE(show.db->SQLExecute("INSERT INTO PresetData_LastImport (PresetType, PresetID, PresetName) VALUES "
                                        "('CP', '1', 'Old'), ('CP', '2', 'Gone')"));
        console("CP", "1", "Red", 1);
        console("CP", "3", "Blue", 1);
        const auto build = [&] {
            if (c.oneType)
                BuildPresetLastImport(show.db, "CP");
            else
                BuildPresetLastImport(show.db);
        };
        DebugLog::Capture debug;
        {
            // The held read makes the show refuse commits. It lives only in this block, so it is
            // over before the checks below read the snapshot.
            HeldRead reader(*show.db);
            // Ending after one refusal lets the next commit through. Without this call the read
            // lasts to the end of the block, and every commit tried there is refused.
            if (c.readEnds)
                reader.EndAfterRefusals(1);
            if (c.mainThread) {
                build();
            } else {
                // The build must run on a thread of its own here, because a refused commit is
                // handled differently off the main thread. Joining before the checks makes sure
                // the follow-up commit is done.
                std::thread worker([&] {
                    build();
                    // The import's next commit (the one-type form's own insert commit came first).
                    EXPECT_TRUE(show.db->BeginTransaction());
                    EXPECT_TRUE(show.db->Commit());
                });
                worker.join();
            }
            // Proves that a commit really was refused. Without it the case could pass on a build
            // that never met the held read.
            EXPECT_GE(reader.Refusals(), 1);
        }
        EXPECT_EQ(show.db->TransactionDepth(), 0);
        EXPECT_EQ(rows("SELECT PresetType, PresetID, PresetName FROM PresetData_LastImport ORDER BY PresetID"), c.stored);
        // Only commit errors are compared. Other debug lines are left out, so they cannot fail the
        // case.
        QStringList commitLines;
        for (const QString& line : debug.lines())
            if (line.contains("Commit Error"))
                commitLines << line;
        EXPECT_EQ(commitLines, c.logged);
    }
}

TEST_F(ReconciliationFixture, UndocumentedPresetsAreAddedWithConsecutiveOrdersAndTheNewFormReadsTheSnapshot)
{
    console("CP", "1", "Red", 10);
    console("CP", "2", "Green", 11);
    console("CP", "3", "Blue", 12);
    // Documenting the middle preset shows two things at once: it is skipped, and the gap it leaves
    // in the console list makes no gap in the new orders.
    preset("CP", "2", "Green");
    DebugLog::Capture debug;

    auto r = run();
    modReconciliation::ReconcileAddUndocumentedPresets(*r, "CP", false, false, false);
    EXPECT_EQ(r->LogLines().at(0), QStringLiteral("---- Reconcilication Add Undocumented Presets ----"));
    EXPECT_TRUE(r->LogLines().contains("Adding Console Preset - Preset Type: CP, ID: 1, Name: Red"));
    EXPECT_TRUE(debug.contains("Preset Type: CP PresetID: 3 Name: Blue Does not exist in Preset Doc."));
    // The order of the commands matters: each preset comes first and its channels follow directly,
    // so a channel entry is not stored before the preset it belongs to.
    auto group = r->BuildGroup();
    QStringList actions;
    for (int64_t i = 0; i < group->CommandCount(); ++i)
        actions << group->GetCommandByIndex(i)->GetCommandActionString();
    EXPECT_EQ(actions, (QStringList{"Add Preset - CP 1 - Red", "Add Channel : 10 - (CP 1 - Red)", "Add Preset - CP 3 - Blue",
                                    "Add Channel : 12 - (CP 3 - Blue)"}));
    CommandHistory::ExecuteCommand(group);
    // The filter leaves out channel entries and the preset documented beforehand, so the two rows
    // left are the ones this run added. Fields 2 to 5 are read below in the order selected here.
    auto rs = show.db->SQLSelect("SELECT PresetID, PresetOrder, Priority, Reconcilliation_PresetState, AutoPhotograph FROM "
                                 "PresetData_PresetInfo WHERE IsChannelEntry = 0 AND PresetID <> '2' ORDER BY PresetID");
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 2);
    // Presets 1 and 3 get orders 7 and 8, one after the other. A newly added preset carries state
    // 4.
    for (auto [id, order] : {std::pair{"1", 7}, std::pair{"3", 8}}) {
        EXPECT_EQ(rs->IdxField(1)->StringValue(), QString(id));
        EXPECT_EQ(rs->IdxField(2)->IntegerValue(), order);
        EXPECT_EQ(rs->IdxField(3)->IntegerValue(), 4);
        EXPECT_EQ(rs->IdxField(4)->IntegerValue(), 1);
        EXPECT_FALSE(rs->IdxField(5)->BooleanValue());
        rs->MoveNext();
    }
    CommandHistory::UndoCommand();
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_PresetInfo"), 1);

    // After the undo only CP 2 is documented, and the snapshot now knows only CP 1. A preset
    // counts as new when it is in neither, so 1 and 2 are passed over and just 3 is added with its
    // channel.
    insert(*show.db, "PresetData_LastImport", {{"PresetType", "CP"}, {"PresetID", "1"}});
    auto fresh = run();
    modReconciliation::ReconcileAddNewPresets(*fresh, "CP", false, false, false);
    EXPECT_EQ(fresh->LogLines(), (QStringList{"---- Reconcilication Added Presets ----",
                                              "Adding Console Preset - Preset Type: CP, ID: 3, Name: Blue",
                                              "Adding Channel : 12, Preset Type: CP, ID: 3, Name: Blue"}));
}

TEST_F(ReconciliationFixture, OnlyUsedPresetsNeedTrackedDataAndAFailedQueryEndsTheStep)
{
    console("Color Palette", "4", "Red", 1);
    console("Color Palette", "5", "Blue", 2);
    // Only palette 4 has a lit row, so the first flag, which limits the step to used presets, lets
    // it in and holds palette 5 back.
    trackedRow(1, "ParameterPreset2", "CP 4", 50);
    auto r = run();
    modReconciliation::ReconcileAddUndocumentedPresets(*r, "Color Palette", true, false, false);
    EXPECT_TRUE(r->LogLines().contains("Adding Console Preset - Preset Type: Color Palette, ID: 4, Name: Red"));
    EXPECT_FALSE(r->LogLines().contains("Adding Console Preset - Preset Type: Color Palette, ID: 5, Name: Blue"));

    // Without tracked cue data no preset is used: each is still looked at, and dropped.
    DebugLog::Capture debug;
    // The second argument leaves the tracked data out of the run.
    auto untracked = run(3, false);
    modReconciliation::ReconcileAddUndocumentedPresets(*untracked, "Color Palette", true, false, false);
    EXPECT_EQ(untracked->LogLines(), QStringList{"---- Reconcilication Add Undocumented Presets ----"});
    EXPECT_TRUE(debug.contains("Preset Type: Color Palette PresetID: 4 Name: Red Does not exist in Preset Doc."));
    EXPECT_TRUE(debug.contains("Preset Type: Color Palette PresetID: 5 Name: Blue Does not exist in Preset Doc."));
    EXPECT_EQ(untracked->BuildGroup()->CommandCount(), 0);

    // Dropping the snapshot table makes the query fail. Reading that as an empty snapshot would
    // make every undocumented preset look new, so the step has to throw and queue nothing.
    ASSERT_TRUE(show.db->SQLExecute("DROP TABLE PresetData_LastImport"));
    auto failing = run();
    try {
        modReconciliation::ReconcileAddNewPresets(*failing, "Color Palette", false, false, false);
        FAIL() << "a failed snapshot query must end the step";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("modReconciliation.ReconcileAddNewPresets"));
    }
    EXPECT_EQ(failing->BuildGroup()->CommandCount(), 0);
}

TEST_F(ReconciliationFixture, AddedPresetsTakeTheNumericIDOfTheirFormat)
{
    struct Case {
        int64_t format;
        QString id;
        double numeric;
    };
    // Format 1 takes the number after the dot, so 3.12 gives 12, and an ID without a dot is taken
    // whole. Format 3 reads the whole ID as a decimal, so 12.5 stays 12.5, and text that is no
    // number gives 0.
    for (const Case& c : {Case{1, "3.12", 12}, Case{1, "7", 7}, Case{3, "12.5", 12.5}, Case{3, "x1", 0}}) {
        auto r = run(c.format);
        modReconciliation::AddPreset(*r, "CP", c.id, "", false, false);
        // The group is built here and again below. The single row found later shows that building
        // twice neither loses the queued preset nor adds it a second time.
        r->BuildGroup();
        ASSERT_FALSE(r->LogLines().isEmpty());
        EXPECT_EQ(r->LogLines().last(),
                  QStringLiteral("Adding Console Preset - Preset Type: CP, ID: ") + c.id + QStringLiteral(", Name: "));
        auto group = r->BuildGroup();
        CommandHistory::ExecuteCommand(group);
        auto rs = show.db->SQLSelect("SELECT PresetIDAsNumeric FROM PresetData_PresetInfo");
        ASSERT_TRUE(rs && rs->RecordCount() == 1);
        EXPECT_DOUBLE_EQ(rs->IdxField(1)->DoubleValue(), c.numeric) << c.id.toStdString();
        // Undoing empties the table again, which the record count of 1 in the next case relies on.
        CommandHistory::UndoCommand();
    }
    auto empty = run();
    // A preset without an ID is passed over silently, with no log line and no command, even though
    // it has a name.
    modReconciliation::AddPreset(*empty, "CP", "", "Red", false, false);
    EXPECT_TRUE(empty->LogLines().isEmpty());
    EXPECT_EQ(empty->BuildGroup()->CommandCount(), 0);
}

TEST_F(ReconciliationFixture, ReferenceTextsFollowTheConsoleFormat)
{
    struct Case {
        int64_t format;
        QString type;
        QString reference;
    };
    // Format 3 matches its types in any letter case and gives an empty text for one it does not
    // know. Formats 4 and 7 keep what stands before the first dot, so 4.Col.our with 7 gives 4.7,
    // and without a dot the ID stands alone. Format 6 has short prefixes for Color and Beam and
    // keeps preset as spelled. Formats 5 and 1 give no reference text here.
    for (const Case& c :
         {Case{3, "color palette", "CP 7"}, Case{3, "Preset", "Preset 7"}, Case{3, "Effect", ""}, Case{4, "Preset.2", "Preset.7"},
          Case{7, "4.Col.our", "4.7"}, Case{4, "Plain", "7"}, Case{6, "preset", "preset 7"}, Case{6, "Color", "CP 7"},
          Case{6, "Beam", "BP 7"}, Case{6, "Gobo", ""}, Case{5, "Color", ""}, Case{1, "Color", ""}})
        EXPECT_EQ(modReconciliation::PresetReferenceText(c.format, c.type, "7"), c.reference)
            << c.format << " " << c.type.toStdString();
}

// ---- Preset use ----

TEST_F(ReconciliationFixture, PresetUseCountsLitRowsOutsideTheRigCheck)
{
    // A cue range of 5 to 10 limits the rig check to those cues of sequence R. A range of 0 to 0
    // covers the whole of sequence W, so cue 1 and cue 99 are both inside it.
    insert(*show.db, "RigCheck", {{"SequenceID", "R"}, {"FromCue", 5.0}, {"ToCue", 10.0}, {"UUID", "RC1"}});
    insert(*show.db, "RigCheck", {{"SequenceID", "W"}, {"FromCue", 0.0}, {"ToCue", 0.0}, {"UUID", "RC2"}});
    trackedRow(1, "ParameterPreset1", "CP 1", 50, 3);
    // CP 2 sits exactly on cues 5 and 10, and ignoring the rig check makes it unused, so both ends
    // of the range belong to it. CP 3 at cue 10.5 lies just outside and stays used.
    trackedRow(1, "ParameterPreset3", "CP 2", 50, 5, "R");
    trackedRow(2, "ParameterPreset1", "CP 2", 50, 10, "R");
    trackedRow(1, "ParameterPreset1", "CP 3", 50, 10.5, "R");
    trackedRow(1, "ParameterPreset2", "CP 4", 50, 1, "W");
    trackedRow(2, "ParameterPreset2", "CP 4", 80, 99, "W");
    // CP 5 has only a dark row, so it is unused whatever the rig-check option says.
    trackedRow(1, "ParameterPreset1", "CP 5", 0, 1);
    // Rig-check, lit and unlit rows of one preset, the lit one last.
    trackedRow(1, "ParameterPreset1", "CP 6", 50, 6, "R");
    trackedRow(2, "ParameterPreset1", "CP 6", 0, 1);
    trackedRow(3, "ParameterPreset1", "CP 6", 40, 2);
    // Beyond the slots the run scans.
    insert(*tracked->Connection(), "ChannelData",
           {{"Channel", 9}, {"SequenceID", "1"}, {"DimmerLevelTracked", 50.0}, {"ParameterPreset4", "CP 8"}});

    for (bool perPreset : {false, true}) {
        // Runs made by the fixture's run() follow this member. The runs built by hand below do
        // not, so they get the flag through SetOracle.
        oracle = perPreset;
        SCOPED_TRACE(perPreset ? "per-preset queries" : "one pass");
        struct Case {
            bool ignoreRig;
            QString reference;
            bool used;
        };
        for (const Case& c :
             {Case{false, "CP 1", true}, Case{false, "CP 2", true}, Case{true, "CP 1", true}, Case{true, "CP 2", false},
              Case{true, "CP 3", true}, Case{true, "CP 4", false}, Case{false, "CP 5", false}, Case{true, "CP 6", true},
              Case{false, "CP 8", false}, Case{false, "", false}}) {
            // The option is set on a copy of the context before the run is made from it, so one
            // case cannot affect the next.
            ReconciliationContext ctx = context();
            ctx.use.rigCheckIgnore = c.ignoreRig;
            ReconciliationRun r("Reconcile Presets", ctx);
            r.SetOracle(oracle);
            EXPECT_EQ(modReconciliation::IsPresetUsedInChannelData(r, "Name", c.reference), c.used)
                << c.ignoreRig << " " << c.reference.toStdString();
        }
        auto untracked = run(3, false);
        EXPECT_FALSE(modReconciliation::IsPresetUsedInChannelData(*untracked, "Name", "CP 1"));
        // Hog 4 matches the name; grandMA2 the ID slots.
        trackedRow(4, "ParameterPreset1", "Deep Red", 50);
        trackedRow(4, "ParameterPresetID1", "4.12", 50);
        EXPECT_TRUE(modReconciliation::IsPresetUsedInChannelData(*run(5), "Deep Red", "CP 1"));
        EXPECT_TRUE(modReconciliation::IsPresetUsedInChannelData(*run(4), "Other", "4.12"));
        // In format 4 the name is not searched. With an empty reference nothing can match,
        // although a lit row holds Deep Red.
        EXPECT_FALSE(modReconciliation::IsPresetUsedInChannelData(*run(4), "Deep Red", ""));
    }
}

// ---- Adding channels ----

TEST_F(ReconciliationFixture, MissingChannelsAreAddedByTheFormatsRules)
{
    const auto ma2 = preset("CP", "5", "Red");
    // Fixture 1 of channel 101 is already documented, so only 101/2 is missing. Comparing by
    // channel alone would overlook it. The console row with neither channel nor fixture is never
    // added.
    channel(*ma2, 101, 1);
    console("CP", "5", "Red", 101, 1, "Spot");
    console("CP", "5", "Red", 101, 2, "Wash");
    console("CP", "5", "Red", 0, 0);
    auto r = run(4);
    modReconciliation::ReconcileAddedChannels(*r, {ma2}, false, false);
    EXPECT_EQ(r->LogLines(), QStringList{"Adding Channel/Fixture : 101/2, Preset Type: CP, ID: 5, Name: Red"});
    // The same step through the per-preset queries must log the same line. Neither run has been
    // executed yet, so both look at the same show.
    oracle = true;
    EXPECT_EQ(([&] {
                  auto perPreset = run(4);
                  modReconciliation::ReconcileAddedChannels(*perPreset, {ma2}, false, false);
                  return perPreset->LogLines();
              }()),
              r->LogLines());
    oracle = false;
    auto group = r->BuildGroup();
    ASSERT_EQ(group->CommandCount(), 1);
    EXPECT_EQ(group->GetCommandByIndex(0)->GetCommandActionString(),
              QStringLiteral("Add Channel/Fixture : 101/2 - (CP 5 - Red)"));
    CommandHistory::ExecuteCommand(group);
    // The new entry has channel state 1 and takes its fixture type, Wash, from the console row.
    auto rs = show.db->SQLSelect("SELECT Reconcilliation_ChannelState, AutoPhotograph, FixtureType, Priority FROM "
                                 "PresetData_PresetInfo WHERE FixtureNumber = 2");
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 1);
    EXPECT_TRUE(rs->IdxField(2)->BooleanValue());
    EXPECT_EQ(rs->IdxField(3)->StringValue(), QStringLiteral("Wash"));
    EXPECT_EQ(rs->IdxField(4)->IntegerValue(), 4);

    // Eos: multicell cells left out, a channel the console holds twice added once.
    const auto eos = preset("IP", "1", "Full");
    // 100000 is left out and 99999 is kept, which pins the limit where cell numbers begin. The
    // expected lines are in channel order, not in the order in which the rows were inserted.
    console("IP", "1", "Full", 100000);
    console("IP", "1", "Full", 99999);
    console("IP", "1", "Full", 20);
    console("IP", "1", "Full", 20);
    insert(*show.db, "Patch", {{"Channel", 20}, {"Fixture", 0}, {"Type", "Spot"}, {"UUID", "PA1"}});
    auto e = run(3);
    modReconciliation::ReconcileAddedChannels(*e, {eos}, false, true);
    EXPECT_EQ(e->LogLines(), (QStringList{"Adding Channel : 20, Preset Type: IP, ID: 1, Name: Full",
                                          "Adding Channel : 99999, Preset Type: IP, ID: 1, Name: Full"}));

    // grandMA3: by channel only, yet two fixtures of channel 0 are two entries.
    const auto ma3 = preset("4.Col", "2", "Blue");
    // Both rows have channel 0, so going by channel alone would merge them into one. For channel 0
    // the fixture number has to tell them apart.
    console("4.Col", "2", "Blue", 0, 5);
    console("4.Col", "2", "Blue", 0, 6);
    auto m = run(7);
    modReconciliation::ReconcileAddedChannels(*m, {ma3}, false, false);
    EXPECT_EQ(m->LogLines(), (QStringList{"Adding Channel/Fixture : 0/5, Preset Type: 4.Col, ID: 2, Name: Blue",
                                          "Adding Channel/Fixture : 0/6, Preset Type: 4.Col, ID: 2, Name: Blue"}));
}

// The log tells only what the show holds: what the show refused is named at
// its end, and a commit it refused stores nothing of the run.
TEST_F(ReconciliationFixture, TheLogEndsByNamingWhatTheShowDidNotStore)
{
    const auto documented = preset("CP", "5", "Red");
    console("CP", "5", "Red", 101);
    console("CP", "5", "Red", 102);
    console("CP", "6", "Blue", 103);
    struct Case {
        const char* name;
        const char* trigger; // the insert the show refuses; null: another program reads the file
        QStringList tail;
        // How many rows the table gains in spite of the refusal.
        int64_t added;
    };
    // Each case queues four inserts: channels 101 and 102 of CP 5, preset CP 6 and its channel
    // 103. Refusing 102 leaves three. Refusing the preset also keeps back its channel 103, which
    // leaves two. A refused commit leaves none.
    const Case cases[] = {
        {"commit refused", nullptr, {"NOT Stored - the show refused the changes, nothing was changed."}, 0},
        {"one channel refused", "NEW.ChannelNumber = 102", {"NOT Stored - Add Channel : 102 - (CP 5 - Red)"}, 3},
        {"new preset refused",
         "NEW.IsChannelEntry = 0",
         {"NOT Stored - Add Preset - CP 6 - Blue", "NOT Stored - Add Channel : 103 - (CP 6 - Blue)"},
         2},
    };
    const int64_t before = count("SELECT COUNT(*) FROM PresetData_PresetInfo");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(modReconciliation::BeginReconciliation("Reconcile Presets", context()));
        auto r = modReconciliation::CurrentRun();
        modReconciliation::ReconcileAddedChannels(*r, {documented}, false, false);
        modReconciliation::AddPreset(*r, "CP", "6", "Blue", false, false);
        // The log already has its four lines before anything is executed. Remembering that length
        // lets the check below look only at what execution adds.
        const qsizetype logged = r->LogLines().size();
        ASSERT_EQ(logged, 4) << r->LogLines().join('|').toStdString();
        {
            // The held read is needed only in the case without a trigger, hence the optional. It
            // has to end with this block, before the rows are counted.
            std::optional<HeldRead> reader;
            if (c.trigger)
                show.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON PresetData_PresetInfo WHEN %1 "
                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                              .arg(QLatin1String(c.trigger)));
            else
                reader.emplace(*show.db);
            modReconciliation::ExecuteReconciliationCommands();
            if (c.trigger)
                show.exec("DROP TRIGGER refuse");
        }
        EXPECT_EQ(r->LogLines().mid(logged), c.tail);
        EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_PresetInfo"), before + c.added);
        // The refusal is also reported outside the log. The list is cleared so the next case must
        // bring its own report.
        EXPECT_FALSE(errors.isEmpty());
        errors.clear();
        // The run, the undo history and the added rows are all removed, because the next case
        // expects the same four missing entries and a count starting from the same number.
        modReconciliation::DiscardReconciliation();
        CommandHistory::ClearCommandHistory();
        show.exec(QStringLiteral("DELETE FROM PresetData_PresetInfo WHERE UUID <> '%1'").arg(documented->GetUUID()));
    }
}

TEST_F(ReconciliationFixture, OnlyUsedChannelsAreAddedWhenAsked)
{
    const auto p = preset("Color Palette", "4", "Red");
    console("Color Palette", "4", "Red", 1);
    console("Color Palette", "4", "Red", 2);
    // The console has channels 1 and 2 for this preset, but only channel 2 has a lit row, so
    // channel 1 is held back.
    trackedRow(2, "ParameterPreset1", "CP 4", 60);
    for (bool perPreset : {false, true}) {
        oracle = perPreset;
        auto r = run(3);
        modReconciliation::ReconcileAddedChannels(*r, {p}, true, false);
        EXPECT_EQ(r->LogLines(), QStringList{"Adding Channel : 2, Preset Type: Color Palette, ID: 4, Name: Red"}) << perPreset;
    }
}

// ---- Deleted presets and channels ----

TEST_F(ReconciliationFixture, DeletedPresetsGoWithTheirChannelsOrAreMarked)
{
    const auto kept = preset("CP", "1", "Red");
    const auto gone = preset("CP", "12", "Amber");
    for (int c = 1; c <= 3; ++c)
        channel(*gone, c);
    console("CP", "1", "Red", 1);
    const QStringList before = dump();

    auto r = run();
    // A deleted preset is also taken out of the caller's list, so later steps working on that list
    // no longer meet it. That is why the step needs a named list it can change.
    PresetList list{kept, gone};
    modReconciliation::ReconcileDeletedPresets(*r, list, true);
    EXPECT_EQ(r->LogLines(), (QStringList{"---- Reconcilication Deleted Presets ----",
                                          "Deleting Deleted Console Preset - Preset Type: CP, ID: 12, Name: Amber"}));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], kept);
    auto group = r->BuildGroup();
    // One command for the preset and one for each of its three channels. All of them belong to one
    // group, so a single undo brings the four rows back.
    EXPECT_EQ(group->CommandCount(), 4);
    CommandHistory::ExecuteCommand(group);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_PresetInfo"), 1);
    CommandHistory::UndoCommand();
    EXPECT_EQ(dump(), before);

    auto indicate = run();
    PresetList all{kept, gone};
    // Marking leaves the preset in the list, and it stays in the show with state 2.
    modReconciliation::ReconcileDeletedPresets(*indicate, all, false);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(indicate->LogLines().last(),
              QStringLiteral("Indicating Deleted Console Preset - Preset Type: CP, ID: 12, Name: Amber"));
    execute(*indicate);
    EXPECT_EQ(stored(gone->GetUUID()).Reconcilliation_PresetState, 2);
    EXPECT_EQ(stored(kept->GetUUID()).Reconcilliation_PresetState, 0);
    // Saving the mark writes the whole record, so a field the step has no business with is checked
    // to have kept its text.
    EXPECT_EQ(stored(gone->GetUUID()).Notes, QStringLiteral("note"));
}

TEST_F(ReconciliationFixture, AFailingConsoleQueryLeavesEveryEntry)
{
    const auto p = preset("CP", "12", "Amber");
    channel(*p, 1);
    ASSERT_TRUE(show.db->SQLExecute("DROP TABLE PresetData"));
    // An unreadable console table must not pass for an empty one, as every documented entry would
    // then look deleted. Both modes have to throw before they change the list or queue a command.
    for (bool deleting : {true, false}) {
        auto r = run();
        PresetList list{p};
        EXPECT_THROW(modReconciliation::ReconcileDeletedPresets(*r, list, deleting), OrvException);
        EXPECT_THROW(modReconciliation::ReconcileDeletedChannels(*r, list, deleting), OrvException);
        EXPECT_EQ(list.size(), 1u);
        EXPECT_EQ(r->BuildGroup()->CommandCount(), 0);
    }
}

TEST_F(ReconciliationFixture, DeletedChannelsAreJudgedByChannelFixtureOrBoth)
{
    const auto p = preset("CP", "12", "Red");
    // An entry with both numbers needs a console row with that same pair: 12/3 has one, while 13/3
    // meets only 13/4 and is gone. An entry with one number is judged by that number alone, so 14
    // is found through 14/9 and fixture 7 through 99/7, but fixture 8 is nowhere. An entry with no
    // numbers cannot be judged and is left alone.
    const auto pair = channel(*p, 12, 3);
    const auto wrongFixture = channel(*p, 13, 3);
    const auto channelOnly = channel(*p, 14);
    const auto fixtureOnly = channel(*p, 0, 7);
    const auto goneFixture = channel(*p, 0, 8);
    const auto noNumbers = channel(*p, 0, 0);
    console("CP", "12", "Red", 12, 3);
    console("CP", "12", "Red", 13, 4);
    console("CP", "12", "Red", 14, 9);
    console("CP", "12", "Red", 99, 7);

    auto r = run();
    modReconciliation::ReconcileDeletedChannels(*r, {p}, false);
    EXPECT_EQ(r->LogLines(),
              (QStringList{"---- Reconciliation Deleted Channels ----",
                           "Indicating Deleted Console Channel/Fixture: 13\\3, Preset Type: CP, ID: 12, Name: Red",
                           "Indicating Deleted Console Channel/Fixture: 0\\8, Preset Type: CP, ID: 12, Name: Red"}));
    execute(*r);
    for (const auto& [entry, state] : {std::pair{pair, 0}, std::pair{wrongFixture, 2}, std::pair{channelOnly, 0},
                                       std::pair{fixtureOnly, 0}, std::pair{goneFixture, 2}, std::pair{noNumbers, 0}})
        EXPECT_EQ(stored(entry->GetUUID()).Reconcilliation_ChannelState, state)
            << entry->ChannelNumber << "/" << entry->FixtureNumber;

    // The two entries are already marked with state 2 by the run before, and deleting still finds
    // them. Of the six channel entries four remain.
    auto d = run();
    modReconciliation::ReconcileDeletedChannels(*d, {p}, true);
    EXPECT_EQ(d->LogLines().at(1),
              QStringLiteral("Deleting Deleted Console Channel/Fixture: 13\\3, Preset Type: CP, ID: 12, Name: Red"));
    execute(*d);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_PresetInfo WHERE IsChannelEntry = 1"), 4);
}

// ---- Unused presets and channels, fixture types, names ----

TEST_F(ReconciliationFixture, UnusedPresetsAreMarkedWithTheirChannels)
{
    const auto used = preset("Color Palette", "1", "Red");
    const auto unused = preset("Color Palette", "2", "Blue");
    // No lit row names CP 2, so its preset is unused. The mark has to reach this channel entry
    // too, although the log has a line for the preset only.
    const auto ch = channel(*unused, 5);
    trackedRow(1, "ParameterPreset1", "CP 1", 50);
    auto r = run();
    PresetList list{used, unused};
    modReconciliation::ReconcileUnusedPresets(*r, list);
    EXPECT_EQ(r->LogLines(), (QStringList{"---- Reconcilication Unused Presets ----",
                                          "Indicating Unused Console Preset - Preset Type: Color Palette, ID: 2, Name: Blue"}));
    // The list's own record carries the mark into the later steps.
    EXPECT_TRUE(unused->PresetUnused);
    execute(*r);
    EXPECT_EQ(stored(unused->GetUUID()).Reconcilliation_PresetState, 3);
    EXPECT_TRUE(stored(unused->GetUUID()).PresetUnused);
    EXPECT_EQ(stored(ch->GetUUID()).Reconcilliation_ChannelState, 3);
    EXPECT_TRUE(stored(ch->GetUUID()).PresetUnused);
    EXPECT_FALSE(stored(used->GetUUID()).PresetUnused);

    // Without tracked cue data nothing is used: every listed preset and channel entry is marked.
    const auto usedChannel = channel(*used, 7);
    // CP 1 is still lit in the tracked table, and the same preset was left unmarked above. Only
    // the run without tracked data makes the difference.
    auto untracked = run(3, false);
    modReconciliation::ReconcileUnusedPresets(*untracked, {used});
    modReconciliation::ReconcileUnusedChannels(*untracked, {used});
    EXPECT_EQ(untracked->LogLines(),
              (QStringList{"---- Reconcilication Unused Presets ----",
                           "Indicating Unused Console Preset - Preset Type: Color Palette, ID: 1, Name: Red",
                           "---- Reconciliation Unused Channels ----",
                           "Indicating Unused Console Channel: 7, Preset Type: Color Palette, ID: 1, Name: Red"}));
    execute(*untracked);
    EXPECT_EQ(stored(used->GetUUID()).Reconcilliation_PresetState, 3);
    EXPECT_TRUE(stored(used->GetUUID()).PresetUnused);
    EXPECT_EQ(stored(usedChannel->GetUUID()).Reconcilliation_ChannelState, 3);

    // A channel query that fails is logged and gives no channel entries; the
    // preset is still marked.
    auto failing = run();
    // The table is dropped after the presets were read into memory, so the step can still mark the
    // preset but cannot fetch its channels. That leaves one error line and one command, the
    // preset's own.
    ASSERT_TRUE(show.db->SQLExecute("DROP TABLE PresetData_PresetInfo"));
    DebugLog::Capture debug;
    modReconciliation::ReconcileUnusedPresets(*failing, {unused});
    EXPECT_TRUE(failing->LogLines().contains("Indicating Unused Console Preset - Preset Type: Color Palette, ID: 2, Name: Blue"));
    ASSERT_EQ(debug.lines().size(), 1);
    EXPECT_TRUE(debug.lines()[0].startsWith("ERROR SQLSelect : ")) << debug.lines()[0].toStdString();
    EXPECT_EQ(failing->BuildGroup()->CommandCount(), 1);
}

TEST_F(ReconciliationFixture, UnusedChannelsAreMarkedAndUsedOnesReturnFromUnused)
{
    const auto p = preset("Color Palette", "12", "Red");
    // Three starting states meet the tracked rows. Channel 12/3 has no row and goes from 1 to 3.
    // Channel 4 is lit and marked unused, so it returns from 3 to 0. Channel 6 is lit but marked
    // gone, and being used does not lift that mark, so it stays at 2 without a log line.
    const auto unused = channel(*p, 12, 3, 1);
    const auto back = channel(*p, 4, 0, 3);
    const auto usedMarked = channel(*p, 6, 0, 2);
    trackedRow(4, "ParameterPreset1", "CP 12", 50);
    trackedRow(6, "ParameterPreset1", "CP 12", 50);
    oracle = true;
    // This run is only logged and never executed, so the second one starts from the same stored
    // states.
    auto perPreset = run();
    modReconciliation::ReconcileUnusedChannels(*perPreset, {p});
    oracle = false;
    auto r = run();
    modReconciliation::ReconcileUnusedChannels(*r, {p});
    EXPECT_EQ(r->LogLines(), perPreset->LogLines());
    QStringList lines = r->LogLines();
    // Sorting keeps the test free of the order in which the channel entries are read.
    lines.sort();
    EXPECT_EQ(lines, (QStringList{"---- Reconciliation Unused Channels ----",
                                  "Changing previously unused to used Console Channel: 4, Preset Type: Color Palette, ID: 12, "
                                  "Name: Red",
                                  "Indicating Unused Console Channel/Fixture: 12\\3, Preset Type: Color Palette, ID: 12, "
                                  "Name: Red"}));
    execute(*r);
    EXPECT_EQ(stored(unused->GetUUID()).Reconcilliation_ChannelState, 3);
    EXPECT_EQ(stored(back->GetUUID()).Reconcilliation_ChannelState, 0);
    EXPECT_EQ(stored(usedMarked->GetUUID()).Reconcilliation_ChannelState, 2);
}

// A step that marks an entry queues its edit on every run, also when the
// show already holds that mark: each run is its own step of undo.
TEST_F(ReconciliationFixture, AMarkTheShowAlreadyHoldsIsQueuedAndLoggedAgain)
{
    // Each entry starts with the mark its step will give it: CP 20 is not in the console, channel
    // 9 of CP 22 is not among its console channels, and CP 21 and channel 6 of CP 23 have no
    // tracked row that uses them.
    const auto gone = preset("CP", "20", "Gone", 2);
    const auto kept = preset("CP", "22", "Kept");
    channel(*kept, 9, 0, 2);
    console("CP", "22", "Kept", 5);
    const auto idle = preset("CP", "21", "Idle", 3);
    const auto idleChannel = channel(*idle, 4, 0, 3);
    for (const auto& e : {idle, idleChannel}) {
        // State 3 set by the step comes with the unused flag. Setting it beforehand makes the
        // stored rows equal to what the step writes, which the comparison of dumps below depends
        // on.
        e->PresetUnused = true;
        e->Save();
    }
    console("CP", "21", "Idle", 4);
    const auto quiet = preset("CP", "23", "Quiet");
    channel(*quiet, 6, 0, 3);
    console("CP", "23", "Quiet", 6);

    using Step = std::function<void(ReconciliationRun&)>;
    const struct {
        const char* name;
        Step step;
        QString line;
        // Marking the unused preset takes two commands, one for CP 21 and one for its channel 4.
        // The other steps queue one each.
        int64_t commands;
    } cases[] = {
        {"deleted preset",
         [&](ReconciliationRun& r) {
             // This step changes the list it is given, so it needs a named one. The other steps
             // here accept a temporary list.
             PresetList l{gone};
             modReconciliation::ReconcileDeletedPresets(r, l, false);
         },
         "Indicating Deleted Console Preset - Preset Type: CP, ID: 20, Name: Gone", 1},
        {"deleted channel", [&](ReconciliationRun& r) { modReconciliation::ReconcileDeletedChannels(r, {kept}, false); },
         "Indicating Deleted Console Channel: 9, Preset Type: CP, ID: 22, Name: Kept", 1},
        {"unused preset", [&](ReconciliationRun& r) { modReconciliation::ReconcileUnusedPresets(r, {idle}); },
         "Indicating Unused Console Preset - Preset Type: CP, ID: 21, Name: Idle", 2},
        {"unused channel", [&](ReconciliationRun& r) { modReconciliation::ReconcileUnusedChannels(r, {quiet}); },
         "Indicating Unused Console Channel: 6, Preset Type: CP, ID: 23, Name: Quiet", 1},
    };
    const QStringList before = dump();
    for (const auto& c : cases) {
        auto r = run();
        c.step(*r);
        EXPECT_TRUE(r->LogLines().contains(c.line)) << c.name << ": " << r->LogLines().join('|').toStdString();
        EXPECT_EQ(r->BuildGroup()->CommandCount(), c.commands) << c.name;
        execute(*r);
        EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Reconcile Presets")) << c.name;
        // The show looks the same after the execution as before it, so only the undo text proves
        // that the run made a step. One undo must use that step up.
        EXPECT_EQ(dump(), before) << c.name;
        CommandHistory::UndoCommand();
        EXPECT_FALSE(CommandHistory::CanUndo()) << c.name;
        EXPECT_EQ(dump(), before) << c.name;
    }
}

TEST_F(ReconciliationFixture, FixtureTypesFollowThePatch)
{
    const auto p = preset("CP", "12", "Red");
    // Against the patch, channel 5 goes from Spot to Wash. Channel 6 differs in letter case only,
    // which is no change and gets no line. Channel 7 is not patched and keeps Beam. For 8/3 the
    // patch has only 8/9, and format 3 looks by channel alone, so it still becomes New.
    const auto changed = channel(*p, 5, 0, 0, "Spot");
    const auto caseOnly = channel(*p, 6, 0, 0, "WASH");
    const auto unpatched = channel(*p, 7, 2, 0, "Beam");
    const auto pair = channel(*p, 8, 3, 0, "Old");
    insert(*show.db, "Patch", {{"Channel", 5}, {"Fixture", 0}, {"Type", "Wash"}, {"UUID", "PA1"}});
    insert(*show.db, "Patch", {{"Channel", 6}, {"Fixture", 0}, {"Type", "Wash"}, {"UUID", "PA2"}});
    insert(*show.db, "Patch", {{"Channel", 8}, {"Fixture", 9}, {"Type", "New"}, {"UUID", "PA3"}});
    auto r = run(3);
    modReconciliation::ReconcileUpdateFixtureTypes(*r, {p});
    QStringList lines = r->LogLines();
    lines.sort();
    EXPECT_EQ(lines, (QStringList{"---- Reconcilication Update Fixture Types ----",
                                  "Changed Fixture Type - Channel/Fixture: 8/3 From: Old To: New, Preset (CP 12) Red",
                                  "Changed Fixture Type - Channel: 5 From: Spot To: Wash, Preset (CP 12) Red",
                                  "NOT Changed Fixture Type - Channel: 7 as there is not a fixture type in the patch. Preset "
                                  "(CP 12) Red"}));
    execute(*r);
    EXPECT_EQ(stored(changed->GetUUID()).FixtureType, QStringLiteral("Wash"));
    EXPECT_EQ(stored(caseOnly->GetUUID()).FixtureType, QStringLiteral("WASH"));
    EXPECT_EQ(stored(unpatched->GetUUID()).FixtureType, QStringLiteral("Beam"));
    // grandMA2 looks up channel and fixture: 8/3 is not patched there.
    auto ma2 = run(4);
    modReconciliation::ReconcileUpdateFixtureTypes(*ma2, {p});
    EXPECT_TRUE(ma2->LogLines().contains(
        "NOT Changed Fixture Type - Channel: 8 as there is not a fixture type in the patch. Preset (CP 12) Red"));
}

// A patch that cannot be read gives no type: the entry keeps its own and gets
// the no-type line.
TEST_F(ReconciliationFixture, TheFixtureTypeStepReadsAnUnreadablePatchAsNoType)
{
    const auto p = preset("CP", "12", "Red");
    channel(*p, 5, 0, 0, "Spot");
    insert(*show.db, "Patch", {{"Channel", 5}, {"Fixture", 0}, {"Type", "Wash"}, {"UUID", "PA1"}});
    auto r = run();
    // With the patch readable the step would change the type, so the different result below comes
    // from the missing table alone. This run is not executed, and the entry is still Spot for the
    // second one.
    modReconciliation::ReconcileUpdateFixtureTypes(*r, {p});
    EXPECT_TRUE(r->LogLines().contains("Changed Fixture Type - Channel: 5 From: Spot To: Wash, Preset (CP 12) Red"))
        << r->LogLines().join('|').toStdString();

    ASSERT_TRUE(show.db->SQLExecute("DROP TABLE Patch"));
    auto unreadable = run();
    DebugLog::Capture debug;
    modReconciliation::ReconcileUpdateFixtureTypes(*unreadable, {p});
    EXPECT_EQ(
        unreadable->LogLines(),
        (QStringList{"---- Reconcilication Update Fixture Types ----",
                     "NOT Changed Fixture Type - Channel: 5 as there is not a fixture type in the patch. Preset (CP 12) Red"}));
    EXPECT_EQ(
        debug.lines(),
        QStringList{"ERROR SQLSelect : SELECT Type FROM Patch WHERE Channel = 5 ErrorCode : 1 Message: no such table: Patch"});
    EXPECT_EQ(unreadable->BuildGroup()->CommandCount(), 0);
}

TEST_F(ReconciliationFixture, PresetNamesFollowTheConsole)
{
    // Four outcomes are covered. CP 12 takes the console's name, CP 13 differs in letter case only
    // and is passed over without a line, CP 14 has an empty console name and keeps its own, and CP
    // 15 is not in the console at all. The last two are logged but not changed.
    const auto renamed = preset("CP", "12", "Red");
    const auto ch = channel(*renamed, 1);
    const auto sameButCase = preset("CP", "13", "blue");
    const auto nameless = preset("CP", "14", "Kept");
    const auto gone = preset("CP", "15", "Lost");
    console("CP", "12", "Deep Red", 1);
    console("CP", "13", "Blue", 1);
    console("CP", "14", "", 1);
    auto r = run();
    modReconciliation::ReconcileUpdatePresetNames(*r, {renamed, sameButCase, nameless, gone});
    EXPECT_EQ(r->LogLines(), (QStringList{"---- Reconcilication Update Preset Names ----",
                                          "Updating Preset Name - Preset Type: CP, ID: 12, From: Red To: Deep Red",
                                          "Preset has no Name - Preset Type: CP, ID: 14",
                                          "Preset not found in console data - Preset Type: CP, ID: 15, Name: Lost"}));
    // Channel entries carry the preset's name as well, so renaming CP 12 takes one command for the
    // preset and one for its channel 1.
    EXPECT_EQ(r->BuildGroup()->CommandCount(), 2);
    execute(*r);
    EXPECT_EQ(stored(renamed->GetUUID()).PresetName, QStringLiteral("Deep Red"));
    EXPECT_EQ(stored(ch->GetUUID()).PresetName, QStringLiteral("Deep Red"));
    EXPECT_EQ(stored(sameButCase->GetUUID()).PresetName, QStringLiteral("blue"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(ch->GetUUID()).PresetName, QStringLiteral("Red"));
}

// ---- Steps meeting one entry ----

TEST_F(ReconciliationFixture, StepsOfOneRunKeepEachOthersChanges)
{
    const auto p = preset("Color Palette", "12", "Red");
    // Channels 3 and 7 are not in the console and get deleted first. Channel 5 stays and is then
    // changed by the three steps that follow: marked unused, given the patched type Wash, and
    // renamed.
    const auto gone = channel(*p, 3);
    const auto unused = channel(*p, 5, 0, 0, "Spot");
    const auto markedTwice = channel(*p, 7);
    console("Color Palette", "12", "Deep Red", 5);
    console("Color Palette", "12", "Deep Red", 6);
    insert(*show.db, "Patch", {{"Channel", 5}, {"Fixture", 0}, {"Type", "Wash"}, {"UUID", "PA1"}});
    const QStringList before = dump();

    auto r = run();
    PresetList list{p};
    // The deletion is only queued at this point, so the later steps can still read channels 3 and
    // 7 from the show. They must leave both alone, since a save after the delete could bring a row
    // back.
    modReconciliation::ReconcileDeletedChannels(*r, list, true);
    modReconciliation::ReconcileUnusedChannels(*r, list);
    modReconciliation::ReconcileUpdateFixtureTypes(*r, list);
    modReconciliation::ReconcileUpdatePresetNames(*r, list);
    execute(*r);

    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_PresetInfo WHERE ChannelNumber = 3"), 0);
    const CPresetData_PresetInfo kept = stored(unused->GetUUID());
    // All three edits have to be in the one stored record. If each step saved its own copy of the
    // row as first read, the last save would wipe out the edits before it.
    EXPECT_EQ(kept.Reconcilliation_ChannelState, 3);
    EXPECT_EQ(kept.FixtureType, QStringLiteral("Wash"));
    EXPECT_EQ(kept.PresetName, QStringLiteral("Deep Red"));
    EXPECT_EQ(stored(markedTwice->GetUUID()).Reconcilliation_ChannelState, 0); // deleted, never saved again
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_PresetInfo WHERE ChannelNumber = 7"), 0);
    // One undo restores the deleted channels as well as the edited fields, so the four steps
    // really went in as one group.
    CommandHistory::UndoCommand();
    EXPECT_EQ(dump(), before);
    (void)gone;
}

TEST_F(ReconciliationFixture, AGoneMarkOutranksAnUnusedOne)
{
    // The preset and its channel have neither console rows nor tracked rows, so both kinds of step
    // want to mark them.
    const auto p = preset("Color Palette", "12", "Red");
    const auto ch = channel(*p, 3);
    auto r = run();
    PresetList list{p};
    // Marking instead of deleting keeps the preset in the list, so the unused steps do meet it.
    // They run last and must not replace state 2 with 3, for the preset or for its channel.
    modReconciliation::ReconcileDeletedPresets(*r, list, false);
    modReconciliation::ReconcileDeletedChannels(*r, list, false);
    modReconciliation::ReconcileUnusedPresets(*r, list);
    modReconciliation::ReconcileUnusedChannels(*r, list);
    execute(*r);
    EXPECT_EQ(stored(p->GetUUID()).Reconcilliation_PresetState, 2);
    EXPECT_EQ(stored(ch->GetUUID()).Reconcilliation_ChannelState, 2);
}

} // namespace
