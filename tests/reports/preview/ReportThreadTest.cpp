/*
 * Runs RKT_Thread with real worker threads and checks what its handlers receive on the main
 * thread. A Run body posts dictionaries with UpdateUI; they and the lifecycle texts stay queued
 * until the main thread serves its events, which WaitFor and Serve do here. Recorder collects both
 * kinds in one list, so the tests can compare their order. Flags shared by the worker and the main
 * thread are atomic, and a body that is to be killed passes through Checkpoint, where the kill
 * ends it by an exception.
 */
#include "PreviewSupport.h"

#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "reports/kit/thread/RKT_Thread.h"

#include <QEventLoop>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <gtest/gtest.h>

using previewtest::Serve;
using previewtest::WaitFor;

namespace {

// A thread whose deliveries are kept in order: texts as they are, dictionaries
// as "<value of 'k'>".
struct Recorder {
    RKT_Thread thread;
    QStringList delivered;

    Recorder()
    {
        // Both handlers capture this, so a Recorder must stay where it was built: a copy would
        // write into the first one's list.
        thread.HandleEvent = [this](RKT_Thread&, const QString& text) { delivered << text; };
        thread.UIUpdate = [this](RKT_Thread&, const RKT_Thread::DictionaryPtr& d) { delivered << d->Value("k").toString(); };
    }
    static RKT_Thread::DictionaryPtr Data(const QString& value)
    {
        auto d = std::make_shared<Dictionary>();
        d->SetValue("k", value);
        return d;
    }
    // True from the first Finished on; the restart test, with its two runs, counts them instead.
    bool Finished() const { return delivered.contains("Finished"); }
};

} // namespace

TEST(ReportThreadTest, OneDispatchDeliversPassByPassATextThenADictionary)
{
    Recorder r;
    RKT_Thread::DictionaryPtr posted;
    r.thread.Run = [&](RKT_Thread& t) {
        // Written on the worker and read on the main thread only after Wait has returned, so it
        // needs no lock.
        posted = Recorder::Data("A");
        t.UpdateUI(posted);
        t.UpdateUI(Recorder::Data("B"));
        t.UpdateUI(Recorder::Data("C"));
    };
    RKT_Thread::DictionaryPtr received;
    auto record = r.thread.UIUpdate;
    r.thread.UIUpdate = [&](RKT_Thread& t, const RKT_Thread::DictionaryPtr& d) {
        if (!received)
            received = d;
        record(t, d);
    };
    r.thread.Start();
    // Wait blocks without serving events, so by now both texts and the three dictionaries are
    // queued.
    ASSERT_TRUE(r.thread.Wait(5000));
    ASSERT_TRUE(r.delivered.isEmpty()) << "nothing is delivered before the main thread serves its events";
    ASSERT_TRUE(WaitFor([&] { return r.delivered.size() == 5; }));
    // Each pass takes one text and then one dictionary: Start, A; Finished, B; then, with no text
    // left, C. Across the two kinds the order is thus not the order of posting.
    EXPECT_EQ(r.delivered, QStringList({"Start", "A", "Finished", "B", "C"}));
    EXPECT_EQ(received, posted) << "the handler gets the very dictionary that was posted";
}

