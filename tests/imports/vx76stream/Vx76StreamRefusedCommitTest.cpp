#include "Vx76StreamFixture.h"

#include "db/SQLiteDatabase.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ConsoleHoldingHost.h"
#include "imports/ImportRunEnd.h"
#include "imports/vx76/stream/dlogVx76ImportProgress.h"
#include "support/HeldRead.h"
#include "support/RefusedSteps.h"

#include <optional>

namespace {

// Another program begins to read the show file once the run has committed
// its `from`-th chunk, and ends its read after `release` refusals (0: only
// after the run).
class HeldAfterChunk : public thrdVx76XMLReader {
public:
    HeldAfterChunk(Vx76ImportContext ctx, SQLiteDatabase& show, int from, int release)
        : thrdVx76XMLReader(std::move(ctx)), mShow(show), mFrom(from), mRelease(release)
    {}
    std::unique_ptr<HeldRead> held;

protected:
    void chunkParsed() override
    {
        if (++mChunks != mFrom)
            return;
        held = std::make_unique<HeldRead>(mShow);
        if (mRelease > 0)
            held->EndAfterRefusals(mRelease);
    }

private:
    SQLiteDatabase& mShow;
    int mFrom;
    int mRelease;
    int mChunks = 0;
};

class Vx76StreamRefusedCommit : public Vx76StreamTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        show = SQLiteDatabase::create(dir.filePath(QStringLiteral("show.orv")));
        Vx76StreamTest::SetUp();
    }
    // A show of this console holding one row of each kind a run replaces.
    void seedOldConsoleData()
    {
        for (const char* table : {"Patch", "Groups", "PresetData", "CueList", "CueData"})
            sql(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        sql(QStringLiteral("UPDATE VersionInfo SET ConsoleDataFormat = 6, ConsoleDataControlType = 'tracking'"));
        sql(QStringLiteral("INSERT INTO Patch (UUID, Channel, Type) VALUES ('P1', 1, 'Old')"));
        sql(QStringLiteral("INSERT INTO Groups (UUID, GroupID) VALUES ('G1', '1')"));
        sql(QStringLiteral("INSERT INTO PresetData (UUID, PresetType, PresetID) VALUES ('C1', 'Color', '1')"));
        sql(QStringLiteral("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('Q1', 'Old', '1')"));
        sql(QStringLiteral("INSERT INTO CueData (UUID, SequenceID, CueNumber) VALUES ('D1', 'Old', '1')"));
    }
};

} // namespace

