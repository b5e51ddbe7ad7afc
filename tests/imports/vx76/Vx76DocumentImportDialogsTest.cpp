/*
 * Checks the two dialogs around a Vx76 import: the one that chooses the kinds of data and the one
 * that runs the import and shows its progress. The progress tests hand a file to ProcessFile and
 * then compare the show database, the counters of the host and the log of the context, because a
 * run has to leave all three in agreement. One test goes round the dialog and drives the worker
 * thread itself. The chosen kinds are held in one options object for the whole program, so both
 * fixtures copy it first and put it back in TearDown.
 */
#include "imports/ConsoleHoldingHost.h"
#include "imports/ShowFixture.h"
#include "imports/vx76/dlogConsoleImportProgressVx76.h"
#include "imports/vx76/dlogVx76ImportFile.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "imports/vx76/thrdImportVx76XML.h"
#include "platform/runtime/OrvException.h"
#include "support/CaptionFit.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The dialogs' host keeps the show's console as the window does.
using Host = ConsoleHoldingHost;

// One device, one cue and one fixture on channel 3, so a stored run leaves a single CueData row,
// and the control type to be passed on is "tracking".
const QByteArray kShow = R"(<vx76 control_type="tracking"><patch><devices><device channel="3" name="Spot"/></devices></patch>
  <stacks><stack num="1"><cue num="1"><cue_data><fixture chan="3"><int val="10"/></fixture></cue_data></cue></stack></stacks>
</vx76>)";

class Vx76ProgressDialog : public ImportShowTest {
protected:
    Host host;
    // A copy, made when the fixture is constructed and so before SetUp turns the kinds on. Were it
    // taken after that, TearDown would leave the changed options to the tests that follow.
    Vx76DocumentImportOptions saved = modVx76DocumentImport::Options();
    void SetUp() override
    {
        ImportShowTest::SetUp();
        // A reference to the shared options, so the dialog's run sees these settings without being
        // handed them. With every kind on, what gets stored depends on the file alone.
        Vx76DocumentImportOptions& o = modVx76DocumentImport::Options();
        o.ImportPatch = o.ImportGroups = o.ImportPresets = o.ImportColorPalettes = o.ImportBeamPalettes = o.ImportCueData = true;
    }
    void TearDown() override { modVx76DocumentImport::Options() = saved; }
};

} // namespace

TEST_F(Vx76ProgressDialog, AStoredImportRunsTheEndStepsOnce)
{
    dlogConsoleImportProgressVx76 dialog(host);
    EXPECT_EQ(dialog.windowTitle(), "Import Progess");
    EXPECT_FALSE(dialog.findChild<QPushButton*>("pushCancel")->isEnabled());
    EXPECT_TRUE(CaptionsFit(&dialog));
    QElapsedTimer clock;
    clock.start();
    // The last argument chooses Replace mode; false merges. When the call returns the run is over
    // and the dialog has closed itself, which is why the results can be read at once and the time
    // is bounded.
    dialog.ProcessFile(writeFile("Show One.xml", kShow), ctx, false);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_TRUE(dialog.Stored());
    EXPECT_FALSE(dialog.isVisible());
    // Counts and not flags: a value of 2 would mean that the end steps ran twice for one import.
    EXPECT_EQ(host.dirty, 1);
    EXPECT_EQ(host.tracked, 1);
    EXPECT_EQ(host.controlType, "tracking");
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"Show One.xml"});
    // The run wrote the console with its rows; the window's copies follow.
    EXPECT_EQ(host.console(), "6|tracking");
    EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"6|tracking"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 1);
    EXPECT_TRUE(ctx.log->Text().contains("Processing Stacks."));
}

