/*
 * Runs the delimited-text import of cue lists against a real show database and checks what it
 * stores, logs and leaves on the undo history. The fixture's tests write a small file, let the
 * worker thread read it into a command group and then ask whether the thread has finished, which
 * applies that group as one undo step. Other tests call the parts beneath directly: the lookup
 * that matches a record to a stored cue, and the steps that split a line, settle its sequence and
 * cue number, clean a link and fill a new cue. The command history is shared by the whole process,
 * so the fixture clears it around each test.
 */
#include "ShowFixture.h"

#include "commands/CommandHistory.h"
#include "cues/CCueList_Cue.h"
#include "cues/commands/CmdCueListRows.h"
#include "imports/CCueListImportOptions.h"
#include "imports/cuetext/modCueListTextImport.h"
#include "imports/cuetext/thrdImportCueListCSV.h"

#include <QDir>
#include <QRegularExpression>
#include <functional>

using namespace modCueListTextImport;

namespace {

// The mapping counts from one: its entry 0 is a placeholder, and the first field of a line goes to
// entry 1. The empty string put before the columns keeps that offset, so options({"SequenceID",
// "CueNumber"}) sends the "1" of "1,5" to SequenceID and the "5" to CueNumber.
CCueListImportOptions options(const QStringList& columns, const QString& separator = QStringLiteral(","))
{
    CCueListImportOptions o;
    o.DelimiterCharacter = separator;
    o.CueIncrement = 1;
    o.FieldsArray = QStringList{QString()} + columns;
    return o;
}

// Clearing the history on both sides keeps an undo step of one test from answering another's
// CanUndo, and drops commands that refer to a show about to go away.
class CueListTextImport : public ImportShowTest {
protected:
    void SetUp() override
    {
        ImportShowTest::SetUp();
        CommandHistory::ClearCommandHistory();
    }
    void TearDown() override { CommandHistory::ClearCommandHistory(); }

    // Runs one import to its end and applies it, as the progress dialog does.
    std::unique_ptr<thrdImportCueListCSV> run(const QString& name, const QByteArray& bytes, const CCueListImportOptions& o)
    {
        auto thread = std::make_unique<thrdImportCueListCSV>();
        thread->ProcessFile(writeFile(name, bytes), o, show);
        thread->Wait(10000);
        // Asked before IsThreadFinished, because a failed run never counts as finished: this check
        // shows the run's own message first.
        EXPECT_FALSE(thread->RunFailed()) << thread->ErrorMessage().toStdString();
        // Asking this also applies the commands the worker gathered; the rows and the undo step
        // exist only after it answers true.
        EXPECT_TRUE(thread->IsThreadFinished());
        return thread;
    }
    QStringList logLines(const thrdImportCueListCSV& thread)
    {
        // Every log line ends with CR LF, so skipping empty parts drops the piece after the last
        // one. Index 0 is then the dashes, index 1 the heading with the file name, and the lines
        // about records start at 2.
        return thread.GetLogText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // Ordered by rowID, so new cues are expected in the order of the file's lines.
    QStringList cues() { return rows("SELECT SequenceID, CueNumber, Name FROM CueList ORDER BY rowID"); }
};

} // namespace

TEST_F(CueListTextImport, ANewCueIsAddedAsOneUndoStep)
{
    auto thread = run("cues.txt", "1,5", options({"SequenceID", "CueNumber"}));
    // The file gives two columns and the import derives the third: CueNumber "5" also fills
    // CueNumberAsNumeric, which ChangedFields therefore lists too. Columns the file does not
    // supply come out as empty text or 0.
    const QStringList stored = rows("SELECT SequenceID, CueNumber, CueNumberAsNumeric, Name, FadeTime, Link, CueIndex, "
                                    "SequenceIndex, TimecodeRaw, ChangedFields FROM CueList");
    EXPECT_EQ(stored, QStringList{"1|5|5||||0|0|0|CueNumber:2,CueNumberAsNumeric:2,SequenceID:2"});
    // The file has no UUID column, so the import makes one itself: 32 upper-case hex digits
    // without hyphens.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(rows("SELECT UUID FROM CueList").value(0)).hasMatch());
    const QStringList log = logLines(*thread);
    ASSERT_GE(log.size(), 2);
    EXPECT_EQ(log[0], QString(34, QLatin1Char('-')));
    EXPECT_EQ(log[1], "Importing Cue List Text File : cues.txt");
    // One line without a line end is still one line of progress.
    EXPECT_EQ(thread->GetProgressMaximum(), 1);
    EXPECT_EQ(thread->GetProgressValue(), 1);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Cue List Text Import");
    CommandHistory::UndoCommand();
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 0);
}

