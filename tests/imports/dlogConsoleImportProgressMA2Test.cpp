#include "ShowFixture.h"

#include "ConsoleHoldingHost.h"
#include "imports/ma2/MA2ExportFiles.h"
#include "imports/ma2/dlogConsoleImportProgressMA2.h"
#include "support/CaptionFit.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class MA2ImportDialog : public ImportShowTest {
protected:
    ConsoleHoldingHost host;

    QString groups(const QString& name, const QString& group)
    {
        return writeFile(name, (QStringLiteral("<MA><Group index=\"0\" name=\"") + group + QStringLiteral("\"/></MA>")).toUtf8());
    }
    QString sequence(const QString& name)
    {
        return writeFile(name, "<MA><Sequ index=\"0\" name=\"Main\"><Cue index=\"1\"><Number number=\"2\" "
                               "sub_number=\"0\"/><CuePart index=\"0\"/></Cue></Sequ></MA>");
    }
    QStringList log() const { return ctx.log->Text().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

TEST_F(MA2ImportDialog, ImportsEveryFileInTurnAndWritesTheLog)
{
    dlogConsoleImportProgressMA2 dialog(host, ctx);
    EXPECT_TRUE(CaptionsFit(&dialog));
    const QStringList files{groups("g1.xml", "One"), writeFile("junk.xml", ""), sequence("seq.xml")};
    EXPECT_TRUE(dialog.ProcessFileList(files));
    EXPECT_EQ(rows("SELECT GroupName FROM Groups"), QStringList{"One"});
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList"), QStringList{"(1) Main|2"});
    const QStringList lines = log();
    EXPECT_TRUE(lines.contains("Groups Added : 1"));
    EXPECT_TRUE(lines.contains("ERROR - File: junk.xml"));
    EXPECT_TRUE(lines.contains("Cues Added : 1"));
    EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"4|tracking"});
    // The window holds them too, not only the show's record.
    EXPECT_EQ(host.console(), "4|tracking");
}

// The lines collected over the import reach the import log as one entry that
// is no error: a log of errors only takes none of them, the error lines included.
TEST_F(MA2ImportDialog, TheCollectedLinesAreOneOrdinaryEntryOfTheImportLog)
{
    for (const bool onlyErrors : {false, true}) {
        SCOPED_TRACE(onlyErrors ? "only errors" : "everything");
        ctx.log->TakeText();
        ctx.log->SetLogOnlyErrors(onlyErrors);
        dlogConsoleImportProgressMA2 dialog(host, ctx);
        dialog.ProcessFileList({writeFile("junk.xml", ""), groups("g1.xml", "One")});
        const QString text = ctx.log->Text();
        if (onlyErrors) {
            EXPECT_EQ(text, QString());
        } else {
            EXPECT_TRUE(text.startsWith("----------------------------------\nERROR - File: junk.xml\n")) << text.toStdString();
            EXPECT_TRUE(text.endsWith("Groups Added : 1\n\n")) << text.toStdString();
        }
    }
}

// A name typed in another code page leaves a byte that is no UTF-8: the file
// is typed as a sequence and its cues are read as the typing read them.
TEST_F(MA2ImportDialog, ASequenceWithAByteThatIsNoUtf8Imports)
{
    dlogConsoleImportProgressMA2 dialog(host, ctx);
    EXPECT_TRUE(dialog.ProcessFileList({writeFile("seq.xml", "<MA><Sequ index=\"0\" name=\"Caf\xE9\"><Cue index=\"1\"><Number "
                                                             "number=\"2\" sub_number=\"0\"/><CuePart index=\"0\"/></Cue>"
                                                             "</Sequ></MA>")}));
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList"), QStringList{QStringLiteral("(1) Caf\uFFFD|2")});
}