// A chunk's commit the show refuses is logged and its rows go in with the next
// one that succeeds, which the run's end names after the commit error lines;
// refused again at the run's end, they are told as not stored, and the counts
// and the version record say only what the show holds.
TEST_F(Vx76StreamRefusedCommit, KeptChunksGoInWithTheNextCommitOrAreNeitherStoredNorCounted)
{
    // Four chunks; the version record comes with the root's end, in the last.
    const QByteArray xml = document("<patch><devices>" + QByteArray("<device channel=\"3\" name=\"Wash\"/>").repeated(10000)
                                    + "</devices></patch>");
    ASSERT_GT(xml.size(), 300000);
    const QString path = writeFile(QStringLiteral("show.xml"), xml);
    const QString commitRefused = "Database Commit Error : database is locked";
    const QString notStored = "ERROR: The rows kept from a refused commit are not stored: the show refused them again. "
                              "Error : database is locked";
    struct Case {
        const char* name;
        int from, release;
        QStringList lines;
        bool all; // else only what the first chunk held
    };
    const QString storedLater = "Stored with a later commit after a refused one: ";
    const Case cases[] = {
        {"the second chunk refused, the third takes it along", 1, 1, {commitRefused, storedLater + "chunk 2."}, true},
        {"the last chunk refused, committed at the run's end", 3, 1, {commitRefused, storedLater + "chunk 4."}, true},
        {"two chunks refused, the fourth takes them along",
         1,
         2,
         {commitRefused, commitRefused, storedLater + "chunk 2, chunk 3."},
         true},
        {"the read outlasts the run", 1, 0, {commitRefused, commitRefused, commitRefused, notStored}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql(QStringLiteral("DELETE FROM Patch"));
        sql(QStringLiteral("UPDATE VersionInfo SET ConsoleDataControlType = 'tracking'"));
        ctx.log = std::make_shared<ImportLogSink>();
        Vx76ImportOptions options;
        options.ImportPatch = true;
        HeldAfterChunk thread(runContext(analyse(path)), *show, c.from, c.release);
        thread.ProcessFile(path, options);
        thread.Wait();
        ASSERT_TRUE(thread.ThreadFinished());
        EXPECT_FALSE(thread.Error()) << thread.ErrorMessage().toStdString();
        thread.held.reset();
        const int64_t stored = count(QStringLiteral("SELECT COUNT(*) FROM Patch"));
        // The run's end line counts the devices the show did not take.
        QStringList lines = c.lines;
        if (!c.all)
            lines << "ERROR - " + ImportRunEnd::NotAllStoredText(10000 - stored, false) + " Error : database is locked";
        const QStringList log = ctx.log->Text().split('\n');
        EXPECT_EQ(log.filter("database is locked") + log.filter(storedLater), lines) << ctx.log->Text().toStdString();
        EXPECT_EQ(thread.ImportCounts().PatchDevicesImported, stored);
        if (c.all) {
            EXPECT_EQ(stored, 10000);
        } else {
            EXPECT_TRUE(stored > 0 && stored < 4000) << stored;
        }
        EXPECT_EQ(thread.VersionInfoSaved(), c.all);
        // The file's control type went in with the first chunk the show stored.
        EXPECT_EQ(rows(QStringLiteral("SELECT ConsoleDataControlType FROM VersionInfo")), QStringList{"intensity"});
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// A Replace whose every commit another program's read refuses, the read
// ending just before the run's end stores what waited: the line that names
// what a later commit stored names an end removal only when it removed rows
// the show held.
TEST_F(Vx76StreamRefusedCommit, TheLineOfRowsStoredLaterNamesOnlyRemovalsOfRowsTheShowHeld)
{
    const QString path
        = writeFile(QStringLiteral("show.xml"), document("<stacks><stack num=\"1\"><cue num=\"1\"><cue_data><fixture chan=\"1\">"
                                                         "<int val=\"50\"/></fixture></cue_data></cue></stack></stacks>"));
    const QString storedLater = "Stored with a later commit after a refused one: chunk 1";
    struct Case {
        const char* name;
        const char* seed; // what the show holds before the run
        QString line;
    };
    const Case cases[] = {
        {"a fresh show", "", storedLater + "."},
        {"a show of a patch", "INSERT INTO Patch (UUID, Channel, Type) VALUES ('P1', 1, 'Old')",
         storedLater + ", the removal of the old patch."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* table : {"Patch", "Groups", "PresetData", "CueList", "CueData"})
            sql(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        if (*c.seed)
            sql(QLatin1String(c.seed));
        ctx.log = std::make_shared<ImportLogSink>();
        Vx76ImportOptions options = everything({QStringLiteral("1")});
        options.ReplaceData = true;
        thrdVx76XMLReader thread(runContext(analyse(path)));
        {
            // The stack's commit and the end removals' of the groups and the patch.
            HeldRead reader(*show);
            reader.EndAfterRefusals(3);
            thread.ProcessFile(path, options);
            thread.Wait();
        }
        ASSERT_TRUE(thread.ThreadFinished());
        EXPECT_EQ(ctx.log->Text().split('\n').filter("Stored with a later commit"), QStringList{c.line})
            << ctx.log->Text().toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Patch")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CueData")), 1);
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// Held across the whole run, the read leaves the show nothing of the file:
// the run is no stored one, its counts say nothing was imported, and one box
// tells it once the run is taken back. The removals wait for the rows of
// their kinds, and go with them: the show refusing them to the end stores
// nothing of the file, with a stack chosen (its cue rows held in one unit)
// or without, in Merge as in Replace.
TEST_F(Vx76StreamRefusedCommit, ARunTheShowRefusedWholeIsNoStoredOneAndIsToldInOneBox)
{
    const QString locked = QStringLiteral("database is locked");
    struct Case {
        const char* name;
        QStringList stacks;
        bool replace;
        QString box;
    };
    const Case cases[] = {
        {"no stack chosen", {}, false, ConsoleDataOps::NothingStoredMessage(locked)},
        {"no stack chosen, replacing", {}, true, ConsoleDataOps::NothingStoredMessage(locked)},
        {"a stack chosen", {QStringLiteral("1")}, false, ConsoleDataOps::NothingStoredMessage(locked)},
        {"a stack chosen, replacing", {QStringLiteral("1")}, true, ConsoleDataOps::NothingStoredMessage(locked)},
    };
    const QString path = writeFile(QStringLiteral("show.xml"),
                                   document("<patch><devices><device channel=\"1\" name=\"Spot\"/></devices></patch><stacks>"
                                            "<stack num=\"1\"><cue num=\"1\"><cue_data><fixture chan=\"1\"><int val=\"50\"/>"
                                            "</fixture></cue_data></cue></stack></stacks>"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.log = std::make_shared<ImportLogSink>();
        prompts.clear();
        const QStringList before = snapshot();
        Vx76ImportContext run = runContext(analyse(path));
        Vx76ImportOptions options = everything(c.stacks);
        options.ReplaceData = c.replace;
        ConsoleHoldingHost host;
        dlogVx76ImportProgress dialog(host);
        {
            HeldRead reader(*show);
            dialog.ProcessFile(path, options, std::move(run));
            EXPECT_GT(reader.Refusals(), 0);
        }
        EXPECT_FALSE(dialog.Stored());
        EXPECT_EQ(snapshot(), before);
        const QStringList lines = ctx.log->Text().split(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(QStringLiteral("Patch Devices imported : 0"))) << ctx.log->Text().toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("Cues imported : 0"))) << ctx.log->Text().toStdString();
        EXPECT_EQ(prompts.messages(), QStringList{c.box});
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// The removals of what a Replace run replaces are each tried before the file
// is read. One the show refuses (a delete it will not run) is taken back and
// the run ends with the file kept out: the show holds its old console data,
// under its old format, and its lines say nothing was deleted.
TEST_F(Vx76StreamRefusedCommit, ARefusedRemovalKeepsTheFileOutAndTheShowAsItWas)
{
    struct Case {
        const char* name;
        const char* table; // whose DELETE is refused
        QString line;
    };
    const Case cases[] = {
        {"the cue data kept", "CueData",
         "ERROR Deleting console Cue data - ERROR - DELETE FROM CueData Code: 19 Message: refused"},
        {"the colour palettes kept", "PresetData", "Color Import Error - Deleting conflicted Color Data. Error : refused"},
    };
    const QString path = writeFile(QStringLiteral("show.xml"),
                                   document("<patch><devices><device channel=\"1\" name=\"Spot\"/></devices></patch>"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seedOldConsoleData();
        const QStringList before = consoleData();
        ctx.log = std::make_shared<ImportLogSink>();
        Vx76ImportOptions options = everything();
        options.ReplaceData = true;
        RefusedSteps::Refuse(*show, RefusedSteps::Refusal::Write, QLatin1String(c.table), QStringLiteral("DELETE"));
        thrdVx76XMLReader thread(runContext(analyse(path)));
        thread.ProcessFile(path, options);
        thread.Wait();
        RefusedSteps::Lift(*show);
        ASSERT_TRUE(thread.ThreadFinished());
        EXPECT_TRUE(thread.Error());
        EXPECT_EQ(thread.ErrorMessage(), "ERROR - File not imported, the rows it replaces could not be deleted.");
        const QStringList lines = ctx.log->Text().split(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(c.line)) << ctx.log->Text().toStdString();
        EXPECT_TRUE(lines.filter(QStringLiteral("Deleted all")).isEmpty()) << ctx.log->Text().toStdString();
        EXPECT_EQ(consoleData(), before);
        EXPECT_EQ(rows(QStringLiteral("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo")),
                  QStringList{"6|tracking"});
        EXPECT_EQ(thread.ImportCounts().PatchDevicesImported, 0);
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// The patch's removal waits for the file's first device and goes in one
// commit with it. That commit refused by a read that then ends keeps both for
// the run's end, and they go in whole there, the kinds the file brought no
// row of removed with them; a commit that fails takes both back, and with
// nothing of the file in the show nothing is removed and one box tells it.
TEST_F(Vx76StreamRefusedCommit, ThePatchsRemovalGoesInWithTheFirstDevicesCommitOrNotAtAll)
{
    const QString path = writeFile(QStringLiteral("show.xml"),
                                   document("<patch><devices><device channel=\"1\" name=\"Spot\"/></devices></patch>"));
    const QString empty = "Groups:|PresetData:|CueList:|CueData:";
    for (const bool heldRead : {true, false}) {
        SCOPED_TRACE(heldRead ? "a read refusing the first commit, then ended" : "a commit that fails");
        seedOldConsoleData();
        const QStringList before = consoleData();
        ctx.log = std::make_shared<ImportLogSink>();
        prompts.clear();
        Vx76ImportOptions options = everything();
        options.ReplaceData = true;
        std::optional<HeldRead> reader;
        if (heldRead) {
            reader.emplace(*show);
            reader->EndAfterRefusals(1);
        } else {
            RefusedSteps::Refuse(*show, RefusedSteps::Refusal::Commit, QStringLiteral("Patch"), QStringLiteral("DELETE"));
        }
        ConsoleHoldingHost host;
        dlogVx76ImportProgress dialog(host);
        dialog.ProcessFile(path, options, runContext(analyse(path)));
        reader.reset();
        RefusedSteps::Lift(*show);
        const QStringList lines = ctx.log->Text().split(QLatin1Char('\n'));
        EXPECT_EQ(show->TransactionDepth(), 0);
        if (heldRead) {
            EXPECT_TRUE(dialog.Stored());
            EXPECT_EQ(rows(QStringLiteral("SELECT Channel, Type FROM Patch")), QStringList{"1|Spot"});
            EXPECT_EQ(consoleData().mid(1).join('|'), empty);
            EXPECT_TRUE(lines.contains(QStringLiteral("Database Commit Error : database is locked")))
                << ctx.log->Text().toStdString();
            EXPECT_TRUE(lines.contains(QStringLiteral("Deleted all console Patch data."))) << ctx.log->Text().toStdString();
            EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
            continue;
        }
        EXPECT_FALSE(dialog.Stored());
        EXPECT_EQ(consoleData(), before);
        EXPECT_TRUE(lines.contains(QStringLiteral("Database Commit Error : FOREIGN KEY constraint failed")))
            << ctx.log->Text().toStdString();
        EXPECT_TRUE(lines.filter(QStringLiteral("Deleted all")).isEmpty()) << ctx.log->Text().toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("Patch Devices imported : 0"))) << ctx.log->Text().toStdString();
        EXPECT_EQ(prompts.messages(),
                  QStringList{ConsoleDataOps::NothingStoredMessage(QStringLiteral("FOREIGN KEY constraint failed"))});
    }
}

// A file the show refuses to the end of its run (another program reading the
// file), in either mode, leaves the show as it was: the console format of the
// show and of the window, no change to save, and the last imported file still
// the one whose rows the show holds.
TEST_F(Vx76StreamRefusedCommit, AFileRefusedAtItsRemovalStepLeavesTheShowAndTheWindowAsTheyWere)
{
    const QString path = writeFile(QStringLiteral("show.xml"),
                                   document("<patch><devices><device channel=\"1\" name=\"Spot\"/></devices></patch>"));
    sql(QStringLiteral("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES ('before.xml')"));
    sql(QStringLiteral("UPDATE VersionInfo SET ConsoleDataFormat = 2, ConsoleDataControlType = 'intensity'"));
    for (const bool replace : {true, false}) {
        SCOPED_TRACE(replace ? "replace" : "merge");
        ConsoleHoldingHost host;
        host.format = 2;
        host.controlType = QStringLiteral("intensity");
        Vx76ImportOptions options = everything();
        options.ReplaceData = replace;
        Vx76ImportContext run = runContext(analyse(path));
        run.replaceData = replace;
        dlogVx76ImportProgress dialog(host);
        {
            HeldRead reader(*show);
            dialog.ProcessFile(path, options, std::move(run));
            EXPECT_GT(reader.Refusals(), 0);
        }
        EXPECT_FALSE(dialog.Stored());
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Patch")), 0);
        EXPECT_EQ(rows(QStringLiteral("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo")),
                  QStringList{"2|intensity"});
        EXPECT_EQ(host.console(), "2|intensity");
        EXPECT_EQ(host.formatChanges, 0);
        EXPECT_EQ(rows(QStringLiteral("SELECT ProductionImportFileName FROM ProductionInfo")), QStringList{"before.xml"});
        EXPECT_EQ(host.dirty, 0);
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}