TEST(ReportThreadTest, LifecycleTextsOfARunThatReturnsFailsIsKilledOrHasNoBody)
{
    struct Case {
        const char* name;
        std::function<void(RKT_Thread&)> body;
        bool kill;
        QStringList expected;
    };
    std::atomic<bool> inside{false};
    // A body that throws ends like a killed one, with Killed before Finished. Finished closes each
    // case, so the loop below can wait for it.
    const std::vector<Case> cases = {
        {"returns", [](RKT_Thread&) {}, false, {"Start", "Finished"}},
        {"throws", [](RKT_Thread&) { throw std::runtime_error("boom"); }, false, {"Start", "Killed", "Finished"}},
        {"killed on its checkpoints",
         [&](RKT_Thread& t) {
             inside = true;
             for (;;) {
                 t.Checkpoint();
                 QThread::msleep(1);
             }
         },
         true,
         {"Start", "Killed", "Finished"}},
        {"no Run handler", nullptr, false, {"Start", "Finished"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DebugLog::Capture log;
        Recorder r;
        r.thread.Run = c.body;
        inside = false;
        r.thread.Start();
        if (c.kill) {
            // Wait until the body is entered, or the kill and the IsRunning check could come too
            // early.
            ASSERT_TRUE(WaitFor([&] { return inside.load(); }));
            EXPECT_TRUE(r.thread.IsRunning());
            r.thread.Kill();
        }
        ASSERT_TRUE(WaitFor([&] { return r.Finished(); }));
        EXPECT_EQ(r.delivered, c.expected);
        EXPECT_FALSE(r.thread.IsRunning());
        // Neither an exception nor a kill may leave a line in the debug log.
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
    }
}

TEST(ReportThreadTest, AModalBoxInAHandlerNeitherBlocksTheWorkerNorLetsTheNextItemOvertakeIt)
{
    Recorder r;
    std::atomic<bool> boxOpen{false};
    std::atomic<bool> secondPosted{false};
    r.thread.Run = [&](RKT_Thread& t) {
        t.UpdateUI(Recorder::Data("A"));
        // Waits until the main thread shows its box for A, then posts while it is open.
        while (!boxOpen.load())
            QThread::msleep(1);
        t.UpdateUI(Recorder::Data("B"));
        secondPosted = true;
    };
    r.thread.UIUpdate = [&](RKT_Thread&, const RKT_Thread::DictionaryPtr& d) {
        const QString k = d->Value("k").toString();
        r.delivered << k + " shown";
        if (k == "A") {
            // What a modal box does: a nested event loop until the user closes it.
            boxOpen = true;
            QEventLoop box;
            QElapsedTimer clock;
            clock.start();
            // The time limit keeps the test from hanging here if the worker is blocked;
            // secondPosted is checked again below for that case.
            while (!secondPosted.load() && clock.elapsed() < 5000)
                box.processEvents(QEventLoop::AllEvents, 5);
            Serve(50); // the worker's post arms a dispatch inside the box
            r.delivered << "A closed";
        }
    };
    r.thread.Start();
    ASSERT_TRUE(WaitFor([&] { return r.delivered.contains("B shown"); }));
    EXPECT_TRUE(secondPosted.load()) << "the worker posted while the box was open";
    // Start and Finished hold no space, so the filter leaves the handler's marks. B delivered
    // inside the box would stand before "A closed".
    EXPECT_EQ(r.delivered.filter(" "), QStringList({"A shown", "A closed", "B shown"}));
}

TEST(ReportThreadTest, AThrowingHandlerReachesTheUnhandledFailureHandlingAndTheRestComesLater)
{
    QStringList reported;
    const EventGuard::Handler previous = EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        reported << e.where + " : " + e.message;
        return true;
    });
    Recorder r;
    r.thread.Run = [](RKT_Thread& t) {
        t.UpdateUI(Recorder::Data("A"));
        t.UpdateUI(Recorder::Data("B"));
    };
    r.thread.UIUpdate = [&](RKT_Thread&, const RKT_Thread::DictionaryPtr& d) {
        if (d->Value("k") == "A")
            throw std::runtime_error("handler failed");
        r.delivered << d->Value("k").toString();
    };
    r.thread.Start();
    const bool rest = WaitFor([&] { return r.delivered.contains("B") && r.Finished(); });
    // Restored before the assertion, because a failing ASSERT_TRUE leaves the test and the handler
    // refers to a local list.
    EventGuard::SetUnhandledExceptionHandler(previous);
    ASSERT_TRUE(rest) << r.delivered.join(",").toStdString();
    EXPECT_EQ(reported, QStringList{"RKT_Thread.DispatchEvents : handler failed"});
    EXPECT_FALSE(r.delivered.contains("A"));
}

