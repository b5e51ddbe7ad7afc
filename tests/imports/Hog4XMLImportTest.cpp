/*
 * Runs Hog 4 show files through the XML import and compares what they leave in the show's tables,
 * the run's log and its outcome. The first group of tests calls the import directly with a context
 * built by hog(), so the file's rows, the log lines and the stop checkpoint can be checked without
 * a window. The second group drives the same import through its progress window and looks at what
 * follows a run: the file name and console kept in the show, the host's counters, the message
 * boxes and the import log. A SQLite trigger stands in for a show that refuses a row or a removal,
 * and a held read for one that is locked. Most tests compare whole row lists or snapshots, so a
 * change to the sample file shifts the expected values of several tests at once.
 */
#include "ShowFixture.h"

#include "common/progress/ImportProgressState.h"
#include "ConsoleHoldingHost.h"
#include "imports/ImportRunEnd.h"
#include "imports/hog/Hog4ImportContext.h"
#include "imports/hog/dlogConsoleImportProgressHog4.h"
#include "presets/reconciliation/modReconciliation.h"
#include "imports/hog/modImportHog4XML.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/text/FwText.h"
#include "support/CaptionFit.h"
#include "support/HeldRead.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <optional>

using modImportHog4XML::Outcome;

namespace {

// Four cues and two fixtures, shared by most tests, whose odd values each exercise one conversion:
// the cue numbers 01.50 and x, the channel 12.9, empty time and num attributes, two macros in one
// cue, and a Beam patch beside the two patches that are stored. The cue list comes before the
// schedule, an order the stop test relies on.
const QByteArray kDemo = R"(<?xml version="1.0"?>
<Hog>
  <Show name="Demo" maj_version="3" min_version="9" patch_version="2" build="52">
    <Cuelist number="2" name="Chase">
      <Cue number="01.50" name="Go" comment="Top" trigger="Follow" milliseconds="90000">
        <wait time="2"/><trail time="5"/><effect num="12"/><force/>
        <cue_time fade="3" delay="1" down_fade="4"/><link cue="7"/><loop count="2"/>
        <cue_data><x/></cue_data>
      </Cue>
      <!-- a note -->
      <Cue number="2" trigger="timecode" time="01:02:03:04"><trail time="5"/><macro num="1"/><macro num="4"/></Cue>
      <Cue number="3" trigger="clock" starttime="20:00"><wait time=""/><trail time="6"/><block/><mib/><effect num=""/></Cue>
      <Cue number="x" trigger="manual"/>
    </Cuelist>
    <Schedule>
      <Fixture product="Spot 700" manufacturer="Maker" number="101" note="FOH left" swapaxes="1" paninvert="0" tiltinvert="1" intensity="80">
        <Patch universe="1" address="5" dp="1"/>
        <Patch type="INTENSITY" universe="2" address="7"/>
        <Patch type="Beam" universe="9" address="9" dp="9"/>
      </Fixture>
      <Fixture product="Wash" number="12.9"/>
    </Schedule>
    <Other/>
  </Show>
</Hog>
)";

// Calls the import without a window, so a run's own lines are read from progress and those of the
// show's import log from ctx.log. Keep the two apart when adding a check: a refused row is named
// in the first, a refused removal in the second.
class Hog4Import : public ImportShowTest {
protected:
    ImportProgressState progress;
    // A fresh context for each run, because the import leaves its results in it (end, endLines,
    // nothingStoredReason) and a reused one could carry them into the next check. It holds
    // progress by pointer, so the state has to outlive the run. Replace is the default here; a
    // merge test switches it off.
    Hog4ImportContext hog()
    {
        Hog4ImportContext c;
        c.doc = ctx;
        c.progress = &progress;
        c.replace = true;
        return c;
    }
    // Blank lines are dropped, so comparisons with the whole log say nothing about empty lines
    // between the steps.
    QStringList log() const { return progress.LogTextSoFar().split('\n', Qt::SkipEmptyParts); }
};

} // namespace

