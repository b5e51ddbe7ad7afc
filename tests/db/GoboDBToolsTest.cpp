/*
 * Tests the gobo library's upgrade from versions 1 and 2 to version 3, along with its select,
 * transaction and error helpers. The functions share one connection, which the fixture sets with
 * SetGoboDB; makeOldLibrary then builds a file in an older layout for the upgrade to work on. The
 * driver reads the version, runs the matching step and reads it again until it reaches 3 or a step
 * fails. Triggers, a full disk and a foreign read are used to make single statements fail, and the
 * prompts and log show how far each run came.
 */
#include "db/GoboDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/FullDisk.h"
#include "support/HeldRead.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Holds the temporary library file, the shared connection and the captured prompts. SetUp makes
// only the connection object; a test must call makeOldLibrary or CreateDatabase before it runs any
// SQL.
class GoboDBToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = SQLiteDatabase::create(dir.filePath("GoboLibrary.glib"));
        GoboDBTools::SetGoboDB(db);
    }
    void TearDown() override
    {
        // The functions let go of the connection before it is closed. One test has cleared it
        // already, and setting null twice does no harm.
        GoboDBTools::SetGoboDB(nullptr);
        db->Close();
    }

    // A library of an older layout, built here: version 1 has neither UUID nor Catagory.
    void makeOldLibrary(int version, int rows)
    {
        // Each ASSERT in this helper leaves just the helper when it fails. The failure is
        // recorded, but the calling test goes on.
        ASSERT_TRUE(db->CreateDatabase());
        exec("CREATE TABLE VersionInfo ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,GoboDatabaseVersion Integer)");
        exec("INSERT INTO VersionInfo (GoboDatabaseVersion) VALUES (" + QString::number(version) + ")");
        QString cols = "rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,Title varchar,Manufacturer varchar,Reference varchar";
        // The layout adds up as 4 columns first, 10 sizes, 10 references and 5 more, so version 1
        // has 29. UUID makes 30 in version 2, and the category makes 31 in version 3.
        for (int n = 1; n <= 10; ++n)
            cols += ",Size" + QString::number(n) + " varchar";
        for (int n = 1; n <= 10; ++n)
            cols += ",Reference" + QString::number(n) + " varchar";
        cols += ",IsFullField boolean,IsAColour boolean,IsSquare boolean,TimeStamp double,Image binary";
        if (version >= 2)
            cols += ",UUID varchar";
        exec("CREATE TABLE GoboLib ( " + cols + ")");
        // Rows are written without a UUID even in version 2, so a test that needs one there has to
        // set it itself.
        for (int i = 0; i < rows; ++i)
            exec("INSERT INTO GoboLib (Title, Manufacturer, Reference1) VALUES ('G" + QString::number(i) + "', 'Rosco', 'R"
                 + QString::number(i) + "')");
    }

    // The statement and SQLite's message are both shown on failure, since many statements here are
    // built from pieces.
    void exec(const QString& sql) { ASSERT_TRUE(db->SQLExecute(sql)) << sql.toStdString() << db->ErrorMessage().toStdString(); }

    // Lists the columns in table order, so last() gives the one added latest. A failed query
    // yields an empty list.
    QStringList columns()
    {
        QStringList out;
        auto rs = db->SQLSelect("SELECT name FROM pragma_table_info('GoboLib')");
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out;
    }

    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
    ScriptedPrompts prompts;
};

// Both steps run in one call: 1 to 2 adds and fills UUID, 2 to 3 adds the category. The user sees
// one notice at the start and one at the end, while the log has a pair of lines for each step.
TEST_F(GoboDBToolsTest, AVersionOneLibraryIsUpgradedToThreeWithDistinctUUIDs)
{
    makeOldLibrary(1, 3);
    DebugLog::Capture log;
    {
        ScopedPrompts scoped(prompts);
        GoboDBTools::UpdateGoboDatabaseSchema();
    }
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 3);
    EXPECT_TRUE(columns().contains("UUID"));
    EXPECT_EQ(columns().last(), "Catagory");
    EXPECT_EQ(prompts.messages(),
              QStringList({"Gobo Database created with an earlier software version.\nDatabase will be updated.",
                           "Gobo Library database updated to v3"}));
    EXPECT_EQ(log.lines(),
              QStringList({"GoboLib - Updating version 1 to version 2", "GoboLib - Update version 1 to version 2 COMPLETE",
                           "GoboLib - Updating version 2 to version 3", "GoboLib - Update version 2 to version 3 COMPLETE"}));
    QSet<QString> uuids;
    auto rs = db->SQLSelect("SELECT UUID FROM GoboLib");
    ASSERT_TRUE(rs);
    // Each value must be 32 upper-case hex digits without dashes. The set drops duplicates, so a
    // size of 3 for 3 rows proves that they differ.
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        const QString uuid = rs->IdxField(1)->StringValue();
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(uuid).hasMatch()) << uuid.toStdString();
        uuids.insert(uuid);
    }
    EXPECT_EQ(uuids.size(), 3);
    EXPECT_EQ(db->TransactionDepth(), 0);
}

