/*
 * Runs grandMA3 XML export files through the import progress dialog against a test show, and
 * compares the rows, the log text and the questions asked with what is expected. A test puts rows
 * into the show with SQL, writes export files into the fixture's folder, queues the answers to the
 * coming questions, and then runs the import, which returns when the run is over. Log and prompts
 * belong to the fixture and gather over several imports in one test, so the text must be taken out
 * before a second run is checked by itself. SQL triggers stand in for a show that refuses a write
 * or a removal. The last tests start the same import from the file chooser.
 */
#include "../ShowFixture.h"

#include "../ConsoleHoldingHost.h"
#include "common/progress/windDeletingSeqData.h"
#include "imports/ConsoleDataOps.h"
#include "imports/ma3/MA3_XML.h"
#include "imports/ma3/dlogConsoleImportProgressMA3.h"
#include "imports/ma3/dlogMA3ChooseFiles.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/FwListBox.h"
#include "platform/widgets/FwProgressBar.h"
#include "support/CaptionFit.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>

namespace {

// Holds what the dialog needs besides the show: the host that is told the console format, and a
// capture of the debug log, which is separate from the import log the user reads.
class MA3ImportRunTest : public ImportShowTest {
protected:
    ConsoleHoldingHost host;
    DebugLog::Capture debugLog;

    // Empty lines are dropped, so the expected lists say nothing of blank lines. Reading does not
    // clear the log: text stays until ctx.log->TakeText() is called.
    QStringList importLog() { return ctx.log->Text().split("\n", Qt::SkipEmptyParts); }
    // Takes names relative to the fixture's folder and hands them on in the order given. Each call
    // builds a new dialog, so nothing a dialog remembers, such as a "yes to all", reaches the next
    // import. Returns what ProcessFileList returns.
    bool import(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names)
            paths << dir.filePath(name);
        dlogConsoleImportProgressMA3 dialog(host, ctx);
        return dialog.ProcessFileList(paths);
    }
    // Writes a sequence of one cue with one part and a fade of 2. It has no Number attribute, so
    // its rows are keyed by the number in the file name: "orv_sequence_2_B.xml" with the name B
    // gives "(2) B". Two files written with the default share the Guid S1.
    void writeSequence(const QString& name, const QString& sequenceName, const QString& guid = "S1")
    {
        writeFile(name, "<GMA3 DataVersion=\"1.9.3.3\"><Sequence Name=\"" + sequenceName.toUtf8() + "\" Guid=\"" + guid.toUtf8()
                            + "\"><Cue No=\"1\"><Part CueInFade=\"2\"/></Cue></Sequence></GMA3>");
    }
    // Writes the preset N with Guid G and one phaser for ID 101. It brings a row when Patch holds
    // fixture 101 in channel 0; tests that want the preset stored insert that fixture first.
    void writePreset(const QString& name)
    {
        writeFile(name, "<GMA3 DataVersion=\"1.9.3.3\"><Preset Name=\"N\" Guid=\"G\" PresetModeInternal=\"Global\"><PresetData>"
                        "<Phaser IDType=\"0\" ID=\"101\"/></PresetData></Preset></GMA3>");
    }
};

TEST(MA3ImportOrder, FixtureTypesThenStagesThenTheRest)
{
    const QStringList chosen{"/x/orv_sequence_1_Main.xml",
                             "/x/orv_stage_1_Stage.xml",
                             "/x/orv_fixturetype_12_Spot.xml",
                             "/x/orv_preset_4_Colour_1.xml",
                             "/x/ORV_STAGE_2_Extra.xml",
                             "/x/orv_fixturetype_3_Wash.xml",
                             "",
                             "/x/copy_of_orv_stage_orv_fixturetype.xml"};
    // Within a group the chosen order stays: type 12 comes before type 3. Upper case counts as
    // lower case, and the empty name is dropped. The name holding both marks inside it was chosen
    // last, yet lands behind the stages and ahead of the sequence, so it is placed as a stage.
    EXPECT_EQ(MA3_XML::ImportOrder(chosen),
              (QStringList{"/x/orv_fixturetype_12_Spot.xml", "/x/orv_fixturetype_3_Wash.xml", "/x/orv_stage_1_Stage.xml",
                           "/x/ORV_STAGE_2_Extra.xml", "/x/copy_of_orv_stage_orv_fixturetype.xml", "/x/orv_sequence_1_Main.xml",
                           "/x/orv_preset_4_Colour_1.xml"}));
}

TEST_F(MA3ImportRunTest, EachFileIsClassifiedAndTheFirstImportMakesTheShowAgrandMA3Show)
{
    // The content need not be XML: the number 12 and the name "Spot Mode" are both taken from the
    // file name.
    writeFile("orv_fixturetype_12_Spot Mode.xml", "not even XML");
    writeFile("macro.xml", "<GMA3 DataVersion=\"1.9\"><Macro/></GMA3>");
    writeFile("notes.xml", "plain text, no XML");
    // The first part of Mode, the 12 of "12.1.1", refers to the fixture type file's number. That
    // is how the patched fixture gets the type "Spot Mode" checked below, and why type files have
    // to come before stages.
    writeFile("orv_stage_1_Main.xml",
              "<GMA3><Stage Name=\"Main\"><Fixtures><Fixture FID=\"1\" Mode=\"12.1.1\"/></Fixtures></Stage></GMA3>");
    writeSequence("orv_sequence_3_Intro.xml", "Intro");
    {
        dlogConsoleImportProgressMA3 dialog(host, ctx);
        EXPECT_TRUE(CaptionsFit(&dialog));
        // The file gone.xml is never written. It must not stop the run, and the log expected below
        // has no line for it.
        EXPECT_TRUE(dialog.ProcessFileList({dir.filePath("orv_fixturetype_12_Spot Mode.xml"), dir.filePath("macro.xml"),
                                            dir.filePath("notes.xml"), dir.filePath("gone.xml"),
                                            dir.filePath("orv_stage_1_Main.xml"), dir.filePath("orv_sequence_3_Intro.xml")}));
    }
    EXPECT_EQ(importLog(),
              (QStringList{"Reading File: orv_fixturetype_12_Spot Mode.xml DataType: Fixture Type",
                           "XML File: macro.xml of type Macro is not currently supported for import.",
                           "notes.xml is not a grandMA3 XML file.", "Reading File: orv_stage_1_Main.xml DataType: Stage",
                           "Stage: Main Fixtures Saved: 1", "Reading File: orv_sequence_3_Intro.xml DataType: Sequence",
                           "Sequence: Intro Cues Saved: 1"}));
    EXPECT_EQ(rows("SELECT Type FROM Patch"), QStringList{"Spot Mode"});
    // The two columns come back as one string joined by "|", so a format not yet set reads as a
    // lone "|".
    EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"7|tracking"});
    EXPECT_EQ(host.console(), "7|tracking");
    EXPECT_TRUE(debugLog.contains("MA3 Import - Show Document does not contain preset data"));
}