TEST_F(Hog4Import, CueListsBecomeCueListRows)
{
    Hog4ImportContext c = hog();
    EXPECT_EQ(modImportHog4XML::ImportHog4XMLFile(c, writeFile("demo.xml", kDemo)), Outcome::Stored);
    // The first cue has a wait and a trail and stores the wait, W 2; the second has a trail alone
    // and stores T 5; the third has an empty wait, which counts as none, and stores T 6. Of two
    // macros the last one, 4, is kept. The timecode goes into both TriggerTime and Timecode, and
    // the number x becomes 0, so the cue is stored rather than dropped.
    EXPECT_EQ(rows("SELECT SequenceID, SequenceIndex, CueNumber, CueNumberAsNumeric, Name, InfoText, Trigger, TriggerTime, "
                   "Timecode, Follow, Effects, Assert, Block, MIB, Macro, FadeTime, DelayTime, DownTime, Link, LoopCount "
                   "FROM CueList ORDER BY rowID"),
              (QStringList{"(2) Chase|2|1.5|1.5|Go|Top|Follow|1m 30s||W 2|e12|Yes||||3|1|4|7|2",
                           "(2) Chase|2|2|2|||timecode|01:02:03:04|01:02:03:04|T 5|||||4|||||",
                           "(2) Chase|2|3|3|||clock|20:00||T 6|||Yes|Yes||||||", "(2) Chase|2|0|0|||manual|||||||||||||"}));
    const QStringList lines = log();
    EXPECT_TRUE(lines.contains("Name: Demo"));
    // Put together from four attributes of the Show element: 3, 9 and 2 joined by dots, then build
    // 52.
    EXPECT_TRUE(lines.contains("Version: 3.9.2 Build: 52"));
    EXPECT_TRUE(lines.contains("Cuelist: 2 Name: (2) Chase"));
    EXPECT_TRUE(lines.contains("Node: Show"));
    // The time taken differs from run to run, so just the two ends of the line are compared.
    EXPECT_TRUE(lines.last().startsWith("Import took : ") && lines.last().endsWith(" Seconds"));
    // The sample names no control type: the import itself writes this value when it stores a file,
    // without help from the window.
    EXPECT_EQ(rows("SELECT ConsoleDataControlType FROM VersionInfo"), QStringList{"tracking"});
}

TEST_F(Hog4Import, TheFixtureScheduleBecomesPatchRows)
{
    Hog4ImportContext c = hog();
    ASSERT_EQ(modImportHog4XML::ImportHog4XMLFile(c, writeFile("demo.xml", kDemo)), Outcome::Stored);
    // The channel 12.9 is cut to 12, not rounded, and the note fills both Name and PatchNote. A
    // Patch without a type gives the control address, one of type INTENSITY the intensity address,
    // and the Beam one reaches none of these columns: its 9s appear nowhere. The intensity patch
    // has no dp, so IntensityHost stays empty.
    EXPECT_EQ(rows("SELECT Channel, Type, TypeManufacturer, Name, PatchNote, Swap, DMXPanInv, DMXTiltInv, "
                   "ProportionalPatchIntensity, ControlDMXUniverse, ControlDMXAddress, ControlHost, IntensityDMXUniverse, "
                   "IntensityDMXAddress, IntensityHost FROM Patch ORDER BY rowID"),
              (QStringList{"101|Spot 700|Maker|FOH left|FOH left|1|0|1|80|1|5|1|2|7|", "12|Wash|||||||||||||"}));
    EXPECT_TRUE(log().contains("Spot 700 Chan 101"));
    EXPECT_EQ(progress.ProgressMaximum(), 2);
    // The value is the index of the last fixture, counted from 0, so it ends one short of the
    // maximum: 1 of 2 here.
    EXPECT_EQ(progress.ProgressValue(), 1);
}

