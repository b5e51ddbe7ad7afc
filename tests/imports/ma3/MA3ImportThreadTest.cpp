/*
 * Runs MA3 export files through the import thread into a test show and checks the stored rows, the
 * log and how the run ended. A typical test writes a file whose name carries type, number and
 * name, hands it to the thread with a context, waits for the end, and then reads the tables and
 * the shared progress state. Triggers, a foreign transaction and a page limit make the show refuse
 * rows or commits, so that the counts in the log can be compared with what is stored. The last
 * tests check records and helpers without a show.
 */
#include "../ShowFixture.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ImportRunEnd.h"
#include "imports/ma3/CMA3CuePart.h"
#include "imports/ma3/CMA3Sequence.h"
#include "imports/ma3/MA3ImportContext.h"
#include "imports/ma3/MA3ImportRun.h"
#include "imports/ma3/MA3_XML.h"
#include "imports/ma3/modIntrospection.h"
#include "imports/ma3/modMA3Import.h"
#include "imports/ma3/thrdImportMA3.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/text/FwText.h"

#include <sqlite3.h>

namespace {

// The log in progress grows from run to run, so a test with several cases puts a new object there
// before each run. context() copies the pointer when it is called, so the replacement has to come
// first.
class MA3Import : public ImportShowTest {
protected:
    std::shared_ptr<MA3ImportProgress> progress = std::make_shared<MA3ImportProgress>();
    DebugLog::Capture debugLog;

    MA3ImportContext context()
    {
        MA3ImportContext c;
        c.doc = ctx;
        // The format of a run with a console; a test that wants a run without one sets it to 0 in
        // its copy.
        c.doc.consoleDataFormat = 7;
        c.progress = progress;
        return c;
    }
    // Imports the file on its own thread and waits for the end.
    std::unique_ptr<thrdImportMA3> run(const QString& name, const QByteArray& bytes, MA3ImportContext c)
    {
        // The thread is handed back after its end, so the test can ask it for errors and stored
        // state. These checks are EXPECT because ASSERT needs a function that returns void.
        auto thread = std::make_unique<thrdImportMA3>(std::move(c));
        thread->ProcessFile(writeFile(name, bytes));
        EXPECT_TRUE(thread->Wait(60000));
        EXPECT_TRUE(thread->ThreadFinished());
        return thread;
    }
    std::unique_ptr<thrdImportMA3> run(const QString& name, const QByteArray& bytes) { return run(name, bytes, context()); }
    QStringList log() const
    {
        // The text ends with a line end, so split leaves an empty last piece. An empty log
        // consists of that piece alone and becomes an empty list.
        QStringList lines = progress->state.LogTextSoFar().split(fw::EndOfLine());
        lines.removeLast(); // after the last line end
        return lines;
    }
};

// %1 takes the data version, which decides whether Number 99 or the number in the file name is
// used. The empty Name leaves the name to the file name as well. The first Part has no Part
// attribute and becomes the cue's own row; the second becomes a part row.
const QByteArray kSequence = R"(<?xml version="1.0" encoding="UTF-8"?>
<GMA3 DataVersion="%1">
  <Sequence Name="" Number="99" Guid="S1" Tracking="Yes">
    <Cue No=" 1 " Name="First" TrigType="Go" Release="true">
      <Part CueInFade="3" CueInDelay="1" Preset5Fade="4" Preset5Delay="2" Cmd="Go" Guid="P0"/>
      <Part Part="1" Name="p" Cmd="X"/>
    </Cue>
  </Sequence>
</GMA3>
)";

TEST_F(MA3Import, ASequenceBecomesItsCueListRows)
{
    // replace changes its object in place, so it works on a copy of the constant.
    const auto thread = run("orv_sequence_12_Main.xml", QByteArray(kSequence).replace("%1", "1.7.2.2"));
    EXPECT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    // The cue's own row takes its name from the cue, repeats the in times 3 and 1 as out times,
    // and gets beam times 4 and 2 from preset group 5. Its duration 6 equals 4 plus 2, which is
    // more than 3 plus 1. The part row has times of 0 where the XML gives none, no beam times or
    // duration, and its command X in both link columns. Part is empty text in the first row, which
    // therefore sorts before 1.
    EXPECT_EQ(rows("SELECT SequenceID, SequenceIndex, CueNumber, Name, Part, FadeTime, DelayTime, OutfadeTime, OutdelayTime, "
                   "BeamTime, BeamDelay, Duration, Link, ExternalLinks, Trigger, Mode, Console_UID FROM CueList ORDER BY Part"),
              (QStringList{"(12) Main|12|1|First||3|1|3|1|4|2|6|Go||Go|Yes|P0", "(12) Main|12|1|p|1|0|0|0|0||||X|X|||"}));
    // The line counts cues and not rows: two rows went in for this one cue.
    EXPECT_EQ(log(), QStringList{"Sequence: Main Cues Saved: 1"});
    EXPECT_EQ(progress->state.Line2(), "Saving Cue List data.");
    EXPECT_EQ(progress->state.ProgressValue(), 100);
}