// The console writes a patch export with its layers straight under the root;
// wrapped in a "Layers" element they import alike.
TEST_F(MA2ImportDialog, APatchExportOfEitherFormLetsALaterSequenceKeepItsParameters)
{
    const QString layer
        = QStringLiteral("<Layer name=\"Front\">"
                         "<Fixture name=\"Spot 1\" fixture_id=\"101\" channel_id=\"1\"><FixtureType name=\"Spot\"><No>1</No>"
                         "</FixtureType><SubFixture><Patch><Address>1</Address></Patch></SubFixture></Fixture>"
                         "<Fixture name=\"Spot 2\" fixture_id=\"102\" channel_id=\"2\"><FixtureType name=\"Spot\"><No>1</No>"
                         "</FixtureType></Fixture></Layer>");
    const QString types = writeFile("fixture_type_1.xml", "<MA><FixtureType index=\"0\" name=\"Spot\" mode=\"M1\"><Modules>"
                                                          "<Module><ChannelType attribute=\"DIM\"/><ChannelType "
                                                          "attribute=\"PAN\"/></Module></Modules></FixtureType></MA>");
    QString cueData;
    for (const char* channel : {"1", "2"})
        for (const auto& [attribute, value] : {std::pair{"DIM", "80"}, std::pair{"PAN", "25"}})
            cueData += QStringLiteral("<CueData value_multipart_index=\"0\"><Channel channel_id=\"%1\" fixture_id=\"10%1\" "
                                      "attribute_name=\"%2\"/><Value>%3</Value></CueData>")
                           .arg(channel, attribute, value);
    const QString sequence = writeFile("seq.xml", ("<MA><Sequ index=\"0\" name=\"Main\"><Cue index=\"1\"><Number number=\"1\" "
                                                   "sub_number=\"0\"/><CuePart index=\"0\"/><CueDatas>"
                                                   + cueData + "</CueDatas></Cue></Sequ></MA>")
                                                      .toUtf8());
    for (const QString& body : {layer, "<Layers>" + layer + "</Layers>"}) {
        SCOPED_TRACE(body.left(8).toStdString());
        sql("DELETE FROM CueList");
        sql("DELETE FROM CueData");
        ctx.log->TakeText();
        const QString patch = writeFile("my_patch.xml", ("<MA><Info showfile=\"Tour\"/>" + body + "</MA>").toUtf8());
        dlogConsoleImportProgressMA2 dialog(host, ctx);
        EXPECT_TRUE(dialog.ProcessFileList(modMA2::MA2ImportOrder({sequence, patch, types})));
        EXPECT_EQ(rows("SELECT DeviceGroup, Name, Channel, Fixture, FixtureTypeID FROM Patch ORDER BY Channel"),
                  (QStringList{"Front|Spot 1|1|101|1", "Front|Spot 2|2|102|1"}));
        EXPECT_EQ(rows("SELECT Channel, FixtureType, NumParameters, ParameterName1, ParameterValue1, ParameterName2, "
                       "ParameterValue2 FROM CueData ORDER BY Channel"),
                  (QStringList{"1|Spot M1|2|DIM|80|PAN|25", "2|Spot M1|2|DIM|80|PAN|25"}));
        const QStringList lines = log();
        EXPECT_TRUE(lines.contains("Added : 2 Devices.")) << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.filter("Could not get fixture type").isEmpty()) << lines.join('\n').toStdString();
    }
}

TEST_F(MA2ImportDialog, AFileOfNoKnownKindIsSkippedWithoutALineAndTheNextFileRuns)
{
    dlogConsoleImportProgressMA2 dialog(host, ctx);
    dialog.ProcessFileList(
        {writeFile("layouts.xml", "<MA><Info showfile=\"Tour\"/><Layout index=\"0\"/></MA>"), groups("g1.xml", "One")});
    EXPECT_EQ(rows("SELECT GroupName FROM Groups"), QStringList{"One"});
    const QStringList lines = log();
    EXPECT_TRUE(lines.filter("layouts.xml").isEmpty()) << lines.join('\n').toStdString();
    // The show file named goes in only with rows of a file: one that starts
    // no thread records nothing.
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList());
}

