#include "db/GoboDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class GoboDBToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = SQLiteDatabase::create(dir.filePath("GoboLibrary.glib"));
        GoboDBTools::SetGoboDB(db);
    }
    void TearDown() override
    {
        GoboDBTools::SetGoboDB(nullptr);
        db->Close();
    }

    // A library of an older layout, built here: version 1 has neither UUID nor Catagory.
    void makeOldLibrary(int version, int rows)
    {
        ASSERT_TRUE(db->CreateDatabase());
        exec("CREATE TABLE VersionInfo ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,GoboDatabaseVersion Integer)");
        exec("INSERT INTO VersionInfo (GoboDatabaseVersion) VALUES (" + QString::number(version) + ")");
        QString cols = "rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,Title varchar,Manufacturer varchar,Reference varchar";
        for (int n = 1; n <= 10; ++n)
            cols += ",Size" + QString::number(n) + " varchar";
        for (int n = 1; n <= 10; ++n)
            cols += ",Reference" + QString::number(n) + " varchar";
        cols += ",IsFullField boolean,IsAColour boolean,IsSquare boolean,TimeStamp double,Image binary";
        if (version >= 2)
            cols += ",UUID varchar";
        exec("CREATE TABLE GoboLib ( " + cols + ")");
        for (int i = 0; i < rows; ++i)
            exec("INSERT INTO GoboLib (Title, Manufacturer, Reference1) VALUES ('G" + QString::number(i) + "', 'Rosco', 'R"
                 + QString::number(i) + "')");
    }

    void exec(const QString& sql) { ASSERT_TRUE(db->SQLExecute(sql)) << sql.toStdString() << db->ErrorMessage().toStdString(); }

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
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        const QString uuid = rs->IdxField(1)->StringValue();
        EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(uuid).hasMatch()) << uuid.toStdString();
        uuids.insert(uuid);
    }
    EXPECT_EQ(uuids.size(), 3);
    EXPECT_EQ(db->TransactionDepth(), 0);
}

TEST_F(GoboDBToolsTest, AVersionTwoLibraryOnlyGainsTheCategory)
{
    makeOldLibrary(2, 1);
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
    EXPECT_EQ(columns().size(), 31);
}

TEST_F(GoboDBToolsTest, AVersionNoStepTakesEndsTheUpgradeWithTheFailureMessage)
{
    makeOldLibrary(1, 1);
    exec("UPDATE VersionInfo SET GoboDatabaseVersion = -4");
    ScopedPrompts scoped(prompts);
    GoboDBTools::UpdateGoboDatabaseSchema();
    EXPECT_EQ(prompts.messages().last(), "An error occured while attempting to upgrade the database.");
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), -4);
    EXPECT_FALSE(columns().contains("UUID"));
}

TEST_F(GoboDBToolsTest, AFailedStepRollsBackAndKeepsTheVersion)
{
    // No version row: the step cannot record version 2, so none of it may stay.
    makeOldLibrary(1, 2);
    exec("DELETE FROM VersionInfo");
    ScopedPrompts scoped(prompts);
    EXPECT_FALSE(GoboDBTools::UpdateGoboDBVersion_From_1_To_2());
    EXPECT_EQ(prompts.messages(), QStringList({"Unable to update GoboLib version."}));
    EXPECT_FALSE(columns().contains("UUID"));
    EXPECT_EQ(db->TransactionDepth(), 0);
}

TEST_F(GoboDBToolsTest, AColumnLeftByAnInterruptedUpgradeStillReachesTheVersion)
{
    makeOldLibrary(1, 2);
    exec("ALTER TABLE GoboLib ADD UUID varchar");
    ScopedPrompts scoped(prompts);
    EXPECT_FALSE(GoboDBTools::UpdateGoboDBVersion_From_1_To_2());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("GoboLib Database Update Error.\nUnable to add columns - UUID.\n"));
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 2);
    auto rs = db->SQLSelect("SELECT count(*) FROM GoboLib WHERE length(UUID) = 32");
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 2);
}

TEST_F(GoboDBToolsTest, VersionReadsZeroWithoutRowOne)
{
    makeOldLibrary(3, 0);
    exec("UPDATE VersionInfo SET rowID = 2");
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 0);
    exec("DROP TABLE VersionInfo");
    EXPECT_EQ(GoboDBTools::GetGoboDatabaseVersion(), 0);
}

TEST_F(GoboDBToolsTest, SelectCommitAndErrorDisplay)
{
    ScopedPrompts scoped(prompts);
    ASSERT_TRUE(db->CreateDatabase());
    EXPECT_EQ(GoboDBTools::GoboDBSelect(""), nullptr);
    EXPECT_EQ(GoboDBTools::GoboDBSelect("SELECT * FROM Nowhere"), nullptr);
    ASSERT_TRUE(GoboDBTools::GoboDBSelect("SELECT 1"));

    exec("CREATE TABLE T (x integer)");
    GoboDBTools::BeginGoboDBTransaction();
    exec("INSERT INTO T VALUES (1)");
    GoboDBTools::DisplayGoboDatabaseError(true); // rolls back the open transaction
    EXPECT_EQ(db->TransactionDepth(), 0);
    EXPECT_EQ(db->SQLSelect("SELECT * FROM T")->RecordCount(), 0);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith("Gobo Database Error: 0\n\n"));

    GoboDBTools::BeginGoboDBTransaction();
    exec("INSERT INTO T VALUES (1)");
    GoboDBTools::CommitGoboDBTransaction(true);
    EXPECT_EQ(db->SQLSelect("SELECT * FROM T")->RecordCount(), 1);
    EXPECT_EQ(prompts.messages().size(), 1);

    GoboDBTools::SetGoboDB(nullptr);
    try {
        GoboDBTools::GoboDBSelect("SELECT 1");
        FAIL();
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), "GoboDBTools.GoboDBSelect");
    }
}

} // namespace
