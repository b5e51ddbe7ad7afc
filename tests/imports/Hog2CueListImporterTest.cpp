/*
 * Writes small comma-separated cue files, runs them through Hog2CueListImporter and compares the
 * CueList and CueData rows, the log, the message boxes and the transaction depth with what is
 * expected. The importer turns the file on its side: cues stand across the columns, parameters
 * down the rows, and CueData gets one row per channel and cue. Channel numbers in a file are
 * looked up in Hog2UserNums, so a test must fill that table before it imports. Later tests refuse
 * single statements with SQLite triggers, or throw from the progress object, to see what is kept
 * and what is taken back.
 */
#include "ShowFixture.h"

#include "imports/ConsoleDataOps.h"
#include "imports/IImportProgress.h"
#include "imports/CueRowsUnit.h"
#include "imports/ImportRunEnd.h"
#include "platform/text/FwText.h"
#include "imports/hog/Hog2CueListImporter.h"
#include "platform/runtime/OrvException.h"

#include <QRegularExpression>
#include <ostream>

namespace {

using Outcome = Hog2CueListImporter::Outcome;

// Three head rows come first, with the cues starting at the fourth field; the first gives the cue
// numbers and the second their names. "Wash A" alone sets the type for the rows below it. The next
// row opens channel 4 with its first parameter, and a row without a number adds another parameter
// to that channel. Cue 2 has no Intensity and cue 4 has no cell filled at all, which the expected
// rows below depend on.
const QByteArray kShow = ",,,1,2,3,4\n"
                         ",,,a,b,c,d\n"
                         ",,,0,0,0,0\n"
                         "Wash A\n"
                         ",4,Intensity,100,,0,\n"
                         ",,Pan,10,20,30,\n";

class Hog2Import : public ImportShowTest {
protected:
    void SetUp() override
    {
        ImportShowTest::SetUp();
        // Type channel 4 of Wash A becomes show channel 20, so kShow's data is stored under 20
        // unless a test changes this row.
        userNumber(4, "Wash A", 20);
    }
    // The arguments come in another order than the columns: channel fills %1 and typeChannel %2.
    // The type is put between the quotes as it stands, so it must not hold a single quote.
    void userNumber(int64_t typeChannel, const QString& type, int64_t channel)
    {
        sql(QStringLiteral("INSERT INTO Hog2UserNums (Channel, TypeChanNum, FixtureType) VALUES (%1, %2, '%3')")
                .arg(channel)
                .arg(typeChannel)
                .arg(type));
    }
    Outcome import(const QString& name, const QByteArray& bytes)
    {
        // Each call uses a new importer, so two imports in one test share the show and the log but
        // no importer state. The name matters as well, because the sequence ID is made from it.
        Hog2CueListImporter importer(ctx);
        return importer.Import(writeFile(name, bytes));
    }
    // Blank lines and the empty piece after the last line end are dropped, so positions in the
    // list count only lines with text.
    QStringList logLines() const { return ctx.log->Text().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    QStringList cueData(const QString& columns = QStringLiteral("SequenceID, Channel, FixtureName, CueNumber, "
                                                                "NumParameters, DimmerParameterNumber, DimmerLevelTracked"))
    {
        // Ordering by rowID gives the rows in the order they were inserted, so the expected lists
        // check that order too.
        return rows(QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM CueData ORDER BY rowID"));
    }
};

TEST_F(Hog2Import, PivotsEachChannelIntoOneRowPerCueWithData)
{
    ASSERT_EQ(import("Show.txt", kShow), Outcome::Stored);

    // The last column carries the dimmer level forward: cue 1 sets 100, cue 2 leaves Intensity
    // blank and still has 100, cue 3 sets 0. Cue 4 has no filled cell and so no CueData row,
    // though CueList below does hold it.
    EXPECT_EQ(cueData(), (QStringList{"Show|20|Wash A|1|2|1|100", "Show|20|Wash A|2|2|1|100", "Show|20|Wash A|3|2|1|0"}));
    // A blank cell keeps its parameter name but leaves preset and value empty, so cue 2 reads
    // "Intensity|||Pan|20". The level tracked above is not written back into ParameterValue1.
    EXPECT_EQ(cueData("ParameterName1, ParameterPreset1, ParameterValue1, ParameterName2, ParameterValue2, ParameterName3, "
                      "CueNumberAsNumeric"),
              (QStringList{"Intensity|100|100|Pan|10||1", "Intensity|||Pan|20||2", "Intensity|0|0|Pan|30||3"}));
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber, CueNumberAsNumeric, Name, Wait FROM CueList ORDER BY rowID"),
              (QStringList{"Show|1|1|a|0", "Show|2|2|b|0", "Show|3|3|c|0", "Show|4|4|d|0"}));
    const QStringList uuids = rows("SELECT DISTINCT UUID FROM CueList");
    // Four different values for four cues means that each cue got a UUID of its own. The ASSERT
    // stops here if the number is wrong, before the form of each one is checked.
    ASSERT_EQ(uuids.size(), 4);
    for (const QString& uuid : uuids)
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(uuid).hasMatch()) << uuid.toStdString();
    // "4(20)" is the number in the file followed by the show's channel. The channel line counts
    // the three cues with data, while the last line counts all four cues of the head row.
    EXPECT_EQ(logLines(), (QStringList{QString(34, '-'), "Importing Hog 2 Cue List file - Show.txt",
                                       "Channel : 4(20) Type: Wash A - Cues : 3 Parameters : 2", "Cue List has : 4 - Cues"}));
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"Show.txt"});
    EXPECT_EQ(show->TransactionDepth(), 0);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// Goes past both limits in one file: 2500 cues against 2000, and 150 parameters against 100. What
