/*
 * Exercises the life of a show database: creating one in memory or on disk, reporting a schema
 * step that fails, and logging the stored version record. Scripted prompts collect what would have
 * been shown on screen and a log capture collects debug lines, so the tests can tell a shown error
 * from a silent one. The last test lends the database a connection opened outside it and goes on
 * using that connection afterwards.
 */
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "records/CShowDatabase.h"
#include "records/CVersionInfo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(CShowDatabase, NewInMemoryDatabaseHoldsOnlyVersionInfo)
{
    ScriptedPrompts prompts;
    ScopedPrompts scope(prompts);
    CShowDatabase db;
    db.NewDatabase({});
    ASSERT_TRUE(db.IsOpen());
    // The second condition drops SQLite's internal tables, so the count of one covers only what
    // the schema step created.
    auto tables = db.SQLSelect("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    ASSERT_EQ(tables->RecordCount(), 1);
    EXPECT_EQ(tables->Field("name")->StringValue(), "VersionInfo");
    // Creating the schema adds the table but no row in it.
    EXPECT_EQ(db.SQLSelect("SELECT * FROM VersionInfo")->RecordCount(), 0);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(db.IsEventImplemented("CreateDatabaseSchema"));
    EXPECT_TRUE(db.IsEventImplemented("DatabaseConnected"));
    EXPECT_FALSE(db.IsEventImplemented("Other"));

    // An empty statement and a failing one both give a null pointer, not an empty record set, so
    // callers must test the result before using it.
    EXPECT_EQ(db.SQLSelect(""), nullptr);
    DebugLog::Capture log;
    EXPECT_EQ(db.SQLSelect("SELECT * FROM Nowhere"), nullptr);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(CShowDatabase, SchemaFailureIsShown)
{
    ScriptedPrompts prompts;
    ScopedPrompts scope(prompts);
    QTemporaryDir dir;
    {
        // The seed lives only in this block, so it has let go of the file before the show database
        // opens the same path.
        auto seed = SQLiteDatabase::create(dir.filePath("v.orv"));
        ASSERT_TRUE(seed->CreateDatabase());
        ASSERT_TRUE(seed->SQLExecute(CVersionInfo::CreateTableSQL()));
    }
    CShowDatabase db;
    db.NewDatabase(dir.filePath("v.orv")); // the table exists already
    // A failed CREATE TABLE is reported once but does not close the connection.
    EXPECT_TRUE(db.IsOpen());
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("CShowDatabase.CreateDatabaseSchema - Show VersionInfo Database Error\n"));
}

TEST(CShowDatabase, LoadVersionInfoLogsSixLines)
{
    auto owner = SQLiteDatabase::create();
    ASSERT_TRUE(owner->CreateDatabase());
    ASSERT_TRUE(owner->SQLExecute(CVersionInfo::CreateTableSQL()));
    ASSERT_TRUE(owner->SQLExecute("INSERT INTO VersionInfo (ShowDatabaseVersion,ConsoleDataDatabaseVersion,ConsoleDataFormat,"
                                  "ConsoleDataControlType,ConsoleDataImportLog,ProfileDatabaseVersion,GoboDatabaseVersion,"
                                  "ControlDatabaseVersion) VALUES (13,1,4,'tracking','the import log',5,3,1)"));
    // Opened before the connection is lent, so the depth check at the end would notice a commit or
    // rollback made by the borrower.
    ASSERT_TRUE(owner->BeginTransaction());
    DebugLog::Capture log;
    {
        CShowDatabase db;
        db.ConnectToDatabase(owner);
        db.LoadVersionInfo();
    }
    const QStringList lines = log.lines().mid(1); // after the "connected" line
    // Eight columns were inserted but six are logged: ConsoleDataImportLog and
    // ControlDatabaseVersion are left out.
    EXPECT_EQ(lines, QStringList({"ShowDatabaseVersion = 13", "ConsoleDataDatabaseVersion = 1", "ConsoleDataFormat = 4",
                                  "ConsoleDataControlType = tracking", "ProfileDatabaseVersion = 5", "GoboDatabaseVersion = 3"}));
    // The borrowing object is destroyed by now, and its end must not close a connection it was
    // only handed.
    EXPECT_TRUE(owner->IsConnected());
    EXPECT_EQ(owner->TransactionDepth(), 1); // the document's transaction stays open
}