// Needs a show with a single cue per duration, so it builds its own database instead of using the
// fixture.
TEST(Hog4Durations, MillisecondsReadAsMinutesAndHours)
{
    // A larger unit is used only once the smaller one goes past 60, not when it reaches it: 60000
    // stays 60s and 3600000 stays 60m 0s, while 90500 gives 1m 30.5s. 3723000 is 3600 + 120 + 3
    // seconds, hence 1h 2m 3s.
    const QList<std::pair<QString, QString>> cases
        = {{"1500", "1.5s"}, {"60000", "60s"}, {"90500", "1m 30.5s"}, {"3600000", "60m 0s"}, {"3723000", "1h 2m 3s"}, {"", "0s"}};
    for (const auto& [ms, text] : cases) {
        // An empty text leaves the milliseconds attribute out altogether. With the wait trigger
        // that still gives 0s, unlike the manual cue of the demo file, whose TriggerTime stays
        // empty.
        const QByteArray xml = "<Hog><Show><Cuelist number=\"1\" name=\"L\"><Cue number=\"1\" trigger=\"wait\""
                               + (ms.isEmpty() ? QByteArray() : " milliseconds=\"" + ms.toUtf8() + "\"")
                               + "/></Cuelist></Show></Hog>";
        // A new database each time round, so the select below finds this case's cue and no earlier
        // one.
        auto db = SQLiteDatabase::create();
        ASSERT_TRUE(db->CreateDatabase());
        for (const ShowDBSchema::Table& table : ShowDBSchema::Tables())
            ASSERT_TRUE(db->SQLExecute(ShowDBSchema::CreateTableSQL(table)));
        // VersionInfo needs its row because a stored import writes the console's control type
        // there.
        ASSERT_TRUE(db->SQLExecute(ShowDBSchema::VersionRowInsertSQL()));
        QTemporaryDir dir;
        QFile file(dir.filePath("d.xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(xml);
        // Closing flushes QFile's buffer; without it the import could open a file whose bytes are
        // not on disk yet.
        file.close();
        // Progress is left unset on purpose: the import stores a file without anyone watching it.
        Hog4ImportContext c;
        c.doc.db = db;
        ASSERT_EQ(modImportHog4XML::ImportHog4XMLFile(c, file.fileName()), Outcome::Stored);
        auto rs = db->SQLSelect("SELECT TriggerTime FROM CueList");
        ASSERT_TRUE(rs && rs->RecordCount() == 1);
        // Fields are counted from 1, so this is the first and sole column of the select.
        EXPECT_EQ(rs->IdxField(1)->StringValue(), text) << ms.toStdString();
    }
}

// Only a text that is no XML document is named in the log; an empty file, a
// document of another root and a file that cannot be read end with the time
// line alone (the last with its debug log line). None of them touches the show.
TEST_F(Hog4Import, RefusedFilesLeaveTheShowAsItWas)
{
    // One row in each of the four tables a replace clears, so a removal from any of them would
    // show up in the snapshot.
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('A', '1', '1')");
    sql("INSERT INTO CueData (SequenceID, CueNumber) VALUES ('1', '1')");
    sql("INSERT INTO PresetData (PresetType, PresetID, Channel) VALUES ('Preset', '1', 5)");
    sql("INSERT INTO Patch (Channel) VALUES (5)");
    const QStringList before = snapshot();
    // A folder exists at its path but cannot be read as a file, which makes the read itself fail
    // rather than the XML parsing.
    QDir(dir.path()).mkdir("folder.xml");
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList middle; // between the mode line and the time line
        bool debugLine;
    };
    const Case cases[] = {
        {"plain.txt", "not xml at all <", {"XML file is not a Hog4 file."}, false},
        {"show.xml", "<Show name=\"x\"/>", {}, false},
        {"empty.xml", "", {}, false},
        {"folder.xml", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImportProgressState state;
        Hog4ImportContext h = hog();
        // Each file gets its own state, since the line count below has to cover one run alone.
        h.progress = &state;
        DebugLog::Capture debugLog;
        // The folder is already there, so its path is used as it is; the other cases are written
        // now.
        const QString path = c.debugLine ? dir.filePath(c.name) : writeFile(c.name, c.bytes);
        EXPECT_EQ(modImportHog4XML::ImportHog4XMLFile(h, path), Outcome::Refused);
        EXPECT_EQ(snapshot(), before);
        QStringList lines = state.LogTextSoFar().split('\n', Qt::SkipEmptyParts);
        // Four lines frame every run: the rule, the file name, the mode and the time. Only
        // plain.txt adds one, which makes five.
        ASSERT_EQ(lines.size(), 4 + c.middle.size()) << lines.join('|').toStdString();
        EXPECT_EQ(lines.mid(0, 3), (QStringList{QString(34, QLatin1Char('-')), "Importing Hog4 xml file - " + QString(c.name),
                                                "Replace Import Mode."}));
        EXPECT_EQ(lines.mid(3, c.middle.size()), c.middle);
        EXPECT_TRUE(lines.last().startsWith("Import took : ")) << lines.last().toStdString();
        // Compared with the flag rather than just expected, so the debug line must also be absent
        // for the three files that could be read.
        EXPECT_EQ(debugLog.contains("An Exception occured reading the xml file."), c.debugLine);
    }
}

// XML 1.0 does not allow the characters 01 and 1F, so the first parse fails and the file is read
// again without them. The name then comes out as plain A, and the root hog is accepted as Hog is.
TEST_F(Hog4Import, ControlCharactersAreStrippedForASecondTryAndLowerCaseRootsCount)
{
    Hog4ImportContext c = hog();
    EXPECT_EQ(modImportHog4XML::ImportHog4XMLFile(
                  c, writeFile("ctl.xml", "<hog><Show name=\"A\x01\x1f\"><Cuelist number=\"1\" name=\"L\"><Cue number=\"4\"/>"
                                          "</Cuelist></Show></hog>")),
              Outcome::Stored);
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList"), QStringList{"(1) L|4"});
    EXPECT_TRUE(log().contains("Name: A"));
}

TEST_F(Hog4Import, WithoutADatabaseOnlyTheErrorLineIsWritten)
{
    // Built by hand instead of by hog(), which would bring the show's database along.
    Hog4ImportContext c;
    c.progress = &progress;
    EXPECT_EQ(modImportHog4XML::ImportHog4XMLFile(c, writeFile("demo.xml", kDemo)), Outcome::NilDatabase);
    // The check for a database comes before the heading, so even the rule, the file name and the
    // time line are missing.
    EXPECT_EQ(log(), QStringList{"ERROR: ImportHog4XMLFile recieved a nil database."});
}

// A replace of a Hog 4 file that brings no rows, the show refusing nothing,
// removes the show's console data all the same, as the user chose.
TEST_F(Hog4Import, AReplaceOfAFileWithoutRowsStillRemovesTheConsoleData)
{
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('A', '1', '1')");
    sql("INSERT INTO CueData (SequenceID, CueNumber) VALUES ('1', '1')");
    sql("INSERT INTO PresetData (PresetType, PresetID) VALUES ('Colour', '1')");
    sql("INSERT INTO Patch (Channel) VALUES (5)");
    Hog4ImportContext c = hog();
    // In other runs a kind's removal goes in with the first row of that kind. This file has no
    // such row, so the removal has to be done on its own, and the run still counts as stored.
    EXPECT_EQ(modImportHog4XML::ImportHog4XMLFile(c, writeFile("empty.xml", "<Hog><Show name=\"S\"/></Hog>")), Outcome::Stored);
    for (const char* table : {"CueList", "CueData", "PresetData", "Patch"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)), 0) << table;
    EXPECT_TRUE(ctx.log->Text().contains("Deleted all console Preset data.\n")) << ctx.log->Text().toStdString();
    // An empty end and an empty reason mean there is nothing to report: removing rows without
    // bringing new ones is no error here.
    EXPECT_TRUE(c.end.IsEmpty());
    EXPECT_TRUE(c.nothingStoredReason.isEmpty());
}

// A row the show refuses is left out (a fixture with its debug line), named
// in the import log with the show's reason, and the rest of the file is
// stored; a kind of which it refuses every row keeps its old rows, told in
// the run's error lines; a removal it refuses is told by its own log line and
// keeps the whole file out, the show's data and control type as they were.
TEST_F(Hog4Import, ARefusedWriteIsLeftOutAndTheRestIsStored)
{
    struct Case {
        const char* what;
        // The part of the CREATE TRIGGER statement after its name; the loop adds the body, whose
        // text "no" comes back as the show's reason in the expected lines.
        const char* trigger;
        QStringList cues;
        QStringList patch;
        QStringList debug;
        // A null pointer skips the check. The single refused fixture uses it, so that case says
        // nothing about a summary line.
        const char* logLine;
        Outcome outcome = Outcome::Stored;
        QStringList refusedLines = {}; // the import log's
    };
    // The cues in file order, with 0 for the cue numbered x.
    const QStringList allCues{"1.5", "2", "3", "0"};
    const QStringList allPatch{"101", "12"};
    // The old patch has the single channel 7, which tells the outcomes apart: with one fixture
    // refused it is gone and 101 is there, with every fixture refused it stays while the cues go
    // in, and with the removal refused it stays and no cue is stored either.
    const std::vector<Case> cases = {
        {"a cue",
         "BEFORE INSERT ON CueList WHEN NEW.CueNumber = '2'",
         {"1.5", "3", "0"},
         allPatch,
         {},
         "ERROR - Not all of this file is stored: the show refused 1 of its rows (the import log names them).",
         Outcome::Stored,
         {"ERROR: Cue Save Object Error: no - Cuelist: (2) Chase Cue: 2"}},
        {"a fixture",
         "BEFORE INSERT ON Patch WHEN NEW.Channel = 12",
         allCues,
         {"101"},
         {"Patch Save Object Error: no"},
         nullptr,
         Outcome::Stored,
         {"ERROR: Patch Save Object Error: no - Wash Chan 12.9"}},
        {"every fixture",
         "BEFORE INSERT ON Patch",
         allCues,
         {"7"},
         {"Patch Save Object Error: no", "Patch Save Object Error: no"},
         "ERROR - Not imported, the show took none of this file's rows of these kinds and keeps the old ones: patch.",
         Outcome::Stored,
         {"ERROR: Patch Save Object Error: no - Spot 700 Chan 101", "ERROR: Patch Save Object Error: no - Wash Chan 12.9"}},
        {"the old patch's removal",
         "BEFORE DELETE ON Patch",
         {},
         {"7"},
         {},
         "ERROR Deleting console Patch data - ",
         Outcome::KeptOut},
    };
    for (const Case& c : cases) {
        // The cases share one show, so its rows and control type are put back first. This has to
        // run while no trigger is set: the last case's trigger would refuse the delete from Patch.
        sql("DELETE FROM CueList");
        sql("DELETE FROM Patch");
        sql("INSERT INTO Patch (UUID, Channel) VALUES ('OLD', 7)");
        // Anything but tracking will do: the check at the end of the loop can then tell whether
        // the run wrote its own control type or left the show's alone.
        sql("UPDATE VersionInfo SET ConsoleDataControlType = 'intensity'");
        sql(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'no'); END").arg(QLatin1String(c.trigger)));
        ImportProgressState state;
        Hog4ImportContext h = hog();
        h.progress = &state;
        // Empties the import log, so that a line from the case before cannot satisfy this one's
        // check.
        ctx.log->TakeText();
        DebugLog::Capture debug;
        EXPECT_EQ(modImportHog4XML::ImportHog4XMLFile(h, writeFile("demo.xml", kDemo)), c.outcome) << c.what;
        // Dropped before the next round, which deletes from Patch itself and creates a trigger of
        // the same name.
        sql("DROP TRIGGER refuse");
        EXPECT_EQ(rows("SELECT CueNumber FROM CueList ORDER BY rowID"), c.cues) << c.what;
        EXPECT_EQ(rows("SELECT Channel FROM Patch ORDER BY rowID"), c.patch) << c.what;
        // A refused cue leaves no debug line, a refused fixture one each: none for the first case,
        // one for the second, two for the third.
        EXPECT_EQ(debug.lines().filter("Save Object Error"), c.debug) << c.what;
        EXPECT_EQ(state.LogTextSoFar().split('\n').filter("ERROR"), c.refusedLines) << c.what;
        EXPECT_TRUE(state.LogTextSoFar().contains("Import took : ")) << c.what;
        if (c.logLine) {
            // The expected line may be in either place: a refused removal is written to the show's
            // import log during the run, while the summary lines are handed back in endLines for
            // the caller to log.
            const QString told = ctx.log->Text() + h.endLines.join('\n');
            EXPECT_TRUE(told.contains(QLatin1String(c.logLine))) << c.what << told.toStdString();
        }
        EXPECT_EQ(rows("SELECT ConsoleDataControlType FROM VersionInfo"),
                  QStringList{c.outcome == Outcome::Stored ? "tracking" : "intensity"})
            << c.what;
        EXPECT_EQ(show->TransactionDepth(), 0) << c.what;
    }
}

// Adds the host the window reports to. Its counters tell how often the run marked the show as
// changed, rebuilt the tracked cue data or changed the console format.
class Hog4ProgressDialog : public Hog4Import {
protected:
    ConsoleHoldingHost host;
};

TEST_F(Hog4ProgressDialog, AGoodImportRunsTheEndSteps)
{
    dlogConsoleImportProgressHog4 dialog(host);
    EXPECT_EQ(dialog.windowTitle(), "Import Progess");
    EXPECT_EQ(dialog.size(), QSize(458, 214));
    EXPECT_FALSE(dialog.findChild<QPushButton*>("pushCancel")->isEnabled());
    EXPECT_TRUE(CaptionsFit(&dialog));
    QElapsedTimer clock;
    clock.start();
    // Returns only when the run is over, so the time limit and the checks below need no waiting.
    dialog.ProcessFile(writeFile("Demo Show.xml", kDemo), ctx, true);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(dialog.Stored());
    // The file name without its folder is stored. The show had no ProductionInfo row before, so
    // the end steps also have to add one.
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"Demo Show.xml"});
    EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"5|tracking"});
    // Exactly one each: a run that marked the show or rebuilt the tracking twice would fail here.
    EXPECT_EQ(host.dirty, 1);
    EXPECT_EQ(host.tracked, 1);
    // The dialog makes the show a Hog 4 show, and the window holds that
    // before its tracking pass starts.
    EXPECT_EQ(host.consoleAtTracking, "5|tracking");
    EXPECT_TRUE(ctx.log->Text().contains("Cuelist: 2 Name: (2) Chase"));
}