// Each row is written by its own command: a row the show refuses gives the
// command error dialog its message and the other rows are stored, as one
// undo step. A disk that fills up is the same: the rows written before it
// stay, every later row is refused, and the step undoes what was written.
TEST_F(CueListTextImport, ARefusedRowIsReportedAndTheOthersAreStored)
{
    struct Case {
        const char* what;
        const char* trigger; // none: a full disk
        int rows;
        QStringList cues; // none: the rows that fitted, checked by their order
        const char* shown;
    };
    // Cue 1 is already stored as "old", so each file changes one cue and adds the others. In the
    // first case the change goes through and only the insert of cue 2 is refused; in the second
    // the change is refused, so cue 1 keeps "old" while 2 and 3 go in.
    const std::vector<Case> cases = {
        {"a new cue", "BEFORE INSERT ON CueList WHEN NEW.CueNumber = '2'", 3, {"1|1|New 1", "1|3|New 3"}, "insert refused"},
        {"a changed cue", "BEFORE UPDATE ON CueList", 3, {"1|1|old", "1|2|New 2", "1|3|New 3"}, "update refused"},
        {"a full disk", nullptr, 3000, {}, "database or disk is full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one show, so the cues, the history and the recorded prompts are all
        // reset; otherwise the counts of messages further down would include those of the case
        // before.
        sql("DELETE FROM CueList");
        CCueList_Cue old(show, QStringLiteral("CueList"));
        old.SequenceID = "1";
        old.CueNumber = "1";
        old.CueNumberAsNumeric = 1;
        old.Name = "old";
        old.Save();
        ASSERT_FALSE(old.Error());
        CommandHistory::ClearCommandHistory();
        prompts.clear();
        QByteArray file;
        for (int i = 1; i <= c.rows; ++i)
            file += "1," + QByteArray::number(i) + ",New " + QByteArray::number(i) + "\n";
        const QString reason = QString::fromLatin1(c.shown);
        // The full disk is imitated by a page limit one above the present page count: a few rows
        // still fit, and 3000 do not.
        if (c.trigger)
            sql(QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, '%2'); END")
                    .arg(QLatin1String(c.trigger), reason));
        else
            sql(QStringLiteral("PRAGMA max_page_count = %1").arg(count("PRAGMA page_count") + 1));
        auto thread = run("cues.txt", file, options({"SequenceID", "CueNumber", "Name"}));
        // Lifted before the undo, which has to write to the same table, and before the next case,
        // which may create a trigger of the same name.
        if (c.trigger)
            sql("DROP TRIGGER refuse");
        else
            sql("PRAGMA max_page_count = 1073741823");
        const QStringList stored = cues();
        if (!c.cues.isEmpty()) {
            EXPECT_EQ(stored, c.cues);
        } else {
            // The first rows of the file, up to where the disk filled.
            ASSERT_GT(stored.size(), 1);
            // Fewer rows than the file has proves that the limit was really met; without this the
            // case could pass with nothing refused.
            EXPECT_LT(stored.size(), c.rows);
            // The stored cue 1 holds the lowest row and was renamed by the first line, so index 0
            // is cue 1, index 1 is cue 2 and so on without a gap.
            for (int i = 0; i < int(stored.size()); ++i)
                EXPECT_EQ(stored[i], QStringLiteral("1|%1|New %1").arg(i + 1));
        }
        // All refused rows of a run share one message, also when the full disk refuses many of
        // them.
        ASSERT_EQ(prompts.messages().size(), 1);
        EXPECT_TRUE(prompts.messages()[0].contains(reason)) << prompts.messages()[0].toStdString();
        // A refusal must not leave a transaction open, or later writes would hang on it
        // uncommitted.
        EXPECT_EQ(show->TransactionDepth(), 0);
        ASSERT_TRUE(CommandHistory::CanUndo());
        CommandHistory::UndoCommand();
        EXPECT_EQ(cues(), QStringList{"1|1|old"});
        // The undo tells the refused rows again, as the history keeps its
        // commands' errors: each once, as the import did.
        ASSERT_EQ(prompts.messages().size(), 2);
        // Compared as a bool so that a failure prints at most 200 characters; the full-disk
        // message can tell of a great many rows.
        EXPECT_TRUE(prompts.messages()[1] == prompts.messages()[0]) << prompts.messages()[1].left(200).toStdString();
    }
}

