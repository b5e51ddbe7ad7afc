/*
 * Drives an SQLite wrapper through its public calls and checks what really reached the database.
 * Tests build their own connection, many through memoryDb(), so no rows, errors or open
 * transactions pass from one test to the next. Writes go in through plain SQL, records, edited
 * record sets or prepared statements, and are then read back by a separate query, often with
 * typeof(), instead of trusting the return value. Some tests use the raw handle to put the
 * connection in a state the wrapper was not told about. Where a second thread takes part, its
 * plain result variables are read after join(), which orders the accesses.
 */
#include "db/DatabaseField.h"
#include "db/DatabaseRecord.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteBinder.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "platform/runtime/DebugLog.h"
#include "platform/graphics/FwPicture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <chrono>
#include <latch>
#include <sqlite3.h>
#include <stdexcept>
#include <thread>

namespace {

// Setup failures are reported with EXPECT because ASSERT needs a function returning void. After a
// failed setup the caller therefore still gets the pointer and runs on, with the failure recorded.
SQLiteDatabasePtr memoryDb()
{
    auto db = SQLiteDatabase::create();
    EXPECT_TRUE(db->CreateDatabase());
    // The declared types set SQLite's column affinity, which later tests lean on: Name keeps text,
    // Num and Real turn numeric text into numbers, and Flag and Pic are numeric, which leaves
    // non-numeric text and blobs as they are.
    EXPECT_TRUE(db->SQLExecute("CREATE TABLE T ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, Name varchar, "
                               "Num integer, Real double, Flag boolean, Pic binary)"));
    return db;
}

// Returns -1 when the query fails, a value no row count can equal, so a missing table shows up as
// a mismatch instead of passing for an empty one.
int64_t count(const SQLiteDatabasePtr& db, const QString& table = "T")
{
    // The table name is pasted in unquoted, since a name cannot be a bound parameter; callers must
    // pass a plain identifier.
    auto rs = db->SQLSelect("SELECT count(*) FROM " + table);
    return rs ? rs->IdxField(1)->IntegerValue() : -1;
}

} // namespace

// Every call leaves its own outcome in the error state, and a failed one raises nothing.
struct ErrorCase {
    // Shown by PrintTo when a case fails. The suite passes no name generator, so the generated
    // test names carry the case's index, not this text.
    const char* name;
    std::function<bool(SQLiteDatabase&)> call; // true when the call reported success
    bool expectError;
    // SQLite's primary result code, or 0 for success. A broken UNIQUE rule must give 19, not the
    // extended code 2067.
    int64_t expectCode;
};
// Googletest finds this overload by argument lookup; without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

// Holds no state: the database is made in the test body, so cases that close it or add tables do
// not affect one another.
class SQLiteErrorState : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SQLiteErrorState, EachCallSetsItsOwnOutcome)
{
    auto db = memoryDb();
    // Start from a failure so that a success must clear it.
    EXPECT_FALSE(db->SQLExecute("this is no sql"));
    // Must hold before going on: without an error already set, the success cases could not show
    // that a good call clears it.
    ASSERT_TRUE(db->Error());
    const bool ok = GetParam().call(*db);
    EXPECT_EQ(db->Error(), GetParam().expectError);
    // The return value and the error state have to tell the same story, so a call that fails but
    // reports success is caught here.
    EXPECT_EQ(ok, !GetParam().expectError);
    EXPECT_EQ(db->ErrorCode(), GetParam().expectCode);
    EXPECT_EQ(db->ErrorMessage().isEmpty(), !GetParam().expectError);
}

// Expected codes are 1 for a general SQL error, 19 for a constraint and 21 for misuse. Commit and
// Rollback with no transaction open are expected to succeed, although SQLite itself refuses such a
// COMMIT or ROLLBACK.
INSTANTIATE_TEST_SUITE_P(
    Calls, SQLiteErrorState,
    ::testing::Values(
        ErrorCase{"ExecuteOk", [](SQLiteDatabase& d) { return d.SQLExecute("INSERT INTO T (Name) VALUES ('a')"); }, false, 0},
        ErrorCase{"ExecuteSyntax", [](SQLiteDatabase& d) { return d.SQLExecute("INSERT INTO"); }, true, 1},
        ErrorCase{"ExecuteNoTable", [](SQLiteDatabase& d) { return d.SQLExecute("DELETE FROM Missing"); }, true, 1},
        ErrorCase{"ExecuteSeveral", [](SQLiteDatabase& d) { return d.SQLExecute("CREATE TABLE A (x); CREATE TABLE B (y);"); },
                  false, 0},
        ErrorCase{"SelectOk", [](SQLiteDatabase& d) { return d.SQLSelect("SELECT * FROM T") != nullptr; }, false, 0},
        ErrorCase{"SelectBad", [](SQLiteDatabase& d) { return d.SQLSelect("SELECT * FROM Missing") != nullptr; }, true, 1},
        ErrorCase{"PrepareBad", [](SQLiteDatabase& d) { return d.Prepare("SELEC 1") != nullptr; }, true, 1},
        ErrorCase{"PreparedConstraint",
                  [](SQLiteDatabase& d) {
                      d.SQLExecute("CREATE TABLE U (k integer UNIQUE)");
                      d.SQLExecute("INSERT INTO U VALUES (1)");
                      // Preparing is valid and clears the error; the failure has to come from
                      // running the statement, when 1 meets the 1 already in the UNIQUE column. A
                      // null statement would also make the case return false, but with another
                      // code.
                      auto st = d.Prepare("INSERT INTO U VALUES (?)");
                      return st && st->SQLExecute({1});
                  },
                  true, 19},
        ErrorCase{"InsertRecordOk",
                  [](SQLiteDatabase& d) {
                      DatabaseRecord r;
                      r.Column("Name", "x");
                      return d.InsertRecord("T", r);
                  },
                  false, 0},
        ErrorCase{"InsertRecordBadColumn",
                  [](SQLiteDatabase& d) {
                      DatabaseRecord r;
                      r.Column("Nope", "x");
                      return d.InsertRecord("T", r);
                  },
                  true, 1},
        ErrorCase{"CommitWithoutTransaction", [](SQLiteDatabase& d) { return d.Commit(); }, false, 0},
        ErrorCase{"RollbackWithoutTransaction", [](SQLiteDatabase& d) { return d.Rollback(); }, false, 0},
        ErrorCase{"ClosedConnection",
                  [](SQLiteDatabase& d) {
                      // The object outlives its connection, so the next call must report misuse
                      // through the normal error state instead of touching a closed handle.
                      d.Close();
                      return d.SQLExecute("SELECT 1");
                  },
                  true, 21}));

