/*
 * Checks how a Task runs a handler on a thread of its own and reports back through queued notices.
 * Begin, update, Finished, Killed and Failed notices reach their handlers when the event loop runs
 * or DeliverNotices is called, so the tests have to pump events before they look at results. Most
 * of them record the notices as text and compare the order. The others cover killing, restarting,
 * destruction during a run, and handlers that post or throw.
 */
#include "platform/runtime/OrvException.h"
#include "platform/runtime/Task.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// Runs the event loop until `done` or two seconds have passed.
template <class F>
bool waitFor(F done)
{
    // Pumping events here is what lets queued notices be delivered; a plain sleep would leave them
    // waiting. The condition is tested once more at the end, so a timeout returns false unless it
    // was met in the last round.
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Turns each notice into one line of text, so that a whole run can be compared as a list. The
// handlers keep a pointer to this object, so it must stay in place while notices can be delivered.
struct Recorder {
    QStringList events;
    void attach(Task& task)
    {
        task.SetBeginHandler([this] { events << "Begin"; });
        // Reads the first entry of the map, so a task with this handler must not post an empty
        // message.
        task.SetUpdateUIHandler([this](const QVariantMap& m) { events << "UI " + m.firstKey() + "=" + m.first().toString(); });
        task.SetFinishedHandler([this] { events << "Finished"; });
        task.SetKilledHandler([this] { events << "Killed"; });
        task.SetFailedHandler([this](const QString& message) { events << "Failed " + message; });
    }
    // Looks at the last event alone: a later Begin makes it false again, and an end left over from
    // an earlier run makes it true at once.
    bool ended() const
    {
        return !events.isEmpty()
               && (events.last() == "Finished" || events.last() == "Killed" || events.last().startsWith("Failed"));
    }
};

TEST(Task, MessagesArriveInPostingOrderBeforeFinished)
{
    Task task;
    Recorder r;
    r.attach(task);
    task.SetRunHandler([](Task& t) {
        for (int i = 0; i < 50; ++i)
            t.UpdateUI({{"progValue", i}});
    });
    ASSERT_TRUE(task.Start());
    ASSERT_TRUE(waitFor([&] { return r.ended(); }));
    // Begin, 50 updates and Finished.
    ASSERT_EQ(r.events.size(), 52);
    EXPECT_EQ(r.events.first(), "Begin");
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(r.events[i + 1], QString("UI progValue=%1").arg(i));
    EXPECT_EQ(r.events.last(), "Finished");
    EXPECT_FALSE(task.IsRunning());
}

TEST(Task, AThrowingRunEndsWithFailedAndTheMessage)
{
    Task task;
    Recorder r;
    r.attach(task);
    task.SetRunHandler([](Task& t) {
        // Posted before the exception, so it must arrive ahead of Failed. The empty QVariant turns
        // into an empty text after the equals sign.
        t.UpdateUI({{"NewRow", QVariant()}});
        throw OrvException("cntPresetData.TaskRun_UpdatePresetDataView");
    });
    task.Start();
    ASSERT_TRUE(waitFor([&] { return r.ended(); }));
    EXPECT_EQ(r.events, (QStringList{"Begin", "UI NewRow=", "Failed cntPresetData.TaskRun_UpdatePresetDataView"}));
}

TEST(Task, KillStopsAtTheNextCheckpointAndStartsAgainAfterwards)
{
    Task task;
    Recorder r;
    r.attach(task);
    // Written on the run's thread and read on the test's. Waiting for it makes sure the kill hits
    // a run that is already in its loop.
    std::atomic<bool> inside{false};
    task.SetRunHandler([&](Task& t) {
        inside = true;
        // The loop has no exit of its own; it ends when Checkpoint throws after the kill.
        for (;;)
            t.Checkpoint();
    });
    ASSERT_TRUE(task.Start());
    ASSERT_TRUE(waitFor([&] { return inside.load(); }));
    EXPECT_FALSE(task.Start()) << "one run at a time";
    task.KillAndWait();
    EXPECT_FALSE(task.IsRunning());
    // KillAndWait ends the run, but the Killed notice still needs the event loop to reach the
    // recorder.
    ASSERT_TRUE(waitFor([&] { return r.ended(); }));
    EXPECT_EQ(r.events.last(), "Killed");

    // Without this the old "Killed" would satisfy ended() before the second run had reported
    // anything.
    r.events.clear();
    task.SetRunHandler([](Task& t) { t.UpdateUI({{"progMax", 3}}); });
    ASSERT_TRUE(task.Start());
    ASSERT_TRUE(waitFor([&] { return r.ended(); }));
    EXPECT_EQ(r.events, (QStringList{"Begin", "UI progMax=3", "Finished"}));
}

TEST(Task, TheEndHandlerMayStartTheNextRun)
{
    Task task;
    // Counted on the run's thread and read here while a run may go on.
    std::atomic<int> runs{0};
    task.SetRunHandler([&](Task&) { ++runs; });
    // Start has to succeed inside the handler, so the finished run must no longer count as running
    // when its notice is delivered. The handler starts runs two and three, then stops.
    task.SetFinishedHandler([&] {
        if (runs < 3) {
            EXPECT_TRUE(task.Start());
        }
    });
    task.Start();
    // The counter reaches 3 while the third run is still going, so the end of that run is awaited
    // as well.
    EXPECT_TRUE(waitFor([&] { return runs == 3 && !task.IsRunning(); }));
}

TEST(Task, DestroyingARunningTaskKillsAndJoinsIt)
{
    // Declared outside the block because the run's thread sets it while the Task is being
    // destroyed.
    std::atomic<bool> ended{false};
    {
        Task task;
        task.SetRunHandler([&](Task& t) {
            try {
                for (;;)
                    t.Checkpoint();
            } catch (const TaskKilled&) {
                ended = true;
                // Passed on so that the Task itself also sees the kill.
                throw;
            }
        });
        task.Start();
    }
    EXPECT_TRUE(ended.load());
    // Nothing queued for the gone task is delivered.
    QCoreApplication::processEvents();
}

TEST(Task, ARunWithoutHandlerDeliversBeginAndFinished)
{
    Task task;
    Recorder r;
    r.attach(task);
    ASSERT_TRUE(task.Start());
    ASSERT_TRUE(waitFor([&] { return r.ended(); }));
    EXPECT_EQ(r.events, (QStringList{"Begin", "Finished"}));
}

TEST(Task, ThePairFormBuildsOneMessageWhereTheLaterKeyWins)
{
    Task task;
    QList<QVariantMap> messages;
    task.SetUpdateUIHandler([&](const QVariantMap& m) { messages << m; });
    // No run is started: messages can be posted and delivered without one, and an empty message
    // counts as a message.
    task.UpdateUI({});
    task.UpdateUI({{"lablAction", "first"}, {"lablAction", "second"}});
    task.DeliverNotices();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].isEmpty());
    EXPECT_EQ(messages[1], (QVariantMap{{"lablAction", "second"}}));
}