TEST_F(CueListTextImport, ProgressCountsEveryLineAndAnEmptyFileAddsNoUndoStep)
{
    // CR LF, a lone LF and a lone CR each end a line, which makes three lines: "1,1", an empty one
    // and "1,2". The empty line counts as progress but gives no cue, and the CR at the end opens
    // no fourth line.
    auto three = run("three.txt", "1,1\r\n\n1,2\r", options({"SequenceID", "CueNumber"}));
    EXPECT_EQ(three->GetProgressMaximum(), 3);
    EXPECT_EQ(three->GetProgressValue(), 3);
    EXPECT_EQ(cues(), (QStringList{"1|1|", "1|2|"}));

    CommandHistory::ClearCommandHistory();
    auto empty = run("empty.txt", "", options({"SequenceID", "CueNumber"}));
    EXPECT_EQ(empty->GetProgressMaximum(), 0);
    // With no line to count the maximum stays 0, yet the value ends at 1. A caller must not take
    // the value to be at most the maximum.
    EXPECT_EQ(empty->GetProgressValue(), 1);
    // A group without commands is not put on the history, so the user gets no undo step that does
    // nothing.
    EXPECT_FALSE(CommandHistory::CanUndo());

    CCueListImportOptions heading = options({"SequenceID", "CueNumber"});
    heading.IgnoreFirstRecord = true;
    auto headed = run("headed.txt", "SequenceID,CueNumber\n2,7\n", heading);
    // The ignored heading line still counts: two lines, progress 2, one cue.
    EXPECT_EQ(headed->GetProgressValue(), 2);
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber FROM CueList WHERE SequenceID = '2'"), QStringList{"2|7"});
}

TEST_F(CueListTextImport, AMissingFileLogsItsTwoLinesAndCountsAsFinished)
{
    thrdImportCueListCSV thread;
    EXPECT_FALSE(thread.ProcessFile(dir.filePath("gone.txt"), options({"CueNumber"}), show));
    // No worker starts for a file that is not there. Answering finished lets a caller that polls
    // for the end stop, and the missing command group tells this case from a run that began and
    // failed, which has an empty one.
    EXPECT_TRUE(thread.IsThreadFinished());
    EXPECT_EQ(thread.GetLogText(), "----------------------------------\r\nImporting Cue List Text File FAIL - No File\r\n");
    EXPECT_EQ(thread.CommandGroup(), nullptr);
}

TEST_F(CueListTextImport, SurplusFieldsAreWarnedOfAndTheCueIsStillAdded)
{
    auto thread = run("wide.txt", "1,5,x,y\n", options({"SequenceID", "CueNumber"}));
    // The mapping takes two fields, so "x" and "y" are each surplus and each gives a warning line.
    // The mapped fields before them are used as usual.
    EXPECT_EQ(logLines(*thread).count("Fields probably contain comma characters. This will cause an incorrect import."), 2);
    EXPECT_EQ(cues(), QStringList{"1|5|"});
}

TEST_F(CueListTextImport, AByteOrderMarkAndAnEmptySeparatorAreRead)
{
    // The mark must be dropped, or it would become part of the first field and the sequence would
    // not equal "1". The literal is in two pieces because a hex escape takes in every hex digit
    // that follows: written together, the "1" would belong to the last escape.
    run("bom.txt",
        "\xEF\xBB\xBF"
        "1,5",
        options({"SequenceID", "CueNumber"}));
    EXPECT_EQ(cues(), QStringList{"1|5|"});

    // Without a separator the whole line is one field, so its comma stays in the name. Sequence
    // and cue number then have to come from the options, here A and 3.
    CCueListImportOptions whole = options({"Name"}, QString());
    whole.SequenceID = "A";
    whole.GenerateCueNumber = true;
    whole.StartCueNumber = 3;
    run("whole.txt", "Lights, up\n", whole);
    EXPECT_EQ(rows("SELECT SequenceID, CueNumber, Name FROM CueList WHERE SequenceID = 'A'"), QStringList{"A|3|Lights, up"});
}