// The collected log text is no error report: a log of errors only leaves it
// out, but for the lines of what the show did not take (the rows it refused,
// that nothing of the file is stored: the box points to them), and keeps a
// cancel's notice (a refused commit's lines are errors: GrandMA23HeldReadTest).
TEST_F(MA3ImportRunTest, ALogOfErrorsOnlyTakesNoneOfTheCollectedTextButTheCancelNotice)
{
    // The setting belongs to the shared log and not to a dialog, so it holds for both passes of
    // the loop.
    ctx.log->SetLogOnlyErrors(true);
    writeFile("notes.xml", "plain text");
    writeFile("macro.xml", "<GMA3><Macro/></GMA3>");
    writeSequence("orv_sequence_1_Main.xml", "Main");
    // Refuses each cue row, so the sequence is read but stores nothing. The other two files are
    // turned away earlier and would only give lines that are no errors.
    sql("CREATE TRIGGER refuse BEFORE INSERT ON CueList BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QStringList files{dir.filePath("notes.xml"), dir.filePath("macro.xml"), dir.filePath("orv_sequence_1_Main.xml")};
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "to its end");
        // Empties the log, as the second pass would otherwise still find the refused lines of the
        // first.
        ctx.log->TakeText();
        prompts.answerDialog(Prompts::Button::Action);
        dlogConsoleImportProgressMA3 dialog(host, ctx);
        // ProcessFileList does not return before the run is over, so the click has to be queued
        // ahead of it. A timer of 0 fires as soon as the run lets the event loop work. With the
        // dialog as context, the click is dropped should the dialog be gone.
        if (cancel)
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton*>("pushCancel")->click(); });
        EXPECT_FALSE(dialog.ProcessFileList(files));
        const QStringList refused{"Cue List Save Object Error: refused", "ERROR - " + ConsoleDataOps::NothingStoredText()};
        // The cancelled pass must not show the refused lines either: the notice is all that is
        // left.
        EXPECT_EQ(importLog(), cancel ? QStringList{"IMPORT CANCELLED."} : refused) << importLog().join("\n").toStdString();
    }
}