// is over a limit is left out and the import still ends as Stored.
TEST_F(Hog2Import, CueAndParameterLimitsAreReportedAndKeptWithOnlyErrorsLogged)
{
    ctx.log->SetLogOnlyErrors(true);
    QByteArray header = ",,";
    for (int i = 1; i <= 2500; ++i)
        header += "," + QByteArray::number(i);
    QByteArray file = header + "\n,,\n,,\nSpot\n,7";
    // The first parameter follows ",7" on the same line and needs one comma. The others start a
    // new line and need two, so that the type and number fields stay empty: ",7,P1,1,2" and then
    // ",,P2,1,2".
    for (int p = 1; p <= 150; ++p)
        file += (p == 1 ? "," : ",,") + ("P" + QByteArray::number(p)) + ",1,2\n";
    userNumber(7, "Spot", 7);
    ASSERT_EQ(import("Big.txt", file), Outcome::Stored);

    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 2000);
    // Only cues 1 and 2 have cells, so two rows come out. Parameter 100 still holds P100, which
    // shows that the rows beyond it are dropped and do not overwrite the last one kept.
    EXPECT_EQ(rows("SELECT CueNumber, NumParameters, ParameterName100, ParameterValue100 FROM CueData ORDER BY rowID"),
              (QStringList{"1|100|P100|1", "2|100|P100|2"}));
    // With only errors logged, the channel line and the cue total are absent, but the two opening
    // lines are still written. The channel's error comes before the one about the cues.
    EXPECT_EQ(logLines(), (QStringList{QString(34, '-'), "Importing Hog 2 Cue List file - Big.txt",
                                       "ERROR - Channel: 7 has more than 100 parameters.",
                                       "              Only 100 parameters will be stored for this channel/fixture.",
                                       "ERROR - Number of cues exceeds limit of 2000 Cues.",
                                       "              Only 2000 cues will be stored for this sequence."}));
}