TEST_F(CueListTextImport, GeneratedNumbersAdvanceOnIgnoredRecordsToo)
{
    CCueListImportOptions o = options({"CueNumber", "SequenceID"});
    o.GenerateCueNumber = true;
    o.StartCueNumber = 1;
    o.CueIncrement = 0.5;
    auto thread = run("gen.txt", "9,1\n9\n9,1\n", o);
    EXPECT_EQ(cues(), (QStringList{"1|1|", "1|2|"}));
    EXPECT_EQ(logLines(*thread).count("Record with no Cue Number or Sequence ID encountered. Record ignored."), 1);
}

TEST_F(CueListTextImport, AStoredCueTakesTheDifferingColumnsAndUndoRestoresThem)
{
    // Stored through the record, so the row holds no NULLs that a rewrite would fill.
    CCueList_Cue stored(show, QStringLiteral("CueList"));
    stored.SequenceID = "1";
    stored.CueNumber = "5";
    stored.CueNumberAsNumeric = 5;
    stored.InfoText = "Fire";
    stored.FadeTime = "2";
    stored.TimecodeRaw = 91;
    stored.Link = "3";
    stored.Save();
    ASSERT_FALSE(stored.Error());
    const QStringList before = rows("SELECT * FROM CueList");
    // Each field is compared by its column's rule. "FIRE" equals the stored "Fire" because case
    // does not count, so InfoText is neither changed nor logged. The timecode 90.9 is cut to 90,
    // and a link of 0 means no link and empties the column.
    auto thread = run("mod.txt", "1,5,FIRE,3,90.9,0",
                      options({"SequenceID", "CueNumber", "InfoText", "FadeTime", "TimecodeRaw", "Link"}));
    // Skips the dashes and the heading. The change lines do not follow the file's column order:
    // Link comes before TimecodeRaw here, while the file has them the other way round.
    const QStringList changes = logLines(*thread).mid(2);
    EXPECT_EQ(changes, (QStringList{"Sequence : 1 Cue : 5 - Modifiying 'FadeTime' From : '2' To : '3'",
                                    "Sequence : 1 Cue : 5 - Modifiying 'Link' From : '3' To : ''",
                                    "Sequence : 1 Cue : 5 - Modifiying 'TimecodeRaw' From : '91' To : '90'"}));
    EXPECT_EQ(rows("SELECT InfoText, FadeTime, Link, TimecodeRaw FROM CueList"), QStringList{"Fire|3||90"});
    CommandHistory::UndoCommand();
    // Every column is compared, so the undo must also restore those the import writes by itself,
    // such as ChangedFields.
    EXPECT_EQ(rows("SELECT * FROM CueList"), before);
}

TEST_F(CueListTextImport, MatchingIsExactTextAndTakesTheLowestRowOfACue)
{
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber, Part, Name) VALUES ('B', '1', '5.0', '', 'Old')");
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber, Part, Name) VALUES ('Z', '2', '5', 'a', 'Old')");
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber, Part, Name) VALUES ('Y', '2', '5', 'b', 'Old')");
    run("match.txt", "1,5,New\n2,5,New\n", options({"SequenceID", "CueNumber", "Name"}));
    // "5.0" and "5" are different texts, so cue B is left alone. Part plays no role in the match:
    // Z and Y are both cue 5 of sequence 2, and only Z, the lower row, takes the new name.
    EXPECT_EQ(rows("SELECT UUID, SequenceID, CueNumber, Name FROM CueList WHERE UUID IN ('B','Z','Y') ORDER BY rowID"),
              (QStringList{"B|1|5.0|Old", "Z|2|5|New", "Y|2|5|Old"}));
    // The second row is the cue "5" added beside the stored "5.0".
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE SequenceID = '1'"), 2);
}