// A file whose rows are in the show makes it a grandMA3 show; one that is not
// imported, or whose thread stores no row, leaves the format as it was.
TEST_F(MA3ImportRunTest, EveryImportedFileMakesTheShowAgrandMA3Show)
{
    // Puts a fixture into the device group Main, so that the stage file of that name meets old
    // rows and has to ask for their removal.
    sql("INSERT INTO Patch (UUID, DeviceGroup, Fixture) VALUES ('A', 'Main', 1)");
    // The Sequence and GMA3 elements are left open, as in an export that was cut off.
    writeFile("orv_sequence_1_Cut.xml", "<GMA3 DataVersion=\"1.9.3.3\"><Sequence Name=\"Cut\"><Cue No=\"1\"><Part/></Cue>");
    writeFile("orv_stage_1_Main.xml", "<GMA3><Stage Name=\"Main\"><Fixtures><Fixture FID=\"10\"/></Fixtures></Stage></GMA3>");
    writeFile("orv_sequence_1_Empty.xml",
              "<GMA3 DataVersion=\"1.9.3.3\"><Sequence Name=\"Empty\"><Cue No=\"1\"/></Sequence></GMA3>");
    writeSequence("orv_sequence_2_Main.xml", "Main");
    struct Case {
        const char* what;
        const char* file;
        // Whether a trigger stops the deletion of Patch rows during this case.
        bool refuseRemoval;
        // The expected VersionInfo columns, joined by "|".
        const char* format;
        // The expected result of the import: true for the case that stores a cue, false for the
        // sequences and the stage that bring no cue row.
        bool rebuildTracking;
    };
    // In this order: once a file's rows are in, the format stays.
    const Case cases[] = {
        {"a sequence cut short", "orv_sequence_1_Cut.xml", false, "|", false},
        {"a stage whose old rows the show will not give up", "orv_stage_1_Main.xml", true, "|", false},
        {"a sequence whose cues hold no part", "orv_sequence_1_Empty.xml", false, "|", false},
        {"a sequence that stores its cue", "orv_sequence_2_Main.xml", false, "7|tracking", true},
        {"then a sequence whose cues hold no part", "orv_sequence_1_Empty.xml", false, "7|tracking", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The trigger lives in the database and outlasts the case that made it, so each other case
        // drops it first. IF EXISTS covers the cases before it was created.
        if (c.refuseRemoval)
            sql("CREATE TRIGGER orv_keep BEFORE DELETE ON Patch BEGIN SELECT RAISE(ABORT, 'removal refused'); END");
        else
            sql("DROP TRIGGER IF EXISTS orv_keep");
        prompts.answerDialog(Prompts::Button::Action); // replace the stage the show holds
        EXPECT_EQ(import({QString::fromLatin1(c.file)}), c.rebuildTracking);
        EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{c.format});
    }
    // Fixture 1 is still there and the stage's fixture 10 is not: the refused removal kept the new
    // row out as well.
    EXPECT_EQ(rows("SELECT Fixture FROM Patch"), QStringList{"1"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE SequenceID = '(1) Cut'"), 0);
}

// The format goes in with the rows of every imported file; the window takes
// it with the first, and a file that is not imported writes nothing.
TEST_F(MA3ImportRunTest, EachImportedFileStoresTheConsoleFormatWithItsRows)
{
    writeSequence("orv_sequence_1_A.xml", "A");
    // A file that is not imported stands between the two sequences, so the run has to carry on
    // past it without counting it as a change of format.
    writeFile("notes.xml", "plain text");
    writeSequence("orv_sequence_2_B.xml", "B");
    EXPECT_TRUE(import({"orv_sequence_1_A.xml", "notes.xml", "orv_sequence_2_B.xml"}));
    EXPECT_EQ(host.formatChanges, 1);
    EXPECT_EQ(host.console(), "7|tracking");
}

TEST_F(MA3ImportRunTest, ASequenceAlreadyInTheShowIsReplacedOrKeptAsTheUserSays)
{
    // The two tables use different keys. CueList carries the number from the file name and the
    // sequence name, "(12) Main Show"; CueData carries the bare name.
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('OLD', '(12) Main Show', '1')");
    // D2 has the same sequence name but another Console_UID than the file's Guid S1. It belongs to
    // another console object and has to survive the replacement.
    sql("INSERT INTO CueData (UUID, SequenceID, Console_UID) VALUES ('D1', 'Main Show', 'S1'), ('D2', 'Main Show', 'other')");
    writeSequence("orv_sequence_12_Main Show.xml", "Main Show");

    prompts.answerDialog(Prompts::Button::Cancel);
    // Taken before the import that is declined: the whole show has to match it afterwards, not
    // just the cue rows.
    const QStringList before = snapshot();
    import({"orv_sequence_12_Main Show.xml"});
    EXPECT_EQ(snapshot(), before);
    // ASSERT and not EXPECT, as the lines after it read element 0, which must exist.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().at(0).text,
              "Sequence 'Main Show' is already in the database. It will be replaced with this import.");
    EXPECT_EQ(prompts.shown().at(0).dialog.explanation, "Cue info/photos will not be affected.");
    EXPECT_EQ(importLog(),
              QStringList{"File: orv_sequence_12_Main Show.xml DataType: Sequence - Not imported (conflict ignored)"});

    // Clears the lines of the declined run, so that the list checked below is that of the second
    // run alone.
    ctx.log->TakeText();
    prompts.answerDialog(Prompts::Button::Action);
    import({"orv_sequence_12_Main Show.xml"});
    // "1|2" is one new row whose fade time is the 2 of the file's CueInFade, so the row comes from
    // the file.
    EXPECT_EQ(rows("SELECT COUNT(*), MIN(FadeTime) FROM CueList WHERE UUID <> 'OLD'"), QStringList{"1|2"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE UUID = 'OLD'"), 0);
    EXPECT_EQ(rows("SELECT UUID FROM CueData"), QStringList{"D2"});
    // The old rows go with the file's first row, and are told there.
    EXPECT_EQ(importLog(), (QStringList{"Reading File: orv_sequence_12_Main Show.xml DataType: Sequence", QString(34, '-'),
                                        "Import Sequence conflict - Deleting sequence (CueList) Main Show", QString(34, '-'),
                                        "Import Sequence conflict - Deleting sequence (CueData) Main Show",
                                        "Sequence: Main Show Cues Saved: 1"}));
    // The run must not leave the window for the deletion open behind it.
    EXPECT_EQ(windDeletingSeqData::OpenInstance(), nullptr);
}

// A sequence imported again is found under the key its rows carry, so its rows
// are replaced, not stored twice: the "Number" attribute keys it for data
// versions above 1722 as one number (1.7.1.30 is 1740), else the file name's.
TEST_F(MA3ImportRunTest, ASequenceImportedAgainIsFoundUnderTheNumberItsRowsCarry)
{
    const std::vector<std::pair<QByteArray, QString>> cases{
        {"1.7.2.2", "(12) Main"}, {"1.7.2.3", "(99) Main"}, {"1.7.1.30", "(99) Main"}, {"1.9.3.3.1", "(12) Main"}};
    for (const auto& [version, key] : cases) {
        SCOPED_TRACE(version.constData());
        // Without this the rows of the case before would make the first import ask as well, and
        // the count of questions below would be off.
        sql("DELETE FROM CueList");
        writeFile("orv_sequence_12_Main.xml", "<GMA3 DataVersion=\"" + version
                                                  + "\"><Sequence Name=\"Main\" Number=\"99\" Guid=\"S1\"><Cue No=\"1\">"
                                                    "<Part CueInFade=\"2\"/></Cue></Sequence></GMA3>");
        import({"orv_sequence_12_Main.xml"});
        // Counted after the first import, so that exactly one more question proves the second
        // import found the rows of the first.
        const qsizetype asked = prompts.shown().size();
        prompts.answerDialog(Prompts::Button::Action);
        import({"orv_sequence_12_Main.xml"});
        EXPECT_EQ(prompts.shown().size(), asked + 1);
        // One group with one row. If the key searched for differed from the key stored, there
        // would be two rows or a second group.
        EXPECT_EQ(rows("SELECT SequenceID, COUNT(*) FROM CueList GROUP BY SequenceID"), QStringList{key + "|1"});
    }
}

// Rows the user agreed to replace that the show will not give up keep the file
// out: imported beside them, the object would be in the show twice. A
// removal whose commit fails goes back with the file's rows it went in with.
TEST_F(MA3ImportRunTest, OldRowsTheShowWillNotGiveUpKeepTheFileOut)
{
    // The show starts with old rows for each kind of file. Fixture 101 serves twice: it is the old
    // content of the stage Main, and it is the patched fixture the preset needs.
    sql("INSERT INTO Patch (UUID, Channel, Fixture, Type, DeviceGroup) VALUES ('P', 0, 101, 'Spot', 'Main')");
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('OLD', '(1) Main', '1')");
    sql("INSERT INTO CueData (UUID, SequenceID, Console_UID, CueNumber) VALUES ('OLD', 'Main', 'S1', '1')");
    sql("INSERT INTO PresetData (UUID, Console_UID, Fixture) VALUES ('OLD', 'G', 101)");
    writeSequence("orv_sequence_1_Main.xml", "Main");
    writeFile("orv_stage_1_Main.xml", "<GMA3><Stage Name=\"Main\"><Fixtures><Fixture FID=\"101\"/></Fixtures></Stage></GMA3>");
    writePreset("orv_preset_4_Color_12.xml");
    struct Case {
        const char* what;
        // The statement that creates the trigger. Each one uses the name orv_keep, so a single
        // DROP after the import clears the way for the next case.
        const char* refuse;
        const char* file;
        const char* table;
        const char* reason;
    };
    const Case cases[] = {
        {"a sequence", "CREATE TRIGGER orv_keep BEFORE DELETE ON CueList BEGIN SELECT RAISE(ABORT, 'removal refused'); END",
         "orv_sequence_1_Main.xml", "CueList", "removal refused"},
        // Its cue list goes with it: the new cues would read the old cue data.
        {"a sequence whose cue data the show keeps",
         "CREATE TRIGGER orv_keep BEFORE DELETE ON CueData BEGIN SELECT RAISE(ABORT, 'removal refused'); END",
         "orv_sequence_1_Main.xml", "CueData", "removal refused"},
        {"a preset", "CREATE TRIGGER orv_keep BEFORE DELETE ON PresetData BEGIN SELECT RAISE(ABORT, 'removal refused'); END",
         "orv_preset_4_Color_12.xml", "PresetData", "removal refused"},
        {"a stage", "CREATE TRIGGER orv_keep BEFORE DELETE ON Patch BEGIN SELECT RAISE(ABORT, 'removal refused'); END",
         "orv_stage_1_Main.xml", "Patch", "removal refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql(QString::fromLatin1(c.refuse));
        const QStringList before = snapshot();
        ctx.log->TakeText();
        prompts.answerDialog(Prompts::Button::Action);
        import({QString::fromLatin1(c.file)});
        sql("DROP TRIGGER IF EXISTS orv_keep");
        // Covers the cue list in the second case too: there just the CueData removal is refused,
        // yet the CueList row must still be present.
        EXPECT_EQ(snapshot(), before);
        // The refusal comes in the middle of a transaction. One left open here would take the
        // writes of the next case into it.
        EXPECT_EQ(show->TransactionDepth(), 0);
        const QStringList log = importLog();
        EXPECT_TRUE(log.contains(QStringLiteral("Import conflict - Delete Error: ") + c.reason)) << log.join('\n').toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("ERROR - ") + ConsoleDataOps::FileKeptOutText()));
        // The line "Reading File" stands for a file that got past the replace check, so its
        // absence shows the file was kept out before it was read.
        EXPECT_TRUE(log.filter("Reading File: ").isEmpty()) << log.join('\n').toStdString();
        // Told in the box that says the file is kept out, the show's reason below.
        EXPECT_EQ(prompts.messages().last(), ConsoleDataOps::FileKeptOutMessage(QLatin1String(c.reason)));
    }

    // A child row the removal would orphan: not its delete is refused but the
    // commit it goes in with, the stage's, and the show keeps the old stage.
    sql("CREATE UNIQUE INDEX orv_patch_uuid ON Patch (UUID)");
    // The unique index made just before is needed because SQLite accepts a foreign key only to a
    // column that is unique. DEFERRABLE INITIALLY DEFERRED moves the check from the delete to the
    // commit.
    sql("CREATE TABLE orv_child (p TEXT REFERENCES Patch (UUID) DEFERRABLE INITIALLY DEFERRED)");
    // Points at P, the one row of the stage Main, so that removing the stage leaves this child
    // without its parent.
    sql("INSERT INTO orv_child VALUES ('P')");
    sql("PRAGMA foreign_keys = ON");
    const QStringList before = snapshot();
    ctx.log->TakeText();
    prompts.answerDialog(Prompts::Button::Action);
    import({"orv_stage_1_Main.xml"});
    sql("PRAGMA foreign_keys = OFF");
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(show->TransactionDepth(), 0);
    // This time the removal itself passes and the file is read; the error comes at the commit.
    // That is why the log speaks of the commit and of 0 fixtures saved, and not of a delete error.
    EXPECT_TRUE(importLog().contains("Stage Fixture Commit Error: FOREIGN KEY constraint failed"))
        << importLog().join('\n').toStdString();
    EXPECT_TRUE(importLog().contains("Stage: Main Fixtures Saved: 0"));
    EXPECT_EQ(prompts.messages().last(), ConsoleDataOps::NothingStoredMessage("FOREIGN KEY constraint failed"));
}

// An export the reader cannot take whole, one that ends inside its grandMA3
// document or a UTF-16 one (read as it is, its "3DSelectable" names are no XML
// names), is refused before the replace check, so the rows it would replace
// are never asked for or removed.
TEST_F(MA3ImportRunTest, AnExportTheReaderCannotTakeIsRefusedBeforeItsRowsAreRemoved)
{
    const QString whole = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<GMA3 DataVersion=\"1.9.3.3\">"
                                         "<Sequence Name=\"Main\" Guid=\"S1\"><Cue No=\"1\" 3DSelectable=\"1\"><Part/></Cue>"
                                         "</Sequence></GMA3>\n");
    const auto utf16 = [&whole](QStringConverter::Encoding encoding) {
        // A new encoder for each call, as an encoder writes the byte order mark only at the start
        // of its output.
        QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
        // encode() returns a helper object that still refers to the encoder. Turning it into a
        // QByteArray here does the work before the local encoder is gone.
        return QByteArray(encoder.encode(whole));
    };
    const std::pair<const char*, QByteArray> cases[] = {
        {"cut short", "<GMA3 DataVersion=\"1.9.3.3\"><Sequence Name=\"Main\"><Cue No=\"1\"><Part/></Cue>"},
        {"UTF-16LE with its mark", utf16(QStringConverter::Utf16LE)},
        {"UTF-16BE with its mark", utf16(QStringConverter::Utf16BE)},
    };
    // This row has the key the file would be stored under, "(1) Main". Had the replace check been
    // reached, it would have asked.
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('OLD', '(1) Main', '1')");
    const QStringList before = snapshot();
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        ctx.log->TakeText();
        writeFile("orv_sequence_1_Main.xml", bytes);
        EXPECT_FALSE(import({"orv_sequence_1_Main.xml"}));
        EXPECT_TRUE(prompts.shown().isEmpty());
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(importLog(), QStringList{"orv_sequence_1_Main.xml is not a grandMA3 XML file."});
    }
}

