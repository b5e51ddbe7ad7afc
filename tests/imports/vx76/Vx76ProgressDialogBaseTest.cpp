/*
 * Tests the progress dialog base on its own, with no import behind it. A probe subclass replaces
 * the worker with two flags, and a recording host notes which end steps reach it and in what
 * order. Run opens the dialog modally. Each tick then refreshes the labels and calls CheckThread,
 * which runs the end steps and closes the dialog once the test has raised the finished flag. The
 * tests compare the host's call list, the show's log and the dialog's widgets afterwards.
 */
#include "imports/IConsoleDataHost.h"
#include "imports/ShowFixture.h"
#include "imports/vx76/Vx76ProgressDialogBase.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/text/FwTicks.h"
#include "presets/reconciliation/modReconciliation.h"
#include "support/CaptionFit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>

namespace {

struct Host : IConsoleDataHost {
    // One list for all four callbacks, so a comparison checks order and repetition as well as
    // presence.
    QStringList calls;
    void MakeShowDocumentDirty() override { calls << "dirty"; }
    void CreateTrackedCueDataDB() override { calls << "create tracked"; }
    void BuildTrackedCueDataDB() override { calls << "build tracked"; }
    // Carries the format number, so "console 0" in the expected lists also checks which console
    // was handed over.
    void KeepConsole(const Console& console) override { calls << "console " + QString::number(console.format); }
};

// A dialog whose "worker" is a flag the test sets.
class ProbeDialog : public Vx76ProgressDialogBase {
public:
    ProbeDialog(Host& host, DocContext& ctx, bool cancelEnabled = true)
        : Vx76ProgressDialogBase("dlogProbe", "Import Progess", cancelEnabled), mHost(host), mCtx(ctx)
    {}
    // Raised by Run and lowered by CheckThread; WorkerRunning reports it to the base, which
    // refuses to close while it is true.
    std::atomic<bool> running{false};
    // Set by the test, either before Run or from a single-shot timer, because RunModal blocks the
    // test body until the dialog ends.
    std::atomic<bool> finished{false};
    bool showChanged = true;
    QStringList labelsSeenAtCheck;

    // The timer must start before RunModal, since the ticks inside the modal loop are what lead to
    // CheckThread and so to the end of the wait.
    void Run(const QString& path)
    {
        SetFileName(path);
        running = true;
        StartTimer();
        RunModal();
    }
    void CheckThread() override
    {
        // Recorded before the finished test, so every check leaves an entry showing what the label
        // held at that moment.
        labelsSeenAtCheck << mControls.textLine1->text();
        if (!finished)
            return;
        // Lowered before Finish, so the dialog no longer counts as busy when it closes.
        running = false;
        RunShowEndSteps(mHost, mCtx, showChanged);
        Finish();
    }
    bool WorkerRunning() const override { return running; }
    using Vx76ProgressDialogBase::ElapsedMinutesLine;
    using Vx76ProgressDialogBase::Refuse;

private:
    Host& mHost;
    DocContext& mCtx;
};

class Vx76ProgressDialogBaseTest : public ImportShowTest {
protected:
    // Each test gets a new fixture and so an empty call list. The host also outlives the dialogs,
    // which keep a reference to it.
    Host host;
};

} // namespace

TEST_F(Vx76ProgressDialogBaseTest, TheWindowHasTheSharedLayoutAndItsCancelAsAsked)
{
    for (bool cancelEnabled : {true, false}) {
        ProbeDialog dialog(host, ctx, cancelEnabled);
        EXPECT_EQ(dialog.windowTitle(), "Import Progess");
        EXPECT_EQ(dialog.size(), QSize(458, 214));
        auto* cancel = dialog.findChild<QPushButton*>("pushCancel");
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->isEnabled(), cancelEnabled);
        EXPECT_FALSE(cancel->isDefault());
        EXPECT_EQ(dialog.findChild<QTimer*>("timrUIUpdate")->interval(), 500);
        EXPECT_FALSE(dialog.findChild<QTimer*>("timrUIUpdate")->isActive());
        EXPECT_TRUE(CaptionsFit(&dialog));
    }
}

TEST_F(Vx76ProgressDialogBaseTest, SettersOnlyStoreAndATickShowsTheLatestBeforeCheckingTheWorker)
{
    ProbeDialog dialog(host, ctx);
    dialog.SetLine1("first");
    dialog.SetLine1("second");
    dialog.SetLine3("three");
    dialog.SetProgressMaximum(10);
    dialog.SetProgressValue(4);
    auto* line1 = dialog.findChild<QLabel*>("textLine1");
    auto* bar = dialog.findChild<FwProgressBar*>("progProgressBar");
    auto* total = dialog.findChild<FwProgressBar*>("progTotalProgressBar");
    EXPECT_EQ(line1->text(), "");
    EXPECT_EQ(bar->Maximum(), 100);
    // Called directly, so the test needs neither an event loop nor the 500 ms wait.
    dialog.timrUIUpdate_Action();
    EXPECT_EQ(line1->text(), "second");
    EXPECT_EQ(dialog.findChild<QLabel*>("textLine3")->text(), "three");
    EXPECT_EQ(bar->Maximum(), 10);
    EXPECT_EQ(bar->Value(), 4);
    // Nothing sets the upper bar, so its first tick zeroes it.
    EXPECT_EQ(total->Maximum(), 0);
    // A single entry holding "second" proves that the tick checked the worker once, and only after
    // the label was updated.
    EXPECT_EQ(dialog.labelsSeenAtCheck, QStringList{"second"});
}

