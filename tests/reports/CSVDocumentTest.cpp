/*
 * Pins how a CSV document is written, read and saved, and what a failed report query raises. The
 * CSV tests build a document cell by cell or from raw bytes in a temporary folder, then compare
 * exact bytes or cells, because the writer and the reader are not mirror images: gaps, quotes and
 * outer spaces do not survive the round trip. The last test covers the exception's message and
 * fields.
 */
#include "UnwritableFile.h"

#include "reports/kit/RKT_CSVDocument.h"
#include "reports/kit/RKT_Database.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/OrvException.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// googletest makes a new fixture for each test, so every test starts with an empty folder of its
// own, removed when the test ends.
struct CSVFixture : ::testing::Test {
    QTemporaryDir dir;
    FolderItem file(const QString& name = QStringLiteral("out.csv")) const { return FolderItem(dir.filePath(name)); }

    // Exports a copy, so the caller's document can stay const. The true replaces the file, so
    // repeated calls do not pile up text.
    QByteArray written(const RKT_CSVDocument& document, const QString& name = QStringLiteral("out.csv"))
    {
        auto copy = document;
        EXPECT_TRUE(copy.ExportFile(file(name), true));
        QFile in(file(name).NativePath());
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }
    QByteArray contents() const
    {
        // The marker text lets a comparison tell a file that cannot be opened from an empty one.
        QFile in(file().NativePath());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }
    RKT_CSVDocument read(const QByteArray& bytes, bool header = false)
    {
        // Opened without the Text flag, so line ends reach the reader exactly as the test wrote
        // them. The file is closed before the import so that buffered bytes are on disk.
        QFile out(file(QStringLiteral("in.csv")).NativePath());
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        RKT_CSVDocument document;
        EXPECT_TRUE(document.ImportFile(file(QStringLiteral("in.csv")), header));
        return document;
    }
};

TEST_F(CSVFixture, CellsAreWrittenAsRfc4180LinesEndedByCrLf)
{
    RKT_CSVDocument document;
    document.Cell(0, 0, QStringLiteral("a"));
    document.Cell(0, 1, QStringLiteral("x,y"));
    document.Cell(1, 0, QStringLiteral("5\" Gobo, glass"));
    document.Cell(1, 1, QStringLiteral("plain \"quote\""));
    document.Cell(2, 0, QStringLiteral("a"));
    document.Cell(2, 2, QStringLiteral("c"));
    document.Cell(3, 0, QStringLiteral("two\r\nlines"));
    document.Cell(4, 2, QStringLiteral("late"));
    // Set after column 2 of the same row, so it is written second.
    document.Cell(4, 0, QStringLiteral("early"));
    // A row gives its cells in the order they were set; a gap gives no field.
    EXPECT_EQ(written(document), QByteArray("a,\"x,y\"\r\n"
                                            "\"5\"\" Gobo, glass\",\"plain \"\"quote\"\"\"\r\n"
                                            "a,c\r\n"
                                            "\"two\r\nlines\"\r\n"
                                            "late,early\r\n"));
    // Read back, every quote toggles quoting and is dropped.
    const RKT_CSVDocument back = read(written(document));
    EXPECT_EQ(back.RowCount(), 5);
    EXPECT_EQ(back.Cell(0, 1), QStringLiteral("x,y"));
    EXPECT_EQ(back.Cell(1, 0), QStringLiteral("5 Gobo, glass"));
    EXPECT_EQ(back.Cell(1, 1), QStringLiteral("plain quote"));
    // This cell was set at column 2; the gap before it wrote no field, so it comes back at column
    // 1.
    EXPECT_EQ(back.Cell(2, 1), QStringLiteral("c"));
    EXPECT_EQ(back.Cell(3, 0), QStringLiteral("two\r\nlines"));
}

// Only rows 1 and 5 produce lines. Row 3 has a cell but no text, and the rows between were never
// set. Trimming already shows when the cell is read back, before any export.
TEST_F(CSVFixture, WritingTrimsCellsAndSkipsEmptyRows)
{
    RKT_CSVDocument document;
    document.Cell(1, 0, QStringLiteral("  x \t"));
    document.Cell(3, 0, QString());
    document.Cell(5, 0, QStringLiteral("y"));
    EXPECT_EQ(document.Cell(1, 0), QStringLiteral("x"));
    EXPECT_EQ(written(document), QByteArray("x\r\ny\r\n"));
}

