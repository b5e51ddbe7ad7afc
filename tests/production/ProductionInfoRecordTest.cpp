// The production information record without its window: the binding of its
// columns, the dates, and the one-transaction load and save.

#include "db/RecordSet.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "db/TestShowDocument.h"
#include "production/ProductionInfoRecord.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using Record = ProductionInfoRecord;
using Check = ProductionInfoRecord::DateCheck;

// Saving takes the current time as an argument; fixing it here makes the stored time of day
// predictable.
const QDateTime kNow(QDate(2025, 4, 15), QTime(10, 30, 5));

// Gives the first column of the first row as text (IdxField counts from 1). A failed query is also
// a test failure, and an empty result reads "<no row>", so it can't pass for an empty text.
QString cell(SQLiteDatabase& db, const QString& sql)
{
    auto rs = db.SQLSelect(sql);
    EXPECT_TRUE(rs) << db.ErrorMessage().toStdString();
    return rs && rs->RecordCount() > 0 ? rs->IdxField(1)->StringValue() : QStringLiteral("<no row>");
}

TEST(ProductionInfoBindings, NameEveryColumnButTheKeyInTheLoadingOrder)
{
    QStringList bound;
    for (const auto& b : Record::Bindings())
        bound << QString::fromLatin1(b.column);
    QStringList table = ShowDBSchema::ColumnNames(QStringLiteral("ProductionInfo"));
    // The 52 columns are the key and 51 bound ones. With the key taken off, the two lists must
    // match in full.
    ASSERT_EQ(table.size(), 52);
    EXPECT_EQ(table.takeFirst(), "rowID");
    // Sorted copies compare the names whatever their place and still notice a missing or doubled
    // one; bound itself keeps its order for the checks below.
    QStringList sortedBound = bound, sortedTable = table;
    sortedBound.sort();
    sortedTable.sort();
    EXPECT_EQ(sortedBound, sortedTable);
    // The order the dialog reads them in.
    EXPECT_EQ(bound.mid(0, 9), (QStringList{"ProductionTitle", "ProductionVenue", "ProductionCity", "ProductionCountry",
                                            "ProductionPaperworkRevision", "ProductionPaperworkStage", "ProductionPremiereDate",
                                            "ProductionPaperworkDate", "ProductionDirectorName"}));
    EXPECT_EQ(bound.mid(26, 2),
              (QStringList{"ProductionLightingDesignerDisclaimerText", "ProductionLightingDesignerCopyrightText"}));
    // From index 48 only three of the 51 are left, so this also pins the end of the list.
    EXPECT_EQ(bound.mid(48),
              (QStringList{"ProductionLogoImage", "ProductionLightingDesignerLogoImage", "ProductionImportFileName"}));
}

// The three fields as typed, and the result. The date counts only when check is Valid; the other
// rows leave it null.
struct DateCase {
    const char* day;
    const char* month;
    const char* year;
    Check check;
    QDate date;
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << '"' << c.day << "\"/\"" << c.month << "\"/\"" << c.year << '"'; }

class ComposeDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(ComposeDate, TakesDigitsOnlyAndRunsOnPastTheEndOfAMonthOrYear)
{
    const auto [day, month, year, check, date] = GetParam();
    const auto result = Record::ComposeDate(QString::fromUtf8(day), QString::fromUtf8(month), QString::fromUtf8(year));
    EXPECT_EQ(result.check, check);
    if (check == Check::Valid) {
        EXPECT_EQ(result.date, date);
    }
}