TEST(Task, AMessagePostedByAHandlerIsDeliveredInTheSameDispatchAfterThoseWaiting)
{
    Task task;
    QStringList seen;
    task.SetUpdateUIHandler([&](const QVariantMap& m) {
        seen << m.first().toString();
        // Posts for "a" alone, so the delivery comes to an end. "c" joins the queue behind "b",
        // which was already waiting.
        if (m.first() == "a")
            task.UpdateUI({{"k", "c"}});
    });
    task.UpdateUI({{"k", "a"}});
    task.UpdateUI({{"k", "b"}});
    task.DeliverNotices();
    EXPECT_EQ(seen, (QStringList{"a", "b", "c"}));
}

TEST(Task, AThrowingHandlerLeavesTheRestQueuedForTheNextDelivery)
{
    Task task;
    QStringList seen;
    task.SetUpdateUIHandler([&](const QVariantMap& m) {
        seen << m.first().toString();
        if (m.first() == "bad")
            throw OrvException("handler");
    });
    task.UpdateUI({{"k", "bad"}});
    task.UpdateUI({{"k", "behind"}});
    // The exception leaves DeliverNotices, and "bad" is already off the queue by then, so it is
    // not delivered twice.
    EXPECT_THROW(task.DeliverNotices(), OrvException);
    EXPECT_EQ(seen, (QStringList{"bad"}));
    task.UpdateUI({{"k", "next"}});
    ASSERT_TRUE(waitFor([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen, (QStringList{"bad", "behind", "next"}));
}

TEST(Task, ARestartBeforeTheOldNoticesArriveDeliversTheOldRunFirst)
{
    Task task;
    Recorder r;
    r.attach(task);
    task.SetRunHandler([](Task& t) { t.UpdateUI({{"run", 1}}); });
    ASSERT_TRUE(task.Start());
    // Wait does not run the event loop, so the three notices of the first run are still queued
    // when the second run starts.
    task.Wait();
    task.SetRunHandler([](Task& t) { t.UpdateUI({{"run", 2}}); });
    ASSERT_TRUE(task.Start());
    task.Wait();
    // Counts events because ended() would already be true at the Finished of the first run.
    ASSERT_TRUE(waitFor([&] { return r.events.size() == 6; }));
    EXPECT_EQ(r.events, (QStringList{"Begin", "UI run=1", "Finished", "Begin", "UI run=2", "Finished"}));
}

} // namespace
