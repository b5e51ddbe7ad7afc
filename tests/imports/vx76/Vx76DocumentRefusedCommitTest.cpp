#include "common/progress/ImportProgressState.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ConsoleHoldingHost.h"
#include "imports/ShowFixture.h"
#include "imports/vx76/dlogConsoleImportProgressVx76.h"
#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "support/HeldRead.h"

using modVx76DocumentImport::Outcome;

namespace {

// Another program reads the show file while a whole-document import writes to
// it: the commits it holds back keep their rows for the run's next commit, and
// what is still kept when the run ends goes in then, or is told as not stored.
class Vx76DocumentRefusedCommit : public ImportShowFileTest {
protected:
    std::shared_ptr<ImportProgressState> progress = std::make_shared<ImportProgressState>();
    Vx76ImportContext run;
    // A new show and a new run for each case.
    void NewRun()
    {
        NewShow();
        progress = std::make_shared<ImportProgressState>();
        run = Vx76ImportContext();
        run.progress = progress;
        run.documentOptions.ImportPatch = run.documentOptions.ImportPresets = run.documentOptions.ImportCueData = true;
        modVx76DocumentImport::ChannelDeviceTypes().clear();
        run.doc = ctx;
    }
    QStringList log() const { return progress->LogTextSoFar().split('\n', Qt::SkipEmptyParts); }
};

// The run's commits, in order: the patch's "devices" (with the console), the
// preset list, then each stack (the first in the unit of the file's cue rows,
// committed with it once the show took its cue data).
const QByteArray kShow = R"(<vx76 control_type="Tracking">
  <patch><devices><device channel="1" name="Spot"/><device channel="2" name="Wash"/></devices></patch>
  <referenced_data><presets><preset num="4" _label="Red"><fixture chan="1"/></preset></presets></referenced_data>
  <stacks>
    <stack num="1"><cue num="1"><cue_data><fixture chan="1"/></cue_data></cue></stack>
    <stack num="2"><cue num="1"><cue_data><fixture chan="2"/></cue_data></cue></stack>
  </stacks>
</vx76>)";

} // namespace

// The save error line of a list whose rows a later commit stored is followed,
// once the run's kept rows ended, by the line that names the lists stored so.
// A file whose cues bring no cue data holds its stacks in one unit to the end
// of its cue rows: a refused commit of it is a stack's, told as such.
TEST_F(Vx76DocumentRefusedCommit, KeptRowsGoInWithTheNextCommitOrAreToldAsNotStoredWhenTheRunEnds)
{
    const QString patchRefused = "Patch Import Error - Saving Patch. Error : database is locked";
    const QString presetsRefused = "Presets Import Error - Saving Presets. Error : database is locked";
    const QString stackRefused = "Stack Import Error - Saving Stack. Error : database is locked";
    const QString notStored = "ERROR: The rows kept from a refused commit are not stored: the show refused them again. "
                              "Error : database is locked";
    const QString storedLater = "Stored with a later commit after a refused one: ";
    QByteArray noCueData = kShow;
    noCueData.replace(R"(<cue_data><fixture chan="1"/></cue_data>)", "")
        .replace(R"(<cue_data><fixture chan="2"/></cue_data>)", "");
    struct Case {
        const char* name;
        QByteArray file;
        int releaseAfter; // refusals before the other program ends its read; 0: not during the run
        int refusals;
        QStringList lines; // the refusal lines, in order, and the line of the lists a later commit stored
        bool stored;
    };
    const Case cases[] = {
        {"the first commit refused, the preset list's takes it along", kShow, 1, 1, {patchRefused, storedLater + "Patch."}, true},
        {"two commits refused, the first stack's takes them along",
         kShow,
         2,
         2,
         {patchRefused, presetsRefused, storedLater + "Patch, Presets."},
         true},
        {"every commit refused, the read ends after the last stack's",
         kShow,
         4,
         4,
         {patchRefused, presetsRefused, stackRefused, stackRefused, storedLater + "Patch, Presets, Stack 1, Stack 2."},
         true},
        {"the read outlasts the run", kShow, 0, 5, {patchRefused, presetsRefused, stackRefused, stackRefused, notStored}, false},
        {"cues without cue data, every commit refused, the read ends after the stacks'",
         noCueData,
         3,
         3,
         {patchRefused, presetsRefused, stackRefused, storedLater + "Patch, Presets, Stack 1."},
         true},
        {"cues without cue data, the read outlasts the run",
         noCueData,
         0,
         4,
         {patchRefused, presetsRefused, stackRefused, notStored},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        const QString file = writeFile("show.xml", c.file);
        {
            HeldRead reader(*show);
            if (c.releaseAfter > 0)
                reader.EndAfterRefusals(c.releaseAfter);
            EXPECT_EQ(modVx76DocumentImport::ImportVx76XMLFile(run, file), c.stored ? Outcome::Stored : Outcome::NotStored);
            EXPECT_EQ(reader.Refusals(), c.refusals);
        }
        QStringList told = log().filter("database is locked") + log().filter(storedLater);
        EXPECT_EQ(told, c.lines) << progress->LogTextSoFar().toStdString();
        EXPECT_EQ(show->TransactionDepth(), 0);
        EXPECT_FALSE(show->HoldsKeptTransaction());
        // Each row once, or none of them.
        const QStringList all{"Spot", "Wash"};
        EXPECT_EQ(rows("SELECT Type FROM Patch ORDER BY Channel"), c.stored ? all : QStringList());
        EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), c.stored ? 1 : 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), c.stored ? 2 : 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), c.stored && c.file == kShow ? 2 : 0);
        EXPECT_TRUE(log().last().startsWith("Import took : "));
    }
}