TEST(SQLiteDatabase, OpeningNeedsARealDatabaseFile)
{
    QTemporaryDir dir;
    auto noFile = SQLiteDatabase::create();
    EXPECT_FALSE(noFile->Connect());
    EXPECT_TRUE(noFile->Error());

    // SQLite's default open mode would create the file, so a mistyped path would look like an
    // empty show. Connect must fail and leave nothing on disk.
    auto missing = SQLiteDatabase::create(dir.filePath("missing.orv"));
    EXPECT_FALSE(missing->Connect());
    EXPECT_FALSE(QFile::exists(dir.filePath("missing.orv")));

    const QString text = dir.filePath("notes.txt");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes have to be there: SQLite takes a zero-length file for a valid empty database,
    // while 4096 bytes without its header are refused as not a database.
    f.write(QByteArray(4096, 'x'));
    // Closing flushes the buffered bytes, so SQLite reads the full file.
    f.close();
    auto notDb = SQLiteDatabase::create(text);
    EXPECT_FALSE(notDb->Connect());
    EXPECT_EQ(notDb->ErrorCode(), 26); // SQLITE_NOTADB
    // A new object, so that the failed Connect above cannot be the reason why CreateDatabase
    // fails.
    auto notDb2 = SQLiteDatabase::create(text);
    EXPECT_FALSE(notDb2->CreateDatabase());
    EXPECT_EQ(QFileInfo(text).size(), 4096); // never truncated
}

TEST(SQLiteDatabase, CreateOnExistingDatabaseKeepsItsData)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("show.orv");
    {
        // The inner block drops this connection before the file is opened again, so the second
        // open depends on what is on disk.
        auto db = SQLiteDatabase::create(path);
        ASSERT_TRUE(db->CreateDatabase());
        ASSERT_TRUE(db->SQLExecute("CREATE TABLE K (v)"));
        ASSERT_TRUE(db->SQLExecute("INSERT INTO K VALUES (7)"));
    }
    auto again = SQLiteDatabase::create(path);
    ASSERT_TRUE(again->CreateDatabase());
    EXPECT_EQ(count(again, "K"), 1);
}

TEST(SQLiteDatabase, NullAndConversionReads)
{
    auto db = memoryDb();
    ASSERT_TRUE(db->SQLExecute("INSERT INTO T (Name, Num, Real, Flag) VALUES (NULL, NULL, NULL, NULL)"));
    ASSERT_TRUE(db->SQLExecute("INSERT INTO T (Name, Num, Real, Flag) VALUES ('12.5abc', 42, 2.75, 1)"));
    // Affinity stores '7' as the integer 7 and '3.5' as the real 3.5. 'false' is no number and
    // stays text in Flag, so the later Boolean read must understand the word and not just test for
    // a non-empty string.
    ASSERT_TRUE(db->SQLExecute("INSERT INTO T (Name, Num, Real, Flag) VALUES ('True', '7', '3.5', 'false')"));
    ASSERT_TRUE(db->SQLExecute("INSERT INTO T (Name) VALUES ('2024-03-01 18:30:00')"));
    // The outer query can sort by rowID because the inner SELECT * passes that column on.
    auto rs = db->SQLSelect("SELECT Name, Num, Real, Flag, Missing FROM (SELECT *, NULL AS Missing FROM T) ORDER BY rowID");
    ASSERT_TRUE(rs);
    ASSERT_EQ(rs->RecordCount(), 4);
    // An unknown column gives a null pointer, unlike a NULL value or a position past the last row,
    // which both still give a field that can be read.
    EXPECT_EQ(rs->Field("nosuchcolumn"), nullptr);
    // NULL reads as the empty value of each kind.
    EXPECT_TRUE(rs->Field("Name")->IsNull());
    EXPECT_EQ(rs->Field("Name")->StringValue(), "");
    EXPECT_EQ(rs->Field("Num")->IntegerValue(), 0);
    EXPECT_EQ(rs->Field("Real")->DoubleValue(), 0.0);
    EXPECT_FALSE(rs->Field("Flag")->BooleanValue());
    EXPECT_FALSE(rs->Field("Name")->DateValue().isValid());
    EXPECT_TRUE(rs->Field("Name")->PictureValue().isNull());
    rs->MoveNext();
    // Text is read by its leading number: '12.5abc' gives 12 as an integer and 12.5 as a double,
    // and the letters after it are ignored.
    EXPECT_EQ(rs->Field("Name")->IntegerValue(), 12);
    EXPECT_DOUBLE_EQ(rs->Field("name")->DoubleValue(), 12.5); // column names ignore case
    EXPECT_EQ(rs->Field("Num")->StringValue(), "42");
    EXPECT_EQ(rs->Field("Real")->StringValue(), "2.75");
    // The fraction is cut off, not rounded: 2.75 gives 2, where rounding would give 3.
    EXPECT_EQ(rs->Field("Real")->IntegerValue(), 2);
    EXPECT_TRUE(rs->Field("Flag")->BooleanValue());
    EXPECT_FALSE(rs->Field("Name")->DateValue().isValid());
    rs->MoveNext();
    EXPECT_TRUE(rs->Field("Name")->BooleanValue());
    EXPECT_EQ(rs->Field("Num")->IntegerValue(), 7);
    EXPECT_DOUBLE_EQ(rs->Field("Real")->DoubleValue(), 3.5);
    EXPECT_FALSE(rs->Field("Flag")->BooleanValue());
    rs->MoveNext();
    EXPECT_EQ(rs->Field("Name")->DateValue(), QDateTime(QDate(2024, 3, 1), QTime(18, 30)));
    // The fourth move on four rows steps past the last one.
    rs->MoveNext();
    EXPECT_TRUE(rs->AfterLastRow());
    EXPECT_EQ(rs->Field("Name")->StringValue(), ""); // past the end: empty, no crash
}

TEST(SQLiteDatabase, PicturesAndBlobsRoundTripAsBlob)
{
    auto db = memoryDb();
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::red);
    const FwPicture pic = FwPicture::fromImage(img);
    DatabaseRecord r;
    r.PictureColumn("Pic", pic);
    ASSERT_TRUE(db->InsertRecord("T", r));
    // typeof() reports the storage class SQLite really used, so a picture written as encoded text
    // would fail here even if it could be read back.
    auto rs = db->SQLSelect("SELECT typeof(Pic) AS k, Pic FROM T");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->Field("k")->StringValue(), "blob");
    // Comparing the encoded bytes shows that the picture is stored as it was, not decoded and
    // encoded again on the way.
    EXPECT_EQ(rs->Field("Pic")->PictureValue().bytes(), pic.bytes());
    EXPECT_EQ(rs->Field("Pic")->PictureValue().image().size(), QSize(8, 6));
}