// A replace the user agreed to takes the old rows away even when the new
// object brings none: a preset of unpatched fixtures, a sequence without cues,
// a stage without fixtures.
TEST_F(MA3ImportRunTest, AReplacedObjectThatBringsNoRowsStillTakesTheOldRowsAway)
{
    struct Case {
        const char* what;
        // The SQL that puts the old object into the show.
        const char* old;
        const char* file;
        const char* text;
        // Counts what is left of the old object, which must be 0.
        const char* left;
        // The log line that tells of the removal.
        const char* logged;
    };
    const Case cases[] = {
        {"a preset whose fixtures are not patched", "INSERT INTO PresetData (UUID, Console_UID) VALUES ('OLD', 'G')",
         "orv_preset_4_Color_12.xml",
         "<GMA3 DataVersion=\"1.9.3.3\"><Preset Name=\"N\" Guid=\"G\"><PresetData><Phaser IDType=\"0\" ID=\"999\"/>"
         "</PresetData></Preset></GMA3>",
         "SELECT COUNT(*) FROM PresetData WHERE Console_UID = 'G'", "Import Preset conflict - Deleting Preset N"},
        {"a sequence without cues", "INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('OLD', '(12) Main Show', '1')",
         "orv_sequence_12_Main Show.xml", "<GMA3 DataVersion=\"1.9.3.3\"><Sequence Name=\"Main Show\" Guid=\"S1\"/></GMA3>",
         "SELECT COUNT(*) FROM CueList WHERE SequenceID = '(12) Main Show'",
         "Import Sequence conflict - Deleting sequence (CueList) Main Show"},
        {"a stage without fixtures", "INSERT INTO Patch (UUID, DeviceGroup, Fixture) VALUES ('OLD', 'Main', 1)",
         "orv_stage_1_Main.xml", "<GMA3><Stage Name=\"Main\"><Fixtures/></Stage></GMA3>",
         "SELECT COUNT(*) FROM Patch WHERE DeviceGroup = 'Main'", "Import Stage conflict - Deleting Stage (Patch) Main"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sql(QString::fromLatin1(c.old));
        writeFile(QString::fromLatin1(c.file), QByteArray(c.text));
        ctx.log->TakeText();
        prompts.answerDialog(Prompts::Button::Action);
        import({QString::fromLatin1(c.file)});
        EXPECT_EQ(count(QString::fromLatin1(c.left)), 0);
        const QStringList log = importLog();
        const qsizetype at = log.indexOf(QString::fromLatin1(c.logged));
        // indexOf gives -1 for a line that is missing and 0 for the first line. Both are refused
        // here, since the next check reads the line before it.
        ASSERT_GT(at, 0) << log.join('\n').toStdString();
        EXPECT_EQ(log.at(at - 1), QString(34, '-'));
    }
}

TEST_F(MA3ImportRunTest, YesToAllAtAStageReplacesLaterStagesUnaskedButStillAsksForSequences)
{
    // The first two groups match the stage files by name. Other matches none and shows that a "yes
    // to all" does not touch stages that are not imported.
    sql("INSERT INTO Patch (UUID, DeviceGroup, Fixture) VALUES ('A', 'Main', 1), ('B', 'Side', 2), ('C', 'Other', 3)");
    sql("INSERT INTO CueList (UUID, SequenceID) VALUES ('OLD', '(1) Main')");
    writeFile("orv_stage_1_Main.xml", "<GMA3><Stage Name=\"Main\"><Fixtures><Fixture FID=\"10\"/></Fixtures></Stage></GMA3>");
    writeFile("orv_stage_2_Side.xml", "<GMA3><Stage Name=\"Side\"><Fixtures><Fixture FID=\"20\"/></Fixtures></Stage></GMA3>");
    writeSequence("orv_sequence_1_Main.xml", "Main");
    // Answers are used in the order they are queued: Alternate is the "yes to all" at the first
    // stage, and Cancel is left for the sequence, as the second stage does not ask.
    prompts.answerDialog(Prompts::Button::Alternate);
    prompts.answerDialog(Prompts::Button::Cancel);
    import({"orv_stage_1_Main.xml", "orv_stage_2_Side.xml", "orv_sequence_1_Main.xml"});
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_TRUE(prompts.shown().at(0).text.startsWith("Stage 'Main'"));
    EXPECT_EQ(prompts.shown().at(0).dialog.explanation, "Rig Data/Prest Documentation data will not be affected.");
    EXPECT_TRUE(prompts.shown().at(1).text.startsWith("Sequence 'Main'"));
    EXPECT_EQ(rows("SELECT DeviceGroup, Fixture FROM Patch ORDER BY Fixture"), (QStringList{"Other|3", "Main|10", "Side|20"}));
    EXPECT_EQ(rows("SELECT UUID FROM CueList"), QStringList{"OLD"});
}

TEST_F(MA3ImportRunTest, APresetInTheShowIsAskedForAndReplacedWithNewRows)
{
    sql("INSERT INTO Patch (UUID, Channel, Fixture, Type) VALUES ('P', 0, 101, 'Spot')");
    writePreset("orv_preset_4_Color_12.xml");
    import({"orv_preset_4_Color_12.xml"});
    EXPECT_TRUE(debugLog.contains("MA3 Import - Show Document does not contain preset data"));
    EXPECT_TRUE(prompts.shown().isEmpty());
    // The UUID marks the stored row itself, so comparing it later tells a row that was kept from
    // one written anew with the same content.
    const QStringList first = rows("SELECT UUID FROM PresetData");
    ASSERT_EQ(first.size(), 1);

    ctx.log->TakeText();
    prompts.answerDialog(Prompts::Button::Cancel);
    import({"orv_preset_4_Color_12.xml"});
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().at(0).text, "Preset 'N' is already in the database. It will be replaced with this import.");
    EXPECT_EQ(importLog(), (QStringList{"Updating last imported preset database",
                                        "File: orv_preset_4_Color_12.xml DataType: Preset - Not imported (conflict ignored)"}));
    EXPECT_EQ(rows("SELECT UUID FROM PresetData"), first);

    ctx.log->TakeText();
    prompts.answerDialog(Prompts::Button::Action);
    import({"orv_preset_4_Color_12.xml"});
    const QStringList log = importLog();
    const qsizetype at = log.indexOf("Import Preset conflict - Deleting Preset N");
    ASSERT_GT(at, 0);
    EXPECT_EQ(log.at(at - 1), QString(34, '-'));
    const QStringList replaced = rows("SELECT UUID FROM PresetData");
    ASSERT_EQ(replaced.size(), 1);
    // The same preset gives one row again but with another UUID: the old row was deleted and a new
    // one inserted, not changed in place.
    EXPECT_NE(replaced, first);
}