// The limits themselves are allowed: 2000 cues and 100 parameters go through without an error.
// Together with the test above, this catches a comparison that is off by one.
TEST_F(Hog2Import, ExactlyAtTheLimitsNothingIsReported)
{
    QByteArray header = ",,";
    for (int i = 1; i <= 2000; ++i)
        header += "," + QByteArray::number(i);
    QByteArray file = header + "\n,,\n,,\nSpot\n,7";
    for (int p = 1; p <= 100; ++p)
        file += (p == 1 ? "," : ",,") + ("P" + QByteArray::number(p)) + ",1\n";
    userNumber(7, "Spot", 7);
    ASSERT_EQ(import("Edge.txt", file), Outcome::Stored);
    EXPECT_FALSE(ctx.log->Text().contains("ERROR"));
    EXPECT_TRUE(ctx.log->Text().contains("Channel : 7(7) Type: Spot - Cues : 1 Parameters : 100"));
    EXPECT_TRUE(ctx.log->Text().contains("Cue List has : 2000 - Cues"));
}

TEST_F(Hog2Import, SequenceIsTheDisplayNameWithoutItsFirstTxt)
{
    // The extension is found in either case and at any place in the name, and one occurrence is
    // removed: "A.TXT.TXT" keeps its second one, and "Show.TXT.bak" loses the one in the middle.
    for (const auto& [name, id] : std::initializer_list<std::pair<const char*, const char*>>{
             {"12.TXT", "12"}, {"12.txt", "12"}, {"A.TXT.TXT", "A.TXT"}, {"Show.TXT.bak", "Show.bak"}, {"Plain", "Plain"}})
        EXPECT_EQ(Hog2CueListImporter::SequenceIDForFileName(name), id) << name;
    ASSERT_EQ(import("A.TXT.TXT", kShow), Outcome::Stored);
    EXPECT_EQ(rows("SELECT DISTINCT SequenceID FROM CueList"), QStringList{"A.TXT"});
}

TEST_F(Hog2Import, LineEndsOfEveryKindReadAlike)
{
    // The import with plain line feeds is the yardstick. SequenceID is left out of the compared
    // columns because the two file names give different sequences.
    ASSERT_EQ(import("Lf.txt", kShow), Outcome::Stored);
    const QString columns = "Channel, CueNumber, ParameterName2, ParameterValue2, DimmerLevelTracked";
    const QStringList lf = cueData(columns);
    const QStringList lfList = rows("SELECT CueNumber, Name, Wait FROM CueList ORDER BY rowID");
    for (const char* ending : {"\r", "\r\n"}) {
        // Importing again adds rows to those already there, so both tables are emptied before each
        // round.
        sql("DELETE FROM CueData");
        sql("DELETE FROM CueList");
        QByteArray other = kShow;
        other.replace("\n", ending);
        ASSERT_EQ(import("Other.txt", other), Outcome::Stored);
        // The line end is shown in hexadecimal on failure, since a bare carriage return could not
        // be read in the output.
        EXPECT_EQ(cueData(columns), lf) << QByteArray(ending).toHex().constData();
        EXPECT_EQ(rows("SELECT CueNumber, Name, Wait FROM CueList ORDER BY rowID"), lfList);
    }
}

TEST_F(Hog2Import, CueNamesAreMacRoman)
{
    // Byte 8E is é in MacRoman; read as Latin-1 or UTF-8 it would not give that letter. The file
    // has no channel rows, and a cue list alone still counts as Stored.
    ASSERT_EQ(import("Roman.txt", ",,,1\n,,,Caf\x8E\n,,,0\n"), Outcome::Stored);
    EXPECT_EQ(rows("SELECT Name FROM CueList"), QStringList{QStringLiteral("Caf\u00e9")});
}

TEST_F(Hog2Import, ShowChannelsAboveTenThousandTrackTheirLevel)
{
    // No WHERE is needed, as SetUp's row is the only one in the table.
    sql("UPDATE Hog2UserNums SET Channel = 12000");
    ASSERT_EQ(import("High.txt", kShow), Outcome::Stored);
    // The level is carried over the blank cell in cue 2 just as it is for channel 20: 100, 100, 0.
    EXPECT_EQ(cueData("Channel, DimmerLevelTracked"), (QStringList{"12000|100", "12000|100", "12000|0"}));
}

