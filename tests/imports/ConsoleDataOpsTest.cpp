/*
 * Checks how console data is deleted and how the import's settings are written, from a worker
 * thread and from the main thread. The operations work on a document context that holds the show
 * database and a log: a worker's messages go to that log, the main thread's write failures to a
 * box. The tests also run the operations inside a caller's transaction, where a rollback must undo
 * the rows. The later ones use a show file and a second reader to force refused commits, and check
 * what is kept, what is taken back and when the file is free again.
 */
#include "ShowFixture.h"

#include "db/SQLiteTransaction.h"
#include "imports/ConsoleDataOps.h"
#include "imports/KeptImportRows.h"
#include "support/HeldRead.h"
#include "support/HookedPrompts.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"

#include <functional>
#include <sqlite3.h>
#include <thread>

namespace {

// Adds a worker thread to the show fixture. The join comes before any check, so a test can read
// the log and the database without racing the worker.
class ConsoleDataOpsTest : public ImportShowTest {
protected:
    // Runs `work` on a thread of its own, as an import's worker does.
    void onWorker(const std::function<void()>& work)
    {
        std::thread worker(work);
        // A std::thread destroyed while still joinable ends the program, so the join is needed
        // even where nothing is read afterwards.
        worker.join();
    }
};

TEST_F(ConsoleDataOpsTest, AWorkerLogsDeletionsIntoItsSink)
{
    sql("INSERT INTO CueData DEFAULT VALUES");
    sql("INSERT INTO WheelLoad DEFAULT VALUES");
    // Makes one of the cue deletions fail, to show that the others are still carried out.
    sql("DROP TABLE CueList");
    DebugLog::Capture debug;
    onWorker([&] {
        ConsoleDataOps::DeleteAllWheelLoads(ctx);
        ConsoleDataOps::DeleteAllConsoleCueData(ctx);
    });
    // The failed table gets its own error line, and the closing line for the cue data still
    // follows because the removal goes on after the error.
    EXPECT_EQ(ctx.log->Text(), QStringLiteral("Deleted all Wheel Loads.\n"
                                              "Deleted all document  gobos/colours.\n"
                                              "ERROR Deleting console Cue List data - ERROR - DELETE FROM CueList Code: 1 "
                                              "Message: no such table: CueList\n"
                                              "Deleted all console Cue data.\n"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM WheelLoad"), 0);
    // The debug log gets the bare SQL error alone; the progress lines stay in the context's log.
    EXPECT_EQ(debug.lines(), QStringList{"ERROR - DELETE FROM CueList Code: 1 Message: no such table: CueList"});
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ConsoleDataOpsTest, OnlyErrorLinesStayWhileOnlyErrorsAreLogged)
{
    ctx.log->SetLogOnlyErrors(true);
    // Without a connection the patch removal has to log an error. The connection is then put back,
    // so the preset removal succeeds and its line is the one held back by the filter.
    ctx.db.reset();
    ConsoleDataOps::DeleteAllConsolePatchData(ctx);
    ctx.db = show;
    ConsoleDataOps::DeleteAllConsolePresetData(ctx);
    EXPECT_EQ(ctx.log->Text(), QStringLiteral("ERROR Deleting console Patch data - showDB = nil\n"));
}

// The guard is destroyed without a commit, which takes back the deletions, the format and the file
// name together. The context is plain memory and is not rolled back.
TEST_F(ConsoleDataOpsTest, RemovalsInsideAnImportsGuardAreUndoneWithIt)
{
    sql("INSERT INTO CueList (SequenceID) VALUES ('A')");
    sql("INSERT INTO Patch DEFAULT VALUES");
    onWorker([&] {
        SQLiteTransaction guard(ctx.db);
        // An ASSERT inside the lambda leaves only the lambda, not the test, so the checks after
        // the worker still run.
        ASSERT_TRUE(guard.Began());
        ConsoleDataOps::DeleteAllConsoleCueData(ctx);
        ConsoleDataOps::DeleteAllConsolePatchData(ctx);
        ConsoleDataOps::SetConsoleDataFormat(ctx, 3);
        // Its own transaction nests as a savepoint of the import's.
        ConsoleDataOps::SetProductionInfoLastImportedFileName(ctx, QStringLiteral("show.csv"));
        // Back at 1, the nested level has been closed and only the guard's own is still open.
        EXPECT_EQ(ctx.db->TransactionDepth(), 1);
        // Leaving without a commit: the import failed.
    });
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch"), 1);
    // The column is NULL again and reads as an empty string, though the context below still holds
    // 3.
    EXPECT_EQ(rows("SELECT ConsoleDataFormat FROM VersionInfo"), QStringList{""});
    EXPECT_EQ(count("SELECT COUNT(*) FROM ProductionInfo"), 0);
    EXPECT_EQ(ctx.consoleDataFormat, 3);
}

TEST_F(ConsoleDataOpsTest, AWorkersMessagesGoToTheSinkAndTheMainThreadsToABox)
{
    // With no version row there is nothing to update, so both writes fail, one on each kind of
    // thread.
    sql("DELETE FROM VersionInfo");
    onWorker([&] { ConsoleDataOps::SetConsoleDataFormat(ctx, 2); });
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(ctx.log->Text(), QStringLiteral("Unable to get Show data Database version/format.\n"));
    ConsoleDataOps::SetConsoleControlType(ctx, QStringLiteral("tracking"));
    EXPECT_EQ(prompts.messages(), QStringList{"Unable to get Show data Database version/format."});
    // The values reach the context even though neither was stored in the show.
    EXPECT_EQ(ctx.consoleDataFormat, 2);
    EXPECT_EQ(ctx.consoleControlType, QStringLiteral("tracking"));
}

// No show to write into: the nil-object failure reaches the caller, the
// context already holding the new value.
TEST_F(ConsoleDataOpsTest, TheVersionRecordWithoutAConnectionRaisesTheNilObjectFailure)
{
    ctx.db.reset();
    EXPECT_THROW(ConsoleDataOps::SetConsoleDataFormat(ctx, 3), NilObjectException);
    EXPECT_EQ(ctx.consoleDataFormat, 3);
    EXPECT_THROW(ConsoleDataOps::SetConsoleControlType(ctx, QStringLiteral("tracking")), NilObjectException);
    EXPECT_EQ(ctx.consoleControlType, QStringLiteral("tracking"));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// A removal inside a caller's transaction hands its success lines to the
// caller, which logs them once its commit stored them; a failure is logged at once.
TEST_F(ConsoleDataOpsTest, ARemovalInATransactionLeavesItsSuccessLinesToTheCaller)
{
    sql("INSERT INTO CueData DEFAULT VALUES");
    sql("DROP TABLE CueList");
    QStringList done;
    // False because the cue list table is missing, yet the cue data that could be deleted is gone
    // and its success line is still handed over.
    EXPECT_FALSE(ConsoleDataOps::DeleteAllConsoleCueDataInTransaction(ctx, done));
    EXPECT_TRUE(ConsoleDataOps::DeleteAllConsolePatchDataInTransaction(ctx, done));
    EXPECT_EQ(done, (QStringList{"Deleted all console Cue data.", "Deleted all console Patch data."}));
    // Neither success line is here; both wait in `done` until the caller has committed.
    EXPECT_EQ(ctx.log->Text(), QStringLiteral("ERROR Deleting console Cue List data - ERROR - DELETE FROM CueList Code: 1 "
                                              "Message: no such table: CueList\n"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 0);
}

TEST_F(ConsoleDataOpsTest, FileNameGoesIntoTheFirstProductionRowOrANewOne)
{
    // There is no production row yet, so this call creates one.
    ConsoleDataOps::SetProductionInfoLastImportedFileName(ctx, QStringLiteral("a.csv"));
    sql("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES ('second')");
    // Now two rows exist, and only the one with the lowest row id is changed; 'second' stays.
    onWorker([&] { ConsoleDataOps::SetProductionInfoLastImportedFileName(ctx, QStringLiteral("b.csv")); });
    EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo ORDER BY rowID"), (QStringList{"b.csv", "second"}));
    EXPECT_FALSE(ConsoleDataOps::HasConsolePatchData(ctx));
    sql("INSERT INTO Patch DEFAULT VALUES");
    EXPECT_TRUE(ConsoleDataOps::HasConsolePatchData(ctx));
}

} // namespace

namespace {

// An empty table logs nothing, a missing one logs that there is nothing to delete, and a refused
// deletion logs its error and leaves no transaction open.
TEST_F(ConsoleDataOpsTest, PresetDataInOneTransactionLogsOnceOrNotAtAll)
{
    ConsoleDataOps::DeleteAllConsolePresetData1(ctx);
    EXPECT_TRUE(ctx.log->Text().isEmpty());
    sql("INSERT INTO PresetData (PresetID) VALUES ('1'), ('2')");
    ConsoleDataOps::DeleteAllConsolePresetData1(ctx);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 0);
    // Taking the text also empties the log, so the next check sees only what comes after it.
    EXPECT_EQ(ctx.log->TakeText(), QStringLiteral("Deleted all console Preset data.\n"));

    sql("INSERT INTO PresetData (PresetID) VALUES ('1')");
    // The trigger aborts every deletion from the table, which forces the failure while the table
    // still has rows. Its text, 'kept', is what the error line must carry.
    sql("CREATE TRIGGER keep BEFORE DELETE ON PresetData BEGIN SELECT RAISE(ABORT, 'kept'); END");
    ConsoleDataOps::DeleteAllConsolePresetData1(ctx);
    EXPECT_EQ(ctx.log->TakeText(), QStringLiteral("ERROR Deleting console Preset data - kept\n"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 1);
    EXPECT_EQ(show->TransactionDepth(), 0);

    sql("DROP TABLE PresetData");
    ConsoleDataOps::DeleteAllConsolePresetData1(ctx);
    EXPECT_EQ(ctx.log->Text(), QStringLiteral("No console Preset data to delete.\n"));
}

// The removal an import runs before its rows, refused by another program's
// read, is taken back alone: the rows that a refused commit of the same run
// kept before it still wait, and go in once the read ends; the old rows the
// removal was to take stay.
TEST_F(ConsoleDataOpsTest, ARefusedRemovalStepLeavesTheRowsTheRunKeptWaiting)
{
    // The lock has to come from another connection to the same file, so the show is made anew as a
    // file and the set-up runs again for it.
    show = SQLiteDatabase::create(dir.filePath(QStringLiteral("show.orv")));
    ImportShowTest::SetUp();
    sql("INSERT INTO Groups (UUID, GroupID) VALUES ('G', '9')");
    onWorker([this] {
        KeptImportRows kept;
        HeldRead reader(*show);
        {
            // With Keep, a refused commit leaves the transaction open with its rows instead of
            // rolling it back.
            SQLiteTransaction list(show, SQLiteTransaction::RefusedCommit::Keep);
            ASSERT_TRUE(show->SQLExecute("INSERT INTO Patch (UUID, Channel) VALUES ('P', 7)"));
            // The held read blocks the commit, so the patch row is kept waiting and not yet
            // stored.
            EXPECT_EQ(kept.Commit(list, *show, "the patch"), KeptImportRows::Landed::Kept);
        }
        QString error;
        // The removal runs on top of the waiting transaction. Its refusal must undo only its own
        // step: a full rollback would lose the patch row as well.
        const bool removed = ConsoleDataOps::RemoveReplacedRows(
            ctx, [this](QString&) { return show->SQLExecute("DELETE FROM Groups"); }, error, &kept, "the groups");
        EXPECT_FALSE(removed);
        EXPECT_EQ(error, "database is locked");
        EXPECT_TRUE(show->HoldsKeptTransaction());
        // The read has to end before the kept rows are committed, or that commit would be refused
        // too.
        reader.End();
        EXPECT_TRUE(kept.End(*show));
    });
    EXPECT_EQ(rows("SELECT Channel FROM Patch"), QStringList{"7"});
    EXPECT_EQ(rows("SELECT GroupID FROM Groups"), QStringList{"9"});
    EXPECT_EQ(show->TransactionDepth(), 0);
}

} // namespace

namespace {

// Whether another program could write the show file now: a level the show
// still held open would keep it out.
bool anotherProgramCanWrite(const QString& file)
{
    sqlite3* other = nullptr;
    const QByteArray name = file.toUtf8();
    // BEGIN IMMEDIATE asks for the write lock at once; a plain BEGIN would succeed even while
    // another connection held it.
    bool free = sqlite3_open_v2(name.constData(), &other, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
                && sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (free)
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    // SQLite can hand back a handle even when opening fails, so it is closed on every path;
    // closing a null handle does nothing.
    sqlite3_close(other);
    return free;
}

// A write of the main thread that the show refuses is taken back before its
// box is up: while the user reads it, the show holds no level open and the
// file is free for every other program; the show keeps what it held.
TEST_F(ConsoleDataOpsTest, ARefusedWriteIsTakenBackBeforeItsBoxIsShown)
{
    show = SQLiteDatabase::create(dir.filePath(QStringLiteral("show.orv")));
    ImportShowTest::SetUp();
    sql("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES ('old.xml')");
    sql("UPDATE VersionInfo SET ConsoleDataImportLog = 'old log'");
    struct Case {
        const char* name;
        std::function<void(DocContext&)> write;
        QString message;
    };
    // Each case pairs a write with the exact message its refusal must show.
    const Case cases[] = {
        {"the last imported file",
         [](DocContext& c) { ConsoleDataOps::SetProductionInfoLastImportedFileName(c, QStringLiteral("new.xml")); },
         "Error updating ProductionInfo database.\ndatabase is locked"},
        {"the import log", [](DocContext& c) { ConsoleDataOps::SaveImportLog(c, QStringLiteral("new log")); },
         "Unable to update import log into database."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HookedPrompts hooked;
        HookedPromptsInUse inUse(hooked);
        // Starts at -1, a depth that no show reports, so a box that never appears cannot pass for
        // one shown with nothing open.
        int openWhileShown = -1;
        bool freeWhileShown = false;
        // Runs while the message is up, the moment that matters: a check after the write returns
        // could not tell whether the rollback came before the box.
        hooked.onMessage = [&](const QString&) {
            openWhileShown = show->TransactionDepth();
            freeWhileShown = anotherProgramCanWrite(show->DatabaseFile());
        };
        {
            // Held until after the write returns, so it is still reading while the box is up. A
            // reader alone does not stop BEGIN IMMEDIATE, so a busy file then would mean that the
            // show still held its write lock.
            HeldRead reader(*show);
            c.write(ctx);
        }
        EXPECT_EQ(hooked.messages(), QStringList{c.message});
        EXPECT_EQ(openWhileShown, 0);
        EXPECT_TRUE(freeWhileShown);
        EXPECT_EQ(rows("SELECT ProductionImportFileName FROM ProductionInfo"), QStringList{"old.xml"});
        EXPECT_EQ(rows("SELECT ConsoleDataImportLog FROM VersionInfo"), QStringList{"old log"});
    }
}

} // namespace