TEST_F(CueListTextImport, ARunThatCannotReadItsFileEndsWithErrorAndAppliesNothing)
{
    // A folder passes the check that the path exists but cannot be read as a file, so the failure
    // happens in the worker and not in ProcessFile.
    QDir(dir.path()).mkdir("folder.txt");
    thrdImportCueListCSV thread;
    EXPECT_TRUE(thread.ProcessFile(dir.filePath("folder.txt"), options({"CueNumber"}), show));
    thread.Wait(10000);
    EXPECT_TRUE(thread.RunFailed());
    EXPECT_EQ(thread.ErrorMessage(), "thrdImportCueListCSV.Run");
    EXPECT_EQ(thread.GetLogText(), "----------------------------------\r\nImporting Cue List Text File : folder.txt\r\n");
    ASSERT_TRUE(thread.CommandGroup());
    EXPECT_EQ(thread.CommandGroup()->CommandCount(), 0);
    // A failed run never reports finished, and so nothing of it is applied. Code that waits for
    // the end must ask RunFailed as well, or it would wait for ever.
    EXPECT_FALSE(thread.IsThreadFinished());
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(CueListTextImport, TheLookupAnswersFoundNotFoundOrFailedWithTheReason)
{
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('U1', '1', '5')");
    CueLookup lookup(show);
    // One string carries both kinds of answer: the UUID when the cue is found, the reason when the
    // select fails. The result must be checked before it is used. The cue number comes first, then
    // the sequence.
    QString answer;
    EXPECT_EQ(lookup.Find("5", "1", answer), CueLookup::Result::Found);
    EXPECT_EQ(answer, "U1");
    EXPECT_EQ(lookup.Find("5", "2", answer), CueLookup::Result::NotFound);
    // A failed select must not pass for "no such cue": the record would be added twice.
    sql("DROP TABLE CueList");
    EXPECT_EQ(lookup.Find("5", "1", answer), CueLookup::Result::Failed);
    EXPECT_TRUE(answer.contains("CueList")) << answer.toStdString();
}

// The lookup read once answers every key as the statement does: exact bytes,
// the lowest rowID of a key, values stored as numbers compared as their text,
// and NULLs and blobs never a match.
TEST_F(CueListTextImport, TheLookupReadOnceAnswersAsTheStatementDoes)
{
    // Each row tests one way in which a comparison in memory could differ from SQL: "5" beside
    // "5.0", letters in both cases, numbers stored without quotes, a NULL, a blob holding the byte
    // of "8", a trailing space, an empty cue number, accented letters, a missing UUID and a zero
    // character inside the text.
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('A1', '1', '5'), ('A2', '1', '5'), ('B', '1', '5.0'), "
        "('C', 'x', 'a'), ('D', 'X', 'A'), ('E', 2, 7), ('F', '3', NULL), ('G', '3', X'38'), ('H', '3', '8 '), "
        "('I', '4', ''), ('J', '\u00e9t\u00e9', '1'), (NULL, '5', '1'), ('K', '6', 'a' || char(0) || 'b')");
    // Cue 5 of sequence 1 is left with A2 and the later A3. A2 has the lower row and must win,
    // which a table in memory that lets the last row overwrite the first would get wrong.
    sql("DELETE FROM CueList WHERE UUID = 'A1'");
    sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('A3', '1', '5')");
    // Joined from pieces because a plain literal would end at the zero character. The probe "a" of
    // sequence 6 checks that the stored text is not cut off there.
    const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    const QList<QPair<QString, QString>> probes = {{"5", "1"},
                                                   {"5.0", "1"},
                                                   {"5", "2"},
                                                   {"a", "x"},
                                                   {"A", "X"},
                                                   {"a", "X"},
                                                   {"7", "2"},
                                                   {"7.0", "2"},
                                                   {"", "3"},
                                                   {"8", "3"},
                                                   {"8 ", "3"},
                                                   {"", "4"},
                                                   {"1", "\u00e9t\u00e9"},
                                                   {"1", "5"},
                                                   {nul, "6"},
                                                   {"a", "6"},
                                                   {"", ""}};
    CueLookup live(show);
    CueLookup once(show);
    ASSERT_TRUE(once.LoadAll());
    for (const auto& [cue, sequence] : probes) {
        QString liveAnswer, onceAnswer;
        const auto liveResult = live.Find(cue, sequence, liveAnswer);
        // Two lookups that both fail would agree, so a failure of the statement stops the test
        // here.
        ASSERT_NE(liveResult, CueLookup::Result::Failed) << liveAnswer.toStdString();
        EXPECT_EQ(once.Find(cue, sequence, onceAnswer), liveResult) << cue.toStdString() << "/" << sequence.toStdString();
        EXPECT_EQ(onceAnswer, liveAnswer) << cue.toStdString() << "/" << sequence.toStdString();
    }
    QString answer;
    // Agreement alone could hide an error common to both ways, so this key is checked against the
    // known row.
    EXPECT_EQ(once.Find("5", "1", answer), CueLookup::Result::Found);
    EXPECT_EQ(answer, "A2");
    // What it read stays its answer; a failed read leaves the statement to answer.
    CueLookup unread(show);
    sql("DROP TABLE CueList");
    EXPECT_EQ(once.Find("5", "1", answer), CueLookup::Result::Found);
    EXPECT_FALSE(unread.LoadAll());
    EXPECT_EQ(unread.Find("5", "1", answer), CueLookup::Result::Failed);
    EXPECT_TRUE(answer.contains("CueList")) << answer.toStdString();
}