TEST_F(Hog2Import, EachChannelStartsWithEmptyCells)
{
    // Channel 5 reaches only cue 1: cue 2 must not see channel 4's cells.
    userNumber(5, "Wash A", 21);
    ASSERT_EQ(import("Short.txt", ",,,1,2\n,,\n,,\nWash A\n,4,Intensity,50,60\n,5,Intensity,70\n"), Outcome::Stored);
    // Channel 5 has a single cell, 70 for cue 1. If cells were left over from channel 4, a further
    // row for channel 21 at cue 2 with 60 would appear here.
    EXPECT_EQ(cueData("Channel, CueNumber, ParameterValue1, DimmerLevelTracked"),
              (QStringList{"20|1|50|50", "20|2|60|60", "21|1|70|70"}));
}

TEST_F(Hog2Import, RowShapesFollowTheFieldRules)
{
    // A typed channel row (type text in field 2, number in field 3, cells from
    // field 5), a decimal channel number, a skipped unnamed row, a dimmer that
    // is not parameter 1 and a dimmer text that is no number.
    userNumber(5, "Spot B", 30);
    userNumber(2, "Spot B", 31);
    const QByteArray file = ",,,1,2,3\n,,\n,,\n"
                            ",Spot B,5,Pan,1,2,3\n"
                            ",,Inten,80,Full,\n"
                            ",,,9,9,9\n"
                            ",2.9,dim,40,,\n";
    ASSERT_EQ(import("Shapes.txt", file), Outcome::Stored);
    // In the first channel, Inten is parameter 2 and is taken as the dimmer: 80 is tracked for cue
    // 1, "Full" counts as 0 for cue 2, and the blank in cue 3 keeps that 0. NumParameters stays 2
    // because the unnamed row is not counted. Channel "2.9" is looked up as 2, which gives 31, and
    // has a row for cue 1 alone since its other cells are blank.
    EXPECT_EQ(cueData("Channel, FixtureName, CueNumber, NumParameters, DimmerParameterNumber, DimmerLevelTracked, "
                      "ParameterName1, ParameterValue1, ParameterValue2"),
              (QStringList{"30|Spot B|1|2|2|80|Pan|1|80", "30|Spot B|2|2|2|0|Pan|2|Full", "30|Spot B|3|2|2|0|Pan|3|",
                           "31|Spot B|1|1|1|40|dim|40|"}));
}

TEST_F(Hog2Import, RowsUnderNoUsableChannelAreDroppedSilentlyNotAddedToTheNext)
{
    // "Stray" comes before any channel is open, and "Zero" follows the channel number 0, which is
    // not usable. Had either been held over, channel 4 would show more than one parameter or
    // another first name.
    const QByteArray file = ",,,1\n,,\n,,\nWash A\n,,Stray,5\n,0,Zero,6\n,4,Intensity,100\n";
    ASSERT_EQ(import("Stray.txt", file), Outcome::Stored);
    EXPECT_EQ(cueData("Channel, NumParameters, ParameterName1"), QStringList{"20|1|Intensity"});
    EXPECT_FALSE(ctx.log->Text().contains("skipped")) << ctx.log->Text().toStdString();
}

