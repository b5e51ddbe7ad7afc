/*
 * Runs SQL through a connection's guarded calls and checks that one reading statement gives its
 * rows while writing, file-creating and multi-statement texts are refused with an error. The guard
 * tests write a two-row file, close it and open it again on a connection of their own. Refusals
 * are judged by the return value and error flag of the call, and in two tests also by the file's
 * bytes before and after. The last two tests leave the guard: one connects read-only, the other
 * checks which message a failed select leaves behind.
 */
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteRow.h"

#include "support/TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A show-like file with one table, closed again, so each test opens it itself.
QString writeFile(const QTemporaryDir& dir)
{
    // The directory goes when the QTemporaryDir is destroyed, so callers declare it before their
    // connection, which is then destroyed first.
    const QString path = dir.filePath("data.sqlite");
    auto db = SQLiteDatabase::create(path);
    // EXPECT instead of ASSERT: a fatal assertion returns void, which a function with a result
    // cannot do.
    EXPECT_TRUE(db->CreateDatabase());
    EXPECT_TRUE(db->SQLExecute("CREATE TABLE Cues (ID INTEGER PRIMARY KEY, Label TEXT)"));
    // SQLite numbers the rows 1 and 2 in this order; later tests rely on 'Two' having ID 2.
    EXPECT_TRUE(db->SQLExecute("INSERT INTO Cues (Label) VALUES ('One'), ('Two')"));
    db->Close();
    return path;
}

} // namespace

TEST(GuardedSelect, RunsOneReadingStatementAndRefusesEverythingElse)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir);
    // Nothing in the test creates this file itself, so finding it at the end would mean that
    // ATTACH or VACUUM INTO had run.
    const QString probe = dir.filePath("probe.sqlite");
    const QByteArray before = TestFiles::Bytes(path);
    // A writable connection: the guard alone must hold.
    auto db = SQLiteDatabase::create(path);
    ASSERT_TRUE(db->Connect());

    // Leading blanks, a comment, a WITH clause and one closing semicolon all still count as a
    // single reading statement.
    auto rows = db->SelectGuarded("  -- the labels\n WITH l AS (SELECT Label FROM Cues) SELECT Label FROM l ORDER BY Label;");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 2);
    EXPECT_FALSE(db->Error());

    // Several of these begin like a permitted text: a SELECT followed by a second statement, a
    // WITH that leads to a DELETE, and a word that only starts with SELECT. A check of the first
    // letters alone would let them through.
    const QString refused[] = {
        "SELECT 1; DROP TABLE Cues",
        "ATTACH DATABASE '" + probe + "' AS p",
        "VACUUM INTO '" + probe + "'",
        "SELECT load_extension('x')",
        "DELETE FROM Cues",
        "WITH x AS (SELECT 1) DELETE FROM Cues",
        "SELECT * FROM Cues; SELECT 1",
        "PRAGMA writable_schema = 1",
        "",
        "SELECTED",
    };
    for (const QString& sql : refused) {
        SCOPED_TRACE(sql.toStdString());
        EXPECT_FALSE(db->SelectGuarded(sql));
        EXPECT_TRUE(db->Error());
        EXPECT_FALSE(db->PrepareGuarded(sql));
        EXPECT_TRUE(db->Error());
        bool called = false;
        // The lambda assigns and does not compare: one row handed over would set the flag, even if
        // the walk then answered false.
        EXPECT_FALSE(db->SelectEachGuarded(sql, {}, [&](const SQLiteRow&) { return called = true; }));
        EXPECT_FALSE(called);
    }
    // The two refusals differ in their message: a text that is not a SELECT gets a fixed sentence,
    // while a forbidden function inside a real SELECT gets SQLite's own authorizer wording.
    EXPECT_FALSE(db->SelectGuarded("DELETE FROM Cues"));
    EXPECT_EQ(db->ErrorMessage(), "Only one SELECT statement can be run.");
    EXPECT_FALSE(db->SelectGuarded("SELECT load_extension('x')"));
    EXPECT_TRUE(db->ErrorMessage().startsWith("not authorized")) << db->ErrorMessage().toStdString();
    // Closing first makes sure that the bytes compared below are what the connection finally left
    // in the file.
    db->Close();
    EXPECT_FALSE(QFileInfo::exists(probe));
    EXPECT_EQ(TestFiles::Bytes(path), before);
}

TEST(GuardedSelect, PreparedAndWalkedFormsBindValuesAndTakeDoubleQuotesAsNames)
{
    QTemporaryDir dir;
    auto db = SQLiteDatabase::create(writeFile(dir));
    ASSERT_TRUE(db->Connect());
    auto stmt = db->PrepareGuarded("SELECT \"Label\" FROM \"Cues\" WHERE ID = ?");
    ASSERT_TRUE(stmt);
    auto rows = stmt->SQLSelect({2});
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->FieldText("Label"), "Two");

    QStringList seen;
    // Binder positions count from 0, so 0 fills the first question mark. The pattern T% matches
    // 'Two' and not 'One'.
    EXPECT_TRUE(db->SelectEachGuarded(
        "SELECT Label FROM Cues WHERE Label LIKE ?", [](SQLiteBinder& b) { b.Text(0, "T%"); },
        [&](const SQLiteRow& row) {
            seen << row.Text(0);
            return true;
        }));
    EXPECT_EQ(seen, QStringList{"Two"});
}