// A refused file writes no console row and leaves the show as it was: its
// console, no change to save, the last imported file still the one before.
// The run still hands its log on and rebuilds the tracked cue data.
TEST_F(Vx76ProgressDialog, ARefusedFileStillRunsTheEndSteps)
{
    sql("INSERT INTO Patch (UUID, Channel) VALUES ('P', 5)");
    dlogConsoleImportProgressVx76 dialog(host);
    // The file is well-formed XML, so it is its root element that gets it refused. Replace mode is
    // on to show that the old patch row is not removed before the file has been accepted.
    dialog.ProcessFile(writeFile("notvx.xml", "<show/>"), ctx, true);
    EXPECT_FALSE(dialog.Stored());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(rows("SELECT Channel FROM Patch"), QStringList{"5"});
    EXPECT_EQ(host.formatChanges, 0);
    // ifnull makes a format that was never written read as 0, so the check does not depend on how
    // a NULL is turned into text.
    EXPECT_EQ(rows("SELECT ifnull(ConsoleDataFormat, 0) FROM VersionInfo"), QStringList{"0"});
    EXPECT_EQ(host.dirty, 0);
    EXPECT_EQ(host.tracked, 1);
    // An empty list means that ProductionInfo has no row at all, which is not the same as a row
    // with an empty file name.
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{});
    const QStringList lines = ctx.log->Text().split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.mid(1, 2), (QStringList{"Importing Vx76 xml file - notvx.xml", "Replace Import Mode."}));
}

// A run that raises inside its removal step (the snapshot taken before it)
// has the removal taken back: the show is as it was, with nothing to save and
// no file recorded, and the failure is in its log.
TEST_F(Vx76ProgressDialog, AnImportThatRaisesIsReportedRunsTheEndStepsAndCloses)
{
    sql("INSERT INTO Patch (UUID, Channel) VALUES ('P', 5)");
    int snapshots = 0;
    // Raises on the first call only, so a later snapshot in the same run would go through. The
    // counter is captured by reference and has to outlive the run.
    ctx.buildPresetLastImport = [&snapshots](const std::shared_ptr<SQLiteDatabase>&) {
        if (++snapshots == 1)
            throw OrvException(QStringLiteral("snapshot failed"));
    };
    dlogConsoleImportProgressVx76 dialog(host);
    QElapsedTimer clock;
    clock.start();
    // Replace mode is needed here, since the snapshot that raises belongs to the removal of the
    // old rows.
    dialog.ProcessFile(writeFile("f.xml", kShow), ctx, true);
    EXPECT_LT(clock.elapsed(), 3000);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Stored());
    EXPECT_EQ(rows("SELECT Channel FROM Patch"), QStringList{"5"});
    EXPECT_EQ(host.formatChanges, 0);
    EXPECT_EQ(host.dirty, 0);
    EXPECT_EQ(host.tracked, 1);
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{});
    EXPECT_TRUE(ctx.log->Text().contains("ERROR: snapshot failed"));
    EXPECT_EQ(show->TransactionDepth(), 0);
}

TEST_F(Vx76ProgressDialog, AStopRequestEndsTheRunAtItsNextCheckpointWithNothingOfTheFileStored)
{
    // No control of the dialog sends it (its Cancel stays disabled); the worker's
    // and the dialog's destructors do, when the program ends during a run.
    sql("INSERT INTO Patch (UUID, Channel) VALUES ('P', 5)");
    Vx76ImportContext run;
    run.doc = ctx;
    run.replaceData = true;
    run.progress = std::make_shared<ImportProgressState>();
    run.documentOptions = modVx76DocumentImport::Options();
    thrdImportVx76XML thread;
    // The request is made before the thread starts, so the run meets it at its first checkpoint
    // whatever the timing. A request sent after the start could come too late for so small a file.
    thread.CancelThread();
    ASSERT_TRUE(thread.ProcessFile(writeFile("f.xml", kShow), run));
    ASSERT_TRUE(thread.Wait(10000));
    EXPECT_EQ(thread.GetState(), WorkerThread::State::Cancelled);
    // Wait has returned, yet this stays false: a cancelled run does not count as finished, so the
    // state is what tells the two ends apart.
    EXPECT_FALSE(thread.IsThreadFinished());
    // The first checkpoint comes after the replace removals, before any section.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 0);
    EXPECT_EQ(show->TransactionDepth(), 0);
    // SQLite refuses a BEGIN inside an open transaction, so this asks the connection itself and
    // does not rely on the depth counter alone.
    EXPECT_TRUE(show->SQLExecute("BEGIN"));
    EXPECT_TRUE(show->SQLExecute("ROLLBACK"));
}