// The saver takes a whole sequence, as its element ends; without one it does nothing.
TEST_F(MA3Import, TheSaverWritesTheRowsOfAWholeSequence)
{
    CMA3Sequence sequence;
    sequence.Name = "Main";
    sequence.Number = "12";
    auto cue = std::make_shared<CMA3Cue>();
    cue->Number = "1";
    cue->Name = "First";
    cue->TrigType = "Go";
    // Release is what gives Mode its Yes in the expected row: the sequence's Tracking is not set
    // in this test.
    cue->Release = true;
    // Part stays empty here, which makes this the cue's own row; the second record has Part 1 and
    // becomes a part row. The name is left empty too, so the row shows the cue's name First.
    auto main = std::make_shared<CMA3CuePart>();
    main->CueInFade = "3";
    main->CueInDelay = "1";
    main->SetPresetFade(5, "4");
    main->SetPresetDelay(5, "2");
    main->Cmd = "Go";
    main->GUID = "P0";
    auto second = std::make_shared<CMA3CuePart>();
    second->Part = "1";
    second->Name = "p";
    second->Cmd = "X";
    cue->Parts = {main, second};
    sequence.Cues = {cue};
    MA3ImportContext c = context();
    modMA3Import::SaveCueListData(c, nullptr);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 0);
    modMA3Import::SaveCueListData(c, &sequence);
    EXPECT_EQ(rows("SELECT SequenceID, SequenceIndex, CueNumber, Name, Part, FadeTime, DelayTime, OutfadeTime, OutdelayTime, "
                   "BeamTime, BeamDelay, Duration, Link, ExternalLinks, Trigger, Mode, Console_UID FROM CueList ORDER BY Part"),
              (QStringList{"(12) Main|12|1|First||3|1|3|1|4|2|6|Go||Go|Yes|P0", "(12) Main|12|1|p|1|0|0|0|0||||X|X|||"}));
    EXPECT_EQ(log(), QStringList{"Sequence: Main Cues Saved: 1"});
}

// The progress line says the cue list is being saved before its first row is
// written, not only once the rows wait for their commit.
TEST_F(MA3Import, TheSavingLineStandsBeforeTheFirstRowIsWritten)
{
    // Handed to SQLite as user data, since a lambda that serves as a C function pointer cannot
    // capture. It has to outlive the inserts that call the function.
    struct Seen {
        std::shared_ptr<MA3ImportProgress> progress;
        QStringList lines;
    } seen{progress, {}};
    {
        // The lock ends with this block, before the import needs the connection on its own thread.
        auto lock = show->LockConnection();
        sqlite3_create_function(
            show->Handle(), "orv_line2", 0, SQLITE_UTF8, &seen,
            [](sqlite3_context* context, int, sqlite3_value**) {
                auto* s = static_cast<Seen*>(sqlite3_user_data(context));
                s->lines << s->progress->state.Line2();
            },
            nullptr, nullptr);
    }
    // The SELECT runs for its effect alone. The trigger fires ahead of each inserted row, and the
    // cue gives two rows, so two equal lines are expected.
    sql("CREATE TRIGGER line2 BEFORE INSERT ON CueList BEGIN SELECT orv_line2(); END");
    const auto thread = run("orv_sequence_12_Main.xml", QByteArray(kSequence).replace("%1", "1.7.2.2"));
    EXPECT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    EXPECT_EQ(seen.lines, (QStringList{"Saving Cue List data.", "Saving Cue List data."}));
}

TEST(MA3ImportRun, FixtureTypeNamesAreEmptyBeforeARunAndUnknownWhenNoFileNamedThem)
{
    MA3ImportRun run;
    // A name added before StartImport is dropped, and the lookup answers with empty text instead
    // of Unknown.
    run.AddFixtureTypeName("3", "Spot");
    EXPECT_EQ(run.GetFixtureTypeName("3"), "");
    run.StartImport(nullptr);
    run.AddFixtureTypeName("3", "Spot");
    // A second name for the same id replaces the first.
    run.AddFixtureTypeName("3", "Wash");
    EXPECT_EQ(run.GetFixtureTypeName("3"), "Wash");
    EXPECT_EQ(run.GetFixtureTypeName("4"), "Unknown");
    run.EndImport();
    // Ending the run clears the names, but the answer is now Unknown and not the empty text of a
    // run that has not started.
    EXPECT_EQ(run.GetFixtureTypeName("3"), "Unknown");
}

// The "Number" attribute replaces the file name's number when the data
// version, as one number, is above 1722.
TEST_F(MA3Import, TheNumberAttributeKeysSequencesOnlyAbove1722)
{
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"1.7.2.2", "(12) Main|12"},  {"1.7.2.3", "(99) Main|99"},   {"1.7.1.30", "(99) Main|99"},
        {"1.6.12.5", "(99) Main|99"}, {"1.9.3.3.1", "(12) Main|12"}, {"", "(12) Main|12"},
    };
    for (const auto& [version, stored] : cases) {
        SCOPED_TRACE(version.constData());
        sql("DELETE FROM CueList");
        const auto thread = run("orv_sequence_12_Main.xml", QByteArray(kSequence).replace("%1", version));
        EXPECT_FALSE(thread->Error());
        // DISTINCT, because both rows of the cue carry the same key.
        EXPECT_EQ(rows("SELECT DISTINCT SequenceID, SequenceIndex FROM CueList"), QStringList{stored});
    }
}

