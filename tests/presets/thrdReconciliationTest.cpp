/*
 * Runs preset reconciliation on a worker thread against the fixture's databases and checks what
 * the show holds afterwards. Most tests seed documented presets, console presets and tracked rows,
 * open a run with BeginReconciliation, hand it to a thrdReconciliation and wait for it to end.
 * ExecuteReconciliationCommands then turns the result into one CommandHistory entry, which a
 * single undo takes back. Two tests let dlogReconciliationProgress start the worker instead and
 * poll it until its thread is gone. Dumps taken after seeding are the yardstick for an undone or
 * failed run.
 */
#include "ReconciliationFixture.h"

#include "presets/reconciliation/dlogReconciliationProgress.h"
#include "presets/reconciliation/thrdReconciliation.h"
#include "support/CaptionFit.h"

#include <QElapsedTimer>
#include <algorithm>
#include <mutex>
#include <sqlite3.h>
#include <thread>
#include <QLabel>
#include <QTest>

namespace {

// Sets the Do Nothing flag of five groups. Unused channels, fixture types and preset names keep
// their defaults, which count as not selected, so ProgressMaximum gives 0.
CReconcileDialogState doNothing()
{
    CReconcileDialogState o;
    o.AddedPresets_DoNothing = o.DeletedPresets_DoNothing = o.AddedChannels_DoNothing = o.DeletedChannels_DoNothing
        = o.UnusedPresets_DoNothing = o.AllPresets = true;
    return o;
}

// Asks for work in all eight groups that ProgressMaximum counts: added, deleted and unused
// presets, added, deleted and unused channels, fixture types and preset names. Added presets have
// two choices on but count once.
CReconcileDialogState everything()
{
    CReconcileDialogState o;
    o.AddedPresets_AddUndocumented = o.AddedPresets_AddNew = true;
    o.AddedPresets_PresetType = QStringLiteral("Color Palette");
    o.DeletedPresets_IndicatePresets = true;
    o.AddedChannels_AddChannels = true;
    o.DeletedChannels_IndicateChannels = true;
    o.UnusedPresets_SetToIgnore = true;
    o.UnusedChannels_IndicateChannels = true;
    o.UpdateFixtureType = o.UpdatePresetName = true;
    return o;
}

class ReconciliationThreadTest : public ReconciliationFixture {
protected:
    // Polls the dialog as its timer does until the worker has ended.
    bool waitForEnd(dlogReconciliationProgress& d, int ms = 2000)
    {
        QElapsedTimer clock;
        clock.start();
        // qWait keeps events flowing between polls, and the direct call means the result does not
        // hang on the dialog's own timer firing. A null Thread() marks the end. After ms
        // milliseconds the loop gives up and the result is false, so the caller's ASSERT_TRUE
        // reports a worker that takes too long.
        while (d.Thread() && clock.elapsed() < ms) {
            QTest::qWait(20);
            d.timrUIUpdate_Action();
        }
        return !d.Thread();
    }
};

TEST_F(ReconciliationThreadTest, TheProgressMaximumCountsTheGroupsNotOnDoNothing)
{
    EXPECT_EQ(thrdReconciliation::ProgressMaximum(doNothing()), 0);
    EXPECT_EQ(thrdReconciliation::ProgressMaximum(everything()), 8);
    // Starts from 0. Deleted channels taken off Do Nothing add 1 and UpdatePresetName adds 1,
    // which makes 2.
    CReconcileDialogState o = doNothing();
    o.AddedPresets_AddNew = true; // runs, yet Do Nothing keeps it out of the count
    o.DeletedChannels_DoNothing = false;
    o.UpdatePresetName = true;
    EXPECT_EQ(thrdReconciliation::ProgressMaximum(o), 2);
}

TEST_F(ReconciliationThreadTest, EveryStepRunsInOrderAndTheGroupIsOneUndoStep)
{
    // The seed gives the steps differences to find: preset 9 is documented but not on the console,
    // preset 2 is on the console but not documented, channel 6 belongs to console preset 1 only,
    // and the console says Deep Red where the documentation says Red.
    const auto documented = preset("Color Palette", "1", "Red");
    const auto ch = channel(*documented, 5, 0, 0, "Spot");
    const auto gone = preset("Color Palette", "9", "Lost");
    console("Color Palette", "1", "Deep Red", 5);
    console("Color Palette", "1", "Deep Red", 6);
    console("Color Palette", "2", "Blue", 7);
    // Channel 5 is documented as Spot but patched as Wash; the fixture type step has to settle
    // this in favour of the patch.
    insert(*show.db, "Patch", {{"Channel", 5}, {"Fixture", 0}, {"Type", "Wash"}, {"UUID", "PA1"}});
    trackedRow(5, "ParameterPreset1", "CP 1", 50);
    trackedRow(7, "ParameterPreset1", "CP 2", 50);
    // Taken once all seeding is done, so that the undo at the end has to bring back exactly this
    // state.
    const QStringList before = dump();

    ASSERT_TRUE(modReconciliation::BeginReconciliation("Reconcile Presets", context()));
    // Kept here as well as in the worker, so that the run's log can be read after the worker has
    // ended.
    auto run = modReconciliation::CurrentRun();
    thrdReconciliation thread(run, everything(), {documented, gone});
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(thread.Wait(10000));
    ASSERT_TRUE(thread.IsThreadFinished()) << thread.ErrorMessage().toStdString();
    EXPECT_EQ(thread.GetProgress().text, QStringLiteral("Updating Preset Documentation Data"));
    EXPECT_EQ(thread.GetProgress().value, 8);
    // Seven headers for eight counted groups: the added channels step logs no line that starts
    // with four dashes. The texts are compared letter for letter, so a change to a logged header
    // has to be made here too.
    QStringList headers;
    for (const QString& line : run->LogLines())
        if (line.startsWith("----"))
            headers << line;
    EXPECT_EQ(headers,
              (QStringList{"---- Reconcilication Add Undocumented Presets ----", "---- Reconcilication Deleted Presets ----",
                           "---- Reconciliation Deleted Channels ----", "---- Reconcilication Unused Presets ----",
                           "---- Reconciliation Unused Channels ----", "---- Reconcilication Update Fixture Types ----",
                           "---- Reconcilication Update Preset Names ----"}));
    // The undo entry is looked for only after this call. Its menu text is the caption given to
    // BeginReconciliation with Undo in front.
    modReconciliation::ExecuteReconciliationCommands();
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Reconcile Presets"));
    // The filter on IsChannelEntry leaves the preset's own entry; without it, an entry for channel
    // 7 would be counted too.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_PresetInfo WHERE PresetID = '2' AND IsChannelEntry = 0"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_PresetInfo WHERE ChannelNumber = 6"), 1);
    EXPECT_EQ(stored(gone->GetUUID()).Reconcilliation_PresetState, 2);
    // This is the channel entry, not the preset's own: the new name has to reach it as well.
    const CPresetData_PresetInfo kept = stored(ch->GetUUID());
    EXPECT_EQ(kept.FixtureType, QStringLiteral("Wash"));
    EXPECT_EQ(kept.PresetName, QStringLiteral("Deep Red"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(dump(), before);
}

// The run holds no transaction on the show while its steps read: a write of
// another task made while a step reads (here, once the step is inside its
// read of the tracked data) goes in.
TEST_F(ReconciliationThreadTest, AnotherTasksWriteDuringARunGoesIn)
{
    const auto documented = preset("Color Palette", "1", "Red");
    channel(*documented, 5);
    console("Color Palette", "1", "Red", 5);
    trackedRow(5, "ParameterPreset1", "CP 1", 50);
    SQLiteDatabase& data = *tracked->Connection();
    // A view takes over the table's name below, so a plain read of ChannelData calls
    // write_meanwhile and the reading code needs no change.
    ASSERT_TRUE(data.SQLExecute("ALTER TABLE ChannelData RENAME TO ChannelDataRows"));
    // SQLite gets a bare pointer to this and no destroy callback, so the object has to outlive the
    // last read of the view.
    struct Writer {
        SQLiteDatabase* show;
        std::once_flag once;
        bool stored = false;
        QString error;
    } writer{show.db.get(), {}, false, {}};
    {
        // The raw handle is used under the connection's lock, which ends with this block, before
        // the next SQLExecute. SQLite registers functions per connection, so the view can be read
        // only through this one.
        auto lock = data.LockConnection();
        ASSERT_EQ(sqlite3_create_function_v2(
                      data.Handle(), "write_meanwhile", 0, SQLITE_UTF8, &writer,
                      [](sqlite3_context* context, int, sqlite3_value**) {
                          auto* w = static_cast<Writer*>(sqlite3_user_data(context));
                          // SQLite may call the function for every row read; the flag keeps it to
                          // one write.
                          std::call_once(w->once, [w] {
                              std::thread task([w] {
                                  w->stored = w->show->SQLExecute("UPDATE PresetData_PresetInfo SET Notes = 'meanwhile'");
                                  w->error = w->show->ErrorMessage();
                              });
                              // Joining inside the function holds the read open until the write
                              // has succeeded or failed, so the two are certain to overlap.
                              task.join();
                          });
                          // A nonzero result lets the row pass the WHERE, so the view yields the
                          // same rows as the table.
                          sqlite3_result_int(context, 1);
                      },
                      nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    ASSERT_TRUE(data.SQLExecute("CREATE VIEW ChannelData AS SELECT * FROM ChannelDataRows WHERE write_meanwhile()"));

    ASSERT_TRUE(modReconciliation::BeginReconciliation("Reconcile Presets", context()));
    thrdReconciliation thread(modReconciliation::CurrentRun(), everything(), {documented});
    ASSERT_TRUE(thread.Start());
    ASSERT_TRUE(thread.Wait(10000));
    ASSERT_TRUE(thread.IsThreadFinished()) << thread.ErrorMessage().toStdString();
    EXPECT_TRUE(writer.stored) << writer.error.toStdString();
    // The run's commands are not executed in this test, so the note read back comes from the other
    // task's write alone.
    EXPECT_EQ(stored(documented->GetUUID()).Notes, QStringLiteral("meanwhile"));
}

TEST_F(ReconciliationThreadTest, AllDoNothingFinishesWithoutAnUndoEntry)
{
    preset("CP", "1", "Red");
    dlogReconciliationProgress d;
    QString shownLog;
    d.SetLogPresenter([&](const QString& log) { shownLog = log; });
    EXPECT_TRUE(CaptionsFit(&d));
    ASSERT_TRUE(d.Start(doNothing(), {}));
    ASSERT_TRUE(waitForEnd(d));
    // With no group selected the worker still goes through to the caption of its last step.
    EXPECT_EQ(d.findChild<QLabel*>("textLine1")->text(), QStringLiteral("Updating Preset Documentation Data"));
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(shownLog, QString());
}

TEST_F(ReconciliationThreadTest, AFailingStepClosesTheDialogAndWritesNothing)
{
    const auto p = preset("CP", "1", "Red");
    // Adding undocumented presets needs this table, so that step fails and the log names it. The
    // dump follows the drop, so only changes made by the run could show up as a difference.
    ASSERT_TRUE(show.db->SQLExecute("DROP TABLE PresetData"));
    const QStringList before = dump();
    dlogReconciliationProgress d;
    QString shownLog;
    d.SetLogPresenter([&](const QString& log) { shownLog = log; });
    ASSERT_TRUE(d.Start(everything(), {p}));
    ASSERT_TRUE(waitForEnd(d));
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(shownLog.contains("ended with an error")) << shownLog.toStdString();
    EXPECT_TRUE(shownLog.contains("modReconciliation.ReconcileAddUndocumentedPresets")) << shownLog.toStdString();
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(modReconciliation::CurrentRun(), nullptr);
}

// A cancel request, by CancelThread or the worker's own (the progress
// dialog's), is only recorded: every step the options ask for still runs, the
// worker ends Finished and its group is the one undo step.
TEST_F(ReconciliationThreadTest, ACancelRequestIsOnlyRecordedAndTheRunGoesToItsEnd)
{
    const auto documented = preset("Color Palette", "1", "Red");
    const auto ch = channel(*documented, 5, 0, 0, "Spot");
    const auto gone = preset("Color Palette", "9", "Lost");
    console("Color Palette", "1", "Deep Red", 5);
    console("Color Palette", "2", "Blue", 7);
    insert(*show.db, "Patch", {{"Channel", 5}, {"Fixture", 0}, {"Type", "Wash"}, {"UUID", "PA1"}});
    trackedRow(5, "ParameterPreset1", "CP 1", 50);
    trackedRow(7, "ParameterPreset1", "CP 2", 50);
    const QStringList before = dump();
    // Both passes use the same seed: the undo closing the first one brings the database back for
    // the second.
    for (const bool byThread : {false, true}) {
        SCOPED_TRACE(byThread ? "CancelThread" : "the worker's Cancel");
        ASSERT_TRUE(modReconciliation::BeginReconciliation("Reconcile Presets", context()));
        auto run = modReconciliation::CurrentRun();
        // The entries as stored: a run changes the listed ones in place.
        auto load = [this](const QString& uuid) {
            return std::make_shared<CPresetData_PresetInfo>(uuid, show.db, CPresetData_PresetInfo::kTableName);
        };
        // Undo restores the database, not these objects. If documented and gone were passed
        // directly, the second pass would start with whatever the first had changed in them.
        thrdReconciliation thread(run, everything(), {load(documented->GetUUID()), load(gone->GetUUID())});
        if (byThread)
            thread.CancelThread();
        else
            thread.Cancel();
        // The request is already in place here, so no step can have run ahead of it.
        ASSERT_TRUE(thread.Start());
        ASSERT_TRUE(thread.Wait(10000));
        ASSERT_TRUE(thread.IsThreadFinished()) << thread.ErrorMessage().toStdString();
        EXPECT_FALSE(run->Busy().load());
        EXPECT_EQ(thread.GetProgress().text, QStringLiteral("Updating Preset Documentation Data"));
        EXPECT_EQ(thread.GetProgress().value, 8);
        EXPECT_EQ(std::count_if(run->LogLines().begin(), run->LogLines().end(),
                                [](const QString& line) { return line.startsWith("----"); }),
                  7);
        modReconciliation::ExecuteReconciliationCommands();
        EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_PresetInfo WHERE PresetID = '2' AND IsChannelEntry = 0"), 1);
        EXPECT_EQ(stored(ch->GetUUID()).FixtureType, QStringLiteral("Wash"));
        EXPECT_EQ(stored(ch->GetUUID()).PresetName, QStringLiteral("Deep Red"));
        CommandHistory::UndoCommand();
        EXPECT_EQ(dump(), before);
    }
}

} // namespace
