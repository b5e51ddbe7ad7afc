/*
 * Tests the select, delete and transaction helpers of ShowDBTools on a database with one small
 * table. The fixture lends its FakeDocument to ShowDBTools as a plain pointer between SetUp and
 * TearDown, and a test may take away the provider or just its connection in between. The two
 * states differ: without a provider the calls that need the show throw, while a provider with a
 * null connection makes some of them report failure instead. A DebugLog::Capture has to be alive
 * before the call whose lines are checked.
 */
#include "db/IShowDBProvider.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// Hands out db as it is at the time of the call, so a test that resets db changes what the helpers
// get from then on.
class FakeDocument : public IShowDBProvider {
public:
    std::shared_ptr<SQLiteDatabase> db;
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return db; }
};

class ShowDBToolsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doc.db = SQLiteDatabase::create();
        ASSERT_TRUE(doc.db->CreateDatabase());
        ASSERT_TRUE(
            doc.db->SQLExecute("CREATE TABLE CueData (rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, Channel integer)"));
        ASSERT_TRUE(doc.db->SQLExecute("INSERT INTO CueData (Channel) VALUES (1)"));
        ShowDBTools::SetShowDBProvider(&doc);
    }
    // The document dies with the fixture, so the pointer to it must be taken back first.
    // GoogleTest calls this after a failed assertion as well.
    void TearDown() override { ShowDBTools::SetShowDBProvider(nullptr); }
    FakeDocument doc;
};

QString thrownMessage(const std::function<void()>& f)
{
    try {
        f();
    } catch (const NilObjectException& e) {
        return e.message();
    }
    return "no exception";
}

} // namespace

TEST_F(ShowDBToolsTest, NoShowOpen)
{
    ShowDBTools::SetShowDBProvider(nullptr);
    DebugLog::Capture log;
    // An empty statement gives null before the provider is needed.
    EXPECT_EQ(ShowDBTools::ShowDBSelect(""), nullptr);
    EXPECT_EQ(thrownMessage([] { ShowDBTools::ShowDBSelect("SELECT 1"); }), "ShowDBTools.ShowDBSelect");
    EXPECT_THROW(ShowDBTools::GetShowDB(), NilObjectException);
    EXPECT_THROW(ShowDBTools::BeginShowDBTransaction(), NilObjectException);
    // The preset text shows who writes to err: a missing table name replaces it, while the throw
    // further down leaves it alone.
    QString err = "kept";
    EXPECT_FALSE(ShowDBTools::DeleteDBTableData("", err));
    EXPECT_EQ(err, "No table name");
    err = "kept";
    EXPECT_EQ(thrownMessage([&] { ShowDBTools::DeleteDBTableData("CueData", err); }), "ShowDBTools.DeleteDBTableData");
    EXPECT_EQ(err, "kept");
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(ShowDBToolsTest, DocumentWithoutConnection)
{
    doc.db.reset();
    EXPECT_EQ(ShowDBTools::GetShowDB(), nullptr);
    EXPECT_EQ(thrownMessage([] { ShowDBTools::ShowDBSelect("SELECT 1"); }), "ShowDBTools.ShowDBSelect");
    QString err;
    // Unlike the select, the delete reports a missing connection through err.
    EXPECT_FALSE(ShowDBTools::DeleteDBTableData("CueData", err));
    EXPECT_EQ(err, "showDB = nil");
}

TEST_F(ShowDBToolsTest, SelectLogsFailures)
{
    DebugLog::Capture log;
    auto rs = ShowDBTools::ShowDBSelect("SELECT * FROM CueData");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(ShowDBTools::ShowDBSelect("SELECT * FROM Nowhere"), nullptr);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_EQ(log.lines()[0], "ERROR SQLSelect : SELECT * FROM Nowhere ErrorCode : 1 Message: no such table: Nowhere");
}

TEST_F(ShowDBToolsTest, DeleteTableData)
{
    DebugLog::Capture log;
    // Starts non-empty to show that success clears it.
    QString err = "x";
    EXPECT_TRUE(ShowDBTools::DeleteDBTableData("CueData", err));
    EXPECT_EQ(err, "");
    EXPECT_EQ(ShowDBTools::ShowDBSelect("SELECT count(*) FROM CueData")->IdxField(1)->IntegerValue(), 0);

    // A table that this database lacks: the statement as run, and the database's error.
    EXPECT_FALSE(ShowDBTools::DeleteDBTableData("Fixtures", err));
    EXPECT_EQ(err, "ERROR - DELETE FROM Fixtures Code: 1 Message: no such table: Fixtures");
    EXPECT_EQ(log.lines(), QStringList{err});
}

TEST_F(ShowDBToolsTest, BeginAndCommitReportFailures)
{
    ScriptedPrompts prompts;
    ScopedPrompts scope(prompts);
    DebugLog::Capture log;
    EXPECT_TRUE(ShowDBTools::CommitShowDBTransaction(true)); // nothing open
    EXPECT_TRUE(ShowDBTools::BeginShowDBTransaction());
    EXPECT_TRUE(ShowDBTools::BeginShowDBTransaction()); // nested helper
    EXPECT_EQ(doc.db->TransactionDepth(), 2);
    // Takes the depth from 2 to 1, which leaves a transaction open for the thread below to run
    // into.
    EXPECT_TRUE(ShowDBTools::CommitShowDBTransaction(false));
    EXPECT_TRUE(log.lines().isEmpty());

    // Another thread may neither begin nor commit the open transaction.
    bool began = true, committedQuiet = true, committedLoud = true;
    // The flags start as true, so false proves that the calls ran, and join() must come before
    // they are read.
    std::thread([&] {
        began = ShowDBTools::BeginShowDBTransaction();
        committedQuiet = ShowDBTools::CommitShowDBTransaction(false);
        committedLoud = ShowDBTools::CommitShowDBTransaction(true);
    }).join();
    EXPECT_FALSE(began);
    EXPECT_FALSE(committedQuiet);
    EXPECT_FALSE(committedLoud);
    // Only the commit asked to show its failure reports it: the box, then the line.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(log.lines(), QStringList{"Database Commit Error : " + prompts.messages()[0]});
    // The refused calls changed nothing: the owning thread can still close the last level.
    EXPECT_TRUE(ShowDBTools::CommitShowDBTransaction(true));
    EXPECT_EQ(doc.db->TransactionDepth(), 0);
}
