/*
 * Exercises ShowUpgradeStep, the helper that runs one upgrade step. The parameterized suite sends
 * single statements through step.Run on a show at version 13 and compares the outcome, the boxes
 * and the log lines. Two further tests cover transactions: a write that makes SQLite drop the
 * chain's transaction, and batches that are committed or left by an exception. The functions
 * column(), table() and index() build the statements with the texts to expect.
 */
#include "ShowUpgradeFixture.h"

#include "db/upgrade/ShowUpgradeStep.h"

// The tools every show upgrade step is made of: statements judged by their
// message (columns) or by what exists (tables, indexes), the end of the chain's
// transaction, and batches.

namespace {

using Statement = ShowUpgradeStep::Statement;
using Outcome = ShowUpgradeStep::Outcome;

// One statement and what running it must report; `boxes` and `lines` are compared whole and in
// order.
struct StatementCase {
    const char* name;
    Statement statement;
    Outcome outcome;
    QStringList boxes;
    QStringList lines; // besides the step's start and end lines
};

void PrintTo(const StatementCase& c, std::ostream* os) { *os << c.name; }

// Builds an add-column statement. A given `sql` replaces only the text that is executed, while the
// reported table and column stay, so a case can make the database complain about something other
// than what is named.
Statement column(const char* table, const char* column, const char* sql = nullptr)
{
    Statement s = ShowUpgradeStep::Column(table, column, "varchar");
    s.failureLogStart = ShowUpgradeStep::ColumnFailureLog(table, column);
    if (sql)
        s.sql = sql;
    return s;
}

Statement table(const char* sql, QStringList needed)
{
    Statement s;
    s.kind = Statement::Kind::Table;
    s.sql = sql;
    s.table = s.name = "Extra";
    // If the table is already there, these columns decide: with them it counts as existing,
    // without them the statement has failed.
    s.needed = needed;
    s.duplicateLine = "ShowDB - Duplicate column: Extra table";
    s.boxTitle = "Show Database Update Error.";
    s.boxLine = "Unable to add table - Extra.";
    return s;
}

// No needed columns are set here, so an index that is there under its name counts as existing.
Statement index(const char* sql)
{
    Statement s;
    s.kind = Statement::Kind::Index;
    s.sql = sql;
    s.table = "Fixtures";
    s.name = "Fixtures_Index";
    s.duplicateLine = "ShowDB - Duplicate index: Fixtures_Index";
    s.boxTitle = "Show Database Update Error.";
    s.boxLine = "Fixtures_Index Database Error";
    return s;
}

class StatementTest : public ShowUpgradeFixture, public ::testing::WithParamInterface<StatementCase> {};

TEST_P(StatementTest, CountsAsDoneWhenItsMessageOrWhatItAddsSaysItIsThere)
{
    const StatementCase& c = GetParam();
    make(13);
    // Since Extra is there already, the CREATE TABLE cases are refused by SQLite, and the step has
    // to judge the refusal.
    exec("CREATE TABLE Extra (rowID integer PRIMARY KEY, Name varchar)");
    Outcome outcome = Outcome::Done;
    // The lambda is called before Run returns, so `outcome` can be captured by reference and read
    // right after it.
    ShowUpgradeStep::Run(5, "ShowDBTools.Test", {{"ShowDatabaseVersion", 13}},
                         [&](ShowUpgradeStep& step) { outcome = step.Run(c.statement); });
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(prompts.messages(), c.boxes);
    QStringList lines = log.lines();
    // Drops the step's own start and end lines, which leaves what the statement logged.
    lines.removeFirst();
    lines.removeLast();
    EXPECT_EQ(lines, c.lines);
}

// Extra holds rowID and Name. Asking for those two gives Existed, asking for rowID and Title gives
// Failed with SQLite's own message in the box. A failed column also writes a log line, built from
// failureLogStart; the failed table has none and shows only its box.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatementTest,
    ::testing::Values(
        StatementCase{"NewColumn", column("Fixtures", "Spare"), Outcome::Done, {}, {}},
        StatementCase{
            "ColumnThatIsThere", column("Fixtures", "Channel"), Outcome::Existed, {}, {"ShowDB - Duplicate column: Channel"}},
        StatementCase{"ColumnOfAMissingTable",
                      column("Nowhere", "Spare"),
                      Outcome::Failed,
                      {"Show Database Update Error.\nUnable to add columns - Spare.\nno such table: Nowhere"},
                      {"showDB update error (Nowhere) - Unable to add column Spare. DB error : no such table: Nowhere"}},
        // The message alone decides, whichever column it names.
        StatementCase{"DuplicateMessageOfAnotherColumn",
                      column("Fixtures", "Spare", "ALTER TABLE Fixtures ADD Channel varchar"),
                      Outcome::Existed,
                      {},
                      {"ShowDB - Duplicate column: Spare"}},
        StatementCase{"ColumnThatIsThereRefusedForAnotherReason",
                      column("Fixtures", "Channel", "ALTER TABLE Nowhere ADD Channel varchar"),
                      Outcome::Failed,
                      {"Show Database Update Error.\nUnable to add columns - Channel.\nno such table: Nowhere"},
                      {"showDB update error (Fixtures) - Unable to add column Channel. DB error : no such table: Nowhere"}},
        StatementCase{"TableThatIsThereWithItsColumns",
                      table("CREATE TABLE Extra (rowID integer PRIMARY KEY, Name varchar)", {"rowID", "Name"}),
                      Outcome::Existed,
                      {},
                      {"ShowDB - Duplicate column: Extra table"}},
        StatementCase{"TableThatIsThereWithoutItsColumns",
                      table("CREATE TABLE Extra (rowID integer PRIMARY KEY, Title varchar)", {"rowID", "Title"}),
                      Outcome::Failed,
                      {"Show Database Update Error.\nUnable to add table - Extra.\ntable Extra already exists"},
                      {}},
        StatementCase{"IndexThatIsThere",
                      index("CREATE INDEX Fixtures_Index ON Fixtures (UUID,Channel)"),
                      Outcome::Existed,
                      {},
                      {"ShowDB - Duplicate index: Fixtures_Index"}}),
    [](const ::testing::TestParamInfo<StatementCase>& info) { return std::string(info.param.name); });

