// What a piece of work leaves changed in a connection's tables is judged by
// the rows when it ends: a change rolled back, refused, taken away again or
// set back to what it held leaves none, whatever statement or thread made it.

#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"

#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <thread>

namespace {

// The expected names are spelled as they are given to the watch, "Cues", though the table is
// created as cues.
struct WatchCase {
    const char* name;
    std::function<void(SQLiteDatabase&)> work;
    QStringList changed;
};

void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }

// A failed assertion leaves only this helper, not its caller, so the remaining work of a case
// still runs.
void run(SQLiteDatabase& db, const char* sql) { ASSERT_TRUE(db.SQLExecute(QString::fromLatin1(sql))) << sql; }

// Calls can be nested: an inner call then opens a level inside the outer transaction and ends only
// that level.
void inTransaction(SQLiteDatabase& db, bool commit, const std::function<void()>& work)
{
    ASSERT_TRUE(db.BeginTransaction());
    work();
    ASSERT_TRUE(commit ? db.Commit() : db.Rollback());
}

class StandingChanges : public ::testing::TestWithParam<WatchCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db->CreateDatabase());
        // The id column here is not the row's key, since only "integer PRIMARY KEY" stands for the
        // rowid. In patch below, rowID is the key itself.
        run(*db, "CREATE TABLE cues(id integer, name varchar, level double)");
        run(*db, "INSERT INTO cues VALUES (1, 'Open', 2), (2, 'Close', NULL)");
        run(*db, "CREATE TABLE patch(rowID integer PRIMARY KEY, channel integer)");
        run(*db, "INSERT INTO patch (channel) VALUES (1)");
        // Only a statement compiled before the watch empties a table whole, past the row hook.
        emptyCues = db->Prepare(QStringLiteral("DELETE FROM cues"));
        ASSERT_TRUE(emptyCues);
    }
    // The static member outlives the fixture, so the statement is released here, before the
    // connection it was prepared on goes.
    void TearDown() override { emptyCues.reset(); }
    std::shared_ptr<SQLiteDatabase> db = SQLiteDatabase::create();

public:
    // Static and public because the cases are lambdas outside the class and get only the
    // connection. SetUp fills it anew for each test.
    static SQLitePreparedStatementPtr emptyCues;
};

SQLitePreparedStatementPtr StandingChanges::emptyCues;

TEST_P(StandingChanges, TellsTheTablesWhoseRowsStandChangedWhenTheWatchEnds)
{
    // Tables of the first list are judged by their rows at the end, those of the second by whether
    // they were written at all. The log table does not exist yet when the watch begins; just one
    // case creates it.
    SQLiteDatabase::StandingChanges watch(db, {QStringLiteral("Cues"), QStringLiteral("patch")}, {QStringLiteral("log")});
    GetParam().work(*db);
    EXPECT_EQ(watch.End(), GetParam().changed);
    EXPECT_TRUE(watch.End().isEmpty()) << "ended once";
    // Rows written after the watch are no longer its own.
    run(*db, "INSERT INTO patch (channel) VALUES (7)");
}

// These lists must stand above kCases, which copies them: objects in one source file are
// initialized in order of definition.
const QStringList kCues{QStringLiteral("Cues")};
const QStringList kNone;