// The disk fills in the UUID fill's transaction, which SQLite then rolls back
// by itself: its level is ended all the same, so once there is room the
// library takes writes in the same session and later runs finish the upgrade.
TEST_F(GoboDBToolsTest, AUUIDFillOnAFullDiskLeavesTheLibraryTakingWritesOnceThereIsRoom)
{
    makeOldLibrary(1, 0);
    // The 300 rows carry 2000 characters each, about 600,000 in all, against the 100 * 1024 =
    // 102,400 given to FullDisk below. Filling in the UUIDs rewrites the rows and so runs out of
    // room partway.
    exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
         "INSERT INTO GoboLib (Title, Reference) SELECT 'G' || i, printf('%.2000c', 'r') FROM n");
    ScopedPrompts scoped(prompts);
    DebugLog::Capture log;
    {
        FullDisk full(100 * 1024);
        GoboDBTools::UpdateGoboDatabaseSchema();
    }
    // This line in the log confirms that SQLite really ended the transaction by itself; without it
    // the checks below would pass without testing that case.
    ASSERT_FALSE(log.lines().filter("rolled the open transaction back itself").isEmpty()) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(prompts.messages().filter("GoboLib Update Error !\ndatabase or disk is full").size() >= 1)
        << prompts.messages().join(" | ").toStdString();
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 1);
    // The wrapper's own count of levels must be back at 0 and the mark for a self-ended
    // transaction cleared, or the next begin would be taken as nested and its commit would not
    // reach the file.
    EXPECT_EQ(db->InnermostLevel(), 0u);
    EXPECT_FALSE(db->TransactionEndedItself());

    GoboDBTools::BeginGoboDBTransaction();
    exec("DELETE FROM GoboLib WHERE Title = 'G1'");
    GoboDBTools::CommitGoboDBTransaction(true);
    EXPECT_FALSE(db->Error()) << db->ErrorMessage().toStdString();
    // A second connection reads the count, so 299 of the 300 rows proves that the delete was
    // committed and is not just visible inside the session.
    auto reader = SQLiteDatabase::create(db->DatabaseFile());
    ASSERT_TRUE(reader->ConnectReadOnly());
    EXPECT_EQ(reader->SQLSelect("SELECT count(*) FROM GoboLib")->IdxField(1)->IntegerValue(), 299);
    reader->Close();

    // Two runs may be needed. If the UUID column is already there, step one reports failure and
    // the driver stops, although the fill and the version write can still succeed; the next run
    // then starts from version 2.
    for (int run = 0; run < 2 && GoboDBTools::GetGoboDatabaseVersion() < 3; ++run)
        GoboDBTools::UpdateGoboDatabaseSchema();
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 3);
}

TEST_F(GoboDBToolsTest, AVersionTwoLibraryOnlyGainsTheCategory)
{
    makeOldLibrary(2, 1);
    // The mark KEEP would be overwritten if the UUID fill of the first step ran again on a library
    // that is already at version 2.
    exec("UPDATE GoboLib SET UUID = 'KEEP'");
    ScopedPrompts scoped(prompts);
    GoboDBTools::UpdateGoboDatabaseSchema();
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 3);
    auto rs = db->SQLSelect("SELECT UUID, Catagory FROM GoboLib");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IdxField(1)->StringValue(), "KEEP");
    EXPECT_EQ(prompts.messages().last(), "Gobo Library database updated to v3");
}

TEST_F(GoboDBToolsTest, AnEmptyVersionOneLibraryIsUpgraded)
{
    makeOldLibrary(1, 0);
    ScopedPrompts scoped(prompts);
    GoboDBTools::UpdateGoboDatabaseSchema();
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 3);
    // With no rows there is nothing to fill, yet the columns and the version still have to move
    // on: 29 plus UUID and Catagory gives 31.
    EXPECT_EQ(columns().size(), 31);
}

TEST_F(GoboDBToolsTest, AVersionNoStepTakesEndsTheUpgradeWithTheFailureMessage)
{
    makeOldLibrary(1, 1);
    // A negative version is lower than 3 and so counts as old, but no step begins at -4. The
    // driver has to stop there with a message and neither loop nor alter the table.
    exec("UPDATE VersionInfo SET GoboDatabaseVersion = -4");
    ScopedPrompts scoped(prompts);
    GoboDBTools::UpdateGoboDatabaseSchema();
    EXPECT_EQ(prompts.messages().last(), "An error occured while attempting to upgrade the database.");
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), -4);
    EXPECT_FALSE(columns().contains("UUID"));
}