TEST_F(Hog4ProgressDialog, TheEndStepsTakeTheLastImportSnapshotOnlyWhenTheShowHasNone)
{
    // The real snapshot function is hooked in, as the outcome depends on what it does with a table
    // that already has rows.
    ctx.buildPresetLastImportIfEmpty = &modReconciliation::BuildPresetLastImportIfEmpty;
    sql("INSERT INTO PresetData (PresetType, PresetID, PresetName) VALUES ('Colour', '1', 'Red')");
    {
        dlogConsoleImportProgressHog4 dialog(host);
        // A merge keeps the Colour preset; a replace would remove it.
        dialog.ProcessFile(writeFile("merge.xml", kDemo), ctx, false);
        EXPECT_TRUE(dialog.Stored());
    }
    const QStringList snapshot = rows("SELECT PresetType, PresetID FROM PresetData_LastImport ORDER BY rowID");
    EXPECT_TRUE(snapshot.contains("Colour|1"));
    // A preset that PresetData does not hold. If the second run built the snapshot anew, this row
    // would be lost; still finding it last shows that the table was left alone.
    sql("INSERT INTO PresetData_LastImport (PresetType, PresetID) VALUES ('Colour', '99')");
    {
        dlogConsoleImportProgressHog4 dialog(host);
        dialog.ProcessFile(writeFile("merge.xml", kDemo), ctx, false);
        EXPECT_TRUE(dialog.Stored());
    }
    EXPECT_EQ(rows("SELECT PresetType, PresetID FROM PresetData_LastImport ORDER BY rowID"), snapshot + QStringList{"Colour|99"});
}