TEST(SQLiteDatabase, RecordSetEditUpdateAndDeleteByRowID)
{
    auto db = memoryDb();
    for (const char* n : {"one", "two", "three"}) {
        DatabaseRecord r;
        r.Column("Name", n);
        r.IntegerColumn("Num", 1);
        ASSERT_TRUE(db->InsertRecord("T", r));
    }
    // SELECT * brings the rowID along, which the set needs later to address this row in its UPDATE
    // and DELETE.
    auto rs = db->SQLSelect("SELECT * FROM T WHERE Name = 'two'");
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    rs->Edit();
    // The apostrophe would end an SQL string literal if the value were pasted into the statement
    // unescaped.
    rs->Field("Name")->SetStringValue("it's two");
    rs->Field("Num")->SetIntegerValue(99);
    // The length is given because the data starts with a zero byte; built from the pointer alone,
    // the array would stop there and be empty.
    rs->Field("Pic")->SetBlobValue(QByteArray("\x00\x01", 2));
    ASSERT_TRUE(rs->Update()) << rs->Field("Name")->StringValue().toStdString();
    EXPECT_EQ(rs->Field("Name")->StringValue(), "it's two"); // the set shows the written row
    // A separate query reads the table itself, since the edited set could show new values that
    // were never written. It also shows that row 'one' was left alone.
    auto check = db->SQLSelect("SELECT Name, Num, typeof(Pic) AS k FROM T ORDER BY rowID");
    ASSERT_EQ(check->RecordCount(), 3);
    EXPECT_EQ(check->Field("Name")->StringValue(), "one");
    check->MoveNext();
    EXPECT_EQ(check->Field("Name")->StringValue(), "it's two");
    EXPECT_EQ(check->Field("Num")->IntegerValue(), 99);
    EXPECT_EQ(check->Field("k")->StringValue(), "blob");

    // The set still stands on 'two' after the update. DeleteRecord is followed by Update, as an
    // edit is, and the count is checked after the pair.
    rs->DeleteRecord();
    ASSERT_TRUE(rs->Update());
    EXPECT_EQ(count(db), 2);

    // Without the source table's rowID the set cannot say which row it is: refused.
    auto noKey = db->SQLSelect("SELECT Name FROM T");
    // Edit and the setter are accepted here; the refusal comes at Update, when the row has to be
    // identified.
    noKey->Edit();
    noKey->Field("Name")->SetStringValue("changed");
    EXPECT_FALSE(noKey->Update());
    EXPECT_TRUE(db->Error());
    EXPECT_TRUE(db->ErrorMessage().contains("rowID"));
    // Checks that the refused update wrote to no row at all, rather than to a row picked by its
    // old contents.
    auto unchanged = db->SQLSelect("SELECT count(*) FROM T WHERE Name = 'changed'");
    EXPECT_EQ(unchanged->IdxField(1)->IntegerValue(), 0);
}

// Each setter of an edited row writes its value in its stored form: doubles as reals,
// Booleans as 0 and 1, pictures as their encoded bytes, a variant as its own kind.
TEST(SQLiteDatabase, EachSetterOfAnEditedRowWritesItsStoredForm)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    const FwPicture picture = FwPicture::fromImage(image);
    // One entry per setter call: the column to edit, the call, the storage class typeof() must
    // report, and the value that must be read back. Flag appears twice, to tell a stored 0 from
    // NULL.
    const struct {
        const char* column;
        std::function<void(DatabaseField&)> set;
        const char* type;
        QVariant stored;
    } cases[] = {
        {"Real", [](DatabaseField& f) { f.SetDoubleValue(2.5); }, "real", 2.5},
        {"Flag", [](DatabaseField& f) { f.SetBooleanValue(true); }, "integer", qint64(1)},
        {"Flag", [](DatabaseField& f) { f.SetBooleanValue(false); }, "integer", qint64(0)},
        {"Pic", [&picture](DatabaseField& f) { f.SetPictureValue(picture); }, "blob", picture.bytes()},
        {"Name", [](DatabaseField& f) { f.SetValue(QStringLiteral("as given")); }, "text", QStringLiteral("as given")},
        {"Num", [](DatabaseField& f) { f.SetValue(qint64(42)); }, "integer", qint64(42)},
        {"Num", [](DatabaseField& f) { f.SetValue(QVariant()); }, "null", QVariant()},
    };
    auto db = memoryDb();
    DatabaseRecord row;
    row.Column("Name", "first");
    ASSERT_TRUE(db->InsertRecord("T", row));
    for (const auto& c : cases) {
        // The same single row is edited again and again, with a fresh set for each case, so no
        // pending edit or cached value carries over from the case before.
        auto rs = db->SQLSelect("SELECT * FROM T");
        ASSERT_TRUE(rs && rs->RecordCount() == 1);
        DatabaseField* field = rs->Field(QString::fromLatin1(c.column));
        ASSERT_TRUE(field) << c.column;
        EXPECT_EQ(field->Name(), QString::fromLatin1(c.column));
        rs->Edit();
        c.set(*field);
        ASSERT_TRUE(rs->Update()) << c.column;
        // Column names cannot be bound, so the name is put into the text; arg() replaces both uses
        // of %1. The names come from the fixed table above.
        auto check = db->SQLSelect(QStringLiteral("SELECT typeof(%1) AS k, %1 AS v FROM T").arg(QLatin1String(c.column)));
        ASSERT_TRUE(check);
        EXPECT_EQ(check->Field("k")->StringValue(), QLatin1String(c.type)) << c.column;
        EXPECT_EQ(check->Field("v")->Value(), c.stored) << c.column;
    }
    // The cases after the picture wrote to Name and Num, so a picture that still decodes to 4 by 3
    // shows that updating other columns leaves Pic alone.
    auto rs = db->SQLSelect("SELECT Pic FROM T");
    EXPECT_EQ(rs->Field("Pic")->PictureValue().image().size(), QSize(4, 3));
}

TEST(SQLiteDatabase, PreparedStatementsAreCachedAndBindValues)
{
    auto db = memoryDb();
    auto a = db->Prepare("INSERT INTO T (Name, Num, Real) VALUES (?, ?, ?)");
    // The same text as for a. Both must be usable side by side, with the values of one run not
    // reaching the other.
    auto b = db->Prepare("INSERT INTO T (Name, Num, Real) VALUES (?, ?, ?)");
    ASSERT_TRUE(a && b);
    a->BindType(1, SQLitePreparedStatement::Type::Integer);
    // The name holds a quote, a semicolon and a whole statement. Bound as a value, it stays plain
    // text, which the final count of 2 in T confirms.
    ASSERT_TRUE(a->SQLExecute({"O'Brien; DROP TABLE T", "17", 1.5}));
    ASSERT_TRUE(b->SQLExecute({"second", 18, 2.5}));
    auto sel = db->Prepare("SELECT Name, typeof(Num) AS k FROM T WHERE Num = ? ORDER BY rowID");
    // Matches the row given as the text "17" and not the one with 18.
    auto rs = sel->SQLSelect({17});
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    EXPECT_EQ(rs->Field("Name")->StringValue(), "O'Brien; DROP TABLE T");
    EXPECT_EQ(rs->Field("k")->StringValue(), "integer");
    EXPECT_EQ(count(db), 2);
}