TEST_F(CSVFixture, TheReaderEndsRecordsAtCrLfOnly)
{
    const RKT_CSVDocument lf = read("a,b\nc,d");
    EXPECT_EQ(lf.RowCount(), 1);
    // A lone LF neither ends the record nor stays in the text: b and c on either side of it join
    // into one field.
    EXPECT_EQ(lf.GetRowAsArray(0, false), QStringList({"a", "bc", "d"}));

    const RKT_CSVDocument crlf = read("a,b\r\nc,d\r\n\r\n");
    // The second CR LF ends the row c,d and the third ends an empty line, which counts as a row;
    // the end of the file after it adds none.
    EXPECT_EQ(crlf.RowCount(), 3);
    EXPECT_EQ(crlf.Cell(1, 1), QStringLiteral("d"));
    EXPECT_EQ(crlf.GetRowAsDictionary(2)->Count(), 1); // the empty line: one empty cell
    EXPECT_EQ(crlf.GetRowAsDictionary(3), nullptr);

    const RKT_CSVDocument trailing = read("a,b\r\nc,");
    EXPECT_EQ(trailing.RowCount(), 1); // a last line ending in an empty field is dropped
    const RKT_CSVDocument kept = read("a,b\r\n x ,b");
    EXPECT_EQ(kept.Cell(1, 0), QStringLiteral(" x ")); // read cells are not trimmed
}

// A quote toggles quoting anywhere in a field, so the comma in the third field is data. A
// backslash keeps the next character from acting as a quote or a separator, and both characters
// stay in the text.
TEST_F(CSVFixture, QuotesBackslashesAndLineEndsInsideQuotes)
{
    const RKT_CSVDocument document = read("\"x,y\",\"a\"\"b\",mid\"dle,still\"done,\\\"q,\\,c,\"multi\r\nline\"\r\n");
    EXPECT_EQ(document.GetRowAsArray(0, false), QStringList({"x,y", "ab", "middle,stilldone", "\\\"q", "\\,c", "multi\r\nline"}));
    EXPECT_TRUE(read(QByteArray()).GetRowAsDictionary(0) == nullptr);
}

TEST_F(CSVFixture, HeaderRowsNameColumnsAndShiftDataRows)
{
    RKT_CSVDocument document = read("Channel,Fixture\r\n1,Spot\r\n2,Wash\r\n", true);
    EXPECT_EQ(document.RowCount(), 2);
    EXPECT_EQ(document.Cell(0, QStringLiteral("Fixture")), QStringLiteral("Spot"));
    // With a header, row 0 is the first data row and the header itself is reached as row -1.
    EXPECT_EQ(document.Cell(-1, 1), QStringLiteral("Fixture"));
    EXPECT_THROW(document.Cell(0, QStringLiteral("Missing")), KeyNotFoundException);
    EXPECT_EQ(document.GetHeaderNames(), QStringList({"Channel", "Fixture"}));
    // The leading 2 is the row's number counted from one; the second 2 is its Channel cell.
    EXPECT_EQ(document.GetRowAsArray(1, true), QStringList({"2", "2", "Wash"}));
    EXPECT_EQ(document.GetRowAsArray(7, true), QStringList({""}));
    EXPECT_EQ(written(document), QByteArray("Channel,Fixture\r\n1,Spot\r\n2,Wash\r\n"));
    EXPECT_TRUE(document.HasHeaderRow());

    document.HasHeaderRow(false);
    EXPECT_EQ(document.Cell(0, QStringLiteral("Fixture")), QString());
    EXPECT_EQ(document.GetHeaderNames(), QStringList({"0", "1"}));
    EXPECT_EQ(document.ColumnList(), QStringList({"1", "2"}));
    EXPECT_EQ(RKT_CSVDocument().RowCount(), 0);
}