// A refused file removes nothing and leaves the show as it was: its console
// format and control type, no change to save, and the last imported file
// still the one whose rows the show holds, whether the import refused it or
// the show refused every row (another program reading the file). Its run
// still ends as every finished run does: the log handed over as one entry that
// a log of errors only does not take, the tracked cue data rebuilt. Rows the
// show refused are told in a box that opens with nothing of the file stored,
// the show's reason below, and the log of errors only keeps that line.
TEST_F(Hog4ProgressDialog, ARefusedReplaceLeavesTheShowAsItWasAndRunsTheEndSteps)
{
    // The held read needs a database file that a second connection can open, so the show is
    // replaced by one on disk. SetUp then runs again to prepare this new show, and the rows are
    // added after that.
    show = SQLiteDatabase::create(dir.filePath("show.orv"));
    ImportShowTest::SetUp();
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('A', '1', '1')");
    sql("INSERT INTO Patch (Channel) VALUES (5)");
    sql("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES ('before.xml')");
    // Both values differ from the 5 and tracking of a Hog 4 import, and the host is given the same
    // pair, so a change on either side would be seen.
    sql("UPDATE VersionInfo SET ConsoleDataFormat = 2, ConsoleDataControlType = 'intensity'");
    host.format = 2;
    host.controlType = "intensity";
    ctx.log->SetLogOnlyErrors(true);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool heldRead;
        QStringList shown;
    };
    const Case cases[] = {
        {"no XML", "plain text", false, {}},
        {"another root", "<Show/>", false, {}},
        {"every row refused by a held read", kDemo, true, {"Nothing of this file is stored.\ndatabase is locked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The host and the prompts live through all three cases, so their counts start again for
        // each.
        host.dirty = 0;
        host.tracked = 0;
        host.formatChanges = 0;
        prompts.clear();
        ctx.log->TakeText();
        {
            // Declared before the window and so destroyed after it: the read is held for the whole
            // run, end steps included, and released before the queries below.
            std::optional<HeldRead> reader;
            if (c.heldRead)
                reader.emplace(*show);
            dlogConsoleImportProgressHog4 dialog(host);
            dialog.ProcessFile(writeFile("f.xml", c.bytes), ctx, true);
            EXPECT_FALSE(dialog.Stored());
        }
        EXPECT_EQ(rows("SELECT UUID, SequenceID, CueNumber FROM CueList"), QStringList{"A|1|1"});
        EXPECT_EQ(rows("SELECT Channel FROM Patch"), QStringList{"5"});
        EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"before.xml"});
        EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"2|intensity"});
        EXPECT_EQ(host.console(), "2|intensity");
        EXPECT_EQ(host.formatChanges, 0);
        EXPECT_EQ(host.dirty, 0);
        // The tracked cue data is rebuilt once even though nothing was stored, while the show is
        // not marked as changed.
        EXPECT_EQ(host.tracked, 1);
        EXPECT_EQ(show->TransactionDepth(), 0);
        EXPECT_EQ(prompts.messages(), c.shown);
        EXPECT_EQ(ctx.log->Text().contains("ERROR - Nothing of this file is stored.\n"), c.heldRead)
            << ctx.log->Text().toStdString();
        // The line saying that the file is not a Hog4 file is written for plain text, but not as
        // an error, so a log of errors only leaves it out.
        EXPECT_FALSE(ctx.log->Text().contains("Hog4 file")) << ctx.log->Text().toStdString();
    }
}

