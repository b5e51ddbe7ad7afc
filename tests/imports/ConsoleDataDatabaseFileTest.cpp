/*
 * Creates console data files in a temporary directory and reads their schema back through SQL. One
 * test pins the tables, indexes, column counts and first version row of a new file; another runs
 * the creation twice to see each failing step reported; the last checks when the error report
 * rolls a transaction back. The messages land in scripted prompts instead of boxes, so their text
 * and order can be compared.
 */
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "imports/ConsoleDataDatabaseFile.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives each test its own empty directory and its own record of prompts.
class ConsoleDataDatabaseFileTest : public ::testing::Test {
protected:
    ScriptedPrompts prompts;
    // Refers to `prompts`, so it must stay declared after it: members are built in this order and
    // destroyed in reverse, which ends the scope before the prompts go.
    ScopedPrompts scope{prompts};
    QTemporaryDir dir;

    // Returns the first column of every row as text, in the order of the query. A query that
    // yields no record set gives an empty list, so a failed query shows up as a mismatch and not
    // as a crash.
    QStringList column(SQLiteDatabase& db, const QString& sql)
    {
        QStringList out;
        auto rs = db.SQLSelect(sql);
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out;
    }
};

TEST_F(ConsoleDataDatabaseFileTest, ANewFileGetsTheWholeSchemaAndOneVersionRow)
{
    const QString path = dir.filePath(QStringLiteral("console.db"));
    ASSERT_TRUE(ConsoleDataDatabaseFile::CreateConsoleDataDatabaseFile(path));
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.messages().join("; ").toStdString();

    auto db = SQLiteDatabase::create(path);
    ASSERT_TRUE(db->Connect());
    // The rowid order gives the tables in the order they were created. SQLite adds
    // `sqlite_sequence` by itself for AUTOINCREMENT columns, so it is left out.
    EXPECT_EQ(column(*db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' ORDER BY rowid"),
              (QStringList{"VersionInfo", "CueData", "PresetData", "PresetData_PresetInfo", "CueList", "CueList_CueInfo", "Patch",
                           "Hog2UserNums"}));
    EXPECT_EQ(column(*db, "SELECT name || ':' || tbl_name FROM sqlite_master WHERE type = 'index' ORDER BY rowid"),
              (QStringList{"Channel_Cue_Index:CueData", "Channel_Preset_Index:PresetData"}));
    // Joining text with NULL gives NULL in SQL, so IFNULL is needed to keep the row readable. The
    // result `1|null|null` means version 1 with format and log unset.
    EXPECT_EQ(column(*db, "SELECT ConsoleDataDatabaseVersion || '|' || IFNULL(ConsoleDataFormat, 'null') || '|' || "
                          "IFNULL(ConsoleDataImportLog, 'null') FROM VersionInfo"),
              QStringList{"1|null|null"});
    // Column counts as the schema gives them, last columns included.
    for (const auto& [table, columns, last] :
         std::initializer_list<std::tuple<const char*, int, const char*>>{{"VersionInfo", 4, "ConsoleDataImportLog"},
                                                                          {"CueData", 163, "ParameterValue50"},
                                                                          {"PresetData", 111, "ParameterValue50"},
                                                                          {"PresetData_PresetInfo", 46, "Image4VectorData"},
                                                                          {"CueList", 33, "Wait"},
                                                                          {"CueList_CueInfo", 30, "Image4VectorData"},
                                                                          {"Patch", 21, "RotationZ"},
                                                                          {"Hog2UserNums", 5, "IsNew"}}) {
        const QStringList names = column(*db, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
        EXPECT_EQ(names.size(), columns) << table;
        // `value` returns an empty string for an index out of range, so a missing table, with no
        // names and index -1, fails the check without stopping the run.
        EXPECT_EQ(names.value(names.size() - 1), QString::fromLatin1(last)) << table;
    }
}

// A second creation does not stop at the first table that exists: each step that fails reports
// itself, the following steps still run, and the call still returns true.
TEST_F(ConsoleDataDatabaseFileTest, AFileThatHasTheSchemaReportsEveryStepInOrderAndGainsAVersionRow)
{
    const QString path = dir.filePath(QStringLiteral("console.db"));
    ASSERT_TRUE(ConsoleDataDatabaseFile::CreateConsoleDataDatabaseFile(path));
    ASSERT_TRUE(ConsoleDataDatabaseFile::CreateConsoleDataDatabaseFile(path));
    QStringList titles;
    // Only the first line of each message is the title; the rest is dropped before comparing.
    for (const QString& m : prompts.messages())
        titles << m.section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(titles,
              (QStringList{"Console Data VersionInfo Database Error", "Cue Data Database Error", "Cue Data Index Database Error",
                           "Preset Data Database Error", "Preset Data Info Database Error", "Preset Data Index Database Error",
                           "Cue List Database Error", "Cue List Info Database Error", "Patch Database Error",
                           "Hog2UserNums Database Error"}));
    auto db = SQLiteDatabase::create(path);
    ASSERT_TRUE(db->Connect());
    // Inserting the version row does not clash with the existing schema, so the two runs leave two
    // rows.
    EXPECT_EQ(column(*db, "SELECT COUNT(*) FROM VersionInfo"), QStringList{"2"});
}

// The flag decides whether the report also ends the open transaction; the message is shown without
// it too.
TEST_F(ConsoleDataDatabaseFileTest, TheErrorReportRollsBackOnlyWhenAsked)
{
    auto db = SQLiteDatabase::create(dir.filePath(QStringLiteral("x.db")));
    ASSERT_TRUE(db->CreateDatabase());
    ASSERT_TRUE(db->SQLExecute("CREATE TABLE T (a)"));
    ASSERT_TRUE(db->BeginTransaction());
    ASSERT_TRUE(db->SQLExecute("INSERT INTO T VALUES (1)"));
    // This failure has to be the last statement before the report, which shows the connection's
    // latest error: code 1 and SQLite's text.
    EXPECT_FALSE(db->SQLExecute("INSERT INTO Missing VALUES (1)"));
    ConsoleDataDatabaseFile::DisplayConsoleDataDatabaseError(*db, false);
    EXPECT_EQ(prompts.messages(), QStringList{"Console Data Database Error: 1\n\nno such table: Missing"});
    EXPECT_EQ(db->TransactionDepth(), 1);
    ConsoleDataDatabaseFile::DisplayConsoleDataDatabaseError(*db, true);
    EXPECT_EQ(db->TransactionDepth(), 0);
    // The table was created before the transaction began, so it survives the rollback while its
    // row does not.
    EXPECT_EQ(column(*db, "SELECT COUNT(*) FROM T"), QStringList{"0"});
}

} // namespace