// The whole file is read when it is typed, so a fault after the export's start
// tag leaves it out before any of the show's rows go.
TEST_F(MA2ImportDialog, AFileMalformedAfterItsTypeIsNotProcessedAndTheNextStillRuns)
{
    sql("INSERT INTO Groups (GroupID, GroupName) VALUES ('9', 'Old')");
    dlogConsoleImportProgressMA2 dialog(host, ctx);
    dialog.ProcessFileList({writeFile("broken.xml", "<MA><Group index=\"0\" name=\"New\"/><Group"), sequence("seq.xml")});
    EXPECT_EQ(rows("SELECT GroupName FROM Groups"), QStringList{"Old"});
    EXPECT_EQ(rows("SELECT SequenceID FROM CueList"), QStringList{"(1) Main"});
    const QStringList lines = log();
    EXPECT_EQ(lines.filter("ERROR - File: broken.xml").size(), 2);
    EXPECT_TRUE(lines.contains("Exception Occured during file type determination. File not Processed"));
    EXPECT_TRUE(lines.filter("Group").filter("Import").isEmpty()) << lines.join('\n').toStdString();
    EXPECT_FALSE(lines.contains("Groups Added : 0"));
}

TEST_F(MA2ImportDialog, AnExportThatBecameAFolderGivesAnErrorLineAndTheNextFileRuns)
{
    const QString path = groups("g1.xml", "One");
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkdir(path));
    dlogConsoleImportProgressMA2 dialog(host, ctx);
    dialog.ProcessFileList({path, sequence("seq.xml")});
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(rows("SELECT SequenceID FROM CueList"), QStringList{"(1) Main"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Groups"), 0);
    const QStringList errors = log().filter(QStringLiteral("ERROR"));
    EXPECT_FALSE(errors.filter(QStringLiteral("g1.xml")).isEmpty()) << log().join('\n').toStdString();
}

TEST_F(MA2ImportDialog, ARunThatImportsNothingKeepsTheConsoleFormat)
{
    dlogConsoleImportProgressMA2 dialog(host, ctx);
    EXPECT_FALSE(dialog.ProcessFileList({writeFile("empty.xml", "")}));
    EXPECT_EQ(rows("SELECT ConsoleDataFormat FROM VersionInfo"), QStringList{""});
    EXPECT_EQ(host.console(), "0|");
}

// A file whose rows are in the show makes it a grandMA2 show. One its thread
// keeps out, or whose every row the show refused, leaves the console as it
// was, as a run that starts no thread does.
TEST_F(MA2ImportDialog, OnlyAFileWhoseRowsGoInMarksTheShow)
{
    sql("INSERT INTO CueList (SequenceID, CueNumber, UUID) VALUES ('(1) Main', '9', 'C1')");
    struct Case {
        const char* name;
        const char* trigger; // refuses the file's writes when set
        QString file;
    };
    const Case cases[] = {
        {"malformed group file", nullptr,
         writeFile("bad.xml", "<MA><Info showfile=\"Tour\"/><Group index=\"0\" name=\"New\"/><Group")},
        {"sequence kept by the replace question", nullptr, sequence("seq.xml")},
        {"refused group inserts", "CREATE TRIGGER refuse BEFORE INSERT ON Groups BEGIN SELECT RAISE(ABORT, 'refused'); END",
         groups("groups.xml", "New")},
    };
    prompts.answerDialog(Prompts::Button::Cancel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE VersionInfo SET ConsoleDataFormat = NULL, ConsoleDataControlType = NULL");
        sql("DROP TRIGGER IF EXISTS refuse");
        if (c.trigger)
            sql(QString::fromLatin1(c.trigger));
        dlogConsoleImportProgressMA2 dialog(host, ctx);
        dialog.ProcessFileList({c.file});
        EXPECT_EQ(count("SELECT COUNT(*) FROM Groups"), 0);
        // A console put back is written as no console's: format 0.
        EXPECT_EQ(rows("SELECT ifnull(ConsoleDataFormat, 0), ifnull(ConsoleDataControlType, '') FROM VersionInfo"),
                  QStringList{"0|"});
        EXPECT_EQ(host.console(), "0|");
    }
    sql("DROP TRIGGER refuse");

    // Stored with the file's rows: when the file's first row goes in, the show
    // is as it was. Seen from the row's own insert, not from a timer of this
    // thread, which would wait for the worker's statement and then race its
    // next writes.
    sql("UPDATE VersionInfo SET ConsoleDataFormat = NULL, ConsoleDataControlType = NULL");
    sql("CREATE TABLE seen (format, controlType)");
    sql("CREATE TRIGGER watch BEFORE INSERT ON Groups BEGIN INSERT INTO seen SELECT ifnull(ConsoleDataFormat, ''), "
        "ifnull(ConsoleDataControlType, '') FROM VersionInfo; END");
    dlogConsoleImportProgressMA2 dialog(host, ctx);
    dialog.ProcessFileList({groups("good.xml", "One")});
    sql("DROP TRIGGER watch");
    const QStringList whileRunning = rows("SELECT format, controlType FROM seen");
    sql("DROP TABLE seen");
    EXPECT_EQ(whileRunning, QStringList{"|"});
    EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{"4|tracking"});
    EXPECT_EQ(host.console(), "4|tracking");
}