TEST_F(Hog4ProgressDialog, ARefusedRowStillEndsAsAStoredImport)
{
    // The trigger sees the channel as it is stored: 12.9 has already been cut to 12.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON Patch WHEN NEW.Channel = 12 BEGIN SELECT RAISE(ABORT, 'no'); END");
    dlogConsoleImportProgressHog4 dialog(host);
    dialog.ProcessFile(writeFile("demo.xml", kDemo), ctx, true);
    EXPECT_TRUE(dialog.Stored());
    EXPECT_EQ(rows("SELECT Channel FROM Patch"), QStringList{"101"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 4);
    EXPECT_EQ(host.dirty, 1);
    EXPECT_EQ(host.tracked, 1);
    // Not as if the whole file were stored: one box sends the user to the log.
    EXPECT_EQ(prompts.messages(), QStringList{ImportRunEnd::NotAllStoredText(1, true) + fw::EndOfLine() + "no"});
    const QString log = ctx.log->Text();
    // The summary follows the lines it refers to, so a user reading down the log meets the refused
    // row first.
    EXPECT_GT(log.indexOf("ERROR - " + ImportRunEnd::NotAllStoredText(1, true)),
              log.indexOf("ERROR: Patch Save Object Error: no"))
        << log.toStdString();
}

TEST_F(Hog4ProgressDialog, AnImportThatRaisesIsReported)
{
    sql("INSERT INTO Patch (Channel) VALUES (5)");
    const QStringList before = snapshot();
    // Fails in the step that saves the old presets before a replace, which is the earliest point
    // where a raised error could leave the show half changed.
    ctx.buildPresetLastImport
        = [](const std::shared_ptr<SQLiteDatabase>&) { throw OrvException(QStringLiteral("snapshot failed")); };
    dlogConsoleImportProgressHog4 dialog(host);
    QElapsedTimer clock;
    clock.start();
    dialog.ProcessFile(writeFile("demo.xml", kDemo), ctx, true);
    EXPECT_LT(clock.elapsed(), 1000);
    // The window closes itself after an error as well; a run that raised must not leave it open.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.Stored());
    // The snapshot comes first, so nothing of the file had been written: the
    // show keeps its console, as after a file the import refused.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(host.formatChanges, 0);
    EXPECT_EQ(prompts.messages(), QStringList{"The Hog4 XML import failed." + fw::EndOfLine() + "snapshot failed"});
    EXPECT_EQ(host.dirty, 0);
    EXPECT_EQ(show->TransactionDepth(), 0);
}

// A run that never starts keeps its error line in the window's own log text: no box,
// nothing in the show's import log.
TEST_F(Hog4ProgressDialog, AMissingFileStartsNothingAndTellsOnlyTheWindowsLog)
{
    dlogConsoleImportProgressHog4 dialog(host);
    // The file was never written, so the parameters are turned down before any import begins.
    dialog.ProcessFile(dir.filePath("gone.xml"), ctx, true);
    EXPECT_FALSE(dialog.Stored());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(dialog.State().LogTextSoFar().trimmed(), "ERROR: Hog4 XML Import Invalid Parameters.");
    EXPECT_FALSE(ctx.log->Text().contains("Invalid Parameters"));
    EXPECT_EQ(host.dirty, 0);
}

// The log is the user's account of the run: every line, in order, for a file
// with notes, text and lists in several places, two shows and an empty list.
TEST_F(Hog4Import, TheLogTellsEveryStepInOrder)
{
    // Mixes element names in capitals and in lower case, and puts notes and loose text where a
    // reader that expects cues or fixtures alone would stumble. The second and third shows lack
    // the version attributes.
    const QByteArray xml = R"(<?xml version="1.0"?>
<!-- exported -->
<Hog>
  <!-- first -->
  <Show name="One" maj_version="3" min_version="1" patch_version="0" build="7">text before<Cuelist number="4" name="A">
      lead text<!-- between --><Cue number="1"/>more<Cue number="2"><out time="1"/></Cue>
    </Cuelist>
    <Cuelist number="5" name="Empty"/>
    <Schedule><Fixture product="P" number="3"><Patch universe="1" address="2"/></Fixture><!-- x --></Schedule>
  </Show>
  <Extra/>
  <show name="Two"><cuelist number="6" name="B"><cue number="9"/></cuelist></show>
  <Show name="Three"><Schedule><Fixture product="Q" number="8"/></Schedule></Show>
</Hog>
)";
    Hog4ImportContext c = hog();
    c.replace = false;
    ASSERT_EQ(modImportHog4XML::ImportHog4XMLFile(c, writeFile("mixed.xml", xml)), Outcome::Stored);
    QStringList lines = log();
    ASSERT_FALSE(lines.isEmpty());
    // The time line is taken off first, since its number changes with each run; the rest can then
    // be compared word for word.
    EXPECT_TRUE(lines.takeLast().startsWith("Import took : "));
    const QString rule(34, '-');
    // The node list covers the direct children of the root, so the note before Hog is absent and
    // the one inside appears as #comment. Extra is listed but not processed. A cue list without
    // cues still gets its lines, and missing version attributes leave the dots standing: "Version:
    // .. Build: ".
    EXPECT_EQ(lines, (QStringList{rule,
                                  "Importing Hog4 xml file - mixed.xml",
                                  "Merge Import Mode",
                                  "XML Nodes in file.",
                                  "Node: #comment",
                                  "Node: Show",
                                  "Node: Extra",
                                  "Node: show",
                                  "Node: Show",
                                  rule,
                                  "Processing Showfile Info.",
                                  "Name: One",
                                  "Version: 3.1.0 Build: 7",
                                  rule,
                                  "Processing Cuelists.",
                                  "Cuelist: 4 Name: (4) A",
                                  "Processing Cuelists.",
                                  "Cuelist: 5 Name: (5) Empty",
                                  "Processing Fixture Schedule.",
                                  "P Chan 3",
                                  "Processing Showfile Info.",
                                  "Name: Two",
                                  "Version: .. Build: ",
                                  rule,
                                  "Processing Cuelists.",
                                  "Cuelist: 6 Name: (6) B",
                                  "Processing Showfile Info.",
                                  "Name: Three",
                                  "Version: .. Build: ",
                                  rule,
                                  "Processing Fixture Schedule.",
                                  "Q Chan 8"}));
    // Three rows from three lists: the empty list 5 adds none, and the text around the cues
    // changes nothing.
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber, OutfadeTime FROM CueList ORDER BY rowID"),
              (QStringList{"(4) A|1|", "(4) A|2|1", "(6) B|9|"}));
    EXPECT_EQ(rows("SELECT Channel, Type, ControlDMXAddress FROM Patch ORDER BY rowID"), (QStringList{"3|P|2", "8|Q|"}));
    // The last list read was the third show's schedule: one fixture.
    EXPECT_EQ(progress.ProgressMaximum(), 1);
    EXPECT_EQ(progress.ProgressValue(), 0);
    EXPECT_EQ(progress.Line2(), "Importing Fixture Schedule...");
    // A schedule does not touch this line. The third show has no cue list, so the name from the
    // second one is still there.
    EXPECT_EQ(progress.Line3(), "(6) B");
}

