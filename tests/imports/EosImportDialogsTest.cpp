#include "ShowFixture.h"

#include "ConsoleHoldingHost.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ImportRunEnd.h"
#include "imports/eos/dlogConsoleImportProgressEOS.h"
#include "imports/eos/dlogEOSImportOptions.h"
#include "platform/runtime/OrvException.h"
#include "support/CaptionFit.h"
#include "support/HeldRead.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

// Runs `action` on the dialog once its modal loop is running.
void whenShown(QDialog& dialog, std::function<void()> action)
{
    QTimer::singleShot(0, &dialog, [action = std::move(action)] { action(); });
}

// A run that imported nothing: its error line is in the log and in the one
// box that tells so, and the window's show is left as it was.
template <class ShowTest>
class EosProgressDialogOn : public ShowTest {
protected:
    ConsoleHoldingHost host;

    // A file kept out is told by the kept-out box, with the show's reason
    // (`reason`) below its sentence; any other by the box of a failed import.
    void expectToldNothingImported(const QString& error, const QString& reason = QString())
    {
        EXPECT_TRUE(this->ctx.log->Text().contains(error)) << this->ctx.log->Text().toStdString();
        ASSERT_EQ(this->prompts.messages().size(), 1);
        if (reason.isEmpty()) {
            EXPECT_TRUE(this->prompts.messages().first().startsWith("The EOS CSV import failed and nothing was imported.\n"));
            EXPECT_TRUE(this->prompts.messages().first().contains(error));
        } else {
            EXPECT_EQ(this->prompts.messages().first(), ConsoleDataOps::FileKeptOutMessage(reason));
        }
        EXPECT_EQ(host.dirty, 0);
        EXPECT_EQ(host.tracked, 0);
        EXPECT_EQ(host.console(), "0|");
        EXPECT_EQ(host.formatChanges, 0);
    }
};

using EosProgressDialog = EosProgressDialogOn<ImportShowTest>;
// The show in a file, for another program to read while the import runs.
using EosProgressDialogHeldRead = EosProgressDialogOn<ImportShowFileTest>;

} // namespace

TEST(EosImportOptions, TheChoiceLastsUntilChangedAndCancelKeepsIt)
{
    EOS_CONSOLE::ImportSubsAsCues().store(false);
    {
        dlogEOSImportOptions dialog;
        EXPECT_EQ(dialog.windowTitle(), "EOS Import Options");
        auto* cancel = dialog.findChild<QPushButton*>("pushCancel");
        auto* ok = dialog.findChild<QPushButton*>("pushOK");
        auto* box = dialog.findChild<QCheckBox*>("ckbxImportSubsAsCues");
        ASSERT_TRUE(cancel && ok && box);
        EXPECT_EQ(cancel->geometry(), QRect(126, 84, 80, 20));
        EXPECT_EQ(ok->geometry(), QRect(218, 84, 80, 20));
        EXPECT_TRUE(CaptionsFit(&dialog));
        bool shownChecked = true;
        whenShown(dialog, [&] {
            shownChecked = box->isChecked();
            box->setChecked(true);
            ok->click();
        });
        EXPECT_TRUE(dialog.ShowDialog());
        EXPECT_FALSE(shownChecked);
    }
    EXPECT_TRUE(EOS_CONSOLE::ImportSubsAsCues().load());
    {
        dlogEOSImportOptions dialog;
        auto* box = dialog.findChild<QCheckBox*>("ckbxImportSubsAsCues");
        bool shownChecked = false;
        whenShown(dialog, [&] {
            shownChecked = box->isChecked();
            box->setChecked(false);
            dialog.findChild<QPushButton*>("pushCancel")->click();
        });
        EXPECT_FALSE(dialog.ShowDialog());
        EXPECT_TRUE(shownChecked);
    }
    EXPECT_TRUE(EOS_CONSOLE::ImportSubsAsCues().load());
    EOS_CONSOLE::ImportSubsAsCues().store(false);
}

TEST_F(EosProgressDialog, AStoredImportMarksTheShowAndClosesSoon)
{
    const QString path = writeFile("Show A.csv", "START_CHANNELS\nCHANNEL\n1\nEND_CHANNELS\n");
    dlogConsoleImportProgressEOS dialog(host);
    EXPECT_EQ(dialog.windowTitle(), "Import Progress");
    EXPECT_FALSE(dialog.findChild<QPushButton*>("pushCancel")->isEnabled());
    EXPECT_TRUE(CaptionsFit(&dialog));
    QElapsedTimer clock;
    clock.start();
    dialog.ProcessFile(path, ctx, true, false);
    EXPECT_LT(clock.elapsed(), 1500);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.Stored());
    EXPECT_EQ(host.dirty, 1);
    EXPECT_EQ(host.tracked, 1);
    // The window is an Eos tracking show before its tracking pass starts.
    EXPECT_EQ(host.consoleAtTracking, "3|tracking");
    EXPECT_EQ(host.formatChanges, 1);
    EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"3|tracking"});
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"Show A.csv"});
    EXPECT_TRUE(ctx.log->Text().contains("Import took : "));
    EXPECT_EQ(dialog.findChild<QLabel*>("textLine1")->text(), "");
}