// Running on, in numbers: 31 February 2024 is two days past the 29th, so 2 March; day 0 of March
// is the day before the 1st, 29 February; month 13 is January of the next year, month 0 December
// of the one before. A year of 24 stays the year 24 and isn't widened to 2024, while a year of 0
// counts as Empty. Full-width digits are digits to Unicode, yet they are refused here.
INSTANTIATE_TEST_SUITE_P(Fields, ComposeDate,
                         ::testing::Values(DateCase{"07", "11", "2024", Check::Valid, QDate(2024, 11, 7)},
                                           DateCase{"31", "12", "2024", Check::Valid, QDate(2024, 12, 31)},
                                           DateCase{"29", "2", "2024", Check::Valid, QDate(2024, 2, 29)},
                                           DateCase{"7", "11", "24", Check::Valid, QDate(24, 11, 7)},
                                           DateCase{"5", "3", "", Check::Empty, {}}, DateCase{"", "3", "2024", Check::Empty, {}},
                                           DateCase{"5", "", "2024", Check::Empty, {}},
                                           DateCase{"1a", "3", "2024", Check::InvalidCharacters, {}},
                                           DateCase{" ", "3", "2024", Check::InvalidCharacters, {}},
                                           DateCase{"5", "+3", "2024", Check::InvalidCharacters, {}},
                                           DateCase{"5", "3", "２０２４", Check::InvalidCharacters, {}},
                                           // Beyond its range a field runs on in the calendar.
                                           DateCase{"31", "2", "2024", Check::Valid, QDate(2024, 3, 2)},
                                           DateCase{"29", "2", "2023", Check::Valid, QDate(2023, 3, 1)},
                                           DateCase{"0", "3", "2024", Check::Valid, QDate(2024, 2, 29)},
                                           DateCase{"5", "13", "2024", Check::Valid, QDate(2025, 1, 5)},
                                           DateCase{"5", "0", "2024", Check::Valid, QDate(2023, 12, 5)},
                                           DateCase{"5", "3", "0", Check::Empty, {}}));

class ProductionInfoRecordTest : public ::testing::Test {
protected:
    TestShowDocument show;
    SQLiteDatabase& db() { return *show.db; }

    // Reads a fresh record from the database, so that what a test checks after a save is what was
    // stored and not what the saving object still holds.
    Record loaded()
    {
        Record record;
        QString error;
        EXPECT_TRUE(record.Load(db(), &error)) << error.toStdString();
        return record;
    }
    int64_t rows() { return cell(db(), "SELECT count(*) FROM ProductionInfo").toLongLong(); }
};

TEST_F(ProductionInfoRecordTest, AnEmptyTableGetsOneRowOfTextsWithoutLogosOrDates)
{
    Record record = loaded();
    // RowID 0 means no row was loaded; the save then inserts one and takes over its number.
    EXPECT_EQ(record.RowID(), 0);
    EXPECT_TRUE(record.MissingColumns().isEmpty());
    record.SetText("ProductionTitle", "  My Show ");
    // Save returns the error text, so an empty optional is success.
    ASSERT_EQ(record.Save(show.db, kNow), std::nullopt);
    EXPECT_EQ(rows(), 1);
    EXPECT_GT(record.RowID(), 0);
    EXPECT_EQ(cell(db(), "SELECT ProductionTitle FROM ProductionInfo"), "  My Show ");
    // Texts nobody set are stored as empty text and not as NULL, unlike the logos and dates below.
    EXPECT_EQ(cell(db(), "SELECT typeof(ProductionVenue) || typeof(ProductionImportFileName) FROM ProductionInfo"), "texttext");
    EXPECT_EQ(cell(db(), "SELECT typeof(ProductionLogoImage) || typeof(ProductionLightingDesignerLogoImage) || "
                         "typeof(ProductionPremiereDate) || typeof(ProductionPaperworkDate) FROM ProductionInfo"),
              "nullnullnullnull");
}

TEST_F(ProductionInfoRecordTest, AnImportedRowIsUpdatedInPlace)
{
    show.exec("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES ('show.esf')");
    const QString row = cell(db(), "SELECT rowID FROM ProductionInfo");
    // The second round starts from what the first one saved: it must find the same row and replace
    // "Hall 0" with "Hall 1", with the import name carried through both.
    for (int i = 0; i < 2; ++i) {
        Record record = loaded();
        EXPECT_EQ(record.Text("ProductionImportFileName"), "show.esf");
        EXPECT_EQ(QString::number(record.RowID()), row);
        record.SetText("ProductionVenue", QStringLiteral("Hall %1").arg(i));
        ASSERT_EQ(record.Save(show.db, kNow), std::nullopt);
    }
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(cell(db(), "SELECT rowID || ProductionVenue || ProductionImportFileName FROM ProductionInfo"),
              row + "Hall 1show.esf");
}