// A stop asked for while the file is read ends the run before the show is
// touched; one asked for while it is stored keeps the rows stored before it.
TEST_F(Hog4Import, AStopKeepsTheRowsStoredBeforeIt)
{
    const QString path = writeFile("demo.xml", kDemo);
    // The first run counts the checkpoints, and the loop below then stops once at each of them.
    // The test therefore follows along if the import gains or loses a checkpoint.
    int checks = 0;
    {
        Hog4ImportContext c = hog();
        c.checkpoint = [&] { ++checks; };
        ASSERT_EQ(modImportHog4XML::ImportHog4XMLFile(c, path), Outcome::Stored);
    }
    // With two or fewer there would be no stop between the first and the last, and the loop would
    // have no partly stored file to look at.
    ASSERT_GT(checks, 2);
    const QStringList allCues = rows("SELECT CueNumber FROM CueList ORDER BY rowID");
    const QStringList allPatch = rows("SELECT Channel FROM Patch ORDER BY rowID");
    sql("DELETE FROM CueList");
    sql("DELETE FROM Patch");
    // The old fixture is marked by its UUID, so it can be told from the file's rows whatever their
    // channels are.
    sql("INSERT INTO Patch (UUID, Channel) VALUES ('OLD', 7)");
    const QStringList before = snapshot();
    int partial = 0;
    for (int stopAt = 1; stopAt <= checks; ++stopAt) {
        Hog4ImportContext c = hog();
        int seen = 0;
        c.checkpoint = [&] {
            if (++seen == stopAt)
                throw OrvException(QStringLiteral("stopped"));
        };
        // The exception reaches the caller unchanged in type; the import closes its transaction on
        // the way out, as the next line checks.
        EXPECT_THROW(modImportHog4XML::ImportHog4XMLFile(c, path), OrvException) << stopAt;
        EXPECT_EQ(show->TransactionDepth(), 0) << stopAt;
        const QStringList cues = rows("SELECT CueNumber FROM CueList ORDER BY rowID");
        // IS NOT also keeps rows whose UUID is null, which a plain unequal sign would leave out of
        // the result.
        const QStringList patch = rows("SELECT Channel FROM Patch WHERE UUID IS NOT 'OLD' ORDER BY rowID");
        // Each kind's removal goes with its first row: the old patch stays until a fixture of the file is stored.
        EXPECT_EQ(count("SELECT COUNT(*) FROM Patch WHERE UUID = 'OLD'"), patch.isEmpty() ? 1 : 0) << stopAt;
        if (stopAt == 1) {
            EXPECT_TRUE(snapshot() == before);
        } else if (stopAt == checks) {
            // The last checkpoint comes after the last row, so a stop there costs nothing of the
            // file.
            EXPECT_EQ(cues, allCues);
            EXPECT_EQ(patch, allPatch);
        }
        // What is stored is the file's rows up to the stop, in order, nothing after it.
        EXPECT_EQ(cues, allCues.mid(0, cues.size())) << stopAt;
        EXPECT_EQ(patch, allPatch.mid(0, patch.size())) << stopAt;
        // The demo file has its cues before its schedule, so a stored fixture means that every cue
        // is already in.
        EXPECT_TRUE(patch.isEmpty() || cues == allCues) << stopAt;
        if (!cues.isEmpty() && patch.size() < allPatch.size())
            ++partial;
        // Back to the starting point for the next stop: no cues and just the old fixture.
        sql("DELETE FROM CueList");
        sql("DELETE FROM Patch");
        sql("INSERT INTO Patch (UUID, Channel) VALUES ('OLD', 7)");
    }
    // Makes sure that some stop fell between the first cue and the last fixture. Without one, the
    // checks above would hold even for an import that stores a file in one piece.
    EXPECT_GT(partial, 0);
}