// A found cue is loaded as the load by its UUID gives it, by the row id the
// read gave; a row id that no longer holds that UUID loads it by the UUID.
TEST_F(CueListTextImport, AFoundCueLoadsByItsRowAsByItsUUID)
{
    sql("INSERT INTO CueList (rowID, UUID, SequenceID, CueNumber, Name, FadeTime) VALUES (3, 'U3', '1', '5', 'five', '2'), "
        "(8, 'U8', '1', '6', 'six', '4')");
    CueLookup lookup(show);
    ASSERT_TRUE(lookup.LoadAll());
    QString uuid;
    int64_t rowID = 0;
    ASSERT_EQ(lookup.Find("6", "1", uuid, &rowID), CueLookup::Result::Found);
    EXPECT_EQ(uuid, "U8");
    EXPECT_EQ(rowID, 8);

    const CCueList_Cue byUUID("U8", show, "CueList");
    // In turn: the row that holds U8, a row that holds another cue, a row number not in use and a
    // negative one. The row id is only a hint, and the UUID decides which cue is loaded.
    for (int64_t row : {int64_t(8), int64_t(3), int64_t(99), int64_t(-1)}) {
        SCOPED_TRACE(row);
        const auto cue = lookup.LoadCue("U8", row);
        ASSERT_TRUE(cue);
        EXPECT_FALSE(cue->Error() || cue->IsNew());
        EXPECT_EQ(cue->ToXMLString(), byUUID.ToXMLString());
        EXPECT_EQ(cue->GetUUID(), "U8");
    }
    EXPECT_EQ(lookup.LoadCue("U8", 8)->GetRowID(), 8) << "its later loads and saves find the row by it";
    // Row 8 exists but holds U8, so it must not be handed out for another UUID.
    const auto gone = lookup.LoadCue("GONE", 8);
    EXPECT_TRUE(gone->IsNew()) << "a cue that does not load is neither updated nor added";
}

// The pure steps, case by case.

struct SettleCase {
    // One line of input with its mapping and what must come of it. When goesOn is false the record
    // is ignored and the expected values after it are not looked at.
    const char* name;
    QStringList columns;
    QString line;
    // Adjusts the basic options; left empty, the case runs with them as they are.
    std::function<void(CCueListImportOptions&)> setUp;
    bool goesOn;
    QString sequence;
    QString cueNumber;
    // A null name leaves Name unchecked, while "" demands that it be empty; the test tells the two
    // apart with isNull.
    QString cueName;
};
// GoogleTest finds this by the type of its argument and names the case in its output instead of
// dumping the object's bytes. It has to stay in the same namespace as SettleCase.
void PrintTo(const SettleCase& c, std::ostream* os) { *os << c.name; }

class SettleCueAndSequenceTable : public ::testing::TestWithParam<SettleCase> {};