TEST_F(Vx76ProgressDialog, InvalidParametersStartNothingAndReachNoView)
{
    dlogConsoleImportProgressVx76 dialog(host);
    // The path names a file that was never written. The error goes to the dialog's own text, while
    // the show's log stays empty and the host is not marked dirty.
    dialog.ProcessFile(dir.filePath("gone.xml"), ctx, true);
    EXPECT_FALSE(dialog.Stored());
    EXPECT_EQ(dialog.LogTextSoFar(), "ERROR: Vx76 XML Import Invalid Parameters.\n");
    EXPECT_EQ(ctx.log->Text(), "");
    EXPECT_EQ(host.dirty, 0);
}

class Vx76ImportFileDialog : public ::testing::Test {
protected:
    Vx76DocumentImportOptions saved = modVx76DocumentImport::Options();
    void TearDown() override { modVx76DocumentImport::Options() = saved; }
    static QList<bool> flags()
    {
        // The order of this list is what the expected values are written in: groups are at index 1
        // and beam palettes at index 4, the two that the OK test unticks.
        const Vx76DocumentImportOptions& o = modVx76DocumentImport::Options();
        return {o.ImportPatch, o.ImportGroups, o.ImportPresets, o.ImportColorPalettes, o.ImportBeamPalettes, o.ImportCueData};
    }
};

TEST_F(Vx76ImportFileDialog, OKStoresTheBoxesInOrderAndEveryOpeningStartsAllChecked)
{
    // Clears every kind first, so each true found afterwards was put there by OK.
    modVx76DocumentImport::Options() = {};
    {
        dlogVx76ImportFile dialog;
        EXPECT_EQ(dialog.size(), QSize(280, 318));
        QTimer::singleShot(0, [&dialog] {
            EXPECT_EQ(dialog.findChild<QPushButton*>("pushOK")->geometry(), QRect(88, 278, 80, 20));
            EXPECT_EQ(dialog.findChild<QPushButton*>("pushCancel")->geometry(), QRect(180, 278, 80, 20));
            EXPECT_TRUE(CaptionsFit(&dialog));
            dialog.findChild<QCheckBox*>("ckbxImportGroups")->setChecked(false);
            dialog.findChild<QCheckBox*>("ckbxImportBeamPalettes")->setChecked(false);
            dialog.findChild<QPushButton*>("pushOK")->click();
        });
        EXPECT_TRUE(dialog.ShowDialog());
    }
    EXPECT_EQ(flags(), (QList<bool>{true, false, true, true, false, true}));
    // Constructed but not shown. Two kinds are stored as false at this point, so checked boxes
    // prove that a new dialog does not take its state from the stored options.
    dlogVx76ImportFile again;
    for (QCheckBox* box : again.findChildren<QCheckBox*>())
        EXPECT_TRUE(box->isChecked()) << box->objectName().toStdString();
}

TEST_F(Vx76ImportFileDialog, CancelEscapeAndTheCloseBoxStoreNothing)
{
    // All kinds start false while the dialog opens with all boxes checked, so any way of closing
    // that stored them would show up as true values.
    modVx76DocumentImport::Options() = {};
    const std::function<void(dlogVx76ImportFile&)> ways[] = {
        [](dlogVx76ImportFile& d) { d.findChild<QPushButton*>("pushCancel")->click(); },
        [](dlogVx76ImportFile& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](dlogVx76ImportFile& d) { d.close(); },
    };
    for (const auto& way : ways) {
        dlogVx76ImportFile dialog;
        QTimer::singleShot(0, [&] { way(dialog); });
        EXPECT_FALSE(dialog.ShowDialog());
    }
    EXPECT_EQ(flags(), (QList<bool>{false, false, false, false, false, false}));
}
