/*
 * Runs a delimited cue text file through the progress dialog and its worker thread, then checks
 * what the run leaves behind. ProcessFileThreaded blocks until the import ends, so checks made
 * during the run are queued on a timer beforehand and the results are read after it returns. The
 * outcome is seen in the dialog's widgets, the host's counters, the show's rows, the prompts and
 * the logs. A good file, one with too many values and an unreadable one are covered.
 */
#include "ShowFixture.h"

#include "commands/CommandHistory.h"
#include "imports/CCueListImportOptions.h"
#include "imports/IConsoleDataHost.h"
#include "imports/cuetext/dlogImportThreaded.h"
#include "imports/cuetext/thrdImportCueListCSV.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/FwProgressBar.h"
#include "support/CaptionFit.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

// Counts the dialog's calls back to its host: a stored file is expected to bring one of each, a
// failed one must leave dirty at 0.
struct Host : IConsoleDataHost {
    int dirty = 0;
    int sequences = 0;
    void MakeShowDocumentDirty() override { ++dirty; }
    void BuildSequenceArray() override { ++sequences; }
};

class ImportThreadedDialog : public ImportShowTest {
protected:
    Host host;
    void SetUp() override
    {
        ImportShowTest::SetUp();
        // The command history is static and outlives a test, so it is cleared on both sides;
        // otherwise the CanUndo check could see another test's command.
        CommandHistory::ClearCommandHistory();
    }
    void TearDown() override { CommandHistory::ClearCommandHistory(); }
    CCueListImportOptions options()
    {
        CCueListImportOptions o;
        o.DelimiterCharacter = ",";
        o.CueIncrement = 1;
        // Index 0 is a blank placeholder and file columns count from 1, so the line "1,5" gives
        // SequenceID 1 and CueNumber 5.
        o.FieldsArray = {"", "SequenceID", "CueNumber"};
        return o;
    }
};

} // namespace

TEST_F(ImportThreadedDialog, ShowsItsBarAndCannotBeClosedByTheUser)
{
    dlogImportThreaded dialog(host);
    EXPECT_EQ(dialog.windowTitle(), "Import Progress");
    EXPECT_EQ(dialog.size(), QSize(387, 86));
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    auto* bar = dialog.findChild<FwProgressBar*>("pbarProgress");
    auto* status = dialog.findChild<QLabel*>("lablStatus");
    ASSERT_TRUE(bar && status);
    EXPECT_EQ(bar->geometry(), QRect(20, 14, 347, 20));
    EXPECT_EQ(bar->Maximum(), 100);
    EXPECT_EQ(status->text(), "Status");
    EXPECT_TRUE(CaptionsFit(&dialog));

    // Escape and the close box leave a running import's dialog open.
    const QString path = writeFile("cues.txt", "1,5\n");
    bool stillShown = false;
    // Queued before the blocking call, so it fires in the event loop that runs while the dialog is
    // up.
    QTimer::singleShot(0, &dialog, [&] {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &escape);
        dialog.close();
        stillShown = dialog.isVisible();
    });
    dialog.ProcessFileThreaded(path, options(), ctx);
    EXPECT_TRUE(stillShown);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList"), QStringList{"1|5"});
    // The maximum drops from 100 to 1 for this one-line file.
    EXPECT_EQ(bar->Maximum(), 1);
    EXPECT_EQ(status->text(), "");
    EXPECT_EQ(host.dirty, 1);
    EXPECT_EQ(host.sequences, 1);
}

// The run's log, warnings included, stays with the worker: the document's
// import log gets none of it.
TEST_F(ImportThreadedDialog, TheRunsLogStaysWithTheWorker)
{
    dlogImportThreaded dialog(host);
    // Three values against two named fields: the extra "x" brings the comma warning.
    dialog.ProcessFileThreaded(writeFile("wide.txt", "1,5,x\n"), options(), ctx);
    EXPECT_EQ(ctx.log->Text(), "");
    ASSERT_TRUE(dialog.ImportThread());
    const QString log = dialog.ImportThread()->GetLogText();
    EXPECT_TRUE(log.startsWith("----------------------------------")) << log.toStdString();
    EXPECT_TRUE(log.contains("Importing Cue List Text File : wide.txt"));
    EXPECT_TRUE(log.contains("Fields probably contain comma characters. This will cause an incorrect import."));
}

TEST_F(ImportThreadedDialog, AnUnreadableFileClosesTheDialogWithTheMessageAndChangesNothing)
{
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('A', '1', '1')");
    const QStringList before = rows("SELECT * FROM CueList");
    // A folder bearing a file's name exists but cannot be read as a file.
    QDir(dir.path()).mkdir("folder.txt");
    dlogImportThreaded dialog(host);
    DebugLog::Capture debugLog;
    QElapsedTimer clock;
    clock.start();
    dialog.ProcessFileThreaded(dir.filePath("folder.txt"), options(), ctx);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0], "thrdImportCueListCSV.Run");
    EXPECT_EQ(rows("SELECT * FROM CueList"), before);
    EXPECT_EQ(host.dirty, 0);
    // The message box is all the user gets: no import log line, and the debug
    // log only has the worker's own end line, which carries the run's name.
    EXPECT_EQ(ctx.log->Text(), "");
    EXPECT_EQ(debugLog.lines().filter("thrdImportCueListCSV"),
              QStringList{"thrdImportCueListCSV.Run - ended with error : thrdImportCueListCSV.Run"})
        << debugLog.lines().join('\n').toStdString();
    EXPECT_FALSE(CommandHistory::CanUndo());
    // The connection is free again.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 1);
    // SQLite refuses BEGIN inside an open transaction, so success shows that the failed run left
    // none behind.
    EXPECT_TRUE(show->SQLExecute("BEGIN"));
    EXPECT_TRUE(show->SQLExecute("ROLLBACK"));
}