// A file that goes wrong only after its cues (cut short, or with more after
// the root) is refused whole: no row is stored and no step of it is logged.
TEST_F(Hog4Import, AFileThatGoesWrongLateIsRefusedWhole)
{
    sql("INSERT INTO Patch (UUID, Channel) VALUES ('OLD', 7)");
    const QStringList before = snapshot();
    // Well formed as far as it goes, with Schedule, Show and Hog still open, so each ending below
    // decides what is wrong with the file.
    const QByteArray head = "<Hog><Show name=\"S\"><Cuelist number=\"1\" name=\"L\"><Cue number=\"1\"/><Cue number=\"2\"/>"
                            "</Cuelist><Schedule><Fixture product=\"P\" number=\"3\"/>";
    // Cut off inside an attribute, ended with elements open, a second root after the first, and an
    // end tag that does not match. By then two cues and a fixture have been read, so the text has
    // to be checked to its end before any row is stored.
    const QList<std::pair<const char*, QByteArray>> files = {{"cut.xml", head + "<Fixture product=\"Q\" num"},
                                                             {"unclosed.xml", head},
                                                             {"after.xml", head + "</Schedule></Show></Hog><Hog/>"},
                                                             {"mismatch.xml", head + "</Schedule></Show></Gog>"}};
    for (const auto& [name, bytes] : files) {
        ImportProgressState state;
        Hog4ImportContext c = hog();
        c.progress = &state;
        EXPECT_EQ(modImportHog4XML::ImportHog4XMLFile(c, writeFile(name, bytes)), Outcome::Refused) << name;
        EXPECT_TRUE(snapshot() == before) << name;
        const QStringList lines = state.LogTextSoFar().split('\n', Qt::SkipEmptyParts);
        // The usual four lines and the refusal: a step logged for the cue list or the schedule
        // would make it more.
        ASSERT_EQ(lines.size(), 5) << name << lines.join('|').toStdString();
        EXPECT_EQ(lines[3], "XML file is not a Hog4 file.") << name;
        // No list had begun to be stored, so no count was set.
        EXPECT_EQ(state.ProgressMaximum(), 0) << name;
    }
}