// Rows by level: 'outer' at depth 1, 'inner' at depth 2 and rolled back, 'inner2' at a new depth 2
// and committed. The last COMMIT keeps 'outer' and 'inner2', hence the count of 2.
TEST(SQLiteDatabase, NestedTransactionsUseSavepoints)
{
    auto db = memoryDb();
    ASSERT_TRUE(db->BeginTransaction());
    db->SQLExecute("INSERT INTO T (Name) VALUES ('outer')");
    // Sent as is, SQLite would refuse a BEGIN inside a transaction. The wrapper has to recognise
    // the text and open a nested level instead.
    ASSERT_TRUE(db->SQLExecute("BEGIN TRANSACTION")); // an inner begin, as helpers do
    EXPECT_EQ(db->TransactionDepth(), 2);
    db->SQLExecute("INSERT INTO T (Name) VALUES ('inner')");
    ASSERT_TRUE(db->Rollback()); // only the inner level goes
    EXPECT_EQ(db->TransactionDepth(), 1);
    ASSERT_TRUE(db->BeginTransaction());
    db->SQLExecute("INSERT INTO T (Name) VALUES ('inner2')");
    ASSERT_TRUE(db->Commit());
    // As text, COMMIT has to close the level opened by BeginTransaction, so the two forms can be
    // mixed.
    ASSERT_TRUE(db->SQLExecute("COMMIT"));
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_EQ(count(db), 2);
}