TEST_F(MA3ImportRunTest, CancelDuringAFileStartsNoOtherAndSaysSo)
{
    // Makes the first file ask before it replaces; the queued answer agrees to it.
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('OLD', '(1) A', '9')");
    writeSequence("orv_sequence_1_A.xml", "A");
    writeSequence("orv_sequence_2_B.xml", "B");
    prompts.answerDialog(Prompts::Button::Action);
    dlogConsoleImportProgressMA3 dialog(host, ctx);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton*>("pushCancel")->click(); });
    dialog.ProcessFileList({dir.filePath("orv_sequence_1_A.xml"), dir.filePath("orv_sequence_2_B.xml")});
    // last() on an empty list is not allowed, so the test ends here if nothing was shown.
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().last().text, "You have cancelled the import.\nThe show document is likely to contain incomplete "
                                           "console data.");
    EXPECT_EQ(importLog().last(), "IMPORT CANCELLED.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE SequenceID = '(2) B'"), 0);
    // The replaced rows went before the file was read, cancel or not: the
    // show may well hold less than it did.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE UUID = 'OLD'"), 0);
}

// Cancel while a file's thread is reading stops it before its next chunk; the
// cancel notice is the only word of it, the stopped thread adds none.
TEST_F(MA3ImportRunTest, AFileStoppedByCancelAddsNoLineOfItsOwn)
{
    // The file has 60000 cues so that its thread is still reading when the click arrives; a small
    // file could be finished before.
    QByteArray big = "<GMA3 DataVersion=\"1.9.3.3\"><Sequence Name=\"A\" Guid=\"S1\">";
    for (int i = 1; i <= 60000; ++i)
        big += "<Cue No=\"" + QByteArray::number(i) + "\"><Part CueInFade=\"2\"/></Cue>\n";
    writeFile("orv_sequence_1_A.xml", big + "</Sequence></GMA3>");
    writeSequence("orv_sequence_2_B.xml", "B");
    prompts.answerDialog(Prompts::Button::Action);
    dlogConsoleImportProgressMA3 dialog(host, ctx);
    // Fires on each turn of the event loop and waits until the thread is seen running. A single
    // shot could come before the thread has started, which would test a cancel between files.
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, &dialog, [&] {
        if (dialog.ImportThreadRunning()) {
            // Stopped before the click, so that the timer cannot press the button a second time
            // while the first press is still being handled.
            press.stop();
            dialog.findChild<QPushButton*>("pushCancel")->click();
        }
    });
    press.start(0);
    dialog.ProcessFileList({dir.filePath("orv_sequence_1_A.xml"), dir.filePath("orv_sequence_2_B.xml")});
    EXPECT_EQ(importLog(), (QStringList{"Reading File: orv_sequence_1_A.xml DataType: Sequence", "IMPORT CANCELLED."}));
    // Zero for both files: the stopped one leaves no part of its cues behind, and the second was
    // not begun.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 0);
}