// Replace mode's removal of each kind goes in with the file's first rows of
// it, the show's console with the first of them: held back by the read, they
// go in with the run's next commit, or, the read outlasting the run, not at
// all, and the show is as it was. The lines that tell the removals wait for
// the commit that stores them, and stand in the run's log.
TEST_F(Vx76DocumentRefusedCommit, AReplaceTheShowRefusesGoesInWholeOrLeavesTheShowAsItWas)
{
    for (const int releaseAfter : {1, 0}) {
        SCOPED_TRACE(releaseAfter);
        NewRun();
        ctx.log->TakeText();
        sql("INSERT INTO Patch (UUID, Channel, Type) VALUES ('P', 9, 'Old')");
        sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C', 'Old', '1')");
        run.replaceData = true;
        const QStringList before = snapshot();
        const QString file = writeFile("show.xml", kShow);
        const bool stored = releaseAfter > 0;
        {
            HeldRead reader(*show);
            if (releaseAfter > 0)
                reader.EndAfterRefusals(releaseAfter);
            EXPECT_EQ(modVx76DocumentImport::ImportVx76XMLFile(run, file), stored ? Outcome::Stored : Outcome::NotStored);
        }
        EXPECT_EQ(log().contains("Deleted all console Cue data."), stored) << progress->LogTextSoFar().toStdString();
        if (stored) {
            EXPECT_EQ(rows("SELECT Type FROM Patch ORDER BY Channel"), (QStringList{"Spot", "Wash"}));
            EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE SequenceID = 'Old'"), 0);
            EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 2);
        } else {
            EXPECT_EQ(log().filter("ERROR"),
                      QStringList{"ERROR: The rows kept from a refused commit are not stored: the show refused them again. "
                                  "Error : database is locked"})
                << progress->LogTextSoFar().toStdString();
            EXPECT_EQ(snapshot(), before);
        }
        EXPECT_FALSE(show->HoldsKeptTransaction());
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// The read outlasts the run, so its end takes every kept row back, the
// console's with them: the progress dialog then leaves the window's console
// as the show holds it, in Merge as in Replace, with nothing to save and the
// last imported file as it was, and tells in one box that nothing of the
// file is stored.
TEST_F(Vx76DocumentRefusedCommit, ARunTheShowTookNoneOfLeavesTheWindowsConsoleAsTheShowHoldsIt)
{
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replace" : "merge");
        NewRun();
        modVx76DocumentImport::Options() = run.documentOptions;
        ConsoleHoldingHost host;
        dlogConsoleImportProgressVx76 dialog(host);
        const QString file = writeFile("Held.xml", kShow);
        {
            HeldRead reader(*show);
            dialog.ProcessFile(file, ctx, replace);
            EXPECT_GE(reader.Refusals(), 1);
        }
        EXPECT_FALSE(dialog.Stored());
        EXPECT_EQ(host.formatChanges, 0);
        EXPECT_EQ(rows("SELECT ifnull(ConsoleDataFormat, 0) FROM VersionInfo"), QStringList{"0"});
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 0);
        EXPECT_EQ(host.dirty, 0);
        EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{});
        EXPECT_EQ(show->TransactionDepth(), 0);
        EXPECT_EQ(prompts.messages(), QStringList{ConsoleDataOps::NothingStoredMessage(QStringLiteral("database is locked"))});
        prompts.clear();
    }
}

// A Replace whose every commit another program's read refuses, the read
// ending just before the run's end stores what waited: the line that names
// what a later commit stored names an end removal only when it removed rows
// the show held, never one that found nothing to remove.
TEST_F(Vx76DocumentRefusedCommit, TheLineOfRowsStoredLaterNamesOnlyRemovalsOfRowsTheShowHeld)
{
    const QByteArray oneStack = R"(<vx76 control_type="Tracking"><stacks>
    <stack num="1"><cue num="1"><cue_data><fixture chan="1"/></cue_data></cue></stack>
  </stacks></vx76>)";
    const QString storedLater = "Stored with a later commit after a refused one: Stack 1";
    struct Case {
        const char* name;
        QStringList seed; // what the show holds before the run
        QString line;
    };
    const Case cases[] = {
        {"a fresh show", {}, storedLater + "."},
        {"a show of presets",
         {"INSERT INTO PresetData (UUID, PresetType, PresetID) VALUES ('R', 'Preset', '4')"},
         storedLater + ", the removal of the old presets and palettes."},
        {"a show of a patch",
         {"INSERT INTO Patch (UUID, Channel, Type) VALUES ('P', 9, 'Old')"},
         storedLater + ", the removal of the old patch."},
        {"a show of both",
         {"INSERT INTO PresetData (UUID, PresetType, PresetID) VALUES ('C', 'Color', '2')",
          "INSERT INTO Patch (UUID, Channel, Type) VALUES ('P', 9, 'Old')"},
         storedLater + ", the removal of the old presets and palettes, the removal of the old patch."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRun();
        for (const QString& insert : c.seed)
            sql(insert);
        run.replaceData = true;
        const QString file = writeFile("show.xml", oneStack);
        {
            // The stack's commit and the two end removals'.
            HeldRead reader(*show);
            reader.EndAfterRefusals(3);
            EXPECT_EQ(modVx76DocumentImport::ImportVx76XMLFile(run, file), Outcome::Stored);
        }
        EXPECT_EQ(log().filter("Stored with a later commit"), QStringList{c.line}) << progress->LogTextSoFar().toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData") + count("SELECT COUNT(*) FROM Patch"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 1);
        EXPECT_FALSE(show->HoldsKeptTransaction());
    }
}