// Valid reading queries mean under the guard what they mean anywhere else, on
// a writable and on a read-only connection, each fresh (a table-valued function
// is first used there): a double-quoted word that names no column is a text, as
// in a query typed with typographic quotes that became straight ones.
TEST(GuardedSelect, ValidReadingQueriesGiveTheRowsTheyGiveUnguarded)
{
    struct Case {
        const char* sql;
        QStringList rows; // the first column of each row
    };
    // In the second case "Label" names a column and "Two" does not, so the condition reads Label
    // <> 'Two' and leaves 'One'. In the third, "Missing" names no column and comes back as its own
    // text for the row with ID 1.
    const Case cases[] = {
        {"SELECT Label, Label FROM Cues WHERE Label = \"Two\"", {"Two"}},
        {"SELECT \"Label\", ID FROM Cues WHERE \"Label\" <> \"Two\"", {"One"}},
        {"SELECT \"Missing\" FROM Cues WHERE ID = 1", {"Missing"}},
        {"SELECT value FROM json_each('[\"a\", \"b\"]')", {"a", "b"}},
        {"SELECT name FROM pragma_table_info('Cues') ORDER BY cid", {"ID", "Label"}},
    };
    QTemporaryDir dir;
    const QString path = writeFile(dir);
    for (const bool readOnly : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.sql) + (readOnly ? " (read-only)" : ""));
            auto db = SQLiteDatabase::create(path);
            ASSERT_TRUE(readOnly ? db->ConnectReadOnly() : db->Connect());
            QStringList walked;
            EXPECT_TRUE(db->SelectEachGuarded(c.sql, {}, [&](const SQLiteRow& row) {
                walked << row.Text(0);
                return true;
            })) << db->ErrorMessage().toStdString();
            EXPECT_EQ(walked, c.rows);
            QStringList selected;
            // A refused select leaves the list empty, so the comparison below fails and prints the
            // message. IdxField counts columns from 1, while the row's Text above counts from 0.
            if (auto rows = db->SelectGuarded(c.sql))
                for (; !rows->AfterLastRow(); rows->MoveNext())
                    selected << rows->IdxField(1)->StringValue();
            EXPECT_EQ(selected, c.rows) << db->ErrorMessage().toStdString();
            EXPECT_TRUE(db->PrepareGuarded(c.sql));
        }
    }
}

// A guarded text that would write stays refused now that a table-valued function
// may declare itself: through the schema table, or through pragma_optimize,
// which analyzes while the statement steps.
TEST(GuardedSelect, WritesThroughTheSchemaOrAPragmaStayRefused)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir);
    auto db = SQLiteDatabase::create(path);
    ASSERT_TRUE(db->Connect());
    // An index without statistics that a query has used: optimize would analyze it.
    ASSERT_TRUE(db->SQLExecute("CREATE INDEX CuesLabel ON Cues (Label)"));
    // Taken after the index is created, because that permitted write changes the file too.
    const QByteArray before = TestFiles::Bytes(path);
    ASSERT_TRUE(db->SelectGuarded("SELECT ID FROM Cues WHERE Label = 'One'"));
    for (const char* sql :
         {"WITH x AS (SELECT 1) UPDATE sqlite_master SET sql = ''", "WITH x AS (SELECT 1) UPDATE Cues SET Label = 'x'",
          "SELECT * FROM pragma_optimize(65538)", "SELECT count(*) FROM PRAGMA_OPTIMIZE",
          "SELECT 1 WHERE EXISTS (SELECT 1 FROM main.pragma_optimize)"}) {
        SCOPED_TRACE(sql);
        EXPECT_FALSE(db->SelectGuarded(sql));
        EXPECT_TRUE(db->Error());
    }
    db->Close();
    EXPECT_EQ(TestFiles::Bytes(path), before);
}

TEST(ReadOnlyConnect, RefusesWritesAndCreatesNoFile)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir);
    auto db = SQLiteDatabase::create(path);
    ASSERT_TRUE(db->ConnectReadOnly());
    EXPECT_TRUE(db->IsReadOnly());
    EXPECT_FALSE(db->SQLExecute("INSERT INTO Cues (Label) VALUES ('Three')"));
    EXPECT_TRUE(db->Error());
    // Reading still works after the refused insert, and the count of 2 shows that it added
    // nothing.
    auto rows = db->SQLSelect("SELECT count(*) AS n FROM Cues");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->FieldText("n"), "2");

    const QString missing = dir.filePath("missing.sqlite");
    auto none = SQLiteDatabase::create(missing);
    EXPECT_FALSE(none->ConnectReadOnly());
    EXPECT_TRUE(none->Error());
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(SQLiteDatabase::create()->ConnectReadOnly());
}

TEST(SQLiteSelectErrors, AFailedSelectWithoutRowsKeepsTheMessageOfItsStep)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.sqlite");
    auto db = SQLiteDatabase::create(path);
    ASSERT_TRUE(db->CreateDatabase());
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE T (x INTEGER)"));
    ASSERT_TRUE(db->SQLExecute("CREATE VIEW V AS SELECT x FROM T"));
    ASSERT_TRUE(db->SQLExecute("DROP TABLE T"));
    // The view's name is bound, so preparing succeeds and the dropped table is missed only when
    // the statement steps. The select then gives no record set, and the message must be the one
    // from that step.
    auto stmt = db->Prepare("SELECT name, type FROM pragma_table_info(?)");
    ASSERT_TRUE(stmt);
    EXPECT_FALSE(stmt->SQLSelect({"V"}));
    EXPECT_EQ(db->ErrorMessage().toStdString(), "no such table: main.T");
}