TEST(SQLiteDatabase, TransactionGuardRollsBackOnException)
{
    auto db = memoryDb();
    try {
        SQLiteTransaction tx(db);
        ASSERT_TRUE(tx.Began());
        db->SQLExecute("INSERT INTO T (Name) VALUES ('lost')");
        {
            // Committing the inner guard merges its row into the outer level and writes nothing
            // for good. When the outer level is rolled back, 'lost too' goes as well.
            SQLiteTransaction inner(db);
            db->SQLExecute("INSERT INTO T (Name) VALUES ('lost too')");
            EXPECT_TRUE(inner.Commit());
        }
        // Unwinding destroys tx before the catch block runs, so the rollback is complete when the
        // depth and the count are checked.
        throw std::runtime_error("import failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_EQ(count(db), 0);

    {
        SQLiteTransaction tx(db);
        db->SQLExecute("INSERT INTO T (Name) VALUES ('kept')");
        EXPECT_TRUE(tx.Commit());
    }
    {
        SQLiteTransaction tx(db); // left without Commit: rolled back
        db->SQLExecute("INSERT INTO T (Name) VALUES ('dropped')");
    }
    // Just 'kept' remains: the second guard's row went when its block ended without a Commit.
    EXPECT_EQ(count(db), 1);
}

// A running total of changed rows is not enough for Changed(), because rows that an inner level
// took back would still be in it. The outer level turns changed when an inner level that wrote
// something is committed into it.
TEST(SQLiteDatabase, ALevelCountsAsChangedOnlyByTheRowsItStillHolds)
{
    auto db = memoryDb();
    SQLiteTransaction outer(db);
    EXPECT_FALSE(outer.Changed());
    {
        // A row refused with the removal that was to go in with it.
        SQLiteTransaction inner(db);
        db->SQLExecute("INSERT INTO T (Name) VALUES ('taken back')");
        EXPECT_TRUE(inner.Changed());
        // An explicit rollback; the next block gets the same result by leaving the guard
        // uncommitted. Both must leave the outer level unchanged.
        inner.Rollback();
    }
    {
        SQLiteTransaction leftWithoutCommit(db);
        db->SQLExecute("INSERT INTO T (Name) VALUES ('taken back too')");
    }
    EXPECT_FALSE(outer.Changed());
    {
        SQLiteTransaction inner(db);
        db->SQLExecute("INSERT INTO T (Name) VALUES ('released')");
        EXPECT_TRUE(inner.Commit());
    }
    EXPECT_TRUE(outer.Changed());
    EXPECT_TRUE(outer.Commit());
    EXPECT_EQ(count(db), 1);
}

TEST(SQLiteDatabase, AGuardKnowsWhenSQLiteEndedItsTransaction)
{
    auto db = memoryDb();
    SQLiteTransaction outer(db);
    SQLiteTransaction inner(db);
    EXPECT_TRUE(outer.IsOpen());
    EXPECT_TRUE(inner.IsOpen());
    // Ends the inner level alone: IsOpen() answers for the guard's own level, not for the
    // connection as a whole.
    ASSERT_TRUE(inner.Commit());
    EXPECT_FALSE(inner.IsOpen());
    EXPECT_TRUE(outer.IsOpen());
    // What SQLite does by itself on some failures (a full disk): the whole transaction goes.
    {
        // The raw handle is used under the connection's lock, and the block gives the lock back
        // before the guards are asked about their state.
        auto lock = db->LockConnection();
        // Goes straight to SQLite, so the wrapper gets no call that tells it the transaction
        // ended; it has to find out from the connection.
        ASSERT_EQ(sqlite3_exec(db->Handle(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // The guard was neither committed nor rolled back, yet must report closed. It is still
    // destroyed at the end of the test, when there is nothing left to roll back.
    EXPECT_FALSE(outer.IsOpen());
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_FALSE(db->TransactionOwnedByThisThread());
}

TEST(SQLiteDatabase, AnotherThreadsWriteIsRefusedWhileATransactionIsOpen)
{
    auto db = memoryDb();
    ASSERT_TRUE(db->BeginTransaction());
    ASSERT_TRUE(db->SQLExecute("INSERT INTO T (Name) VALUES ('in progress')"));
    // The flags start at the opposite of what is expected, so a thread that stopped early would
    // fail the checks instead of passing them.
    bool wrote = true, began = true, committed = true, readOk = false, sawError = false;
    int64_t readCount = -1;
    std::thread other([&] {
        wrote = db->SQLExecute("INSERT INTO T (Name) VALUES ('intruder')");
        sawError = db->Error() && db->ErrorMessage().contains("busy");
        began = db->BeginTransaction();
        // Counts as committed if the call reports success and no level is left open; the owner's
        // transaction must survive this.
        committed = db->SQLExecute("COMMIT") && db->TransactionDepth() == 0;
        // Reading is allowed during another thread's transaction. It runs on the same connection,
        // so it sees the uncommitted row, and the good read must clear the busy error from before.
        auto rs = db->SQLSelect("SELECT count(*) FROM T");
        readOk = rs != nullptr && !db->Error();
        readCount = rs ? rs->IdxField(1)->IntegerValue() : -1;
    });
    other.join();
    EXPECT_FALSE(wrote);
    EXPECT_TRUE(sawError);
    EXPECT_FALSE(began);
    EXPECT_FALSE(committed);
    EXPECT_TRUE(readOk);
    EXPECT_EQ(readCount, 1);   // readers see the data in progress
    EXPECT_FALSE(db->Error()); // this thread's state is its own
    // Succeeds because the owner still holds the transaction after the other thread's attempts to
    // begin and commit.
    ASSERT_TRUE(db->Commit());
    EXPECT_EQ(count(db), 1);
}

// Two threads share one connection and one table. A inserts 300 rows; B fails on purpose at i = 0,
// 7, ... 294, which is 43 times, and inserts the other 257. The failures of B must not show up as
// errors in A.
TEST(SQLiteDatabase, ThreadsInsertingAtOnceReadTheirOwnRowIDsAndErrors)
{
    auto db = memoryDb();
    constexpr int kRows = 300;
    // Atomic because both threads add to them.
    std::atomic<int> mismatches{0}, errorLeaks{0};
    auto worker = [&](const QString& name, bool failEvery7th) {
        auto ins = db->Prepare("INSERT INTO T (Name, Num) VALUES (?, ?)");
        for (int i = 0; i < kRows; ++i) {
            if (failEvery7th && i % 7 == 0) {
                db->SQLExecute("INSERT INTO Missing VALUES (1)");
                if (!db->Error())
                    ++errorLeaks;
                continue;
            }
            // A failed insert and an error that came from the other thread are counted alike;
            // neither may happen.
            if (!ins->SQLExecute({name, i}) || db->Error()) {
                ++errorLeaks;
                continue;
            }
            // The other thread may insert between this call and the insert above. With one last ID
            // for the whole connection, the lookup would then find the other's row and count as a
            // mismatch.
            const int64_t id = db->LastRowID();
            // Both threads prepare the same text, so runs of this SELECT overlap and each must get
            // the result for its own ID.
            auto rs = db->Prepare("SELECT Name, Num FROM T WHERE rowID = ?")->SQLSelect({QVariant::fromValue<qint64>(id)});
            if (!rs || rs->RecordCount() != 1 || rs->Field("Name")->StringValue() != name
                || rs->Field("Num")->IntegerValue() != i)
                ++mismatches;
        }
    };
    std::thread a(worker, QStringLiteral("A"), false);
    std::thread b(worker, QStringLiteral("B"), true);
    a.join();
    b.join();
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(errorLeaks.load(), 0);
}

TEST(SQLiteDatabase, AThreadsFirstRowKeepsItsIDWhenAnotherThreadsLastInsertHadTheSame)
{
    // The main thread's row 1 in T leaves the connection's last insert id at 1;
    // the worker's first row in U is row 1 too, and is still its own.
    auto db = memoryDb();
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE U ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, v )"));
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE V ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, v )"));
    ASSERT_TRUE(db->SQLExecute("INSERT INTO T (Name) VALUES ('main')"));
    ASSERT_EQ(db->LastRowID(), 1);
    // Set to -1 because an ASSERT inside the lambda leaves only the lambda; an ID that was never
    // read then fails the checks after join().
    int64_t prepared = -1, executed = -1, afterUpdate = -1;
    std::thread worker([&] {
        // The connection's last insert ID is 1 before and after this insert. Code that looks for a
        // change in that number to see whether a row went in would miss it.
        ASSERT_TRUE(db->Prepare("INSERT INTO U (v) VALUES (?)")->SQLExecute({1}));
        prepared = db->LastRowID();
        ASSERT_TRUE(db->SQLExecute("INSERT INTO V (v) VALUES (1)"));
        executed = db->LastRowID();
        // A write that inserts nothing leaves the thread's last row alone.
        ASSERT_TRUE(db->SQLExecute("UPDATE T SET Num = 2"));
        afterUpdate = db->LastRowID();
    });
    worker.join();
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(executed, 1);
    EXPECT_EQ(afterUpdate, 1);
    ASSERT_TRUE(db->SQLExecute("INSERT INTO T (Name) VALUES ('second')"));
    EXPECT_EQ(db->LastRowID(), 2);
    // The SQL function answers for the connection, whose latest insert is the main thread's second
    // row, so here both sources agree on 2.
    EXPECT_EQ(db->SQLSelect("SELECT last_insert_rowid()")->IdxField(1)->IntegerValue(), 2);
}

TEST(SQLiteDatabase, BackupWritesAConsistentCopy)
{
    QTemporaryDir dir;
    auto db = SQLiteDatabase::create(dir.filePath("work.orv"));
    ASSERT_TRUE(db->CreateDatabase());
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE K (v)"));
    ASSERT_TRUE(db->SQLExecute("INSERT INTO K VALUES (1)"));
    ASSERT_TRUE(db->BackupTo(dir.filePath("saved.orv")));
    EXPECT_EQ(db->FileErrorCode(), 0);
    auto copy = SQLiteDatabase::create(dir.filePath("saved.orv"));
    ASSERT_TRUE(copy->Connect());
    EXPECT_EQ(count(copy, "K"), 1);
    // No partly written file with .part- in its name may stay beside the finished copy.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.part-*"}).size(), 0);

    // The target folder does not exist, so the copy cannot be written; the cause must be available
    // as a file error code, separate from the success code checked above.
    EXPECT_FALSE(db->BackupTo(dir.filePath("no/such/folder/x.orv")));
    EXPECT_NE(db->FileErrorCode(), 0);
}

TEST(SQLiteDatabase, StatementsDoNotOutliveTheirConnection)
{
    QTemporaryDir dir;
    // A file, not memory, because table K has to be there again after Close and Connect.
    auto db = SQLiteDatabase::create(dir.filePath("re.orv"));
    ASSERT_TRUE(db->CreateDatabase());
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE K (v)"));
    auto insert = db->Prepare("INSERT INTO K VALUES (?)");
    // The statement is still held here, so Close has to make it unusable; its next run must fail
    // cleanly rather than use a finalised statement.
    db->Close();
    EXPECT_FALSE(insert->SQLExecute({1}));
    EXPECT_TRUE(db->Error());
    ASSERT_TRUE(db->Connect());
    EXPECT_FALSE(insert->SQLExecute({2})); // the old statement stays dead
    // The same text prepared again must give a live statement, not the one from before Close. The
    // count of 1 shows that the values 1 and 2 were never written.
    EXPECT_TRUE(db->Prepare("INSERT INTO K VALUES (?)")->SQLExecute({3}));
    EXPECT_EQ(count(db, "K"), 1);
}

TEST(SQLiteDatabase, WideSparseRowsReadAndEditEveryColumn)
{
    auto db = SQLiteDatabase::create();
    ASSERT_TRUE(db->CreateDatabase());
    QString cols;
    // With rowID first, the set has 131 columns: C1 is at position 2, C64 at 65 and C130 at 131.
    for (int i = 1; i <= 130; ++i)
        cols += QStringLiteral(",C%1 varchar").arg(i);
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE W (rowID integer PRIMARY KEY" + cols + ")"));
    ASSERT_TRUE(db->SQLExecute("INSERT INTO W (C1, C64, C65, C130) VALUES ('a', 'b', 'c', 'd')"));
    ASSERT_TRUE(db->SQLExecute("INSERT INTO W (C2) VALUES ('second')"));
    auto rs = db->SQLSelect("SELECT * FROM W ORDER BY rowID");
    ASSERT_EQ(rs->RecordCount(), 2);
    QStringList seen;
    // Walks every position of the first row, so a value reported in the wrong column, or a NULL
    // taken for a value, changes the list.
    for (int i = 1; i <= 131; ++i)
        if (!rs->IdxField(i)->IsNull())
            seen << rs->ColumnName(i) + "=" + rs->IdxField(i)->StringValue();
    EXPECT_EQ(seen, QStringList({"rowID=1", "C1=a", "C64=b", "C65=c", "C130=d"}));

    // Edits in both directions: C65 goes from a value to NULL and C100 from NULL to a value, while
    // C130 is not touched and must stay 'd'.
    rs->Edit();
    rs->Field("C65")->SetNull();
    rs->Field("C100")->SetStringValue("new");
    ASSERT_TRUE(rs->Update());
    EXPECT_TRUE(rs->Field("C65")->IsNull());
    EXPECT_EQ(rs->Field("C100")->StringValue(), "new");
    EXPECT_EQ(rs->Field("C130")->StringValue(), "d");
    // The edit belongs to the first row; the next row must not show its C100.
    rs->MoveNext();
    EXPECT_EQ(rs->Field("C2")->StringValue(), "second");
    EXPECT_TRUE(rs->Field("C100")->IsNull());

    auto check = db->SQLSelect("SELECT C65, C100 FROM W WHERE rowID = 1");
    EXPECT_TRUE(check->Field("C65")->IsNull());
    EXPECT_EQ(check->Field("C100")->StringValue(), "new");
}

// Text that ends, cuts back or opens a transaction behind its owner's back is refused,
// including where SQLite calls the statement read-only.
class TransactionVerbFromAnotherThread : public ::testing::TestWithParam<const char*> {};

TEST_P(TransactionVerbFromAnotherThread, IsRefusedAndTheOwnersWorkStays)
{
    auto db = memoryDb();
    ASSERT_TRUE(db->BeginTransaction());
    ASSERT_TRUE(db->SQLExecute("INSERT INTO T (Name) VALUES ('outer')"));
    // A second level, so that the texts naming a savepoint are tried while a nested level is open.
    ASSERT_TRUE(db->BeginTransaction());
    ASSERT_TRUE(db->SQLExecute("INSERT INTO T (Name) VALUES ('inner')"));
    bool ran = true, error = false;
    std::thread other([&] {
        ran = db->SQLExecute(QString::fromUtf8(GetParam()));
        error = db->Error();
    });
    other.join();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(error);
    EXPECT_EQ(db->TransactionDepth(), 2);
    EXPECT_TRUE(db->TransactionOwnedByThisThread());
    // SQLite reports autocommit as off while a transaction is open, which confirms the wrapper's
    // own depth with the connection's real state.
    EXPECT_FALSE(sqlite3_get_autocommit(db->Handle()));
    EXPECT_EQ(count(db), 2);
    // One Commit for each of the two levels; both succeed only if the other thread ended neither.
    ASSERT_TRUE(db->Commit());
    ASSERT_TRUE(db->Commit());
    EXPECT_EQ(count(db), 2);
}

// The verbs stand at the start, behind another statement, or behind a comment, so looking at the
// first word of the text would not be enough. END is SQLite's other word for COMMIT.
INSTANTIATE_TEST_SUITE_P(Texts, TransactionVerbFromAnotherThread,
                         ::testing::Values("SELECT 1; COMMIT", "ROLLBACK TO orv_level_2", "SELECT 1; BEGIN",
                                           "RELEASE orv_level_2", "SAVEPOINT intruder", "SELECT 1; /* c */ END"));

TEST(SQLiteDatabase, TransactionVerbsRunOnlyThroughTheTransactionCalls)
{
    auto db = memoryDb();
    // A lone verb is the nested call; inside other text, or prepared, it is refused.
    ASSERT_TRUE(db->SQLExecute("BEGIN"));
    EXPECT_EQ(db->TransactionDepth(), 1);
    // A trailing semicolon still leaves the verb alone in the text, so it counts as the commit
    // call.
    ASSERT_TRUE(db->SQLExecute("COMMIT;"));
    EXPECT_EQ(db->TransactionDepth(), 0);
    for (const char* text : {"INSERT INTO T (Name) VALUES ('a'); BEGIN", "SAVEPOINT s", "-- note\n RELEASE s"}) {
        EXPECT_FALSE(db->SQLExecute(QString::fromUtf8(text))) << text;
        EXPECT_EQ(db->ErrorCode(), SQLITE_MISUSE) << text;
        // Autocommit being on shows that no transaction was left open by the refused text, which
        // matters for the first one, whose BEGIN follows a statement that did run.
        EXPECT_TRUE(sqlite3_get_autocommit(db->Handle())) << text;
    }
    // Preparing the verb is accepted; the refusal comes when it is run, and no level may be opened
    // by it.
    auto prepared = db->Prepare("BEGIN IMMEDIATE");
    ASSERT_TRUE(prepared);
    EXPECT_FALSE(prepared->SQLExecute());
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_TRUE(sqlite3_get_autocommit(db->Handle()));
    EXPECT_EQ(count(db), 1); // the statement before the refused verb ran, as any statement before a failure
}

TEST(SQLiteDatabase, ATransactionOpenedBehindTheWrapperIsRolledBackAndTheCallFails)
{
    auto db = memoryDb();
    // Opens a transaction the wrapper does not count, so no thread owns it and nobody would ever
    // commit it.
    ASSERT_EQ(sqlite3_exec(db->Handle(), "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    // The insert itself is valid, but its row would sit in that ownerless transaction. The call
    // must fail and the row must go, since reporting success would promise data that is never
    // kept.
    EXPECT_FALSE(db->SQLExecute("INSERT INTO T (Name) VALUES ('nobody owns this')"));
    EXPECT_TRUE(db->ErrorMessage().contains("outside BeginTransaction"));
    EXPECT_TRUE(sqlite3_get_autocommit(db->Handle()));
    EXPECT_EQ(count(db), 0);
    EXPECT_TRUE(db->SQLExecute("INSERT INTO T (Name) VALUES ('kept')"));
    EXPECT_EQ(count(db), 1);
}

TEST(SQLiteDatabase, AThreadThatEndsWithItsTransactionOpenHasItRolledBack)
{
    auto db = memoryDb();
    // Created before the thread starts, so that the message logged as the thread ends is caught.
    DebugLog::Capture log;
    std::thread first([&] {
        // Called twice so that two levels are open at the end: the log must name depth 2 and the
        // rollback must clear both.
        db->BeginTransaction();
        db->BeginTransaction();
        db->SQLExecute("INSERT INTO T (Name) VALUES ('orphan')");
        // Leaves an error in this thread's state, which the second thread must not inherit.
        db->SQLExecute("this is no sql");
    });
    first.join();
    // The rollback must be finished when join() returns, since nothing else is called before this
    // check.
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_EQ(count(db), 0);
    EXPECT_TRUE(log.contains("ended with its transaction open (depth 2); rolled back"));
    // The show is free again, and a later thread (often given the ended one's id)
    // neither owns anything nor sees the ended thread's error.
    EXPECT_TRUE(db->SQLExecute("INSERT INTO T (Name) VALUES ('main')"));
    bool sawError = true, owns = true, wrote = false;
    std::thread second([&] {
        sawError = db->Error();
        owns = db->TransactionOwnedByThisThread();
        wrote = db->SQLExecute("INSERT INTO T (Name) VALUES ('second')");
    });
    second.join();
    EXPECT_FALSE(sawError);
    EXPECT_FALSE(owns);
    EXPECT_TRUE(wrote);
    EXPECT_EQ(count(db), 2);
}

TEST(SQLiteDatabase, AThreadEndingAfterItsConnectionWentIsHarmless)
{
    auto db = memoryDb();
    // The latches fix the order: the worker opens a transaction and lets go of its pointer, the
    // main thread drops the last one, and then the worker ends.
    std::latch used(1), dropped(1);
    // The thread gets its own copy of the pointer, and the lambda is mutable so that it can reset
    // that copy. A captured reference would leave the worker using the main thread's variable.
    std::thread worker([&used, &dropped, held = db]() mutable {
        held->BeginTransaction();
        held.reset();
        used.count_down();
        dropped.wait(); // ends after the connection is gone, its transaction with it
    });
    used.wait();
    db.reset();
    dropped.count_down();
    worker.join();
    // There is no value to check; the test passes if the thread's end does not touch the
    // connection that is gone.
    SUCCEED();
}

TEST(SQLiteDatabase, InterruptStopsAStatementRunningOnAnotherThread)
{
    auto db = memoryDb();
    db->Interrupt(); // nothing running: no effect on what comes next
    ASSERT_TRUE(db->SQLExecute("INSERT INTO T (Name) VALUES ('a')"));
    std::atomic<bool> started{false};
    bool ok = true;
    int64_t code = 0;
    std::thread endless([&] {
        started = true;
        // The recursion has no limit, and count(*) gives no row before its input ends, so this
        // statement can stop only by being interrupted.
        ok = db->SQLExecute("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c");
        code = db->ErrorCode();
    });
    while (!started)
        std::this_thread::yield();
    // The flag is set just before the call, so the pause gives the statement time to start
    // running. An interrupt with nothing running has no effect on what comes next.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto t0 = std::chrono::steady_clock::now();
    db->Interrupt();
    endless.join();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
    EXPECT_FALSE(ok);
    EXPECT_EQ(code, SQLITE_INTERRUPT);
    // The interrupt ends the running statement and nothing more: the connection must take the next
    // write.
    EXPECT_TRUE(db->SQLExecute("INSERT INTO T (Name) VALUES ('b')"));
    db->Close();
    // Interrupting a closed connection must do nothing.
    db->Interrupt();
}

TEST(SQLiteDatabase, TemporaryTextAndBlobValuesAreCopiedWhenBound)
{
    auto db = memoryDb();
    auto insert = db->Prepare("INSERT INTO T (Name, Pic) VALUES (?, ?)");
    ASSERT_TRUE(insert);
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(insert->Execute([i](SQLiteBinder& b) {
            // The temporary string dies at the end of this line, before the statement runs. Its 7
            // digits match the 7 letters of the next string, so a binder that kept the pointer
            // would probably store 'xxxxxxx'.
            b.Text(0, QString::number(1000000 + i));
            const QString reuse(7, QLatin1Char('x')); // takes the freed temporary's block
            b.Blob(1, QByteArray::number(2000000 + i));
            const QByteArray reuseToo(7, 'y');
            (void)reuse;
            (void)reuseToo;
        }));
    }
    auto rs = db->SQLSelect("SELECT Name, Pic FROM T ORDER BY rowID");
    ASSERT_EQ(rs->RecordCount(), 20);
    for (int i = 0; !rs->AfterLastRow(); rs->MoveNext(), ++i) {
        EXPECT_EQ(rs->Field("Name")->StringValue(), QString::number(1000000 + i));
        EXPECT_EQ(rs->Field("Pic")->BlobValue(), QByteArray::number(2000000 + i));
    }
}

// A run leaves no parameter holding what the run before bound, also past the first
// 1,024 parameters, where the binder keeps its marks apart.
TEST(SQLiteDatabase, ParametersARunLeavesUnboundAreNullAlsoInAWideStatement)
{
    auto db = SQLiteDatabase::create();
    ASSERT_TRUE(db->CreateDatabase());
    // Above 1,024 and still below SQLite's default limit of 2,000 columns.
    constexpr int kColumns = 1100;
    QStringList columns, marks;
    for (int i = 0; i < kColumns; ++i) {
        columns << QStringLiteral("C%1").arg(i);
        marks << QStringLiteral("?");
    }
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("CREATE TABLE W (%1)").arg(columns.join(','))));
    auto insert = db->Prepare(QStringLiteral("INSERT INTO W VALUES (%1)").arg(marks.join(',')));
    ASSERT_TRUE(insert);
    // The first run binds all 1,100 parameters, so any value left over in the next run has a text
    // that gives it away.
    ASSERT_TRUE(insert->Execute([](SQLiteBinder& b) {
        for (int i = 0; i < kColumns; ++i)
            b.Text(i, QStringLiteral("first %1").arg(i));
    }));
    // Binds one parameter on each side of the 1,024 mark and leaves the other 1,098 unbound.
    ASSERT_TRUE(insert->Execute([](SQLiteBinder& b) {
        b.Text(5, QStringLiteral("five"));
        b.Text(1050, QStringLiteral("wide"));
    }));
    // Table W declares no rowID column, so this is SQLite's built-in one, and 2 is the second
    // run's row. C1049 and C1099 lie past the mark and C0 before it.
    auto rs = db->SQLSelect("SELECT C5, C1050, C1049, C1099, C0 FROM W WHERE rowID = 2");
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "five");
    EXPECT_EQ(rs->IdxField(2)->StringValue(), "wide");
    for (int column : {3, 4, 5})
        EXPECT_TRUE(rs->IdxField(column)->IsNull()) << column;
    rs = db->SQLSelect("SELECT C1099 FROM W WHERE rowID = 1");
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "first 1099");
}

// A temporary database has no file name, holds what is written to it beyond its
// cache, and is gone with its connection.
TEST(SQLiteDatabase, ATemporaryDatabaseKeepsWhatOutgrowsItsCache)
{
    auto db = SQLiteDatabase::createTemporary();
    ASSERT_TRUE(db->CreateDatabase());
    EXPECT_TRUE(db->DatabaseFile().isEmpty());
    // A positive cache_size counts pages, so about ten pages stay in memory.
    ASSERT_TRUE(db->SQLExecute("PRAGMA cache_size = 10"));
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE T (rowID integer PRIMARY KEY, Name varchar)"));
    // One transaction around the inserts means that the changed pages pile up until the commit and
    // have to be moved out of the small cache.
    ASSERT_TRUE(db->BeginTransaction());
    auto insert = db->Prepare("INSERT INTO T (Name) VALUES (?)");
    const QString name(500, QLatin1Char('n'));
    for (int i = 0; i < 2000; ++i) // about a megabyte: far past ten pages
        ASSERT_TRUE(insert->Execute([&](SQLiteBinder& b) { b.Text(0, name + QString::number(i)); }));
    ASSERT_TRUE(db->Commit());
    auto rs = db->SQLSelect("SELECT count(*), max(Name) FROM T");
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 2000);
    // Names compare as text, so the suffix "999" sorts above "1999": its first digit is the larger
    // one.
    EXPECT_EQ(rs->IdxField(2)->StringValue(), name + QStringLiteral("999"));
    // Closing discards the database. The next CreateDatabase on the same object succeeds but
    // starts without table T, so the select gives no record set.
    db->Close();
    ASSERT_TRUE(db->CreateDatabase());
    EXPECT_FALSE(db->SQLSelect("SELECT count(*) FROM T")); // a new, empty one
}

