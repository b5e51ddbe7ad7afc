/*
 * Walks query results row by row through SelectEach, which calls back for each row and answers
 * whether the walk went well. The tests check what a row's typed reads give, how a callback ends a
 * walk, which texts are refused before a first row, and what closing, interrupting or other
 * threads do in the middle of one. Most start from a fresh four-row table, and the two
 * parameterized suites run one body over a list of named cases. A false answer goes with an error
 * code, while a walk stopped by its callback still answers true.
 */
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/RecordSet.h"

#include <gtest/gtest.h>
#include <chrono>
#include <future>
#include <sqlite3.h>

namespace {

// The rows hold the edge cases the tests read: channel 2 has a NULL level, channel 3 a NULL name
// and an empty blob, which must stay distinct from the NULL blobs of channels 2 and 4.
SQLiteDatabasePtr walkDb()
{
    auto db = SQLiteDatabase::create();
    EXPECT_TRUE(db->CreateDatabase());
    EXPECT_TRUE(db->SQLExecute("CREATE TABLE Cue (rowID integer PRIMARY KEY, Channel integer, Level double, "
                               "Name varchar, Pic blob)"));
    EXPECT_TRUE(db->SQLExecute("INSERT INTO Cue (Channel, Level, Name, Pic) VALUES "
                               "(1, 0.5, 'Intens', x'00ff'), (2, NULL, 'Pan', NULL), (3, 75, NULL, x''), "
                               "(4, 1.25, 'Zoom', NULL)"));
    return db;
}

// Answers -1 when the select fails, so a failed count cannot pass for an empty table. The name
// goes into the SQL unquoted and must be a plain table name.
int64_t rows(const SQLiteDatabasePtr& db, const char* table)
{
    auto rs = db->SQLSelect(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table));
    return rs ? rs->IdxField(1)->IntegerValue() : -1;
}

} // namespace

TEST(SelectEach, WalksTheRowsWithTypedReadsByIndexAndName)
{
    auto db = walkDb();
    ASSERT_FALSE(db->SQLExecute("no sql")); // a success clears the earlier failure
    QStringList seen;
    const bool ok = db->SelectEach(
        "SELECT Channel, Level, Name, Pic, Channel * 2 AS Twice FROM Cue WHERE Channel >= ? ORDER BY Channel",
        [](SQLiteBinder& b) { b.Integer(0, 2); },
        [&](const SQLiteRow& row) {
            EXPECT_EQ(row.ColumnCount(), 5);
            EXPECT_EQ(row.ColumnName(4), "Twice");
            // Column names are found whatever their case: the query says Pic and Twice, the reads
            // say pic and TWICE.
            EXPECT_EQ(row.ColumnIndex("pic"), 3);
            EXPECT_EQ(row.Integer("TWICE"), row.Integer(0) * 2);
            // An empty blob and a NULL both give empty hex, so the last part tells them apart.
            // Channel 3 is the second row found: row number 1, level 75, NULL name and empty blob
            // give "1:3|75|null||blob".
            seen << QStringLiteral("%1:%2|%3|%4|%5|%6")
                        .arg(row.RowNumber())
                        .arg(row.Integer("Channel"))
                        .arg(row.IsNull(1) ? QStringLiteral("null") : QString::number(row.Double("level")))
                        .arg(row.IsNull("Name") ? QStringLiteral("null") : row.Text(2))
                        .arg(QString::fromLatin1(row.Blob(3).toHex()))
                        .arg(row.IsNull(3) ? QStringLiteral("null") : QStringLiteral("blob"));
            return true;
        });
    EXPECT_TRUE(ok);
    EXPECT_FALSE(db->Error());
    EXPECT_EQ(seen, QStringList({"0:2|null|Pan||null", "1:3|75|null||blob", "2:4|1.25|Zoom||null"}));
}

TEST(SelectEach, ValuesKeepTheirStoredTypeAndAbsentColumnsReadAsNull)
{
    auto db = walkDb();
    ASSERT_TRUE(db->SelectEach("SELECT Channel, Level, Name, Pic FROM Cue WHERE Channel = 1", {}, [](const SQLiteRow& row) {
        EXPECT_EQ(row.Value(0).typeId(), QMetaType::LongLong);
        EXPECT_EQ(row.Value(1).typeId(), QMetaType::Double);
        EXPECT_EQ(row.Value(2), QVariant(QStringLiteral("Intens")));
        // The length is given because the first byte is zero, which would end a plain C string at
        // once.
        EXPECT_EQ(row.Value("Pic").toByteArray(), QByteArray("\x00\xff", 2));
        EXPECT_TRUE(row.Boolean(0));
        EXPECT_EQ(row.ColumnIndex("Missing"), -1);
        EXPECT_TRUE(row.IsNull("Missing"));
        // The query has columns 0 to 3. Indexes outside them, here 9, -1 and 4, read as null, 0 or
        // an empty text and do not fail the walk.
        EXPECT_TRUE(row.IsNull(9));
        EXPECT_EQ(row.Integer(-1), 0);
        EXPECT_EQ(row.Text(4), QString());
        EXPECT_FALSE(row.Value("Missing").isValid());
        return true;
    }));
}