// A failure the import has no handling for (here the show ends the preset's
// transaction itself as it refuses a row) is reported as an error line
// naming the file, in a log of errors only too, and the next file is still
// imported.
TEST_F(MA3ImportRunTest, AFailureTheRunHasNoHandlingForIsLoggedAsAnErrorAndTheNextFileFollows)
{
    writePreset("orv_preset_4_Color_12.xml");
    writeSequence("orv_sequence_2_B.xml", "B");
    sql("INSERT INTO Patch (UUID, Channel, Fixture, Type) VALUES ('P', 0, 101, 'Spot')");
    // RAISE(ROLLBACK) ends the whole transaction, where the ABORT used by the other tests undoes
    // just the one statement. The import then goes on with a transaction that no longer exists.
    sql("CREATE TRIGGER gone BEFORE INSERT ON PresetData BEGIN SELECT RAISE(ROLLBACK, 'gone'); END");
    for (const bool onlyErrors : {false, true}) {
        SCOPED_TRACE(onlyErrors ? "errors only" : "every line");
        ctx.log->TakeText();
        // Takes out the sequence stored by the first pass, which would otherwise make the second
        // pass ask about replacing it.
        sql("DELETE FROM CueList");
        ctx.log->SetLogOnlyErrors(onlyErrors);
        prompts.clear();
        import({"orv_preset_4_Color_12.xml", "orv_sequence_2_B.xml"});
        const QString failure = "File: orv_preset_4_Color_12.xml - DatabaseException - "
                                "the database ended the import's transaction (gone)";
        const QString nothing = "ERROR - " + ConsoleDataOps::NothingStoredText();
        // The line of the failure stands ahead of the lines about reading the same file. The order
        // is part of the check, and the list for errors only keeps it.
        const QStringList everyLine{failure,
                                    "Updating last imported preset database",
                                    "Reading File: orv_preset_4_Color_12.xml DataType: Preset",
                                    "Preset Save Object Error: gone",
                                    nothing,
                                    "Reading File: orv_sequence_2_B.xml DataType: Sequence",
                                    "Sequence: B Cues Saved: 1"};
        EXPECT_EQ(importLog(), onlyErrors ? (QStringList{failure, "Preset Save Object Error: gone", nothing}) : everyLine)
            << importLog().join("\n").toStdString();
        // No file asks a question: the show holds neither of them.
        EXPECT_EQ(prompts.messages(), QStringList{ConsoleDataOps::NothingStoredMessage("gone")});
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE SequenceID = '(2) B'"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 0);
    }
}