// The run's log reaches the import log whole, as one entry that is no error:
// with only errors logged, not even the line of a refused row is added. The
// import is stored with its other rows either way, and its one box says that
// the show refused a row of it.
TEST_F(EosProgressDialog, TheRunsLogIsOneOrdinaryEntryOfTheImportLog)
{
    sql("CREATE TRIGGER refuse BEFORE INSERT ON Patch WHEN NEW.Channel = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
    for (const bool onlyErrors : {false, true}) {
        SCOPED_TRACE(onlyErrors ? "only errors" : "everything");
        sql("DELETE FROM Patch");
        ctx.log->TakeText();
        prompts.clear();
        ctx.log->SetLogOnlyErrors(onlyErrors);
        host.dirty = 0;
        dlogConsoleImportProgressEOS dialog(host);
        dialog.ProcessFile(writeFile("Show A.csv", "START_CHANNELS\nCHANNEL\n1\n2\n3\nEND_CHANNELS\n"), ctx, true, false);
        EXPECT_TRUE(dialog.Stored());
        EXPECT_EQ(rows("SELECT Channel FROM Patch ORDER BY Channel"), (QStringList{"1", "3"}));
        const QString log = ctx.log->Text();
        if (onlyErrors) {
            EXPECT_EQ(log, "");
        } else {
            EXPECT_TRUE(log.contains("File has CHANNELS data.\n")) << log.toStdString();
            EXPECT_TRUE(log.contains("\nERROR: Channels : InsertRecord Failed - refused\n")) << log.toStdString();
            EXPECT_TRUE(log.contains("Import took : ")) << log.toStdString();
        }
        EXPECT_EQ(host.dirty, 1);
        const ImportRunEnd end{1, {}, {}, QStringLiteral("refused")};
        EXPECT_EQ(prompts.messages(), QStringList{end.Message()});
    }
}

TEST_F(EosProgressDialog, AFileThatIsGoneChangesNothing)
{
    sql("INSERT INTO Patch (Channel) VALUES (5)");
    const QStringList before = snapshot();
    dlogConsoleImportProgressEOS dialog(host);
    QElapsedTimer clock;
    clock.start();
    dialog.ProcessFile(dir.filePath("gone.csv"), ctx, true, false);
    EXPECT_LT(clock.elapsed(), 200);
    EXPECT_FALSE(dialog.Stored());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(host.dirty, 0);
    EXPECT_EQ(host.tracked, 0);
    EXPECT_EQ(host.format, 0);
    EXPECT_TRUE(show->SQLExecute("BEGIN"));
    EXPECT_TRUE(show->SQLExecute("ROLLBACK"));
}

// A file cut short or without any section is refused before anything is
// removed, and one whose replaced rows the show will not give up is kept out
// whole; each is told in a message, and the show stays as it was: its console
// format, control type and last imported file name included, so an empty show
// stays open to another console's import.
TEST_F(EosProgressDialog, ARefusedFileIsToldAndLeavesTheShowAsItWas)
{
    sql("INSERT INTO Patch (Channel) VALUES (5)");
    sql("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('1', '1')");
    const QStringList before = snapshot();
    const struct {
        const char* name;
        QByteArray bytes;
        const char* refuse; // the table whose removal a trigger refuses, or none
        const char* told;
        const char* reason = ""; // the kept-out box's, below its sentence
    } cases[] = {
        {"cut.csv", "START_CHANNELS\nCHANNEL\n1\nEND_CHANNELS\nSTART_LEVELS\nTARGET_TYPE\n1\n", nullptr,
         "ERROR: The EOS csv file is damaged and was not imported - cut.csv, LEVELS section, line 7: the file ends "
         "before END_LEVELS."},
        {"empty.csv", "", nullptr,
         "ERROR: The EOS csv file is damaged and was not imported - empty.csv, the file holds no EOS csv sections."},
        {"rig.csv", "Channel,Address\n1,1/1\n", nullptr,
         "ERROR: The EOS csv file is damaged and was not imported - rig.csv, the file holds no EOS csv sections."},
        {"patch.csv", "START_CHANNELS\nCHANNEL\n1\nEND_CHANNELS\n", "Patch",
         "ERROR: The EOS csv file was not imported - patch.csv, the show refused to remove the console Patch data it "
         "replaces: ",
         "ERROR - DELETE FROM Patch Code: 19 Message: locked"},
    };
    for (const auto& c : cases) {
        for (const bool replace : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (replace ? " (replace)" : " (merge)"));
            host = ConsoleHoldingHost();
            prompts.clear();
            ctx.log->TakeText();
            if (c.refuse)
                sql(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'locked'); END")
                        .arg(QLatin1String(c.refuse)));
            dlogConsoleImportProgressEOS dialog(host);
            dialog.ProcessFile(writeFile(c.name, c.bytes), ctx, replace, false);
            if (c.refuse)
                sql("DROP TRIGGER refuse");
            EXPECT_FALSE(dialog.Stored());
            EXPECT_EQ(snapshot(), before);
            expectToldNothingImported(QLatin1String(c.told), QLatin1String(c.reason));
        }
    }
}