TEST_P(SettleCueAndSequenceTable, GivesTheRecordItsSequenceAndCueNumber)
{
    const SettleCase& c = GetParam();
    CCueListImportOptions o = options(c.columns);
    if (c.setUp)
        c.setUp(o);
    RecordValues values;
    QStringList log;
    // The values are made by the real split, so a case covers the path from the text line to the
    // settled number.
    ASSERT_TRUE(SplitRecord(c.line, o.DelimiterCharacter, o.FieldsArray, values, [&](const QString& t) { log << t; }));
    EXPECT_EQ(SettleCueAndSequence(values, o, 1, [&](const QString& t) { log << t; }), c.goesOn);
    if (!c.goesOn) {
        EXPECT_EQ(log, QStringList{"Record with no Cue Number or Sequence ID encountered. Record ignored."});
        return;
    }
    EXPECT_EQ(values["SequenceID"], c.sequence);
    EXPECT_EQ(values["CueNumber"], c.cueNumber);
    if (!c.cueName.isNull()) {
        EXPECT_EQ(values["Name"], c.cueName);
    }
}

namespace {
// The cue field then holds sequence and cue joined by a minus: "3-12.5" gives sequence 3 and cue
// 12.5, a third part is dropped, and the sequence found this way replaces one from the file's own
// column.
const auto split = [](CCueListImportOptions& o) { o.SplitVx76Stacks = true; };
// The cue number is taken from the start of the name: "Q12 Lights up" becomes cue 12 named "Lights
// up". "Quiet" starts with the prefix but has no number, so the cue becomes 0 even though the file
// supplies 7. Only an empty name leaves the file's number in force.
const auto transcript = [](CCueListImportOptions& o) {
    o.InqScribeTranscriptCueNumber = true;
    o.InqScribeCueNumberPrefix = "Q";
};
// A default for files without a sequence column. A mapped column that is empty counts as supplied,
// so ",4" keeps the empty sequence.
const auto sequence2 = [](CCueListImportOptions& o) { o.SequenceID = "2"; };
} // namespace

// Without the split a cue number is reduced to a plain number: letters go, as do trailing zeros
// and whatever follows a second point, so "12.50" gives "12.5" and "1.2.3" gives "1.2". A leading
// minus stays, and text without digits becomes "0", which goes on here and is dropped only when a
// new cue is filled.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettleCueAndSequenceTable,
    ::testing::Values(
        SettleCase{"stack split", {"CueNumber"}, "3-12.5", split, true, "3", "12.5", {}},
        SettleCase{"three parts", {"CueNumber"}, "1-2-3", split, true, "1", "2", {}},
        SettleCase{"split beats the file's sequence", {"SequenceID", "CueNumber"}, "9,3-12", split, true, "3", "12", {}},
        SettleCase{"no split keeps a minus", {"SequenceID", "CueNumber"}, "1,-5", {}, true, "1", "-5", {}},
        SettleCase{"letters dropped", {"SequenceID", "CueNumber"}, "1,Q12", {}, true, "1", "12", {}},
        SettleCase{"trailing zero", {"SequenceID", "CueNumber"}, "1,12.50", {}, true, "1", "12.5", {}},
        SettleCase{"no digits clean to 0", {"SequenceID", "CueNumber"}, "1,abc", {}, true, "1", "0", {}},
        SettleCase{"two points", {"SequenceID", "CueNumber"}, "1,1.2.3", {}, true, "1", "1.2", {}},
        SettleCase{"default sequence", {"CueNumber"}, "4", sequence2, true, "2", "4", {}},
        SettleCase{"an empty sequence field stays", {"SequenceID", "CueNumber"}, ",4", sequence2, true, "", "4", {}},
        SettleCase{"no sequence", {"CueNumber"}, "4", {}, false, {}, {}, {}},
        SettleCase{"no cue number", {"SequenceID"}, "4", {}, false, {}, {}, {}},
        SettleCase{"transcript", {"SequenceID", "Name"}, "1,Q12 Lights up", transcript, true, "1", "12", "Lights up"},
        SettleCase{
            "transcript without a cue", {"SequenceID", "Name", "CueNumber"}, "1,Quiet,7", transcript, true, "1", "0", "Quiet"},
        SettleCase{"empty transcript keeps the file's cue",
                   {"SequenceID", "Name", "CueNumber"},
                   "1,,7",
                   transcript,
                   true,
                   "1",
                   "7",
                   ""}));