// The save takes the path the loading counted: the table is not asked again.
TEST_F(ProductionInfoRecordTest, TheRowCountedAtLoadingChoosesUpdateOrInsert)
{
    Record fresh = loaded();
    // Slipped in between loading and saving. The record found no row when it loaded, so it inserts
    // a second one and leaves this one alone.
    show.exec("INSERT INTO ProductionInfo (ProductionTitle) VALUES ('late')");
    fresh.SetText("ProductionTitle", "new");
    ASSERT_EQ(fresh.Save(show.db, kNow), std::nullopt);
    EXPECT_EQ(cell(db(), "SELECT group_concat(ProductionTitle, '|') FROM ProductionInfo ORDER BY rowID"), "late|new");

    // Of several rows only the loaded one (the first the query gave) is written.
    Record first = loaded();
    first.SetText("ProductionTitle", "edited");
    ASSERT_EQ(first.Save(show.db, kNow), std::nullopt);
    EXPECT_EQ(cell(db(), "SELECT group_concat(ProductionTitle, '|') FROM ProductionInfo ORDER BY rowID"), "edited|new");
}

TEST_F(ProductionInfoRecordTest, AFailedWriteIsRolledBackAndSaysWhy)
{
    show.exec("INSERT INTO ProductionInfo (ProductionTitle) VALUES ('kept')");
    show.exec("CREATE TRIGGER lockInfo BEFORE UPDATE ON ProductionInfo BEGIN SELECT RAISE(ABORT, 'locked'); END");
    Record record = loaded();
    record.SetText("ProductionTitle", "changed");
    EXPECT_EQ(record.Save(show.db, kNow), QString("Error updating ProductionInfo database.\nlocked"));
    // Autocommit reads 1 only outside a transaction, so a save that returned with its transaction
    // still open would give 0 here.
    EXPECT_EQ(sqlite3_get_autocommit(db().Handle()), 1);
    EXPECT_EQ(cell(db(), "SELECT ProductionTitle FROM ProductionInfo"), "kept");

    // The first trigger guards only updates, so the row can be deleted. With the table empty the
    // next record takes the insert path, which has its own message.
    show.exec("DELETE FROM ProductionInfo");
    show.exec("CREATE TRIGGER lockNew BEFORE INSERT ON ProductionInfo BEGIN SELECT RAISE(ABORT, 'no new'); END");
    Record fresh = loaded();
    EXPECT_EQ(fresh.Save(show.db, kNow), QString("Error inserting into ProductionInfo database.\nno new"));
    EXPECT_EQ(sqlite3_get_autocommit(db().Handle()), 1);
    EXPECT_EQ(rows(), 0);
}

TEST_F(ProductionInfoRecordTest, DatesGoBackAsTheyWereTyped)
{
    Record record = loaded();
    record.SetDate("ProductionPremiereDate", QDate(2024, 11, 7));
    // Year 24 must come back as 24 and not as 2024.
    record.SetDate("ProductionPaperworkDate", QDate(24, 1, 2));
    ASSERT_EQ(record.Save(show.db, kNow), std::nullopt);
    // The record holds only the day; the save adds the time of kNow, 10:30:05.
    EXPECT_EQ(cell(db(), "SELECT ProductionPremiereDate FROM ProductionInfo"), "2024-11-07 10:30:05");
    Record again = loaded();
    EXPECT_EQ(again.Date("ProductionPremiereDate"), QDate(2024, 11, 7));
    EXPECT_EQ(again.Date("ProductionPaperworkDate"), QDate(24, 1, 2));
    // No date is written as NULL, which loads as no date again.
    again.SetDate("ProductionPaperworkDate", std::nullopt);
    ASSERT_EQ(again.Save(show.db, kNow), std::nullopt);
    EXPECT_EQ(cell(db(), "SELECT typeof(ProductionPaperworkDate) FROM ProductionInfo"), "null");
    EXPECT_EQ(loaded().Date("ProductionPaperworkDate"), std::nullopt);
}