// Another program reads the show file across the whole import: the show
// refuses every commit and takes back what they kept at the end. The import is
// told in one box, nothing of the file stored and the show's reason below, and
// the show stays as it was, its console, last imported file name and changed
// flag included, also when the read ends right after the last refusal.
TEST_F(EosProgressDialogHeldRead, AnImportTheShowRefusedWholeIsToldAndLeavesTheShowAsItWas)
{
    sql("INSERT INTO Patch (Channel) VALUES (5)");
    const QStringList before = snapshot();
    const QString path = writeFile("Show A.csv", "START_CHANNELS\nCHANNEL\n1\nEND_CHANNELS\n");
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replace" : "merge");
        host = ConsoleHoldingHost();
        prompts.clear();
        ctx.log->TakeText();
        // The one commit of CHANNELS, with the removal of the patch; a
        // replace's removals of the kinds the file does not bring; then the
        // kept rows at the end.
        const int refusals = replace ? 3 : 2;
        HeldRead reader(*show);
        reader.EndAfterRefusals(refusals);
        dlogConsoleImportProgressEOS dialog(host);
        dialog.ProcessFile(path, ctx, replace, false);
        EXPECT_EQ(reader.Refusals(), refusals);
        EXPECT_FALSE(dialog.Stored());
        EXPECT_EQ(snapshot(), before);
        const QString notStored
            = QStringLiteral("ERROR: Import : Commit Error - database is locked - not stored: CHANNELS")
              + (replace ? ", the removal of the old cue lists and cue data, presets and palettes, groups, effects." : ".");
        EXPECT_TRUE(ctx.log->Text().contains(notStored)) << ctx.log->Text().toStdString();
        EXPECT_EQ(prompts.messages(), QStringList{ConsoleDataOps::NothingStoredMessage("database is locked")});
        EXPECT_EQ(host.dirty, 0);
        EXPECT_EQ(host.tracked, 0);
        EXPECT_EQ(host.console(), "0|");
        EXPECT_EQ(host.formatChanges, 0);
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// An exception ends the import where it happened: the sections stored before
// it stay, the one it broke off is taken back, and the user is told. A merge
// keeps the patch it read before TARGETS, which makes the show an Eos show; a
// replace takes back all from its removals on, and so leaves the show as it
// was, its console included.
TEST_F(EosProgressDialog, AnImportThatThrowsKeepsWhatWasStoredAndIsReported)
{
    sql("INSERT INTO Patch (Channel) VALUES (5)");
    sql("INSERT INTO PresetData (PresetType, PresetID, Channel) VALUES ('Preset', '1', 5)");
    // The preset snapshot runs in the removals of a replace, and inside the
    // TARGETS section of a merge, after the patch was replaced.
    ctx.buildPresetLastImport
        = [](const std::shared_ptr<SQLiteDatabase>&) { throw OrvException(QStringLiteral("snapshot failed")); };
    const QString path = writeFile("throws.csv", "START_CHANNELS\nCHANNEL\n1\nEND_CHANNELS\n"
                                                 "START_TARGETS\nTARGET_TYPE,TARGET_ID,LABEL\n1,1,C\n4,1,P\nEND_TARGETS\n");
    const QStringList before = snapshot();
    for (const bool replace : {true, false}) {
        SCOPED_TRACE(replace ? "replace" : "merge");
        host = ConsoleHoldingHost();
        prompts.clear();
        ctx.log->TakeText();
        dlogConsoleImportProgressEOS dialog(host);
        dialog.ProcessFile(path, ctx, replace, false);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.Stored());
        if (replace) {
            EXPECT_EQ(snapshot(), before);
            EXPECT_EQ(host.console(), "0|");
            EXPECT_EQ(host.formatChanges, 0);
        } else {
            EXPECT_EQ(rows("SELECT Channel FROM Patch"), QStringList{"1"});
            EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 0);
            EXPECT_EQ(rows("SELECT PresetID FROM PresetData"), QStringList{"1"});
            // What it stored before the failure makes the show an Eos show.
            EXPECT_EQ(host.console(), "3|tracking");
            EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"3|tracking"});
        }
        EXPECT_EQ(host.dirty, 0);
        EXPECT_EQ(host.tracked, 0);
        // The failure reaches the dialog as it was raised: one line with its own message.
        const QStringList lines = ctx.log->Text().split('\n');
        EXPECT_EQ(lines.filter("snapshot failed"), QStringList{"ERROR: snapshot failed"}) << ctx.log->Text().toStdString();
        EXPECT_TRUE(lines.filter("ImportEOScsvFile").isEmpty()) << ctx.log->Text().toStdString();
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages().first().startsWith("The EOS CSV import failed.\n"));
        EXPECT_FALSE(prompts.messages().first().contains("nothing was imported"));
        EXPECT_TRUE(show->SQLExecute("BEGIN"));
        EXPECT_TRUE(show->SQLExecute("ROLLBACK"));
    }
}