// Values are compared as stored. Setting a level of 2 to 2.0 changes nothing in a double column,
// while replacing NULL with '' does, because an empty text cannot become a number and is kept as
// text.
const WatchCase kCases[] = {
    {"NothingWritten", [](SQLiteDatabase&) {}, kNone},
    {"RowInserted", [](SQLiteDatabase& db) { run(db, "INSERT INTO cues VALUES (3, 'Go', 1)"); }, kCues},
    {"RowDeleted", [](SQLiteDatabase& db) { run(db, "DELETE FROM cues WHERE id = 2"); }, kCues},
    {"RowUpdated", [](SQLiteDatabase& db) { run(db, "UPDATE cues SET level = 3 WHERE id = 1"); }, kCues},
    {"NullMadeEmptyText", [](SQLiteDatabase& db) { run(db, "UPDATE cues SET level = '' WHERE id = 2"); }, kCues},
    {"UpdatedToWhatItHeld", [](SQLiteDatabase& db) { run(db, "UPDATE cues SET name = name, level = 2.0 WHERE id = 1"); }, kNone},
    {"UpdatedAndBackAgain",
     [](SQLiteDatabase& db) {
         run(db, "UPDATE cues SET name = 'Other' WHERE id = 1");
         run(db, "UPDATE cues SET name = 'Open' WHERE id = 1");
     },
     kNone},
    {"InsertedAndDeletedAgain",
     [](SQLiteDatabase& db) {
         run(db, "INSERT INTO cues VALUES (3, 'Go', 1)");
         run(db, "DELETE FROM cues WHERE id = 3");
     },
     kNone},
    {"DeletedAndPutBackAsItWas",
     [](SQLiteDatabase& db) {
         run(db, "DELETE FROM cues WHERE id = 1");
         // The rowid is given so that the row returns as the same row. Left out, SQLite would pick
         // 3, one above the remaining row 2, and the table would hold a different row.
         run(db, "INSERT INTO cues (rowid, id, name, level) VALUES (1, 1, 'Open', 2)");
     },
     kNone},
    {"TransactionRolledBack",
     [](SQLiteDatabase& db) {
         inTransaction(db, false, [&] {
             run(db, "DELETE FROM cues");
             run(db, "INSERT INTO patch (channel) VALUES (2)");
         });
     },
     kNone},
    {"InnerLevelRolledBackOuterCommitted",
     [](SQLiteDatabase& db) {
         inTransaction(db, true, [&] {
             run(db, "INSERT INTO patch (channel) VALUES (2)");
             // Only the delete is taken back with the inner level; the insert belongs to the outer
             // one and is committed, so patch alone stands changed.
             inTransaction(db, false, [&] { run(db, "DELETE FROM cues"); });
         });
     },
     {QStringLiteral("patch")}},
    {"RowRefusedByATrigger",
     [](SQLiteDatabase& db) {
         run(db, "CREATE TRIGGER refuse BEFORE INSERT ON cues BEGIN SELECT RAISE(ABORT, 'refused'); END");
         EXPECT_FALSE(db.SQLExecute(QStringLiteral("INSERT INTO cues VALUES (3, 'Go', 1)")));
     },
     kNone},
    {"StatementAbortedAfterItsFirstRows",
     [](SQLiteDatabase& db) {
         // Row 1 is already deleted when the trigger raises on row 2. ABORT undoes the whole
         // statement, so row 1 is back as well.
         run(db, "CREATE TRIGGER refuse AFTER DELETE ON cues WHEN OLD.id = 2 BEGIN SELECT RAISE(ABORT, 'refused'); END");
         EXPECT_FALSE(db.SQLExecute(QStringLiteral("DELETE FROM cues")));
     },
     kNone},
    {"TableEmptiedWhole", [](SQLiteDatabase&) { ASSERT_TRUE(StandingChanges::emptyCues->SQLExecute()); }, kCues},
    {"TableEmptiedWholeAndRefilledAsMany",
     [](SQLiteDatabase& db) {
         ASSERT_TRUE(StandingChanges::emptyCues->SQLExecute());
         // The same two rows return, yet the table is expected as changed: putting rows back does
         // not cancel an emptying that went past the row hook, as it does for single deletes.
         run(db, "INSERT INTO cues VALUES (1, 'Open', 2), (2, 'Close', NULL)");
     },
     kCues},
    {"TableEmptiedWholeAndRolledBack",
     [](SQLiteDatabase& db) { inTransaction(db, false, [] { ASSERT_TRUE(StandingChanges::emptyCues->SQLExecute()); }); }, kNone},
    {"RowMovedToAnotherRowid", [](SQLiteDatabase& db) { run(db, "UPDATE patch SET rowID = 5"); }, {QStringLiteral("patch")}},
    {"WrittenFromAnotherThread",
     [](SQLiteDatabase& db) { std::thread([&db] { run(db, "UPDATE cues SET name = 'Far' WHERE id = 2"); }).join(); }, kCues},
    {"TemporaryTableOfTheSameName",
     [](SQLiteDatabase& db) {
         // From here the bare name cues means the temporary table, which the watch on the main one
         // must not confuse with its own.
         run(db, "CREATE TEMP TABLE cues(id integer)");
         run(db, "INSERT INTO temp.cues VALUES (9)");
     },
     kNone},
    // Of a table watched only for writes, a write taken back counts.
    {"TouchedTableWrittenAndRolledBack",
     [](SQLiteDatabase& db) {
         run(db, "CREATE TABLE log(line varchar)");
         // The same rollback leaves no change in the tables of the first list, but log is in the
         // second, where the write itself counts.
         inTransaction(db, false, [&] { run(db, "INSERT INTO log VALUES ('x')"); });
     },
     {QStringLiteral("log")}},
};

// The names become part of the test names, so each must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Work, StandingChanges, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WatchCase>& info) { return std::string(info.param.name); });

// Watches side by side each see their own span of work, and each row's values
// before the change of its own span.
TEST(StandingChangesSideBySide, EachWatchJudgesFromWhereItBegan)
{
    auto db = SQLiteDatabase::create();
    ASSERT_TRUE(db->CreateDatabase());
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("CREATE TABLE cues(name varchar)")));
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO cues VALUES ('Open')")));
    SQLiteDatabase::StandingChanges outer(db, {QStringLiteral("cues")});
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("UPDATE cues SET name = 'Other'")));
    SQLiteDatabase::StandingChanges inner(db, {QStringLiteral("cues")});
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("UPDATE cues SET name = 'Open'")));
    // The inner watch began at 'Other' and ends at 'Open', a change. The outer one began at 'Open'
    // and ends there again, so it reports none.
    EXPECT_EQ(inner.End(), QStringList{QStringLiteral("cues")});
    EXPECT_TRUE(outer.End().isEmpty());
}

} // namespace
