#include "ShowFixture.h"

#include "imports/ConsoleDataOps.h"
#include "common/listsheet/ListSheet.h"
#include "common/progress/ImportProgressState.h"
#include "imports/hog/Hog2CueListImporter.h"
#include "imports/hog/Hog4ImportContext.h"
#include "imports/hog/dlogHog2UserNumbers.h"
#include "imports/hog/modHog2Import.h"
#include "imports/hog/modImportHog4XML.h"
#include "support/HeldRead.h"
#include "support/RefusedSteps.h"

#include <QPushButton>
#include <QTimer>
#include <optional>

// Another program reads the show file while a Hog import writes to it. A
// user number whose commit is refused goes in with the next one; a Hog 2 cue
// list goes in whole or not at all; a Hog 4 cue or fixture row written on its
// own is left out, told and not counted.

namespace {

class HogRefusedCommit : public ImportShowFileTest {
protected:
    QStringList logLines() const { return ctx.log->Text().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

const QString kLocked = QStringLiteral("database is locked");

} // namespace

TEST_F(HogRefusedCommit, UserNumbersOfARefusedCommitGoInWithTheNextOrKeepTheDialogOpen)
{
    struct Case {
        const char* name;
        int releaseAfter; // 0: the read lasts until the dialog is cancelled
        QStringList boxes;
        QStringList stored;
        bool closedByDone;
    };
    // The refusals' boxes, then one naming the rows a later commit stored.
    const QString storedLater = QStringLiteral("Stored with a later commit after a refused one: ");
    const Case cases[] = {
        {"the first row refused, the second takes it along",
         1,
         {kLocked, storedLater + "Channel : 3(5) Type: Spot A."},
         {"5|0", "6|0", "7|0"},
         true},
        {"the last row refused, committed as Done ends",
         3,
         {kLocked, kLocked, kLocked,
          storedLater + "Channel : 3(5) Type: Spot A, Channel : 4(6) Type: Spot A, Channel : 5(7) Type: Spot A."},
         {"5|0", "6|0", "7|0"},
         true},
        {"the read outlasts Done", 0, {kLocked, kLocked, kLocked, kLocked}, {"0|1", "0|1", "0|1"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewShow();
        prompts.clear();
        std::optional<HeldRead> reader;
        int cueImports = 0;
        bool openAfterDone = false;
        const auto outcome = modHog2Import::LoadHog2UserNumbers(
            ctx, writeFile("cues.txt", "h1\nh2\nh3\nSpot A,3\n,4\n,5\n"), nullptr,
            [&](DocContext& dc) {
                dlogHog2UserNumbers dialog(dc);
                QTimer::singleShot(0, &dialog, [&] {
                    for (int row = 0; row < 3; ++row)
                        dialog.listUserNums->CellText(row, 0, QString::number(5 + row));
                    reader.emplace(*show);
                    if (c.releaseAfter > 0)
                        reader->EndAfterRefusals(c.releaseAfter);
                    dialog.pushDone->click();
                    openAfterDone = dialog.isVisible();
                    if (dialog.isVisible())
                        dialog.pushCancel->click();
                });
                return dialog.RunDialog();
            },
            [&] { ++cueImports; });
        reader.reset();
        EXPECT_EQ(openAfterDone, !c.closedByDone);
        EXPECT_EQ(outcome, c.closedByDone ? modHog2Import::Outcome::Confirmed : modHog2Import::Outcome::Cancelled);
        EXPECT_EQ(cueImports, c.closedByDone ? 1 : 0);
        EXPECT_EQ(prompts.messages(), c.boxes);
        EXPECT_EQ(rows("SELECT Channel, IsNew FROM Hog2UserNums ORDER BY rowid"), c.stored);
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// The Hog 2 rows go in with one commit at the end: refused, it is tried once
// more, and refused again the file is taken back whole, told in one box and
// in the log. The count lines tell what the file brought.
TEST_F(HogRefusedCommit, Hog2RowsOfARefusedCommitGoInWholeOrNotAtAll)
{
    const QByteArray file = ",,,1,2,3,4\n,,,a,b,c,d\n,,,0,0,0,0\nWash A\n,4,Intensity,100,,0,\n,,Pan,10,20,30,\n";
    struct Case {
        const char* name;
        int releaseAfter; // 0: for the whole import
        bool stored;
    };
    const Case cases[] = {
        {"the commit refused once", 1, true},
        {"every commit refused", 0, false},
        {"the read ends after the second refusal", 2, false},
    };
    const QStringList counts{"Channel : 4(20) Type: Wash A - Cues : 3 Parameters : 2", "Cue List has : 4 - Cues"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewShow();
        prompts.clear();
        ctx.log = std::make_shared<ImportLogSink>();
        sql("INSERT INTO Hog2UserNums (Channel, TypeChanNum, FixtureType) VALUES (20, 4, 'Wash A')");
        const QString path = writeFile("Show.txt", file);
        {
            HeldRead reader(*show);
            if (c.releaseAfter > 0)
                reader.EndAfterRefusals(c.releaseAfter);
            Hog2CueListImporter importer(ctx);
            EXPECT_EQ(importer.Import(path),
                      c.stored ? Hog2CueListImporter::Outcome::Stored : Hog2CueListImporter::Outcome::NotStored);
        }
        // Only a file the show holds rows of is recorded as the one imported.
        EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"),
                  c.stored ? QStringList{"Show.txt"} : QStringList());
        // The window's import action says that nothing of the file is stored.
        const QStringList notStored{"ERROR - Database Commit Error : " + kLocked};
        EXPECT_EQ(logLines().mid(2), c.stored ? counts : counts + notStored);
        EXPECT_EQ(prompts.messages(), c.stored ? QStringList() : QStringList{ConsoleDataOps::NothingStoredMessage(kLocked)});
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), c.stored ? 3 : 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), c.stored ? 4 : 0);
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

TEST_F(HogRefusedCommit, Hog4RowsTheShowRefusesAreLeftOutAndToldInTheLog)
{
    const QByteArray xml = R"(<Hog><Show name="S">
      <Cuelist number="1" name="Main"><Cue number="1"/><Cue number="2"/></Cuelist>
      <Schedule><Fixture product="Spot" number="101"/><Fixture product="Wash" number="102"/></Schedule>
    </Show></Hog>)";
    const QString cueRefused = "ERROR: Cue Save Object Error: " + kLocked + " - Cuelist: (1) Main Cue: ";
    const QString patchRefused = "ERROR: Patch Save Object Error: " + kLocked + " - ";
    struct Case {
        const char* name;
        int releaseAfter; // 0: for the whole import
        QStringList lines;
        QStringList cues, patch;
    };
    const Case cases[] = {
        {"the first cue refused", 1, {cueRefused + "1"}, {"2"}, {"101", "102"}},
        {"every row refused",
         0,
         {cueRefused + "1", cueRefused + "2", patchRefused + "Spot Chan 101", patchRefused + "Wash Chan 102"},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewShow();
        ImportProgressState progress;
        Hog4ImportContext hog;
        hog.doc = ctx;
        hog.progress = &progress;
        const QString path = writeFile("show.xml", xml);
        {
            HeldRead reader(*show);
            if (c.releaseAfter > 0)
                reader.EndAfterRefusals(c.releaseAfter);
            // A run the show holds no row of says so.
            EXPECT_EQ(modImportHog4XML::ImportHog4XMLFile(hog, path), c.cues.isEmpty() && c.patch.isEmpty()
                                                                          ? modImportHog4XML::Outcome::NotStored
                                                                          : modImportHog4XML::Outcome::Stored);
        }
        EXPECT_EQ(progress.LogTextSoFar().split('\n').filter(kLocked), c.lines) << progress.LogTextSoFar().toStdString();
        EXPECT_EQ(rows("SELECT CueNumber FROM CueList ORDER BY rowid"), c.cues);
        EXPECT_EQ(rows("SELECT Channel FROM Patch ORDER BY rowid"), c.patch);
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// A replace import whose removals the show refuses (a trigger on a delete)
// keeps the file out: the removals' lines tell why, one more that the file is
// kept out, and the show keeps its console data and control type. Another
// program's read refuses commits, not removals: the removals wait for the
// rows the show stores. Held across the import, it stores none and the show
// is as it was; let go after the first row's refused commit, that row's kind
// (its cue lists) keeps its old rows and the rest of the file goes in. Once
// the show takes writes again, the file replaces them.
TEST_F(HogRefusedCommit, Hog4RemovalsGoOnlyWithRowsTheShowStores)
{
    const QByteArray xml = R"(<Hog><Show name="S">
      <Cuelist number="1" name="Main"><Cue number="1"/></Cuelist>
      <Schedule><Fixture product="Spot" number="101"/></Schedule>
    </Show></Hog>)";
    enum class By { Trigger, HeldRead, ReadEndingAfterIt };
    const QString kKeptOut = QStringLiteral("ERROR - File not imported, the rows it replaces could not be deleted.");
    const QStringList oldCues{"9|old"};
    struct Case {
        const char* name;
        By by;
        modImportHog4XML::Outcome outcome;
        QStringList lines; // the show log's, each its start
        QStringList cues, patch;
        int64_t presets;
    };
    const Case cases[] = {
        {"a trigger refusing the cue data delete",
         By::Trigger,
         modImportHog4XML::Outcome::KeptOut,
         {"ERROR Deleting console Cue data - ERROR - DELETE FROM CueData Code: ", kKeptOut},
         oldCues,
         {"7"},
         1},
        {"a read held across the import",
         By::HeldRead,
         modImportHog4XML::Outcome::NotStored,
         {"ERROR - Nothing of this file is stored."},
         oldCues,
         {"7"},
         1},
        {"a read that ends after the first row's refused commit",
         By::ReadEndingAfterIt,
         modImportHog4XML::Outcome::Stored,
         {"Deleted all console Patch data.", "Deleted all console Preset data.",
          "ERROR - Not all of this file is stored: the show refused 1 of its rows",
          "ERROR - Not imported, the show took none of this file's rows of these kinds and keeps the old ones: cue lists "
          "and cue data."},
         oldCues,
         {"101"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewShow();
        ctx.log = std::make_shared<ImportLogSink>();
        sql("INSERT INTO CueList (SequenceID, CueNumber) VALUES ('9', 'old')");
        sql("INSERT INTO CueData (SequenceID, CueNumber, Channel) VALUES ('9', 'old', 1)");
        sql("INSERT INTO PresetData (PresetType) VALUES ('Colour')");
        sql("INSERT INTO Patch (Channel) VALUES (7)");
        sql("UPDATE VersionInfo SET ConsoleDataControlType = 'intensity'");
        const QStringList before = snapshot();
        const QString path = writeFile("show.xml", xml);
        Hog4ImportContext hog;
        auto runImport = [&] {
            ImportProgressState progress;
            hog = Hog4ImportContext();
            hog.doc = ctx;
            hog.progress = &progress;
            hog.replace = true;
            return modImportHog4XML::ImportHog4XMLFile(hog, path);
        };
        {
            std::optional<HeldRead> reader;
            if (c.by == By::Trigger) {
                RefusedSteps::Refuse(*show, RefusedSteps::Refusal::Write, QStringLiteral("CueData"), QStringLiteral("DELETE"));
            } else {
                reader.emplace(*show);
                if (c.by == By::ReadEndingAfterIt)
                    reader->EndAfterRefusals(1);
            }
            EXPECT_EQ(runImport(), c.outcome);
        }
        RefusedSteps::Lift(*show);
        // The show's log, then the run's error lines that follow the file's own there.
        const QStringList lines = logLines() + hog.endLines;
        ASSERT_EQ(lines.size(), c.lines.size()) << lines.join('\n').toStdString();
        for (qsizetype i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].startsWith(c.lines[i])) << lines[i].toStdString();
        if (c.outcome == modImportHog4XML::Outcome::Stored) {
            EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList"), c.cues);
            EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 1);
            EXPECT_EQ(rows("SELECT Channel FROM Patch"), c.patch);
            EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), c.presets);
            EXPECT_EQ(hog.end.keptKinds, QStringList{"cue lists and cue data"});
            EXPECT_EQ(hog.end.reason, kLocked);
        } else {
            EXPECT_EQ(snapshot(), before);
            EXPECT_EQ(hog.nothingStoredReason, c.by == By::HeldRead ? kLocked : QString());
        }
        EXPECT_EQ(show->TransactionDepth(), 0);

        ctx.log->TakeText();
        EXPECT_EQ(runImport(), modImportHog4XML::Outcome::Stored);
        EXPECT_EQ(rows("SELECT CueNumber FROM CueList"), QStringList{"1"});
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 0);
        EXPECT_EQ(rows("SELECT Channel FROM Patch"), QStringList{"101"});
    }
}