TEST(ReportThreadTest, ARestartKillsAndWaitsAndDropsWhatTheOlderRunLeftQueued)
{
    Recorder r;
    std::atomic<int> runs{0};
    std::atomic<bool> firstInside{false};
    std::atomic<bool> firstEnded{false};
    r.thread.Run = [&](RKT_Thread& t) {
        const int run = ++runs;
        t.UpdateUI(Recorder::Data(QString("run %1").arg(run)));
        if (run == 1) {
            firstInside = true;
            // Its destructor runs as the exception from Checkpoint unwinds the body, so the flag
            // shows that run 1 has really ended.
            struct End {
                std::atomic<bool>& flag;
                ~End() { flag = true; }
            } end{firstEnded};
            for (;;) {
                t.Checkpoint();
                QThread::msleep(1);
            }
        }
    };
    r.thread.Start();
    // Waits without serving events, so run 1's dictionary stays queued.
    while (!firstInside.load())
        QThread::msleep(1);
    r.thread.Start();
    EXPECT_TRUE(firstEnded.load()) << "the restart waited for the older run";
    EXPECT_EQ(r.thread.RunNumber(), 2);
    // Run 1's dictionary is dropped, but its Finished still arrives, which makes two.
    ASSERT_TRUE(WaitFor([&] { return r.delivered.count("Finished") == 2; }));
    EXPECT_FALSE(r.delivered.contains("run 1"));
    EXPECT_TRUE(r.delivered.contains("run 2"));
}

TEST(ReportThreadTest, AKillInterruptsALongStatementOnTheConnectionTheRunOwns)
{
    QTemporaryDir dir;
    auto db = SQLiteDatabase::create(dir.filePath("long.sqlite"));
    ASSERT_TRUE(db->CreateDatabase());
    Recorder r;
    std::atomic<bool> inside{false};
    std::atomic<bool> statementFailed{false};
    r.thread.Run = [&](RKT_Thread& t) {
        // Registers the connection first, so that a kill can break off a statement already running
        // on it.
        t.InterruptOnKill(db);
        inside = true;
        // Minutes of work in one statement: no checkpoint is reached inside it.
        const auto rows = db->SQLSelect("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                        "SELECT count(*) FROM n WHERE i < 0");
        statementFailed = !rows;
        // The interrupted select merely returns no rows; the checkpoint then ends the run as
        // killed.
        t.Checkpoint();
    };
    r.thread.Start();
    ASSERT_TRUE(WaitFor([&] { return inside.load(); }));
    // The flag is set just before the statement, so this gives the worker time to get into it.
    Serve(50);
    QElapsedTimer clock;
    clock.start();
    r.thread.KillAndWait();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(statementFailed.load());
    ASSERT_TRUE(WaitFor([&] { return r.Finished(); }));
    EXPECT_EQ(r.delivered, QStringList({"Start", "Killed", "Finished"}));
}

TEST(ReportThreadTest, AKilledRunPostsNothingAndTheDestructorWaitsForItsEnd)
{
    // Declared outside the block, since the worker still writes ended while the thread's
    // destructor waits.
    std::atomic<bool> inside{false};
    std::atomic<bool> ended{false};
    QStringList delivered;
    {
        RKT_Thread thread;
        thread.UIUpdate = [&](RKT_Thread&, const RKT_Thread::DictionaryPtr&) { delivered << "update"; };
        thread.Run = [&](RKT_Thread& t) {
            inside = true;
            try {
                for (;;) {
                    t.Checkpoint();
                    QThread::msleep(1);
                }
            } catch (...) {
                // A late post, after the kill: it must not reach the main thread.
                t.UpdateUI(Recorder::Data("late"));
                // The delay makes the wait observable: a destructor that returned at once would
                // leave ended false.
                QThread::msleep(30);
                ended = true;
                throw;
            }
        };
        thread.Start();
        ASSERT_TRUE(WaitFor([&] { return inside.load(); }));
    }
    EXPECT_TRUE(ended.load());
    // Gives a wrongly queued dictionary the chance to show up.
    Serve(30);
    EXPECT_TRUE(delivered.isEmpty());
}