// A run of a cached statement that leaves a parameter unbound writes NULL there,
// never the value of the run before; text of every kind reads back as it was bound.
TEST(SQLiteDatabase, ReusedStatementsBindOnlyThisRunsValues)
{
    auto db = memoryDb();
    auto insert = db->Prepare("INSERT INTO T (Name, Num, Pic) VALUES (?, ?, ?)");
    ASSERT_TRUE(insert);
    // A lone surrogate cannot be stored: it reads back as the replacement character.
    const std::pair<QString, QString> texts[]
        = {{QStringLiteral("plain"), QStringLiteral("plain")},
           {QString(), QString()},
           {QStringLiteral("Gr\u00fcn \u00e9t\u00e9 \u4e2d\u6587"), QStringLiteral("Gr\u00fcn \u00e9t\u00e9 \u4e2d\u6587")},
           {QString::fromUtf16(u"pair \U0001F3AD end"), QString::fromUtf16(u"pair \U0001F3AD end")},
           {QString(QChar(0xD800)) + QStringLiteral("lone"), QString(QChar(0xFFFD)) + QStringLiteral("lone")}};
    // Fills all three parameters, so that the 7 or the bytes would show in the later rows if a run
    // kept them.
    ASSERT_TRUE(insert->Execute([&](SQLiteBinder& b) {
        b.Text(0, QStringLiteral("first"));
        b.Integer(1, 7);
        b.Blob(2, QByteArray("bytes"));
    }));
    for (const auto& text : texts)
        ASSERT_TRUE(insert->Execute([&](SQLiteBinder& b) { b.Text(0, text.first); }));
    auto rs = db->SQLSelect("SELECT Name, Num, Pic FROM T ORDER BY rowID");
    // One full row and five with just the name bound.
    ASSERT_EQ(rs->RecordCount(), 6);
    EXPECT_EQ(rs->Field("Num")->IntegerValue(), 7);
    rs->MoveNext();
    for (const auto& [bound, expected] : texts) {
        SCOPED_TRACE(expected.toStdString());
        EXPECT_TRUE(rs->Field("Num")->IsNull());
        EXPECT_TRUE(rs->Field("Pic")->IsNull());
        EXPECT_FALSE(rs->Field("Name")->IsNull()); // an empty text stays text
        EXPECT_EQ(rs->Field("Name")->StringValue(), expected);
        rs->MoveNext();
    }
}