// Both readings of one file, as the program runs them: the user numbers the
// pairs the file brings (type channel times ten), then the cue import looks
// each channel up. A channel the user numbered must keep its data, whatever
// rows follow it and however its number is written.
TEST_F(Hog2Import, EveryChannelTheUserNumberedKeepsItsData)
{
    const QByteArray header = ",,,1,2\n,,,a,b\n,,,0,0\n";
    struct Case {
        const char* what;
        QByteArray rows;
        QStringList pairs; // TypeChanNum|FixtureType as the user saw them
        QStringList data;  // Channel|FixtureName|CueNumber|ParameterValue1
    };
    // In the first two cases channel 5 comes before any type text. It is numbered with an empty
    // type, yet its data is stored under Spot, the text that follows it. In the second case,
    // "Spot,,," gives channel 6 its type in the user numbers while its cue rows have an empty
    // fixture name; the data must still arrive under 60.
    const Case cases[] = {
        {"a typed channel row after a leading text",
         ",5,Intensity,100,50\nSpot\n,Wash,6,Intensity,80,40\n",
         {"5|", "6|Wash"},
         {"50|Spot|1|100", "50|Spot|2|50", "60|Wash|1|80", "60|Wash|2|40"}},
        {"a leading text row with more fields",
         ",5,Intensity,100,50\nSpot,,,\n,6,Intensity,80,40\n",
         {"5|", "6|Spot"},
         {"50|Spot|1|100", "50|Spot|2|50", "60||1|80", "60||2|40"}},
        {"a channel number after a blank", "Spot\n, 5,Intensity,100,50\n", {"5|Spot"}, {"50|Spot|1|100", "50|Spot|2|50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases use the same show, so pairs and cues of the case before must go first, or they
        // would turn up in this one's lists.
        sql("DELETE FROM Hog2UserNums");
        sql("DELETE FROM CueData");
        sql("DELETE FROM CueList");
        const QString path = writeFile("Join.txt", header + c.rows);
        const auto outcome = modHog2Import::LoadHog2UserNumbers(
            ctx, path, nullptr,
            [&](DocContext&) {
                // Takes the place of the dialog: type channel 5 becomes 50 and 6 becomes 60, and
                // the new mark is cleared. Returning true confirms the numbers, which lets the cue
                // import in the next callback run.
                sql("UPDATE Hog2UserNums SET Channel = TypeChanNum * 10, IsNew = 0");
                return true;
            },
            [&] {
                Hog2CueListImporter importer(ctx);
                EXPECT_EQ(importer.Import(path), Outcome::Stored);
            });
        ASSERT_EQ(outcome, modHog2Import::Outcome::Confirmed);
        EXPECT_EQ(rows("SELECT TypeChanNum, FixtureType FROM Hog2UserNums ORDER BY rowID"), c.pairs);
        EXPECT_EQ(cueData("Channel, FixtureName, CueNumber, ParameterValue1"), c.data);
        // A channel line with "(0)" would mean that the lookup found no number for a pair the
        // first reading had stored.
        EXPECT_FALSE(ctx.log->Text().contains("(0) Type:")) << ctx.log->Text().toStdString();
        // Takes the text out of the log, so the next case's check sees its own lines alone.
        ctx.log->TakeText();
    }
}

TEST_F(Hog2Import, UnassignedChannelsStoreNothing)
{
    // Without a row for the pair the channel number is 0. The channel's cue data is then left out,
    // while its two parameters are still counted in the log and the cue list is stored.
    sql("DELETE FROM Hog2UserNums");
    ASSERT_EQ(import("Show.txt", kShow), Outcome::Stored);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 0);
    EXPECT_TRUE(ctx.log->Text().contains("Channel : 4(0) Type: Wash A - Cues : 0 Parameters : 2"));
}

// A refused row is logged with the show's reason and the import goes on; it
// still counts among the channel's cues. A refused cue takes its cue data out
// with it. The first refusal is shown in a box with the database's message
// alone, and the rest are counted into one box once the show is free.
TEST_F(Hog2Import, ARefusedRowIsLoggedTheFirstIsShownAndTheRunEndsWithOneBox)
{
    // RAISE(ABORT) undoes the one insert and leaves the transaction open, so the importer can go
    // on with the next row.
    sql("CREATE TRIGGER refuseCue2 BEFORE INSERT ON CueData WHEN NEW.CueNumber = '2' "
        "BEGIN SELECT RAISE(ABORT, 'cue 2 refused'); END");
    sql("CREATE TRIGGER refuseList3 BEFORE INSERT ON CueList WHEN NEW.CueNumber = '3' "
        "BEGIN SELECT RAISE(ABORT, 'list 3 refused'); END");
    ASSERT_EQ(import("Show.txt", kShow), Outcome::Stored);
    // The 3 is made up of cue 2's data row, cue 3's list row, and cue 3's data row, which was
    // accepted at first and then taken out with its cue.
    EXPECT_EQ(prompts.messages(),
              (QStringList{"cue 2 refused", ImportRunEnd::NotAllStoredText(3, true) + fw::EndOfLine() + "list 3 refused"}));
    EXPECT_EQ(cueData("CueNumber, DimmerLevelTracked"), QStringList{"1|100"});
    EXPECT_EQ(rows("SELECT CueNumber FROM CueList ORDER BY rowID"), (QStringList{"1", "2", "4"}));
    // The first two lines are the dashes and the file name. Both totals still count the refused
    // rows: 3 cues for the channel, 4 for the list.
    EXPECT_EQ(logLines().mid(2), (QStringList{"ERROR - CueData InsertRecord Failed - Channel : 4(20) Cue : 2 - cue 2 refused",
                                              "Channel : 4(20) Type: Wash A - Cues : 3 Parameters : 2",
                                              "ERROR - CueList InsertRecord Failed - Cue : 3 - list 3 refused",
                                              "              Cue data rows left out with it: 1", "Cue List has : 4 - Cues",
                                              "ERROR - " + ImportRunEnd::NotAllStoredText(3, true)}));
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"Show.txt"});
    EXPECT_EQ(show->TransactionDepth(), 0);
}