// The grandMA2 import does not refuse a show that holds another console's
// rows. A file whose thread keeps it out, as the show will not give up the
// rows it replaces, leaves the show and the window that console's, so its rows
// are still read as that console's; a file that goes in makes the show a
// grandMA2 show.
TEST_F(MA2ImportDialog, AFileKeptOutLeavesAnotherConsolesShowItsConsole)
{
    for (const bool keptOut : {true, false}) {
        SCOPED_TRACE(keptOut ? "kept out" : "stored");
        sql("DELETE FROM Groups");
        sql("INSERT INTO Groups (UUID, GroupID, GroupName) VALUES ('E1', '1', 'Eos group')");
        sql("UPDATE VersionInfo SET ConsoleDataFormat = 3, ConsoleDataControlType = 'tracking'");
        host = ConsoleHoldingHost();
        host.format = 3;
        host.controlType = QStringLiteral("tracking");
        ctx.log->TakeText();
        if (keptOut)
            sql("CREATE TRIGGER refuse BEFORE DELETE ON Groups BEGIN SELECT RAISE(ABORT, 'refused'); END");
        dlogConsoleImportProgressMA2 dialog(host, ctx);
        dialog.ProcessFileList({groups("groups.xml", "New")});
        if (keptOut)
            sql("DROP TRIGGER refuse");
        EXPECT_EQ(rows("SELECT GroupName FROM Groups"), QStringList{keptOut ? "Eos group" : "New"});
        EXPECT_EQ(log().filter("File not imported").size(), keptOut ? 1 : 0) << log().join('\n').toStdString();
        const QString console = keptOut ? QStringLiteral("3|tracking") : QStringLiteral("4|tracking");
        EXPECT_EQ(rows("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo"), QStringList{console});
        EXPECT_EQ(host.console(), console);
    }
}