// The texts of one run are bound in place from blocks kept with the statement:
// a row of many texts fills several blocks, a long text is copied instead, and
// a later, shorter run overwrites the blocks without touching the rows written.
TEST(SQLiteDatabase, ManyAndLongTextsOfOneRunReadBackExactlyRunAfterRun)
{
    auto db = memoryDb();
    QStringList columns, marks;
    for (int c = 0; c < 40; ++c) {
        columns << QStringLiteral("C%1").arg(c);
        marks << QStringLiteral("?");
    }
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE W (" + columns.join(", ") + ")"));
    auto insert = db->Prepare("INSERT INTO W (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")");
    ASSERT_TRUE(insert);
    // Each text's length by run and column: short, crossing block edges, past the in-place limit.
    auto text = [](int run, int c) {
        // The length depends on run and column, so a column changes size from run to run: column 0
        // gets 3, 700, 5000, 40000, 3 and 700 letters.
        const int lengths[] = {3, 700, 5000, 40000};
        // The letter and the ending identify the cell: run 0, column 2 is 5000 times 'c' and then
        // "é0.2". The é takes two bytes in UTF-8, so a length counted in characters would cut the
        // text short.
        return QString(lengths[(run + c) % 4], QChar(u'a' + c % 26)) + QStringLiteral("é%1.%2").arg(run).arg(c);
    };
    const int runs = 6;
    for (int run = 0; run < runs; ++run)
        ASSERT_TRUE(insert->Execute([&](SQLiteBinder& b) {
            for (int c = 0; c < 40; ++c)
                b.Text(c, text(run, c));
        }));
    // A run binding only its first column leaves the others NULL.
    ASSERT_TRUE(insert->Execute([](SQLiteBinder& b) { b.Text(0, QStringLiteral("only")); }));
    auto rs = db->SQLSelect("SELECT * FROM W ORDER BY rowid");
    ASSERT_EQ(rs->RecordCount(), runs + 1);
    // The rows are compared after the last run, so a row that still shared memory with the
    // statement's blocks would show a later text. The loop ends on the extra row, which is checked
    // next.
    for (int run = 0; run < runs; ++run, rs->MoveNext())
        for (int c = 0; c < 40; ++c)
            ASSERT_EQ(rs->IdxField(c + 1)->StringValue(), text(run, c)) << run << " " << c;
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "only");
    for (int c = 1; c < 40; ++c)
        EXPECT_TRUE(rs->IdxField(c + 1)->IsNull()) << c;
}