TEST_F(CSVFixture, ReplacingOrAppendingChangesTheFileOnlyWhenTheWholeTextIsStored)
{
    QFile earlier(file().NativePath());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("old,longer,content\r\n");
    earlier.close();

    RKT_CSVDocument document;
    document.Cell(0, 0, QStringLiteral("new"));
    ASSERT_EQ(written(document), QByteArray("new\r\n"));
    // False appends, so the same line now stands twice and the file holds 10 bytes.
    EXPECT_TRUE(document.ExportFile(file(), false));
    EXPECT_EQ(contents(), QByteArray("new\r\nnew\r\n"));

    // A disk that fills part-way: the replace answers false, the append
    // raises, and either way the file keeps every byte it had.
    for (int row = 1; row < 400; ++row)
        document.Cell(row, 0, QStringLiteral("row %1").arg(row));
    {
        // The file's 10 bytes lie below the limit and the 400 rows far above it, so a write can
        // start and then fail part-way. The braces end this object's life before the file is read
        // back.
        FileSizeLimit full(64);
        ASSERT_TRUE(full.Active());
        EXPECT_FALSE(document.ExportFile(file(), true));
        EXPECT_THROW(document.ExportFile(file(), false), IOException);
    }
    EXPECT_EQ(contents(), QByteArray("new\r\nnew\r\n"));
    // Hidden files are listed too, so a temporary file left by the failed replace would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.csv"});

    EXPECT_FALSE(document.ExportFile(UnwritableFile(), true));
    EXPECT_FALSE(document.ExportFile(FolderItem(), true)); // no file and no CSVFile
    EXPECT_FALSE(document.ImportFile(file(QStringLiteral("missing.csv")), false));
    EXPECT_EQ(RKT_CSVDocument::FromFile(file(QStringLiteral("missing.csv")), false), nullptr);
}

// Two ways of building the exception are told apart here: from two texts, which leaves ErrorCode
// at 0 and ErrorMessage empty, and from a database, which copies its current error into both.
TEST(ReportDatabase, AFailedSelectRaisesWithTheMessageAndTheSql)
{
    auto db = SQLiteDatabase::create();
    ASSERT_TRUE(db->CreateDatabase());
    ASSERT_TRUE(db->SQLExecute(QStringLiteral("CREATE TABLE t (a INTEGER)")));
    EXPECT_TRUE(RKT_Database::SQLSelectOrRaise(db, QStringLiteral("SELECT a FROM t")));
    const QString sql = QStringLiteral("SELECT nothing FROM nowhere");
    // A try block instead of EXPECT_THROW, because the caught exception's contents are checked.
    // The database's own message is compared before another statement can replace it.
    try {
        RKT_Database::SQLSelectOrRaise(db, sql);
        ADD_FAILURE() << "nothing was raised";
    } catch (const RKT_Database::DatabaseException& e) {
        EXPECT_EQ(e.message(), db->ErrorMessage() + QStringLiteral("\n      ") + sql);
        EXPECT_EQ(e.ErrorCode, 0);
        EXPECT_TRUE(e.ErrorMessage.isEmpty());
        EXPECT_EQ(e.typeName(), QStringLiteral("RuntimeException"));
    }
    // A null database raises its own kind of exception, not a DatabaseException.
    EXPECT_THROW(RKT_Database::SQLSelectOrRaise(nullptr, sql), NilObjectException);

    EXPECT_EQ(RKT_Database::DatabaseException(QStringLiteral("M"), QString()).message(), QStringLiteral("M"));
    EXPECT_EQ(RKT_Database::DatabaseException(QString(), QStringLiteral("S")).message(), QStringLiteral("\n      S"));
    const RKT_Database::DatabaseException fromDb(db, QStringLiteral("S"));
    EXPECT_EQ(fromDb.ErrorCode, db->ErrorCode());
    EXPECT_EQ(fromDb.message(), QStringLiteral("%1: %2\n   S").arg(db->ErrorCode()).arg(db->ErrorMessage()));
    // A successful select clears the error of the failed one, so the next exception is built from
    // a database with nothing to report.
    ASSERT_TRUE(db->SQLSelect(QStringLiteral("SELECT 1")));
    const RKT_Database::DatabaseException clean(db, QString());
    EXPECT_EQ(clean.ErrorMessage, QStringLiteral("Unknown error"));
    EXPECT_TRUE(clean.message().isEmpty());
}

} // namespace