// The step from version 1 when something refuses it: only the column decides the
// result; the column and the version write stand by themselves, and only the UUID
// fill runs in a transaction, rolled back (with the version left) when it cannot commit.
struct StepOneCase {
    // Also serves as the suffix of the test name, so it may hold only letters, digits and
    // underscores and must differ between cases.
    const char* name;
    // Run in order after the library is built and before the step, each statement being expected
    // to succeed.
    QStringList setup;
    bool result;
    // One entry for each message in the order shown. Just the start is compared, but the number of
    // messages must match exactly.
    QStringList messagePrefixes;
    // The version read after the step: 2 if it was written, 1 if it was left, and 0 if its row is
    // missing.
    int64_t version;
    int filledRows;        // of 2
    bool readHeld = false; // another program holds a read on the file throughout
};

// GoogleTest finds this by its name and argument types and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const StepOneCase& c, std::ostream* os) { *os << c.name; }

class GoboStepOneTest : public GoboDBToolsTest, public ::testing::WithParamInterface<StepOneCase> {};

TEST_P(GoboStepOneTest, OnlyTheColumnDecidesTheResult)
{
    // The step is called directly and not through the driver, so it runs once and its own result
    // can be compared.
    const StepOneCase& c = GetParam();
    makeOldLibrary(1, 2);
    for (const QString& sql : c.setup)
        exec(sql);
    DebugLog::Capture log;
    ScopedPrompts scoped(prompts);
    // The optional lets the read begin only in the cases that ask for it, after the setup
    // statements, which would otherwise be refused as well.
    std::optional<HeldRead> read;
    if (c.readHeld)
        read.emplace(*db);
    EXPECT_EQ(GoboDBTools::UpdateGoboDBVersion_From_1_To_2(), c.result);
    // The foreign read ends before the checks, so they look at what the step left behind and not
    // at the lock.
    read.reset();
    ASSERT_EQ(prompts.messages().size(), c.messagePrefixes.size()) << prompts.messages().join(" | ").toStdString();
    for (int i = 0; i < c.messagePrefixes.size(); ++i)
        EXPECT_TRUE(prompts.messages().at(i).startsWith(c.messagePrefixes.at(i))) << prompts.messages().at(i).toStdString();
    EXPECT_TRUE(columns().contains("UUID"));
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), c.version);
    // length(NULL) is NULL in SQLite, so rows that were never filled are not counted, nor are
    // those whose fill was rolled back.
    auto rs = db->SQLSelect("SELECT count(*) FROM GoboLib WHERE length(UUID) = 32");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), c.filledRows);
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_EQ(log.lines().last(),
              QString("GoboLib - Update version 1 to version 2 ") + (c.result ? "COMPLETE" : "ENCOUNTERED ERRORS"));
    // The log must have the fill's error line exactly when the case expects the fill's message, so
    // the two cannot drift apart.
    const bool fillFailed = !c.messagePrefixes.filter(QRegularExpression("^GoboLib Update Error !")).isEmpty();
    EXPECT_EQ(log.contains("GoboLib Update error : "), fillFailed);
}