// Only the named columns of the one row change; a column name is quoted, so a
// name that would end the statement is taken as a (missing) column.
TEST(SQLiteDatabase, UpdateRowColumnsWritesOnlyTheNamedColumnsOfOneRow)
{
    auto db = memoryDb();
    // The two rows get the IDs 1 and 2.
    ASSERT_TRUE(db->SQLExecute("INSERT INTO T (Name, Num) VALUES ('a', 1), ('b', 2)"));
    // Values go to columns by position: 7 to Num and 2.5 to Real, in the row with ID 2. Row 1
    // keeps its 1, and Name keeps 'b'.
    EXPECT_TRUE(db->UpdateRowColumns("T", {"Num", "Real"}, {QVariant(7), QVariant(2.5)}, 2));
    auto rs = db->SQLSelect("SELECT Name, Num, Real FROM T ORDER BY rowID");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IdxField(2)->IntegerValue(), 1);
    rs->MoveNext();
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "b");
    EXPECT_EQ(rs->IdxField(2)->IntegerValue(), 7);
    EXPECT_DOUBLE_EQ(rs->IdxField(3)->DoubleValue(), 2.5);

    // With no columns there is nothing to write, which counts as success; one column without a
    // value is a mismatch and is refused.
    EXPECT_TRUE(db->UpdateRowColumns("T", {}, {}, 1));
    EXPECT_FALSE(db->UpdateRowColumns("T", {"Num"}, {}, 1));
    // Unquoted, this name would set Num to 0 in both rows and turn the rest of the statement, its
    // row condition included, into a comment.
    EXPECT_FALSE(db->UpdateRowColumns("T", {"Num = 0; --"}, {QVariant(3)}, 1));
    // 1 + 7 = 8 shows that the refused calls changed neither row.
    EXPECT_EQ(db->SQLSelect("SELECT sum(Num) FROM T")->IdxField(1)->IntegerValue(), 8);
}