// The run's log is one entry that is no error: a show that logs only errors
// takes none of it, its error lines included.
TEST_F(Vx76ProgressDialogBaseTest, TheEndStepsRunInOrderAndHandTheLogOverAsOneEntry)
{
    int snapshots = 0;
    ctx.buildPresetLastImportIfEmpty = [&snapshots](const std::shared_ptr<SQLiteDatabase>&) { ++snapshots; };
    for (const bool onlyErrors : {false, true}) {
        SCOPED_TRACE(onlyErrors ? "only errors" : "everything");
        // Host and log are shared by both rounds, so what the first one left must go or the exact
        // comparisons below would fail.
        host.calls.clear();
        ctx.log->TakeText();
        ctx.log->SetLogOnlyErrors(onlyErrors);
        ProbeDialog dialog(host, ctx);
        dialog.LogText("Processing Patch.");
        dialog.LogText("ERROR: Patch Save Object Error: x");
        QTimer::singleShot(50, [&dialog] { dialog.finished = true; });
        dialog.Run(dir.filePath("sub/Show.xml"));
        EXPECT_FALSE(dialog.isVisible());
        // The worker stored the file's name with its rows; the window takes the show's console.
        EXPECT_EQ(host.calls, (QStringList{"console 0", "dirty", "create tracked", "build tracked"}));
        // Each LogText line ends in one newline, and the handover adds another, hence the blank
        // line at the end.
        EXPECT_EQ(ctx.log->Text(),
                  onlyErrors ? QString() : QStringLiteral("Processing Patch.\nERROR: Patch Save Object Error: x\n\n"));
    }
    // One snapshot call for each of the two rounds, whatever the log setting.
    EXPECT_EQ(snapshots, 2);
}

// A run the show took nothing of leaves nothing to save and the last imported
// file as it was; the log and the rebuilds still follow.
TEST_F(Vx76ProgressDialogBaseTest, AnEndThatLeftTheShowAsItWasNeitherMarksItNorRecordsTheFile)
{
    ProbeDialog dialog(host, ctx);
    dialog.showChanged = false;
    dialog.LogText("ERROR - File not imported, the rows it replaces could not be deleted.");
    // Raised before Run, so the first tick already ends the dialog.
    dialog.finished = true;
    dialog.Run(dir.filePath("Show.xml"));
    EXPECT_EQ(host.calls, (QStringList{"console 0", "create tracked", "build tracked"}));
    EXPECT_EQ(ctx.log->Text(), "ERROR - File not imported, the rows it replaces could not be deleted.\n\n");
}

TEST_F(Vx76ProgressDialogBaseTest, AnExistingPresetSnapshotIsKept)
{
    sql("INSERT INTO PresetData_LastImport (PresetType, PresetID) VALUES ('Preset', '1')");
    // Uses the real builder instead of a counter; a count of 1 shows the row was neither removed
    // nor doubled.
    ctx.buildPresetLastImportIfEmpty = &modReconciliation::BuildPresetLastImportIfEmpty;
    ProbeDialog dialog(host, ctx);
    dialog.finished = true;
    dialog.Run("f.xml");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_LastImport WHERE PresetType = 'Preset' AND PresetID = '1'"), 1);
}

TEST_F(Vx76ProgressDialogBaseTest, TheCloseBoxAndEscapeCannotEndTheWaitWhileTheWorkerRuns)
{
    ProbeDialog dialog(host, ctx);
    // All three timers fire before the first 500 ms tick, so at 60 ms only the close box or Escape
    // could have hidden the window.
    QTimer::singleShot(30, [&dialog] {
        dialog.close();
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTimer::singleShot(60, [&dialog] { EXPECT_TRUE(dialog.isVisible()); });
    QTimer::singleShot(80, [&dialog] { dialog.finished = true; });
    dialog.Run("f.xml");
    // Four calls are one full set of end steps, so the refused closes neither skipped nor repeated
    // them.
    EXPECT_EQ(host.calls.size(), 4);
}

TEST_F(Vx76ProgressDialogBaseTest, ARefusedRunKeepsItsLineAndNeverShowsTheWindow)
{
    ProbeDialog dialog(host, ctx);
    dialog.Refuse("ERROR: Vx76 XML Import Invalid Parameters.");
    EXPECT_FALSE(dialog.isVisible());
    // The line stays in the dialog's own text with a single newline, as no handover to the show's
    // log takes place.
    EXPECT_EQ(dialog.LogTextSoFar(), "ERROR: Vx76 XML Import Invalid Parameters.\n");
    EXPECT_TRUE(host.calls.isEmpty());
    EXPECT_EQ(ctx.log->Text(), "");
}

TEST_F(Vx76ProgressDialogBaseTest, ElapsedMinutesAreAPlainFraction)
{
    FwTicks::SetSource([] { return int64_t(6400); });
    // 6400 - 1000 = 5400 ticks, and 5400 / 3600 = 1.5, so a minute counts as 3600 ticks.
    EXPECT_EQ(ProbeDialog::ElapsedMinutesLine("Import took", 1000), "Import took = 1.5 minutes.");
    // The source is static, so the fixed 6400 must not stay in place for later tests.
    FwTicks::SetSource({});
}