TEST(CueListTextSteps, LinksAreStoredAsPlainNumbersUnlessTheyHoldAMinus)
{
    // Text with a minus is passed on untouched, so "12-3" keeps both parts. Otherwise the number
    // is cleaned, and a result of 0 or no digits at all means no link and gives empty text.
    const QList<std::pair<QString, QString>> cases
        = {{"5.50", "5.5"}, {"7 loop", "7"}, {"12", "12"}, {"0", ""}, {"", ""}, {"abc", ""}, {"12-3", "12-3"}, {"-1", "-1"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(PrepareLink(in), out) << in.toStdString();
}

TEST(CueListTextSteps, FieldsFollowTheMappingAndTheLastOfAColumnWins)
{
    RecordValues values;
    QStringList log;
    // The five fields of the line meet entries 1 to 5. "a" goes to Name, since column names match
    // in any case; "b" has an empty entry and is skipped; "c" replaces "a"; "d" has an unknown
    // column and is dropped without a log line; the empty field after the last comma goes to
    // FadeTime.
    const QStringList mapping = {"", "name", "", "Name", "Bogus", "FadeTime"};
    ASSERT_TRUE(SplitRecord("a,b,c,d,", ",", mapping, values, [&](const QString& t) { log << t; }));
    EXPECT_EQ(values["Name"], "c");
    EXPECT_EQ(values["FadeTime"], "");
    // Supplies tells a column the file does not have from one that is there but empty, as FadeTime
    // is here.
    EXPECT_FALSE(values.Supplies("CueNumber"));
    EXPECT_TRUE(log.isEmpty());
    // An empty line is no record, and false tells the caller to pass over it.
    EXPECT_FALSE(SplitRecord("", ",", mapping, values, [&](const QString& t) { log << t; }));
    ASSERT_TRUE(SplitRecord("a,b", ",", {}, values, [&](const QString& t) { log << t; }));
    // With no mapping both fields are surplus, one warning each.
    EXPECT_EQ(log.size(), 2);
}

// A matching row whose cue does not load (it has no UUID) is neither changed
// nor added again, and the log says nothing of it.
TEST_F(CueListTextImport, AMatchedCueThatDoesNotLoadIsLeftAloneWithoutALine)
{
    // The lookup matches by sequence and cue number and so finds this row, but without a UUID the
    // cue cannot be loaded. Treating that as not found would add a second cue 5.
    sql("INSERT INTO CueList (SequenceID, CueNumber, Name) VALUES ('1', '5', 'kept')");
    auto thread = run("cues.txt", "1,5,Changed\n1,6,Added\n", options({"SequenceID", "CueNumber", "Name"}));
    EXPECT_EQ(cues(), (QStringList{"1|5|kept", "1|6|Added"}));
    EXPECT_EQ(logLines(*thread), (QStringList{QString(34, QLatin1Char('-')), "Importing Cue List Text File : cues.txt"}));
}

TEST_F(CueListTextImport, ANewCueWithANumberOfZeroOrLessIsDroppedWithoutALine)
{
    // "abc" is cleaned to 0 and "-2" keeps its minus, so the first three records all end at zero
    // or below, and only cue 3 goes in.
    auto thread = run("cues.txt", "1,0,Zero\n1,abc,Abc\n1,-2,Minus\n1,3,Three\n", options({"SequenceID", "CueNumber", "Name"}));
    EXPECT_EQ(cues(), QStringList{"1|3|Three"});
    EXPECT_EQ(logLines(*thread), (QStringList{QString(34, QLatin1Char('-')), "Importing Cue List Text File : cues.txt"}));
}

TEST(CueListTextSteps, ANewCueTakesItsNumberButNoMacroOrTimecode)
{
    RecordValues values;
    values["SequenceID"] = "1";
    values["CueNumber"] = "0.5";
    values["Macro"] = "M1";
    values["TimecodeRaw"] = "40";
    // Made without a show, as only the filling of its fields is tested.
    CCueList_Cue cue;
    // True means the cue may be added: 0.5 is above zero, the limit for a new cue.
    EXPECT_TRUE(FillNewCue(values, cue));
    EXPECT_EQ(cue.CueNumber, "0.5");
    EXPECT_EQ(cue.CueNumberAsNumeric, 0.5);
    EXPECT_EQ(cue.Macro, "");
    // The supplied 40 is not carried over to a new cue, whereas a cue already stored does take a
    // timecode from the file.
    EXPECT_EQ(cue.TimecodeRaw, 0);
}