TEST_F(MA2ImportDialog, TheReplaceQuestionDecidesOverAnImportedSequence)
{
    sql("INSERT INTO CueList (SequenceID, CueNumber, UUID) VALUES ('(1) Main', '9', 'C1')");
    const QString path = sequence("seq.xml");
    {
        prompts.answerDialog(Prompts::Button::Cancel);
        dlogConsoleImportProgressMA2 dialog(host, ctx);
        dialog.ProcessFileList({path});
        EXPECT_EQ(prompts.lastDialog().message,
                  "Sequence '(1) Main' is already in the database. It will be replaced with this import.");
        EXPECT_EQ(prompts.lastDialog().alternateCaption, "Yes to All");
        EXPECT_EQ(rows("SELECT CueNumber FROM CueList"), QStringList{"9"});
    }
    {
        // The answer is logged before the file's thread starts, which removes the old rows with its own.
        sql("INSERT INTO CueData (SequenceID, CueNumber, Channel) VALUES ('(1) Main', '9', 99)");
        prompts.answerDialog(Prompts::Button::Alternate);
        dlogConsoleImportProgressMA2 dialog(host, ctx);
        const int asked = int(prompts.shown().size());
        dialog.ProcessFileList({path, path});
        EXPECT_EQ(int(prompts.shown().size()), asked + 1);
        EXPECT_EQ(rows("SELECT CueNumber FROM CueList"), QStringList{"2"});
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 0);
        const QStringList lines = log();
        const QStringList conflicts{
            "----------------------------------", "Import Sequence conflict - Deleting sequence (CueList) (1) Main",
            "----------------------------------", "Import Sequence conflict - Deleting sequence (CueData) (1) Main",
            "----------------------------------", "Importing Sequence file: seq.xml"};
        const qsizetype first = lines.indexOf(conflicts[1]);
        ASSERT_GT(first, 0);
        EXPECT_EQ(lines.mid(first - 1, conflicts.size()), conflicts);
    }
    {
        // A removal the show refuses keeps the file out, or the sequence
        // would be there twice.
        sql("CREATE TRIGGER keep BEFORE DELETE ON CueList BEGIN SELECT RAISE(ABORT, 'removal refused'); END");
        prompts.answerDialog(Prompts::Button::Action);
        dlogConsoleImportProgressMA2 dialog(host, ctx);
        const qsizetype before = log().size();
        dialog.ProcessFileList({path});
        EXPECT_EQ(rows("SELECT CueNumber FROM CueList"), QStringList{"2"});
        const QStringList lines = log().mid(before);
        const QStringList refused{"Importing Sequence file: seq.xml", "Import conflict - Delete Error: removal refused",
                                  "ERROR - File not imported, the rows it replaces could not be deleted."};
        const qsizetype at = lines.indexOf(refused[0]);
        ASSERT_GE(at, 0);
        EXPECT_EQ(lines.mid(at), refused);
        sql("DROP TRIGGER keep");
    }
}

TEST_F(MA2ImportDialog, CancelLetsTheFileEndAndStartsNoOther)
{
    ctx.log->SetLogOnlyErrors(true);
    dlogConsoleImportProgressMA2 dialog(host, ctx);
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton*>("pushCancel")->click(); });
    dialog.ProcessFileList({groups("a.xml", "A"), groups("b.xml", "B")});
    EXPECT_TRUE(dialog.UserCancelled());
    EXPECT_EQ(rows("SELECT GroupName FROM Groups"), QStringList{"A"});
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().last().text, "You have cancelled the import.\nThe show document is likely to contain "
                                           "incomplete console data.");
    EXPECT_EQ(log().last(), "IMPORT CANCELLED.");
}

TEST_F(MA2ImportDialog, OnlyTheCancelButtonCancelsAndTheCancelledRunLogsOnlyItsNotice)
{
    dlogConsoleImportProgressMA2 dialog(host, ctx);
    EXPECT_EQ(dialog.windowTitle(), "Import Progess");
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // A close request (Alt+F4 through the window manager) neither cancels nor closes.
        EXPECT_FALSE(dialog.close());
        EXPECT_FALSE(dialog.UserCancelled());
        EXPECT_TRUE(dialog.isVisible());
        dialog.findChild<QPushButton*>("pushCancel")->click();
    });
    dialog.ProcessFileList({groups("a.xml", "A"), groups("b.xml", "B")});
    EXPECT_TRUE(dialog.UserCancelled());
    EXPECT_EQ(rows("SELECT GroupName FROM Groups"), QStringList{"A"});
    EXPECT_EQ(log(), QStringList{"IMPORT CANCELLED."});
}

TEST(MA2ImportOrder, PatchAndFixtureTypeFilesComeFirstInReverse)
{
    EXPECT_EQ(modMA2::MA2ImportOrder({"A.xml", "/x/my_patch.xml", "B.xml", "/x/fixture_type_1.xml", "", "PATCH2.xml"}),
              (QStringList{"PATCH2.xml", "/x/fixture_type_1.xml", "/x/my_patch.xml", "A.xml", "B.xml"}));
}

} // namespace
