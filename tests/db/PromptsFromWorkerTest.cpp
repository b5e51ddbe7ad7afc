/*
 * Runs a library-creating helper that is bound to fail on a worker thread while the interactive
 * prompt service is installed. The worker stores the helper's result in an atomic flag, and the
 * test thread reads it after waiting for the run to end. The message is then looked for in two
 * places, the posted message boxes and the captured log.
 */
#include "db/LibraryFiles.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/Prompts.h"
#include "platform/prompts/QtPrompts.h"
#include "platform/runtime/WorkerThread.h"
#include "support/PostedMessageBoxes.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates a library file whose first step fails, so the helper shows a message.
class LibraryCreationWorker : public WorkerThread {
public:
    explicit LibraryCreationWorker(std::shared_ptr<SQLiteDatabase> db) : mDb(std::move(db)) {}
    // The wait belongs in this destructor: once it has finished, mDb and the override of Run are
    // gone, and a running thread still needs both.
    ~LibraryCreationWorker() override { StopAndWait(); }
    std::atomic<bool> created{false};

protected:
    void Run() override
    {
        // The first statement lacks its closing parenthesis, so SQLite rejects it and "First
        // Error" is the text to expect.
        created
            = LibraryFiles::CreateLibraryFile(*mDb, QStringLiteral("Profile Database Error"),
                                              {{QStringLiteral("CREATE TABLE A (x"), QStringLiteral("First Error")},
                                               {QStringLiteral("CREATE TABLE B (x integer)"), QStringLiteral("Second Error")}});
    }

private:
    std::shared_ptr<SQLiteDatabase> mDb;
};

TEST(PromptsFromWorker, AWorkerReachingAPromptingHelperEndsNormallyAndTheMessageShowsOnceOnTheGuiThread)
{
    // The interactive service itself, not a scripted one.
    ASSERT_NE(dynamic_cast<QtPrompts*>(&Prompts::instance()), nullptr);
    ASSERT_TRUE(TakePostedMessageBoxes().isEmpty());
    QTemporaryDir dir;
    auto db = SQLiteDatabase::create(dir.filePath(QStringLiteral("x.plib")));
    DebugLog::Capture log;

    LibraryCreationWorker worker(db);
    ASSERT_TRUE(worker.Start());
    ASSERT_TRUE(worker.Wait(10000));
    EXPECT_EQ(worker.GetState(), WorkerThread::State::Finished) << worker.ErrorMessage().toStdString();
    EXPECT_TRUE(worker.created);

    const QStringList shown = TakePostedMessageBoxes();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("First Error\n"))) << shown.first().toStdString();
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("QtPrompts - message from a worker thread : First Error")));
    // Taking the messages empties the list, so a second take finds nothing.
    EXPECT_TRUE(TakePostedMessageBoxes().isEmpty());
    db->Close();
}

} // namespace