// Any "Sequence" or "Stage" end saves what was read so far and drops the
// handler below it, a nested one or one of the other type too: what follows
// is not collected, and the outer end has nothing left to save.
TEST_F(MA3Import, AnInnerSequenceOrStageEndSavesWhatWasReadSoFar)
{
    struct Case {
        const char* what;
        const char* file;
        QByteArray bytes;
        const char* stored;
        QStringList log;
    };
    // In each case the object numbered 1 is complete before the inner end and the one numbered 2
    // comes after it, so a stored 2 would mean that collecting went on. A single closing line
    // shows that the outer end did not save again. The inner Stage is called Inner, yet the log
    // names Rig.
    const Case cases[] = {
        {"a sequence inside the sequence",
         "orv_sequence_13_Nest.xml",
         "<GMA3 DataVersion=\"1.9\"><Sequence Name=\"Nest\"><Cue No=\"1\"><Part/></Cue><Sequence></Sequence>"
         "<Cue No=\"2\"><Part/></Cue></Sequence></GMA3>",
         "SELECT CueNumber FROM CueList",
         {"Sequence: Nest Cues Saved: 1"}},
        {"a stage inside the stage",
         "orv_stage_1_Rig.xml",
         "<GMA3><Stage Name=\"Rig\"><Fixtures><Fixture FID=\"1\"/><Stage Name=\"Inner\"/><Fixture FID=\"2\"/></Fixtures>"
         "</Stage></GMA3>",
         "SELECT Fixture FROM Patch",
         {"Stage: Rig Fixtures Saved: 1"}},
        {"a sequence inside the stage",
         "orv_stage_1_Rig.xml",
         "<GMA3><Stage Name=\"Rig\"><Fixtures><Fixture FID=\"1\"/><Sequence/><Fixture FID=\"2\"/></Fixtures>"
         "</Stage></GMA3>",
         "SELECT Fixture FROM Patch",
         {"Stage: Rig Fixtures Saved: 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        progress = std::make_shared<MA3ImportProgress>();
        sql("DELETE FROM CueList");
        sql("DELETE FROM Patch");
        const auto thread = run(QString::fromLatin1(c.file), c.bytes);
        EXPECT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
        EXPECT_EQ(rows(QString::fromLatin1(c.stored)), QStringList{"1"});
        EXPECT_EQ(log(), c.log);
        // Depth 0 shows that neither the early save nor the outer end left a transaction open.
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// A row the show refuses is logged and not counted; the object's other rows
// are saved and committed, but for the parts of a cue whose own row was
// refused, which go with it; the file ends with a line that says how many of
// its rows the show refused, or that it holds nothing of the file.
TEST_F(MA3Import, ARefusedRowIsLoggedAndTheOtherRowsAreCommitted)
{
    // The preset case needs its fixtures patched, as a phaser whose fixture is not in Patch gives
    // no row that could be refused. These rows have no DeviceGroup, so the stage query does not
    // count them.
    sql("INSERT INTO Patch (UUID, Channel, Fixture, Type) VALUES ('U1', 0, 101, 'Spot'), ('U2', 0, 102, 'Spot')");
    QByteArray sequence = "<GMA3 DataVersion=\"1.9\"><Sequence Name=\"Main\">";
    for (int i = 1; i <= 5; ++i)
        sequence += "<Cue No=\"" + QByteArray::number(i) + "\"><Part CueInFade=\"1\"/><Part Part=\"1\"/></Cue>";
    sequence += "</Sequence></GMA3>";
    struct Case {
        const char* what;
        const char* refuse; // the table and condition of the trigger
        const char* file;
        QByteArray bytes;
        const char* stored;
        QStringList log;
    };
    // A refused main row takes its part row along, so cue 3 costs two rows while the closing line
    // counts the four cues left. A fixture has nothing depending on it, so one row is missing. The
    // preset trigger has no condition and refuses both rows, so the last line says that nothing is
    // stored instead of giving a number.
    const Case cases[] = {
        {"one main row of five cues",
         "CueList WHEN NEW.CueNumber = '3' AND NEW.Part = ''",
         "orv_sequence_1_Main.xml",
         sequence,
         "SELECT COUNT(*) FROM CueList WHERE Part = '' AND CueNumber <> '3'",
         {"Cue List Save Object Error: refused", "Cue List Save Object Error: cue 3 part 1 left out with its cue",
          "Sequence: Main Cues Saved: 4", "ERROR - " + ImportRunEnd::NotAllStoredText(2, false)}},
        {"one fixture of three",
         "Patch WHEN NEW.Fixture = 2",
         "orv_stage_1_Main.xml",
         "<GMA3><Stage Name=\"Main\"><Fixtures><Fixture FID=\"1\"/><Fixture FID=\"2\"/><Fixture FID=\"3\"/></Fixtures>"
         "</Stage></GMA3>",
         "SELECT COUNT(*) FROM Patch WHERE DeviceGroup = 'Main' AND Fixture IN (1, 3)",
         {"Stage Fixture Save Object Error: refused", "Stage: Main Fixtures Saved: 2",
          "ERROR - " + ImportRunEnd::NotAllStoredText(1, false)}},
        {"every row of a preset",
         "PresetData",
         "orv_preset_4_Color_12.xml",
         "<GMA3 DataVersion=\"1.9.3.3\"><Preset Name=\"N\" Guid=\"G\"><PresetData><Phaser IDType=\"0\" ID=\"101\"/>"
         "<Phaser IDType=\"0\" ID=\"102\"/></PresetData></Preset></GMA3>",
         "SELECT 0",
         {"Preset Save Object Error: refused", "Preset Save Object Error: refused", "Preset: N Fixtures Saved: 0",
          "ERROR - " + ConsoleDataOps::NothingStoredText()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        progress = std::make_shared<MA3ImportProgress>();
        // RAISE(ABORT) undoes the failing insert and leaves the transaction open, which is what
        // lets the saver go on with the next row.
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(c.refuse)));
        const auto thread = run(QString::fromLatin1(c.file), c.bytes);
        // Dropped before the checks, so that the next case can create a trigger of the same name.
        sql("DROP TRIGGER refuse");
        EXPECT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
        EXPECT_EQ(log(), c.log) << log().join("\n").toStdString();
        const int64_t stored = count(QString::fromLatin1(c.stored));
        // The count is the last word of the line before the ERROR line; it has to equal what the
        // table holds.
        EXPECT_EQ(log().at(log().size() - 2).section(' ', -1).toLongLong(), stored);
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
    // Every part row of the four cues is there too, none of the refused one's.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 8);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE CueNumber = '3'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 0);
}

// A cue number the file gives twice (2, named b and c) is two cues: each
// cue's part rows go only with its own row, whichever of the two the show
// refuses, and whether a cue's parts come before its row or after it.
TEST_F(MA3Import, ACueNumberTwiceKeepsEachCuesPartsWithItsOwnRow)
{
    // The bare Part has no name, so its row takes the cue's name, while the part rows are called
    // a1, b1 and c1. That lets the trigger pick one of the two main rows numbered 2 by name alone.
    const auto file = [](bool partsFirst) {
        QByteArray bytes = "<GMA3 DataVersion=\"1.9\"><Sequence Name=\"Main\">";
        for (const char* name : {"a", "b", "c"}) {
            const QByteArray main = "<Part/>";
            const QByteArray part = "<Part Part=\"1\" Name=\"" + QByteArray(name) + "1\"/>";
            bytes += "<Cue No=\"" + QByteArray(name == QByteArray("a") ? "1" : "2") + "\" Name=\"" + name + "\">"
                     + (partsFirst ? part + main : main + part) + "</Cue>";
        }
        return bytes + "</Sequence></GMA3>";
    };
    struct Case {
        const char* what;
        bool partsFirst;
        const char* refused; // the name of the main row the show refuses
        QStringList stored;
    };
    // With the parts after, the part row of the refused cue is left out; with the parts before, it
    // has to be taken out again. Matching by cue number would also hit the part of the other cue
    // 2, which is why each case expects that cue with both its rows.
    const Case cases[] = {
        {"the first refused, parts after", false, "b", {"1|a|", "1|a1|1", "2|c|", "2|c1|1"}},
        {"the second refused, parts after", false, "c", {"1|a|", "1|a1|1", "2|b|", "2|b1|1"}},
        {"the first refused, parts before", true, "b", {"1|a|", "1|a1|1", "2|c|", "2|c1|1"}},
        {"the second refused, parts before", true, "c", {"1|a|", "1|a1|1", "2|b|", "2|b1|1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        progress = std::make_shared<MA3ImportProgress>();
        sql("DELETE FROM CueList");
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CueList WHEN NEW.Part = '' AND NEW.Name = '%1' BEGIN "
                           "SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(c.refused)));
        const auto thread = run("orv_sequence_1_Main.xml", file(c.partsFirst));
        sql("DROP TRIGGER refuse");
        EXPECT_EQ(rows("SELECT CueNumber, Name, Part FROM CueList ORDER BY CueNumber, Name"), c.stored)
            << log().join("\n").toStdString();
        // The refused row and its part, whether taken out or left out.
        EXPECT_EQ(log().value(log().size() - 2), "Sequence: Main Cues Saved: 2") << log().join("\n").toStdString();
        EXPECT_EQ(log().last(), "ERROR - " + ImportRunEnd::NotAllStoredText(2, false)) << log().join("\n").toStdString();
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}

// While another task holds the show's transaction the object's own cannot
// begin: its rows are still tried one by one, each refusal is logged, and the
// closing line counts what was saved. (A run without a console: one with the
// grandMA3 console keeps the whole file out first, as the show will not take
// the console its rows go in with, as the last run shows.)
TEST_F(MA3Import, AnObjectWhoseTransactionCannotBeginLogsEachRefusedRow)
{
    sql("INSERT INTO Patch (UUID, Channel, Fixture, Type) VALUES ('U1', 0, 101, 'Spot')");
    const QString busy = "The database is busy: another task's transaction is open, so nothing was written";
    const QString nothing = "ERROR - " + ConsoleDataOps::NothingStoredText();
    struct Case {
        const char* file;
        QByteArray bytes;
        QStringList log;
    };
    // Once the row of cue 1 is refused, its part is not tried but reported as left out, so the
    // busy text stands once for the sequence. Each kind of object logs under its own prefix.
    const Case cases[] = {
        {"orv_sequence_1_Main.xml",
         "<GMA3 DataVersion=\"1.9\"><Sequence Name=\"Main\"><Cue No=\"1\"><Part/><Part Part=\"1\"/></Cue></Sequence></GMA3>",
         {"Cue List Save Object Error: " + busy, "Cue List Save Object Error: cue 1 part 1 left out with its cue",
          "Sequence: Main Cues Saved: 0", nothing}},
        {"orv_stage_1_Side.xml",
         "<GMA3><Stage Name=\"Side\"><Fixtures><Fixture FID=\"7\"/></Fixtures></Stage></GMA3>",
         {"Stage Fixture Save Object Error: " + busy, "Stage: Side Fixtures Saved: 0", nothing}},
        {"orv_preset_4_Color_12.xml",
         "<GMA3 DataVersion=\"1.9.3.3\"><Preset Name=\"N\" Guid=\"G\"><PresetData><Phaser IDType=\"0\" ID=\"101\"/>"
         "</PresetData></Preset></GMA3>",
         {"Preset Save Object Error: " + busy, "Preset: N Fixtures Saved: 0", nothing}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        progress = std::make_shared<MA3ImportProgress>();
        // Declared outside the block, so the ended thread can be asked after the foreign
        // transaction is gone.
        std::unique_ptr<thrdImportMA3> thread;
        {
            // Begun here on the test's own connection and ended with the block. run waits for the
            // import, so the transaction is open for the whole run, and it is closed again when
            // the checks read the show.
            SQLiteTransaction foreign(show);
            ASSERT_TRUE(foreign.Began());
            MA3ImportContext noConsole = context();
            noConsole.doc.consoleDataFormat = 0;
            thread = run(QString::fromLatin1(c.file), c.bytes, noConsole);
        }
        EXPECT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
        EXPECT_EQ(log(), c.log) << log().join("\n").toStdString();
    }
    progress = std::make_shared<MA3ImportProgress>();
    {
        SQLiteTransaction foreign(show);
        ASSERT_TRUE(foreign.Began());
        run(QString::fromLatin1(cases[0].file), cases[0].bytes);
    }
    // There is no closing count here, because the file is turned away before its rows are tried.
    EXPECT_EQ(log(),
              (QStringList{"ERROR - File not imported, the show refused the console format and control type it goes in with.",
                           "ERROR - The database is busy: another task's transaction is open"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 0);
    // The one row is the fixture inserted at the start of the test.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 0);
    EXPECT_EQ(show->TransactionDepth(), 0);
}

// A commit that fails for another reason than a read (here a deferred
// constraint the object's rows break) is taken back whole: its closing line
// counts nothing saved, the run does not answer that it stored rows, and it
// ends saying that nothing of the file is stored.
TEST_F(MA3Import, AnObjectWhoseCommitIsTakenBackCountsNothingSaved)
{
    sql("INSERT INTO Patch (UUID, Channel, Fixture, Type) VALUES ('U1', 0, 101, 'Spot')");
    sql("PRAGMA foreign_keys = ON");
    sql("CREATE TABLE test_parent (id integer PRIMARY KEY)");
    // The deferred constraint moves the check from the insert to the commit: the rows are accepted
    // one by one and the failure comes when the object is finished.
    sql("CREATE TABLE test_child (parent integer REFERENCES test_parent(id) DEFERRABLE INITIALLY DEFERRED)");
    struct Case {
        const char* file;
        QByteArray bytes;
        const char* table;
        QStringList log;
    };
    const QString failed = "FOREIGN KEY constraint failed";
    const QString nothing = "ERROR - " + ConsoleDataOps::NothingStoredText();
    const Case cases[] = {
        {"orv_sequence_1_Main.xml",
         "<GMA3 DataVersion=\"1.9\"><Sequence Name=\"Main\"><Cue No=\"1\"><Part/><Part Part=\"1\"/></Cue></Sequence></GMA3>",
         "CueList",
         {"Cue List Commit Error: " + failed, "Sequence: Main Cues Saved: 0", nothing}},
        {"orv_stage_1_Side.xml",
         "<GMA3><Stage Name=\"Side\"><Fixtures><Fixture FID=\"7\"/></Fixtures></Stage></GMA3>",
         "Patch",
         {"Stage Fixture Commit Error: " + failed, "Stage: Side Fixtures Saved: 0", nothing}},
        {"orv_preset_4_Color_12.xml",
         "<GMA3 DataVersion=\"1.9.3.3\"><Preset Name=\"N\" Guid=\"G\"><PresetData><Phaser IDType=\"0\" ID=\"101\"/>"
         "</PresetData></Preset></GMA3>",
         "PresetData",
         {"Preset Commit Error: " + failed, "Preset: N Fixtures Saved: 0", nothing}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString table = QString::fromLatin1(c.table);
        // Patch already holds one fixture, so the later count is compared with this one and not
        // with 0.
        const int64_t before = count("SELECT COUNT(*) FROM " + table);
        // test_parent stays empty, so 42 refers to nothing, and each row the import inserts leaves
        // behind a reference that the commit refuses.
        sql("CREATE TRIGGER break_commit AFTER INSERT ON " + table + " BEGIN INSERT INTO test_child VALUES (42); END");
        progress = std::make_shared<MA3ImportProgress>();
        const auto thread = run(QString::fromLatin1(c.file), c.bytes);
        sql("DROP TRIGGER break_commit");
        EXPECT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
        EXPECT_EQ(log(), c.log) << log().join("\n").toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM " + table), before);
        // The caller can learn the outcome from the thread without reading the log: nothing is
        // stored, and the reason is SQLite's own text without the log's prefix. Error stays false
        // all the same, as a refused commit is not a failed run.
        EXPECT_FALSE(thread->StoredRows());
        EXPECT_TRUE(thread->NothingStored());
        EXPECT_EQ(thread->NothingStoredReason(), failed);
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
    sql("PRAGMA foreign_keys = OFF");
}

// A full disk refuses rows midway: what the closing line counts is what the
// show holds, and no row is written once SQLite has ended the transaction.
TEST_F(MA3Import, AFullDiskSavesOnlyWhatItCounts)
{
    // The long names make 3000 rows need more room than the present pages have free. i % 512 + 1
    // keeps the address between 1 and 512: 511 gives 512, and 512 starts again at 1.
    QByteArray fixtures;
    for (int i = 1; i <= 3000; ++i)
        fixtures += "<Fixture Name=\"Spot of the upstage truss " + QByteArray::number(i) + "\" FID=\"" + QByteArray::number(i)
                    + "\" Patch=\"1." + QByteArray::number(i % 512 + 1) + "\"/>";
    const QString path = writeFile("orv_stage_1_Main.xml", "<GMA3 DataVersion=\"1.9.3.3\"><Stage Name=\"Main\"><Fixtures>"
                                                               + fixtures + "</Fixtures></Stage></GMA3>");
    // With the limit at the present size the file cannot grow, so inserts work until the free room
    // in its pages is used up and SQLite reports a full disk.
    sql(QStringLiteral("PRAGMA max_page_count = %1").arg(count("PRAGMA page_count")));
    // Started by hand and not through run, because this import gets a longer wait.
    thrdImportMA3 thread(context());
    thread.ProcessFile(path);
    ASSERT_TRUE(thread.Wait(120000));
    sql("PRAGMA max_page_count = 1073741823");
    // The message may stand in the log or in the thread's error text, so both are searched.
    const QString shown = log().join('\n') + thread.ErrorMessage();
    EXPECT_TRUE(shown.contains("database or disk is full")) << shown.toStdString();
    const QStringList saved = log().filter("Stage: Main Fixtures Saved: ");
    // A run that ends early may have no closing line. That counts as 0 and still has to match the
    // table.
    EXPECT_EQ(saved.isEmpty() ? 0 : saved.first().section(' ', -1).toLongLong(), count("SELECT COUNT(*) FROM Patch"))
        << shown.toStdString();
    EXPECT_EQ(show->TransactionDepth(), 0);
    // The file ends told: SQLite took every row of the stage back with its
    // transaction, so the show holds none of it.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 0);
    EXPECT_TRUE(thread.NothingStored());
    EXPECT_EQ(thread.NothingStoredReason(), "database or disk is full");
    EXPECT_TRUE(log().contains("ERROR - " + ConsoleDataOps::NothingStoredText())) << shown.toStdString();
}

TEST_F(MA3Import, ASequenceCutAfterManyCuesTakesBackEveryRowItWrote)
{
    // The sequence spans several chunks, its cues saved as they end; the file
    // stops before the sequence does, so none of them stays. The reader is
    // never told that the input has ended, so the run reports no failure.
    QByteArray bytes = "<GMA3 DataVersion=\"1.9\"><Sequence Name=\"Main\">";
    // The size ends the loop and not a number of cues, so the text spans several chunks whatever
    // the chunk size is. Both runs below use these bytes and differ just in how they end.
    for (int i = 1; bytes.size() < 3 * MA3_XML::kChunkBytes; ++i)
        bytes += "<Cue No=\"" + QByteArray::number(i) + "\"><Part CueInFade=\"1\"/><Part Part=\"1\"/></Cue>\n";
    const auto thread = run("orv_sequence_1_Main.xml", bytes + "<Cue No=\"x\"><Part/>");
    EXPECT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    // The empty table also matters for the second run, whose counts below would otherwise include
    // rows of the first.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 0);
    EXPECT_EQ(show->TransactionDepth(), 0);
    EXPECT_FALSE(log().join('\n').contains("Cues Saved"));
    // Its cues went in as they ended, but the sequence was never saved.
    EXPECT_EQ(progress->state.Line2(), "Parsing XML file.");

    // The same cues with the sequence closed are all saved, every cue counted once.
    const auto whole = run("orv_sequence_1_Main.xml", bytes + "</Sequence></GMA3>");
    EXPECT_FALSE(whole->Error()) << whole->ErrorMessage().toStdString();
    const int64_t cues = count("SELECT COUNT(*) FROM CueList WHERE Part = ''");
    // Guards the comparison below, which would also hold for a text with hardly any cues.
    EXPECT_GT(cues, 100);
    // Two rows for each cue: its own and that of part 1.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 2 * cues);
    // Both runs write to the same progress, so the whole sequence's line is the last one.
    EXPECT_EQ(log().last(), "Sequence: Main Cues Saved: " + QString::number(cues));
}

TEST_F(MA3Import, AStageBecomesPatchRowsNestedFixturesFirst)
{
    MA3ImportContext c = context();
    c.hasFixtureTypeNames = true;
    // Type 12 gets its name here; fixtures without a Mode come out as Unknown with type id 0.
    c.fixtureTypeNames.insert("12", "Spot");
    const QByteArray bytes = R"(<GMA3 DataVersion="1.9.3.3"><Stage Name="Main"><Fixtures>
        <Fixture Name="A" FID="1" Mode="12.1.4" Patch="1.001" Class="Movers" Layer="L" PosX=" 1">
          <Fixture Name="B" FID="2" Mode="12"/>
          <Fixture Name="C" CID="5" IDType="Universal"/>
        </Fixture>
        <Fixture Name="D" FID="4" IDType="channel"/>
        <Fixture Name="none"/>
      </Fixtures></Stage></GMA3>)";
    const auto thread = run("orv_stage_1_Main.xml", bytes, c);
    EXPECT_FALSE(thread->Error());
    // rowid follows the order of insertion, so B and C stand before the fixture A that contains
    // them. Mode 12.1.4 gives type 12 and option 4, while a bare 12 leaves the option empty. Class
    // goes to Tag and Layer to PatchNote, and the position keeps its leading blank. C has a CID
    // and is stored with channel 5 and fixture 0. The fixture called none has neither FID nor CID
    // and gives no row, so four of five are saved.
    EXPECT_EQ(rows("SELECT Name, DeviceGroup, Channel, Fixture, Type, TypeOption, FixtureTypeID, DMXAddress, DMXUniverse, Tag, "
                   "PatchNote, LocationX FROM Patch ORDER BY rowid"),
              (QStringList{"B|Main|0|2|Spot||12|||||", "C|Main|5|0|Unknown||0|||||", "A|Main|0|1|Spot|4|12|1.001||Movers|L| 1",
                           "D|Main|0|4|Unknown||0|||||"}));
    // C is stored in spite of its unsupported IDType, with a log line to say so. D's type channel
    // causes no line.
    EXPECT_EQ(log(), (QStringList{"CID: 5 IDType: Universal is not supported so be treated as a channel number",
                                  "Stage: Main Fixtures Saved: 4"}));
}

TEST_F(MA3Import, APresetBecomesOneRowPerPatchedFixture)
{
    // 101 is the one fixture here that both has channel 0 and is named by a phaser of IDType 0 in
    // the preset itself.
    sql("INSERT INTO Patch (UUID, Channel, Fixture, Type) VALUES ('U1', 0, 101, 'Spot'), ('U2', 0, 103, 'Wash'), "
        "('U3', 7, 104, 'Wash')");
    const QByteArray bytes = R"(<GMA3 DataVersion="1.9.3.3">
      <Preset Name="N" Guid="G" PresetModeInternal="Global"><PresetData>
        <Phaser IDType="0" ID="101" Attribute="Dim"><Step Function="F" Absolute="1"/></Phaser>
        <Phaser IDType="0" ID="101" Selective="true"/>
        <Phaser IDType="0" ID="102"/>
        <Phaser IDType="1" ID="103"/>
        <Phaser IDType="0" ID="104"/>
      </PresetData>
      <DependencyExport><Preset Name="dep"><PresetData><Phaser IDType="0" ID="103"/></PresetData></Preset></DependencyExport>
      </Preset></GMA3>)";
    const auto thread = run("orv_preset_4_Color_12.xml", bytes);
    EXPECT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    // Five phasers give one row. The second one for 101 adds none, 102 is not patched, 103 comes
    // with IDType 1, and 104 is patched with channel 7. The phaser for 103 in the DependencyExport
    // would qualify but is not collected, and the name stays N and not dep. The number 12 and the
    // type 4.Color come from the file name.
    EXPECT_EQ(rows("SELECT PresetID, PresetIDNumber, PresetName, PresetType, Console_UID, Mode, Fixture, FixtureType, Channel "
                   "FROM PresetData"),
              QStringList{"12|12|N|4.Color|G|1|101|Spot|0"});
    EXPECT_EQ(log(), QStringList{"Preset: N Fixtures Saved: 1"});
}

TEST_F(MA3Import, MalformedXmlInTheThirdChunkKeepsWhatWasSavedBefore)
{
    // This sequence ends in the first chunk, so its row is committed long before the parser
    // reaches the broken element.
    QByteArray bytes = "<GMA3 DataVersion=\"1.9\"><Sequence Name=\"S\"><Cue No=\"1\"><Part/></Cue></Sequence>\n";
    while (bytes.size() < 2 * MA3_XML::kChunkBytes + 500)
        bytes += "<Other a=\"1\"/>\n";
    // XML forbids the same attribute twice in an element, so the parser stops here. The filler
    // before it is at least two chunks and 500 bytes long, which puts the error into the third
    // chunk.
    bytes += "<Broken a=\"1\" a=\"2\"/></GMA3>";
    const auto thread = run("orv_sequence_1_S.xml", bytes);
    EXPECT_TRUE(thread->Error());
    const QStringList message = thread->ErrorMessage().split("\n", Qt::SkipEmptyParts);
    ASSERT_EQ(message.size(), 3);
    EXPECT_TRUE(message[0].startsWith("XmlReaderException - Error Number = "));
    EXPECT_TRUE(message[2].startsWith("XmlReaderException - Current Line Number = "));
    // The three lines of the error message go to the debug log as well.
    EXPECT_EQ(debugLog.lines().filter("XmlReaderException - ").size(), 3);
    // The thread caught the parser's exception and reported it; it did not escape as an uncaught
    // one.
    EXPECT_FALSE(thread->FailedUncaught());
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 1);
}

// The analysis refuses such a file before its thread could start; a thread
// handed one reads what the input completes and reports no failure.
TEST_F(MA3Import, AnExportEndingInsideItsRootSavesWhatEndedAndReportsNoFailure)
{
    // S is closed and saved at its end. T is cut off before its end, so the cue it already holds
    // must not stay in the table.
    const auto thread = run("orv_sequence_1_S.xml", "<GMA3><Sequence Name=\"S\"><Cue No=\"1\"><Part/></Cue></Sequence>"
                                                    "<Sequence Name=\"T\"><Cue No=\"2\"><Part/></Cue>");
    EXPECT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList"), QStringList{"(1) S|1"});
}

TEST_F(MA3Import, ACharacterAtTheChunkEdgeAndRepeatedDigitNamesImportIntact)
{
    // An XML comment holds the filler, so the padding has no effect on the import.
    QByteArray head = "<GMA3 DataVersion=\"1.9\"><!--";
    const QByteArray stage = QStringLiteral("--><Stage Name=\"Bühne\"><Fixtures>").toUtf8();
    // The "ü" starts one byte before the chunk edge.
    const qsizetype umlaut = stage.indexOf("\xC3");
    // In UTF-8 the letter takes two bytes, C3 and BC. The filler brings everything before it to
    // kChunkBytes - 1 bytes, so C3 closes the first chunk and BC opens the second. Decoding each
    // chunk by itself would spoil the name.
    head += QByteArray(MA3_XML::kChunkBytes - 1 - umlaut - head.size(), 'x');
    // XML names may not begin with a digit, yet attributes like these must not stop the import.
    // The spelling differs between the three fixtures, and all three have to arrive.
    QByteArray bytes = head + stage + "<Fixture FID=\"1\" 3DSelectable=\"1\"/><Fixture FID=\"2\" 3DVisible=\"0\" />"
                       + "<Fixture FID=\"3\" 3dselectable=\"1\"/></Fixtures></Stage></GMA3>";
    // Checks the arrangement itself: if the letter were not split, the test would pass without
    // trying what it is for.
    ASSERT_EQ(bytes.indexOf("\xC3"), MA3_XML::kChunkBytes - 1);
    const auto thread = run("orv_stage_1_X.xml", bytes);
    EXPECT_FALSE(thread->Error()) << thread->ErrorMessage().toStdString();
    EXPECT_EQ(rows("SELECT DISTINCT DeviceGroup FROM Patch"), QStringList{QStringLiteral("Bühne")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 3);
}

TEST_F(MA3Import, MissingOrUnreadableFilesEndTheRunWithTheirMessage)
{
    thrdImportMA3 none(context());
    // An empty path gets a plain message without an exception's name, unlike the missing file
    // below. Both count as handled errors and not as uncaught ones.
    none.ProcessFile(QString());
    ASSERT_TRUE(none.Wait(10000));
    EXPECT_TRUE(none.Error());
    EXPECT_EQ(none.ErrorMessage(), "Open file failed.");
    EXPECT_FALSE(none.FailedUncaught());

    thrdImportMA3 missing(context());
    missing.ProcessFile(dir.filePath("gone.xml"));
    ASSERT_TRUE(missing.Wait(10000));
    EXPECT_TRUE(missing.ErrorMessage().startsWith("IOException - "));
    EXPECT_FALSE(missing.FailedUncaught());

    // A file of no bytes can be opened and read, so the run ends without an error.
    const auto empty = run("empty.xml", "");
    EXPECT_FALSE(empty->Error());
}

TEST(MA3Records, PresetTimingsKeepOneEntryPerGroup)
{
    CMA3CuePart part;
    // Entries stay in the order in which a group is first named: 4, 5, 2. The second fade for 4
    // replaces 1 with 7, the fade for 5 joins the entry its delay made, and group 2 has no fade
    // and keeps it empty.
    part.SetPresetFade(4, "1");
    part.SetPresetDelay(5, "2");
    part.SetPresetFade(5, "1");
    part.SetPresetFade(4, "7");
    part.SetPresetDelay(2, "3");
    ASSERT_EQ(part.PresetTiming.size(), 3u);
    const std::vector<std::tuple<int64_t, QString, QString>> expected{{4, "7", ""}, {5, "1", "2"}, {2, "", "3"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(part.PresetTiming[i]->PresetFeatureGroup, std::get<0>(expected[i]));
        EXPECT_EQ(part.PresetTiming[i]->FadeTime, std::get<1>(expected[i]));
        EXPECT_EQ(part.PresetTiming[i]->DelayTime, std::get<2>(expected[i]));
    }
}

TEST(MA3Records, TheFieldDumpWritesEveryFieldButLists)
{
    DebugLog::Capture log;
    // The type has to be named, as it cannot be deduced from nullptr. A null object writes no
    // line.
    modIntrospection::LogClassProperties<CMA3CuePart>(nullptr);
    EXPECT_TRUE(log.lines().isEmpty());
    CMA3CuePart part;
    part.Cmd = "Go";
    modIntrospection::LogClassProperties(&part);
    // One line for each field except the PresetTiming list. The fixed positions pin the order of
    // the dump too, so a field added to the dump or moved in it changes this test.
    ASSERT_EQ(log.lines().size(), 17);
    EXPECT_EQ(log.lines().at(0), "Property : Name Type : String Value: ");
    EXPECT_EQ(log.lines().at(2), "Property : MAgic Type : Boolean Value: False");
    EXPECT_EQ(log.lines().at(12), "Property : Cmd Type : String Value: Go");
    EXPECT_EQ(log.lines().at(16), "Property : Transition Type : String Value: ");
}

TEST(MA3Records, TextToBooleanTakesOnlyYesAndTrue)
{
    // Letter case does not matter, but the text is not trimmed, and 1 and on do not count as true.
    for (const char* text : {"yes", "Yes", "YES", "true", "TRUE"})
        EXPECT_TRUE(modMA3Import::TextToBoolean(text)) << text;
    for (const char* text : {"no", "false", "1", "on", "", " yes"})
        EXPECT_FALSE(modMA3Import::TextToBoolean(text)) << text;
}

} // namespace