TEST(SelectEach, Utf8ViewsTellNullFromTheEmptyText)
{
    auto db = walkDb();
    ASSERT_TRUE(db->SelectEach("SELECT NULL, '', 'Grün', 12", {}, [](const SQLiteRow& row) {
        EXPECT_TRUE(row.Utf8(0).isNull());
        EXPECT_FALSE(row.Utf8(1).isNull());
        EXPECT_TRUE(row.Utf8(1).isEmpty());
        // The expected bytes are the UTF-8 form of the letter ü, two bytes long, so the view holds
        // five bytes for four letters.
        EXPECT_EQ(row.Utf8(2), QByteArrayView("Gr\xc3\xbcn"));
        EXPECT_EQ(row.Utf8(3), QByteArrayView("12"));
        EXPECT_TRUE(row.Utf8(4).isNull());
        return true;
    }));
}

TEST(SelectEach, FieldReadsGiveWhatARecordSetsFieldGives)
{
    auto db = SQLiteDatabase::create();
    ASSERT_TRUE(db->CreateDatabase());
    // V has no declared type, so SQLite converts nothing on insert and numbers, texts and the blob
    // keep the type they were written with.
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE T (rowID integer PRIMARY KEY, V)"));
    ASSERT_TRUE(db->SQLExecute("INSERT INTO T (V) VALUES (7), (-2.75), ('12.5abc'), (' 3'), ('&H1F'), ('x'), (NULL), "
                               "(x'3132')"));
    auto records = db->SQLSelect("SELECT V FROM T ORDER BY rowID");
    ASSERT_TRUE(records);
    // Both queries sort by rowID, so moving the record set once per callback keeps the two on the
    // same row. No number is fixed here; the two readers only have to agree.
    ASSERT_TRUE(db->SelectEach("SELECT V FROM T ORDER BY rowID", {}, [&](const SQLiteRow& row) {
        const QString stored = records->IdxField(1)->StringValue();
        EXPECT_EQ(row.FieldInteger(0), records->IdxField(1)->IntegerValue()) << stored.toStdString();
        EXPECT_EQ(row.FieldDouble(0), records->IdxField(1)->DoubleValue()) << stored.toStdString();
        records->MoveNext();
        return true;
    }));
    // Would be false if the walk had delivered fewer rows than the record set holds.
    EXPECT_TRUE(records->AfterLastRow());
}

TEST(SelectEach, TheCallbackEndsTheWalkEarly)
{
    auto db = walkDb();
    int calls = 0;
    EXPECT_TRUE(db->SelectEach("SELECT * FROM Cue ORDER BY Channel", {}, [&](const SQLiteRow& row) {
        ++calls;
        // True for channel 1 goes on, false for channel 2 stops: two calls, and the walk still
        // counts as a success.
        return row.Integer("Channel") < 2;
    }));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(db->Error());
    // The walk's statement is gone: a write needs no open reader to end.
    EXPECT_TRUE(db->SQLExecute("DROP TABLE Cue"));
}