TEST_F(ShowUpgradeFixture, AWriteThatEndsTheChainsTransactionEndsTheStepAndWritesNothingAfter)
{
    make(3);
    // The Universes row makes the trigger below fire. The Systems row is the witness: it would get
    // a key if the step went on writing.
    exec("INSERT INTO Universes (UniverseID) VALUES (1)");
    exec("INSERT INTO Systems (System_Name) VALUES ('Main')");
    // SQLite rolls the whole transaction back here, as it may on a full disk.
    exec("CREATE TRIGGER gone BEFORE UPDATE ON Universes BEGIN SELECT RAISE(ROLLBACK, 'gone'); END");
    // Taken after the trigger was created, so the trigger belongs to the state that must come
    // back.
    const QStringList before = dump();
    // Once RAISE(ROLLBACK) has ended the transaction, SQLite would store each further statement on
    // its own, beyond the reach of the driver's rollback. So the step must stop at the refused
    // write.
    EXPECT_FALSE(ShowDBTools::UpdateShowDatabaseSchema());
    const QString eol = fw::EndOfLine();
    // The refused write's own box and line, and nothing of a later write.
    EXPECT_EQ(prompts.messages(),
              (QStringList{"Show Document created with an earlier software version." + eol + "Document will be updated.",
                           "Universe Update Error !" + eol + "gone" + eol,
                           "An error occured while attempting to upgrade the document."}));
    EXPECT_TRUE(log.lines().contains("Universe Update error : gone" + eol));
    EXPECT_FALSE(log.contains("transaction ended"));
    // The step still writes its end line, with the ending for errors.
    EXPECT_EQ(stepLines(), stepPair(3, false));
    // The passes after it did not write the Systems keys outside the transaction.
    EXPECT_EQ(dump(), before);
}

TEST_F(ShowUpgradeFixture, ABatchLeftByAnExceptionIsUndoneAndACommittedOneStays)
{
    make(13);
    try {
        ShowUpgradeStep::Run(5, "ShowDBTools.Test", {{"ShowDatabaseVersion", 13}}, [&](ShowUpgradeStep& step) {
            {
                // Its own scope ends this batch before the next one begins.
                ShowUpgradeStep::Batch kept(step);
                // ASSERT leaves only the lambda here; the test goes on after Run.
                ASSERT_TRUE(kept.Began());
                step.DB().SQLExecute("INSERT INTO Fixtures (Channel) VALUES (1)");
                EXPECT_TRUE(kept.Commit(false));
            }
            // Never committed: the exception unwinds past it, and its destruction takes the insert
            // of channel 2 back. Only channel 1 is left below.
            ShowUpgradeStep::Batch undone(step);
            step.DB().SQLExecute("INSERT INTO Fixtures (Channel) VALUES (2)");
            throw NilObjectException("Fixtures.Spare");
        });
        ADD_FAILURE() << "no exception";
    } catch (const OrvException& e) {
        // The name given to Run replaces the message of the exception, "Fixtures.Spare".
        EXPECT_EQ(e.message(), "ShowDBTools.Test");
    }
    EXPECT_EQ(column("SELECT Channel FROM Fixtures"), QStringList{"1"});
    EXPECT_EQ(db().TransactionDepth(), 0);
}

} // namespace