// A patch that cannot be read passes the preset's fixtures over, as a patch
// without them does: the lookups answer no, the debug log names them, and no
// row is stored.
TEST_F(MA3ImportRunTest, APatchThatCannotBeReadPassesThePresetsFixturesOver)
{
    writePreset("orv_preset_4_Color_12.xml");
    // The table is there under another name, so each lookup in Patch fails with an error and not
    // with an empty result.
    sql("ALTER TABLE Patch RENAME TO PatchElsewhere");
    import({"orv_preset_4_Color_12.xml"});
    // No line tells of an error in the import log; the failed lookup is found in the debug log
    // only.
    EXPECT_EQ(importLog(), (QStringList{"Updating last imported preset database",
                                        "Reading File: orv_preset_4_Color_12.xml DataType: Preset"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 0);
    EXPECT_TRUE(debugLog.contains("ERROR SQLSelect : SELECT Type FROM Patch WHERE Channel = 0 AND Fixture = 101 ErrorCode : 1 "
                                  "Message: no such table: Patch"));
}

TEST_F(MA3ImportRunTest, EscapeDuringAFileCancelsNothingAndEveryFileIsImported)
{
    writeSequence("orv_sequence_1_A.xml", "A");
    writeSequence("orv_sequence_2_B.xml", "B");
    dlogConsoleImportProgressMA3 dialog(host, ctx);
    // The checks inside run while the file is being processed. The key has to be sent from the
    // event loop, since the call below does not return until the run ends.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.UserCancelled());
    });
    dialog.ProcessFileList({dir.filePath("orv_sequence_1_A.xml"), dir.filePath("orv_sequence_2_B.xml")});
    // Asked again after the run, to catch a cancel that would take effect later than the key
    // press.
    EXPECT_FALSE(dialog.UserCancelled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE SequenceID = '(2) B'"), 1);
    EXPECT_NE(importLog().last(), "IMPORT CANCELLED.");
}

TEST_F(MA3ImportRunTest, TheFileBarIsAnActivityIndicatorUntilTheFileReportsProgress)
{
    dlogConsoleImportProgressMA3 dialog(host, ctx);
    auto* bar = dialog.findChild<FwProgressBar*>("progProgressBar");
    // Called directly, without a run, so the test alone decides what progress the dialog sees.
    dialog.UpdateDialogUI();
    EXPECT_EQ(bar->Maximum(), 0);
    dialog.Progress().SetProgressMaximum(100);
    dialog.Progress().SetProgressValue(0);
    dialog.UpdateDialogUI();
    // A maximum of 0 is the bar's state without a known length. A maximum of 100 with the value
    // still at 0 does not end that state; the first value above 0, the 40 below, does.
    EXPECT_EQ(bar->Maximum(), 0);
    dialog.Progress().SetProgressValue(40);
    // Two texts are set before one refresh, and the label has to show the later one.
    dialog.Progress().SetLine2("a");
    dialog.Progress().SetLine2("b");
    dialog.UpdateDialogUI();
    EXPECT_EQ(bar->Maximum(), 100);
    EXPECT_EQ(bar->Value(), 40);
    EXPECT_EQ(dialog.findChild<QLabel*>("textLine2")->text(), "b");
}

TEST_F(MA3ImportRunTest, YesToAllForAPresetSkipsTheNextQuestion)
{
    sql("INSERT INTO Patch (UUID, Channel, Fixture, Type) VALUES ('P', 0, 101, 'Spot')");
    // Both presets are in the show already, G for the first file and H for the second, so without
    // the "yes to all" there would be two questions.
    sql("INSERT INTO PresetData (UUID, Console_UID, Fixture) VALUES ('OLD1', 'G', 101), ('OLD2', 'H', 101)");
    writePreset("orv_preset_4_Color_12.xml");
    writeFile("orv_preset_4_Color_13.xml",
              "<GMA3 DataVersion=\"1.9.3.3\"><Preset Name=\"M\" Guid=\"H\"><PresetData><Phaser IDType=\"0\" ID=\"101\"/>"
              "</PresetData></Preset></GMA3>");
    prompts.answerDialog(Prompts::Button::Alternate);
    import({"orv_preset_4_Color_12.xml", "orv_preset_4_Color_13.xml"});
    EXPECT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData WHERE UUID LIKE 'OLD%'"), 0);
    EXPECT_EQ(rows("SELECT Console_UID FROM PresetData ORDER BY Console_UID"), (QStringList{"G", "H"}));
}

// A stage file between the run's preset files writes the patch: the presets
// after it see the fixtures it added.
TEST_F(MA3ImportRunTest, PresetsAfterAStageFileSeeTheFixturesItPatched)
{
    // Fixture 102 is left out on purpose: the stage file adds it halfway through the run.
    sql("INSERT INTO Patch (UUID, Channel, Fixture, Type) VALUES ('P', 0, 101, 'Spot')");
    // Name and Guid are the same letter, so the rows of each preset can be told apart by
    // Console_UID. Each preset asks for fixtures 101 and 102.
    auto preset = [](const char* guid) {
        return QByteArray("<GMA3 DataVersion=\"1.9.3.3\"><Preset Name=\"") + guid + "\" Guid=\"" + guid
               + "\"><PresetData><Phaser IDType=\"0\" ID=\"101\"/><Phaser IDType=\"0\" ID=\"102\"/>"
                 "</PresetData></Preset></GMA3>";
    };
    writeFile("orv_preset_4_Color_1.xml", preset("A"));
    writeFile("orv_preset_4_Color_2.xml", preset("B"));
    writeFile("orv_stage_1_Side.xml",
              "<GMA3><Stage Name=\"Side\"><Fixtures><Fixture FID=\"102\" Mode=\"7\"/></Fixtures></Stage></GMA3>");
    writeFile("orv_preset_4_Color_3.xml", preset("C"));
    import({"orv_preset_4_Color_1.xml", "orv_preset_4_Color_2.xml", "orv_stage_1_Side.xml", "orv_preset_4_Color_3.xml"});
    // The run keeps the order it is given. A and B come before the stage and pass 102 over; C
    // comes after it and gets both, so an earlier "not patched" answer must not be reused once the
    // patch has changed.
    EXPECT_EQ(rows("SELECT Console_UID, Fixture FROM PresetData ORDER BY Console_UID, Fixture"),
              (QStringList{"A|101", "B|101", "C|101", "C|102"}));

    // A later run reads the patch again: what the last run found is not kept.
    sql("UPDATE Patch SET Type = 'Wash' WHERE Fixture = 101");
    writeFile("orv_preset_4_Color_4.xml", preset("D"));
    import({"orv_preset_4_Color_4.xml"});
    // Wash shows that the type of 101 was read again after the update. The type of 102 is Unknown
    // because its stage gave Mode 7 and no fixture type file with that number was imported.
    EXPECT_EQ(rows("SELECT Fixture, FixtureType FROM PresetData WHERE Console_UID = 'D' ORDER BY Fixture"),
              (QStringList{"101|Wash", "102|Unknown"}));
}

// Adds nothing to its base class; it gives the tests of the file chooser a suite name of their
// own.
class MA3ChooseAndImport : public MA3ImportRunTest {};

TEST_F(MA3ChooseAndImport, OKWithoutAFolderSaysSoAndStillFinishes)
{
    // Set by the callback handed to the dialog, to show that it is called even when there was
    // nothing to import.
    bool logShown = false;
    dlogMA3ChooseFiles dialog(host, ctx, [&logShown] { logShown = true; });
    dialog.findChild<QPushButton*>("pushOK")->click();
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().first().text, "No folder selected.");
    EXPECT_TRUE(logShown);
    const QStringList log = importLog();
    ASSERT_EQ(log.size(), 2);
    // The measured seconds differ from run to run, so only the text around the number is compared.
    EXPECT_TRUE(log[0].startsWith("Import took : ") && log[0].endsWith(" Seconds"));
    EXPECT_TRUE(log[1].startsWith("View refresh took : ") && log[1].endsWith(" Seconds"));
}