// Texts a walk refuses before reading a row; nothing they hold runs.
struct RefusedWalk {
    const char* name;
    const char* sql;
    int64_t code;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; otherwise failures print raw bytes.
void PrintTo(const RefusedWalk& c, std::ostream* os) { *os << c.name; }

class SelectEachRefuses : public ::testing::TestWithParam<RefusedWalk> {};

TEST_P(SelectEachRefuses, WithAnErrorAndNoRow)
{
    auto db = walkDb();
    int calls = 0;
    EXPECT_FALSE(db->SelectEach(QString::fromUtf8(GetParam().sql), {}, [&](const SQLiteRow&) {
        ++calls;
        return true;
    }));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(db->Error());
    EXPECT_EQ(db->ErrorCode(), GetParam().code);
    EXPECT_FALSE(db->ErrorMessage().isEmpty());
    // All four rows are still there, so neither a lone DELETE nor one behind a SELECT ran. The
    // autocommit check below shows that BEGIN opened no transaction.
    EXPECT_EQ(rows(db, "Cue"), 4);
    EXPECT_TRUE(sqlite3_get_autocommit(db->Handle()));
}

// Texts that SQLite cannot compile give SQLITE_ERROR; those that are empty, write, open a
// transaction or hold two statements give SQLITE_MISUSE. The RETURNING case shows that giving back
// rows does not make a write acceptable.
INSTANTIATE_TEST_SUITE_P(Texts, SelectEachRefuses,
                         ::testing::Values(RefusedWalk{"Syntax", "SELEC * FROM Cue", SQLITE_ERROR},
                                           RefusedWalk{"NoTable", "SELECT * FROM Missing", SQLITE_ERROR},
                                           RefusedWalk{"Empty", "  -- nothing\n", SQLITE_MISUSE},
                                           RefusedWalk{"Write", "DELETE FROM Cue", SQLITE_MISUSE},
                                           RefusedWalk{"WriteReturning", "INSERT INTO Cue (Channel) VALUES (9) RETURNING rowID",
                                                       SQLITE_MISUSE},
                                           RefusedWalk{"TransactionVerb", "BEGIN", SQLITE_MISUSE},
                                           RefusedWalk{"TwoStatements", "SELECT * FROM Cue; DELETE FROM Cue", SQLITE_MISUSE}));

TEST(SelectEach, ABadBindOrAClosedConnectionFails)
{
    auto db = walkDb();
    // The query has one parameter, so position 3 is out of range and the walk fails before any
    // row.
    EXPECT_FALSE(db->SelectEach(
        "SELECT * FROM Cue WHERE Channel = ?", [](SQLiteBinder& b) { b.Integer(3, 1); }, [](const SQLiteRow&) { return true; }));
    EXPECT_EQ(db->ErrorCode(), SQLITE_RANGE);
    db->Close();
    EXPECT_FALSE(db->SelectEach("SELECT 1", {}, [](const SQLiteRow&) { return true; }));
    EXPECT_EQ(db->ErrorCode(), SQLITE_MISUSE);
}

// A walk that its callback cuts short by closing or interrupting the connection.
struct CutWalk {
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture; they get the
    // connection as their argument.
    void (*cut)(SQLiteDatabase&);
    int64_t code;
};
void PrintTo(const CutWalk& c, std::ostream* os) { *os << c.name; }

class SelectEachCut : public ::testing::TestWithParam<CutWalk> {};

TEST_P(SelectEachCut, EndsWithAnErrorAtTheNextStep)
{
    auto db = walkDb();
    int calls = 0;
    EXPECT_FALSE(db->SelectEach("SELECT * FROM Cue", {}, [&](const SQLiteRow&) {
        // The cut comes during the second of four rows and the callback still asks for more, so it
        // is the step to the third row that fails.
        if (++calls == 2)
            GetParam().cut(*db);
        return true;
    }));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(db->ErrorCode(), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(Cuts, SelectEachCut,
                         ::testing::Values(CutWalk{"Close", [](SQLiteDatabase& d) { d.Close(); }, SQLITE_MISUSE},
                                           CutWalk{"Interrupt", [](SQLiteDatabase& d) { d.Interrupt(); }, SQLITE_INTERRUPT}));

TEST(SelectEach, OtherThreadsReadAndWriteWhileTheCallbackRuns)
{
    auto db = walkDb();
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE Log (v)"));
    int calls = 0;
    bool othersRan = false;
    // Declared outside the callback because the destructor of a future from std::async waits for
    // its thread; inside, it would hold up the walk.
    std::future<bool> other;
    EXPECT_TRUE(db->SelectEach("SELECT * FROM Cue ORDER BY Channel", {}, [&](const SQLiteRow&) {
        if (++calls == 1) {
            other = std::async(std::launch::async, [&db] {
                return db->SQLExecute("INSERT INTO Log VALUES (1)") && db->SQLSelect("SELECT * FROM Cue") != nullptr
                       && !db->Error();
            });
            // Held by the walk, the connection would keep the other thread waiting here.
            othersRan = other.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        }
        return true;
    }));
    EXPECT_TRUE(othersRan);
    EXPECT_TRUE(other.get());
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(rows(db, "Log"), 1);
}

TEST(SelectEach, AWalkInsideAnotherThreadsTransactionSeesItsWorkAndStaysAReader)
{
    auto db = walkDb();
    ASSERT_TRUE(db->BeginTransaction());
    ASSERT_TRUE(db->SQLExecute("INSERT INTO Cue (Channel) VALUES (5)"));
    int seen = 0;
    bool ok = false;
    std::thread reader([&] {
        ok = db->SelectEach("SELECT Channel FROM Cue", {}, [&](const SQLiteRow&) {
            ++seen;
            return true;
        });
    });
    // Joining comes before ok and seen are read, since the other thread writes both without a
    // lock.
    reader.join();
    EXPECT_TRUE(ok);
    // Four rows from the setup and the uncommitted one.
    EXPECT_EQ(seen, 5);
    EXPECT_TRUE(db->Commit());
}