// Every cue data row refused: the cue list is not stored without its cue data
// either, and the file is not recorded as imported. One box for the first
// refusal, one for the run. A new sequence has no old cue rows to keep, and
// the log does not say it keeps any.
TEST_F(Hog2Import, ATableTheShowCannotWriteGivesTwoBoxesAndStoresNothing)
{
    // With the table renamed, each insert into CueData fails with SQLite's own "no such table"
    // text. The name is put back before the counts below, which query the table.
    sql("ALTER TABLE CueData RENAME TO CueDataAway");
    ASSERT_EQ(import("Show.txt", kShow), Outcome::NotStored);
    sql("ALTER TABLE CueDataAway RENAME TO CueData");
    EXPECT_EQ(prompts.messages(),
              (QStringList{"no such table: CueData", ConsoleDataOps::NothingStoredMessage("no such table: CueData")}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ProductionInfo"), 0);
    // One error for each cue of the channel that has data, though only the first is shown in a
    // box.
    EXPECT_EQ(ctx.log->Text().count("ERROR - CueData InsertRecord Failed - "), 3);
    EXPECT_TRUE(ctx.log->Text().endsWith("ERROR - " + CueRowsUnit::TakenBackText(false) + "\n")) << ctx.log->Text().toStdString();
    EXPECT_EQ(show->TransactionDepth(), 0);
}

// A failure midway takes back what the file wrote, so no cue data stands
// without its cue list; it leaves under the import's name.
TEST_F(Hog2Import, AFailureMidwayTakesTheFileBack)
{
    // Throws from inside a progress call, which is how the test breaks off an import that is
    // already under way.
    struct FailsAtTheEnd : IImportProgress {
        void SetLine3(const QString& text) override
        {
            if (text == QLatin1String("Adding to database."))
                throw NilObjectException(QStringLiteral("progress gone"));
        }
    } progress;
    userNumber(5, "Wash A", 21);
    userNumber(6, "Wash A", 22);
    // kShow ends with a line feed and its last type is Wash A, so the added rows fall under that
    // type and match the numbers 21 and 22 given above.
    const QByteArray file = kShow + ",5,Intensity,1,2\n,6,Intensity,3\n";
    Hog2CueListImporter importer(ctx, &progress);
    try {
        importer.Import(writeFile("Show.txt", file));
        ADD_FAILURE() << "no failure raised";
    } catch (const OrvException& e) {
        // The message is replaced by the import's name, while the kind of the first exception is
        // kept for the caller.
        EXPECT_EQ(e.message(), QStringLiteral("windMain.ImportHog2CueList"));
        EXPECT_EQ(e.kind(), OrvException::Kind::NilObject);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ProductionInfo"), 0);
    EXPECT_EQ(show->TransactionDepth(), 0);
}

// The replaced sequence goes with the file's rows, in one commit; its removal
// refused is shown, keeps the file out, and leaves every old row.
TEST_F(Hog2Import, AReplacedSequenceGoesWithTheFilesRowsOrKeepsTheFileOut)
{
    // Sequence 13 is there to show that a replacement touches no sequence but the file's own,
    // which is 12 for "12.txt".
    sql("INSERT INTO CueList (SequenceID, CueNumber, UUID) VALUES ('12', '9', 'C1'), ('13', '9', 'C2')");
    sql("INSERT INTO CueData (SequenceID, CueNumber, Channel) VALUES ('12', '9', 99), ('13', '9', 99)");
    Hog2CueListImporter importer(ctx);
    ASSERT_EQ(importer.Import(writeFile("12.txt", kShow), true), Outcome::Stored);
    // Sequence 13 comes first because its row is older than the newly inserted ones; the old cue 9
    // of sequence 12 is gone.
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList ORDER BY rowid"),
              (QStringList{"13|9", "12|1", "12|2", "12|3", "12|4"}));
    EXPECT_EQ(cueData("SequenceID, CueNumber"), (QStringList{"13|9", "12|1", "12|2", "12|3"}));

    // The trigger guards CueData alone. CueList must be unchanged as well, which shows that the
    // replacement is not left half done.
    sql("CREATE TRIGGER keep BEFORE DELETE ON CueData BEGIN SELECT RAISE(ABORT, 'removal refused'); END");
    const QStringList before
        = rows("SELECT SequenceID, CueNumber FROM CueList ORDER BY rowid") + cueData("SequenceID, CueNumber");
    // The first import logged a "Cue List has" line, so the log is emptied before its absence is
    // checked.
    ctx.log->TakeText();
    Hog2CueListImporter again(ctx);
    EXPECT_EQ(again.Import(writeFile("12.txt", kShow), true), Outcome::NotStored);
    EXPECT_EQ(prompts.messages(), QStringList{ConsoleDataOps::FileKeptOutMessage("removal refused")});
    EXPECT_EQ(logLines().last(), "ERROR - File not imported, the rows it replaces could not be deleted.");
    EXPECT_FALSE(ctx.log->Text().contains("Cue List has"));
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList ORDER BY rowid") + cueData("SequenceID, CueNumber"), before);
    EXPECT_EQ(show->TransactionDepth(), 0);
}

// Without the replace argument, nothing old is removed: two imports give 2 x 4 = 8 cues and 2 x 3
// = 6 data rows. The second run also makes new UUIDs, so all 8 differ.
TEST_F(Hog2Import, ASequenceImportedAgainIsAddedASecondTime)
{
    ASSERT_EQ(import("12.txt", kShow), Outcome::Stored);
    ASSERT_EQ(import("12.txt", kShow), Outcome::Stored);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE SequenceID = '12'"), 8);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT UUID) FROM CueList"), 8);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData WHERE SequenceID = '12'"), 6);
}

TEST_F(Hog2Import, NoFileDoesNothingAndAnUnreadableFileFailsUnderTheImportsName)
{
    Hog2CueListImporter importer(ctx);
    // An empty path is not an error: it returns at once with its own outcome and does not even
    // write the opening log lines.
    EXPECT_EQ(importer.Import(QString()), Outcome::NoFile);
    EXPECT_TRUE(ctx.log->Text().isEmpty());
    try {
        importer.Import(dir.filePath("missing.txt"));
        ADD_FAILURE() << "no failure raised";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("windMain.ImportHog2CueList"));
        // A path that cannot be read does raise, with the kind IO under the same message as the
        // failure midway.
        EXPECT_EQ(e.kind(), OrvException::Kind::IO);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM ProductionInfo"), 0);
}

} // namespace
