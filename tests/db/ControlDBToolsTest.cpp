/*
 * Tests the control library's functions on a file in a temporary folder. The functions work on one
 * shared connection set with SetControlDB, so the fixture installs it before each test and takes
 * it away afterwards. Messages meant for the user go to ScriptedPrompts while a ScopedPrompts is
 * alive, which lets the tests compare their text.
 */
#include "db/ControlDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ControlDBToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = SQLiteDatabase::create(dir.filePath("ConsoleProfiles.clib"));
        // The shared connection has to be set before CreateControlDatabase, which takes no
        // argument and builds the tables on it.
        ControlDBTools::SetControlDB(db);
        ScopedPrompts scoped(prompts);
        ASSERT_TRUE(ControlDBTools::CreateControlDatabase());
        ASSERT_TRUE(prompts.shown().isEmpty());
    }
    void TearDown() override
    {
        // The shared pointer is cleared before the close, so the functions are not left holding a
        // closed connection.
        ControlDBTools::SetControlDB(nullptr);
        db->Close();
    }

    QTemporaryDir dir;
    std::shared_ptr<SQLiteDatabase> db;
    ScriptedPrompts prompts;
};

TEST_F(ControlDBToolsTest, ConsoleNamesAreUnique)
{
    EXPECT_TRUE(db->SQLExecute("INSERT INTO Consoles (Name) VALUES ('Desk')"));
    EXPECT_FALSE(db->SQLExecute("INSERT INTO Consoles (Name) VALUES ('Desk')"));
    // The uniqueness is case sensitive: "desk" is accepted beside "Desk".
    EXPECT_TRUE(db->SQLExecute("INSERT INTO Consoles (Name) VALUES ('desk')"));
}

TEST_F(ControlDBToolsTest, VersionReadsZeroWithoutRowOneAndTheDriverStopsOnANegativeVersion)
{
    EXPECT_EQ(ControlDBTools::GetControlDatabaseVersion(), 1);
    ASSERT_TRUE(db->SQLExecute("UPDATE VersionInfo SET ControlDatabaseVersion = -1"));
    ScopedPrompts scoped(prompts);
    // No step starts from version -1, so the driver announces an update, reports the failure and
    // leaves the number as it was.
    ControlDBTools::UpdateControlDatabaseSchema();
    EXPECT_EQ(prompts.messages(),
              QStringList({"Control Database created with an earlier software version.\nDatabase will be updated.",
                           "An error occured while attempting to upgrade the database."}));
    EXPECT_EQ(ControlDBTools::GetControlDatabaseVersion(), -1);
    ASSERT_TRUE(db->SQLExecute("DELETE FROM VersionInfo"));
    EXPECT_EQ(ControlDBTools::GetControlDatabaseVersion(), 0);
}

TEST_F(ControlDBToolsTest, ErrorDisplayWithoutRollbackLeavesTheTransactionOpen)
{
    ASSERT_TRUE(db->BeginTransaction());
    EXPECT_FALSE(db->SQLExecute("INSERT INTO Nowhere VALUES (1)"));
    ScopedPrompts scoped(prompts);
    // With false the function just shows the error. The transaction stays open at depth 1, and the
    // test has to roll it back itself.
    ControlDBTools::DisplayControlDatabaseError(false);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages().first(),
              "Control Database Error: " + QString::number(db->ErrorCode()) + "\n\n" + db->ErrorMessage());
    EXPECT_EQ(db->TransactionDepth(), 1);
    db->Rollback();
}

} // namespace