TEST_F(MA3ChooseAndImport, OKImportsTheChosenFilesInImportOrder)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath("grandMA3"));
    writeFile("grandMA3/orv_stage_1_Main.xml",
              "<GMA3><Stage Name=\"Main\"><Fixtures><Fixture FID=\"1\" Mode=\"7\"/></Fixtures></Stage></GMA3>");
    // An empty file is enough, since the number 7 and the name Spot are in the file name.
    writeFile("grandMA3/orv_fixturetype_7_Spot.xml", "");
    dlogMA3ChooseFiles dialog(host, ctx, [] {});
    // The folder has to be queued before the button is pressed, as the press asks for it at once.
    prompts.answerFile(dir.filePath("grandMA3"));
    dialog.findChild<QPushButton*>("bevlChooseFolder")->click();
    dialog.findChild<QPushButton*>("bevlAddAll")->click();
    dialog.findChild<QPushButton*>("pushOK")->click();
    // The stage's Mode 7 gets the type Spot only if the fixture type file went first, so the patch
    // itself proves the order.
    EXPECT_EQ(rows("SELECT Type FROM Patch"), QStringList{"Spot"});
    EXPECT_TRUE(importLog().first().startsWith("Reading File: orv_fixturetype_7_Spot.xml"));
}

} // namespace