// In RowWritesRefused both row updates fail, hence the text twice, but the empty transaction still
// commits and the version becomes 2. In CommitRefused the trigger adds a child row without a
// parent; the deferred check objects only at the commit, so the fill is undone and the version
// stays 1. VersionRowMissing fills both rows but has no row to update, so the version reads 0. The
// last case alone returns false, because the column could not be added.
INSTANTIATE_TEST_SUITE_P(
    Refusals, GoboStepOneTest,
    ::testing::Values(
        StepOneCase{"VersionRowMissing", {"DELETE FROM VersionInfo"}, true, {"Unable to update GoboLib version."}, 0, 2},
        StepOneCase{"RowWritesRefused",
                    {"CREATE TRIGGER refuse BEFORE UPDATE ON GoboLib BEGIN SELECT RAISE(ABORT, 'gobo row refused'); END"},
                    true,
                    {"GoboLib Update Error !\ngobo row refused\ngobo row refused\n"},
                    2,
                    0},
        // A deferred constraint fails the commit and leaves the transaction open.
        StepOneCase{"CommitRefused",
                    {"PRAGMA foreign_keys = ON", "CREATE TABLE Parent (id integer PRIMARY KEY)",
                     "CREATE TABLE Child (p integer REFERENCES Parent(id) DEFERRABLE INITIALLY DEFERRED)",
                     "CREATE TRIGGER dangle AFTER UPDATE ON GoboLib BEGIN INSERT INTO Child VALUES (99); END"},
                    true,
                    {"GoboLib Update Error !\nFOREIGN KEY constraint failed\n"},
                    1,
                    0},
        // The column is there already, so its addition fails before it needs the
        // file; the fill's commit is the one the other program's read refuses.
        StepOneCase{"CommitHeldBackByAnotherProgramsRead",
                    {"ALTER TABLE GoboLib ADD UUID varchar"},
                    false,
                    {"GoboLib Database Update Error.\nUnable to add columns - UUID.\nduplicate column name: UUID",
                     "GoboLib Update Error !\ndatabase is locked\n"},
                    1,
                    0,
                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// When only the version write fails the driver takes the step again, which then
// fails on the column it added the first time.
TEST_F(GoboDBToolsTest, AVersionThatCannotBeWrittenEndsTheUpgradeOnTheRepeatedStep)
{
    makeOldLibrary(1, 1);
    exec("DELETE FROM VersionInfo");
    // The row is given rowID 1 by hand, because AUTOINCREMENT would go on with 2 and the version
    // is read from row 1.
    exec("INSERT INTO VersionInfo (rowID, GoboDatabaseVersion) VALUES (1, 1)");
    exec("CREATE TRIGGER stuck BEFORE UPDATE ON VersionInfo BEGIN SELECT RAISE(ABORT, 'version refused'); END");
    ScopedPrompts scoped(prompts);
    GoboDBTools::UpdateGoboDatabaseSchema();
    const QStringList shown = prompts.messages();
    // The five messages are the opening notice, the refused version write of the first pass, the
    // column error and the second refused write of the repeat, and the final failure. The repeat
    // happens because the first pass returned true while the version still read 1; the column
    // error is what ends the loop.
    ASSERT_EQ(shown.size(), 5) << shown.join(" | ").toStdString();
    EXPECT_EQ(shown.at(1), "GoboLib Database Update Error.\nversion refused");
    EXPECT_TRUE(shown.at(2).startsWith("GoboLib Database Update Error.\nUnable to add columns - UUID.\n"));
    EXPECT_EQ(shown.at(3), "GoboLib Database Update Error.\nversion refused");
    EXPECT_EQ(shown.at(4), "An error occured while attempting to upgrade the database.");
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 1);
}

TEST_F(GoboDBToolsTest, VersionReadsZeroWithoutRowOne)
{
    makeOldLibrary(3, 0);
    // Once moved to rowID 2 the version is no longer found, though the table still has a row. A
    // missing table gives the same 0 and raises nothing.
    exec("UPDATE VersionInfo SET rowID = 2");
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 0);
    exec("DROP TABLE VersionInfo");
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 0);
}

TEST_F(GoboDBToolsTest, SelectCommitAndErrorDisplay)
{
    ScopedPrompts scoped(prompts);
    ASSERT_TRUE(db->CreateDatabase());
    // An empty statement and a failing one both give null, so callers have to check the result
    // before they read from it.
    EXPECT_EQ(GoboDBTools::GoboDBSelect(""), nullptr);
    EXPECT_EQ(GoboDBTools::GoboDBSelect("SELECT * FROM Nowhere"), nullptr);
    ASSERT_TRUE(GoboDBTools::GoboDBSelect("SELECT 1"));

    exec("CREATE TABLE T (x integer)");
    GoboDBTools::BeginGoboDBTransaction();
    exec("INSERT INTO T VALUES (1)");
    // The insert before it succeeded, so the code shown is 0. The function displays whatever the
    // last statement left and rolls back because it was passed true.
    GoboDBTools::DisplayGoboDatabaseError(true); // rolls back the open transaction
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_EQ(db->SQLSelect("SELECT * FROM T")->RecordCount(), 0);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("Gobo Database Error: 0\n\n"));

    GoboDBTools::BeginGoboDBTransaction();
    exec("INSERT INTO T VALUES (1)");
    // A clean commit shows nothing, so the count of prompts below stays at the one from the error
    // display.
    GoboDBTools::CommitGoboDBTransaction(true);
    EXPECT_EQ(db->SQLSelect("SELECT * FROM T")->RecordCount(), 1);
    EXPECT_EQ(prompts.messages().size(), 1);

    // Without a shared connection a select throws and does not return null, and the message names
    // the method that was called.
    GoboDBTools::SetGoboDB(nullptr);
    try {
        GoboDBTools::GoboDBSelect("SELECT 1");
        FAIL();
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "GoboDBTools.GoboDBSelect");
    }
}

} // namespace