TEST_F(ProductionInfoRecordTest, LogosAreBlobsAndAClearedOneIsTheEmptyText)
{
    // The length is given: the bytes hold a zero.
    static constexpr char kLogo[] = "\xFF\xD8\xFF\x00 not decoded here";
    // sizeof counts the closing zero of the literal, which isn't part of the logo. Without a
    // length QByteArray would stop at the zero after the third byte.
    const QByteArray bytes(kLogo, sizeof kLogo - 1);
    Record record = loaded();
    record.SetLogo("ProductionLogoImage", bytes);
    ASSERT_EQ(record.Save(show.db, kNow), std::nullopt);
    EXPECT_EQ(cell(db(), "SELECT typeof(ProductionLogoImage) || typeof(ProductionLightingDesignerLogoImage) FROM ProductionInfo"),
              "blobnull");
    Record again = loaded();
    EXPECT_EQ(again.Logo("ProductionLogoImage"), bytes);
    again.SetLogo("ProductionLogoImage", QByteArray());
    ASSERT_EQ(again.Save(show.db, kNow), std::nullopt);
    // The cleared logo is text of length 0. The second logo was never set and was NULL after the
    // first save, yet it becomes text as well: once a row has been loaded, saving it writes an
    // empty logo as empty text.
    EXPECT_EQ(cell(db(), "SELECT typeof(ProductionLogoImage) || length(ProductionLogoImage) || typeof("
                         "ProductionLightingDesignerLogoImage) FROM ProductionInfo"),
              "text0text");
    // Bytes stored as text by an older writer read the same.
    show.exec("UPDATE ProductionInfo SET ProductionLightingDesignerLogoImage = 'abc'");
    EXPECT_EQ(loaded().Logo("ProductionLightingDesignerLogoImage"), QByteArray("abc"));
}

// A column an old file lacks loads as empty; a write naming it fails as the
// statement's own error and stores nothing.
TEST_F(ProductionInfoRecordTest, AColumnMissingFromAnOldFileLoadsEmptyAndFailsTheWrite)
{
    show.exec("INSERT INTO ProductionInfo (ProductionTitle, ProductionImportFileName) VALUES ('old', 'x.esf')");
    show.exec("ALTER TABLE ProductionInfo DROP COLUMN ProductionImportFileName");
    Record record = loaded();
    // A missing column doesn't fail the load: the row counts as loaded and its other columns have
    // their values.
    EXPECT_TRUE(record.LoadedRow());
    EXPECT_EQ(record.MissingColumns(), QStringList{"ProductionImportFileName"});
    EXPECT_EQ(record.Text("ProductionTitle"), "old");
    record.SetText("ProductionTitle", "new");
    // The statement still names the missing column, so SQLite refuses the whole of it and the new
    // title is not stored either.
    EXPECT_EQ(record.Save(show.db, kNow),
              QString("Error updating ProductionInfo database.\nno such column: ProductionImportFileName"));
    EXPECT_EQ(cell(db(), "SELECT ProductionTitle FROM ProductionInfo"), "old");

    show.exec("DELETE FROM ProductionInfo");
    Record fresh = loaded();
    EXPECT_FALSE(fresh.LoadedRow());
    EXPECT_EQ(fresh.Save(show.db, kNow),
              QString("Error inserting into ProductionInfo database.\ntable ProductionInfo has no column named "
                      "ProductionImportFileName"));
    EXPECT_EQ(rows(), 0);
}

TEST_F(ProductionInfoRecordTest, AFailedQueryLeavesTheRecordAndSaysWhy)
{
    show.exec("DROP TABLE ProductionInfo");
    Record record;
    // Set before the failing load, to show that Load leaves the record's values alone when the
    // query fails.
    record.SetText("ProductionTitle", "kept");
    QString error;
    EXPECT_FALSE(record.Load(db(), &error));
    EXPECT_TRUE(error.contains("ProductionInfo")) << error.toStdString();
    EXPECT_EQ(record.Text("ProductionTitle"), "kept");
}

} // namespace
