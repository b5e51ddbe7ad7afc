/*
 * Follows a background pass through its life in the controller and checks the cue lists it leaves
 * behind. The pass tests create the controller's database, make a pass from a show and a console
 * identity, register it and, except where it is taken back first, start it. They then poll until
 * the controller reports the pass ended and releases it, and read progress, error text and lists
 * after that. The remaining tests build the lists directly on the calling thread and check lookup,
 * clearing and closing.
 */
#include "common/ConsoleDataIdentity.h"
#include "cues/tracking/CTrackedCueDataController.h"
#include "cues/tracking/CCueList.h"
#include "cues/tracking/CTrackedCueDataThread.h"
#include "cues/tracking/CTrackedCueList.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/WorkerThread.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A show holding the sequences (cues 1 and 2 each) and three channel pairs for a pass to walk.
std::shared_ptr<SQLiteDatabase> showWithSequences(const QStringList& sequences)
{
    // The tables carry just the columns listed here, so a pass that starts reading another one
    // needs it added.
    auto db = SQLiteDatabase::create();
    EXPECT_TRUE(db->CreateDatabase());
    EXPECT_TRUE(db->SQLExecute(QStringLiteral(
        "CREATE TABLE CueList (rowID integer PRIMARY KEY, SequenceID varchar, CueNumberAsNumeric double, Part varchar)")));
    EXPECT_TRUE(db->SQLExecute(QStringLiteral("CREATE TABLE CueData (Channel integer, Fixture integer)")));
    // Two channels without a fixture and one with fixture 4 cover both kinds of pair.
    EXPECT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO CueData VALUES (1, NULL), (2, NULL), (3, 4)")));
    // arg() fills both %1 marks, so one statement adds cues 1 and 2 of a sequence.
    for (const QString& sequence : sequences)
        EXPECT_TRUE(db->SQLExecute(
            QStringLiteral("INSERT INTO CueList (SequenceID, CueNumberAsNumeric, Part) VALUES ('%1', 1, ''), ('%1', 2, '')")
                .arg(sequence)));
    return db;
}

// Tries 500 times with 10 ms between, so it gives up after roughly five seconds. Success also
// releases the pass, so a second call for the same pass would wait in vain and return false.
bool waitForEnd(CTrackedCueDataController& controller)
{
    for (int i = 0; i < 500; ++i) {
        if (controller.ReleaseEndedPass())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

} // namespace

TEST(TrackedCueDataController, APassRunsWithoutAWindowAndIsReleasedOnceEnded)
{
    CTrackedCueDataController controller;
    EXPECT_FALSE(controller.ReleaseEndedPass()); // nothing registered
    controller.CreateDatabase();
    ASSERT_TRUE(controller.Database());

    auto show = showWithSequences({"A", "B"});
    auto pass = controller.MakePass(show, std::make_shared<ConsoleDataIdentity>(3, QStringLiteral("tracking")));
    controller.RegisterPass(pass);
    controller.StartPass();
    EXPECT_TRUE(controller.IsPassRegistered());
    // The lists are filled by the pass's own thread, so nothing below may be read before it has
    // ended.
    ASSERT_TRUE(waitForEnd(controller));

    EXPECT_FALSE(controller.IsPassRegistered());
    // The local pointer keeps the pass object alive after the controller has let go of it.
    EXPECT_TRUE(pass->IsThreadFinished());
    EXPECT_EQ(controller.ProgressPercent(), 100);
    EXPECT_TRUE(controller.ProgressErrorMsg().isEmpty());
    // The pass built the cue lists from the show it was handed, into the controller.
    EXPECT_EQ(controller.CueLists().size(), 2u);
    EXPECT_EQ(controller.TrackedCueLists().size(), 2u);
    // The sequence was stored as "B"; the lookup ignores letter case.
    ASSERT_TRUE(controller.GetSequenceCueList(QStringLiteral("b")));
    EXPECT_EQ(controller.GetSequenceCueList(QStringLiteral("b"))->CueNumberArray, (std::vector<double>{1, 2}));
    EXPECT_EQ(controller.Database()->TransactionDepth(), 0);
}

TEST(TrackedCueDataController, APassWithoutAShowEndsWithItsErrorKept)
{
    CTrackedCueDataController controller;
    controller.CreateDatabase();
    // A null show is accepted when the pass is made; the failure appears once the thread runs, as
    // a progress message instead of an exception here.
    controller.RegisterPass(controller.MakePass(nullptr, std::make_shared<ConsoleDataIdentity>(3, QString())));
    controller.StartPass();
    ASSERT_TRUE(waitForEnd(controller));
    // The text is still readable although waitForEnd has already released the pass.
    EXPECT_EQ(controller.ProgressErrorMsg(), QStringLiteral("CTrackedCueDataThread.ThreadRun"));
}

TEST(TrackedCueDataController, TakingThePassUnregistersIt)
{
    CTrackedCueDataController controller;
    controller.CreateDatabase();
    auto pass = controller.MakePass(showWithSequences({"A"}), std::make_shared<ConsoleDataIdentity>(3, QString()));
    controller.RegisterPass(pass);
    // Ownership moves to the caller without the pass having run, so the controller has nothing
    // left to release or start.
    std::shared_ptr<WorkerThread> taken = controller.TakePass();
    EXPECT_EQ(taken, pass);
    EXPECT_FALSE(controller.IsPassRegistered());
    EXPECT_FALSE(controller.ReleaseEndedPass());
    controller.StartPass(); // nothing registered: nothing starts
    EXPECT_EQ(pass->GetState(), WorkerThread::State::NotStarted);
}

TEST(TrackedCueDataController, CueListsNeedAShowAndCloseWithTheWindow)
{
    CTrackedCueDataController controller;
    EXPECT_THROW(controller.BuildSequenceCueLists(nullptr), NilObjectException);
    // This works before CreateDatabase, so building the lists does not depend on the controller's
    // own database.
    controller.BuildSequenceCueLists(showWithSequences({"A"}));
    EXPECT_EQ(controller.CueLists().size(), 1u);
    controller.ClearSequenceCueLists();
    EXPECT_TRUE(controller.CueLists().empty());
    // Once cleared, a lookup gives a null pointer.
    EXPECT_FALSE(controller.GetSequenceTrackedCueList(QStringLiteral("A")));

    controller.CreateDatabase();
    // Holding a second reference shows that closing ends the connection itself and does not just
    // drop the controller's pointer.
    auto database = controller.Database();
    controller.CloseDatabase();
    EXPECT_FALSE(controller.Database());
    EXPECT_FALSE(database->IsConnected());
}

namespace {

TEST(TrackedCueDataController, TheFirstListSpeltAlikeButForLetterCaseAnswersForBoth)
{
    CTrackedCueDataController controller;
    controller.BuildSequenceCueLists(showWithSequences({"a", "A"}));
    ASSERT_EQ(controller.CueLists().size(), 2u);
    // The expected spelling is taken from the list order, so the test does not assume which of the
    // two sequences comes first.
    const QString first = controller.CueLists().front()->SequenceID;
    for (const char* asked : {"a", "A"}) {
        EXPECT_EQ(controller.GetSequenceCueList(QString::fromLatin1(asked))->SequenceID, first) << asked;
        EXPECT_EQ(controller.GetSequenceTrackedCueList(QString::fromLatin1(asked))->SequenceID, first) << asked;
    }
    controller.BuildSequenceCueLists(showWithSequences({"Act"}));
    // A match in another letter case still reports the stored spelling.
    EXPECT_EQ(controller.GetSequenceCueList(QStringLiteral("ACT"))->SequenceID, QStringLiteral("Act"));
}

} // namespace
