#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

struct NotAnException {};

// Restores the default handler after each test.
class EventGuardTest : public ::testing::Test {
protected:
    void TearDown() override { EventGuard::SetUnhandledExceptionHandler({}); }
};

TEST_F(EventGuardTest, CompletedWorkReachesNoHandler)
{
    bool called = false;
    EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError&) { return called = true; });
    int ran = 0;
    EXPECT_TRUE(EventGuard::Run(QStringLiteral("windMain.pushOK_Action"), [&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(called);
}

TEST_F(EventGuardTest, HandsEveryKindOfExceptionToTheHandler)
{
    QList<EventGuard::UnhandledError> seen;
    EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        seen << e;
        return true;
    });
    EXPECT_FALSE(EventGuard::Run(QStringLiteral("a"), [] { throw NilObjectException(QStringLiteral("no show")); }));
    EXPECT_FALSE(EventGuard::Run(QStringLiteral("b"), [] { throw DatabaseException(QStringLiteral("locked"), 5); }));
    EXPECT_FALSE(EventGuard::Run(QStringLiteral("c"), [] { throw std::runtime_error("boom"); }));
    EXPECT_FALSE(EventGuard::Run(QStringLiteral("d"), [] { throw NotAnException{}; }));
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0].where, QStringLiteral("a"));
    EXPECT_EQ(seen[0].typeName, QStringLiteral("NilObjectException"));
    EXPECT_EQ(seen[0].message, QStringLiteral("no show"));
    EXPECT_EQ(seen[1].typeName, QStringLiteral("DatabaseException"));
    EXPECT_EQ(seen[1].errorNumber, 5);
    EXPECT_EQ(seen[2].typeName, QStringLiteral("std::runtime_error"));
    EXPECT_EQ(seen[2].message, QStringLiteral("boom"));
    EXPECT_EQ(seen[3].typeName, QStringLiteral("Unknown Exception"));
    EXPECT_TRUE(seen[3].message.isEmpty());
    // The handler gets the exception itself, to rethrow or keep.
    EXPECT_THROW(std::rethrow_exception(seen[0].exception), NilObjectException);
}

TEST_F(EventGuardTest, DefaultHandlerLogsAndTellsTheUser)
{
    ScriptedPrompts prompts;
    ScopedPrompts scope(prompts);
    DebugLog::Capture log;
    EXPECT_FALSE(
        EventGuard::Run(QStringLiteral("windMain.Timer_Action"), [] { throw IOException(QStringLiteral("disk gone")); }));
    EXPECT_EQ(log.lines(),
              QStringList{QStringLiteral("EventGuard.Run - Unhandled IOException in windMain.Timer_Action : disk gone")});
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("An unexpected error occurred (IOException).\ndisk gone")});
}

TEST_F(EventGuardTest, DefaultHandlerOffTheMainThreadQueuesTheMessage)
{
    ScriptedPrompts prompts;
    ScopedPrompts scope(prompts);
    DebugLog::Capture log;
    std::thread t([] { EventGuard::Run(QStringLiteral("worker"), [] { throw OrvException(QStringLiteral("x")); }); });
    t.join();
    EXPECT_TRUE(prompts.messages().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(log.lines().size(), 1);
}

TEST_F(EventGuardTest, AFailingHandlerDoesNotEscape)
{
    DebugLog::Capture log;
    EventGuard::SetUnhandledExceptionHandler(
        [](const EventGuard::UnhandledError&) -> bool { throw std::runtime_error("handler broke"); });
    EXPECT_NO_THROW(EventGuard::Run(QStringLiteral("x"), [] { throw OrvException(); }));
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("EventGuard.Run - the unhandled-exception handler failed in x")});
}

TEST_F(EventGuardTest, GuardedSlotPassesItsArguments)
{
    EventGuard::SetUnhandledExceptionHandler([](const EventGuard::UnhandledError&) { return true; });
    int sum = 0;
    auto slot = EventGuard::Guarded(QStringLiteral("slot"), [&](int a, int b) {
        sum = a + b;
        if (a < 0)
            throw OrvException(QStringLiteral("negative"));
    });
    slot(2, 3);
    EXPECT_EQ(sum, 5);
    EXPECT_NO_THROW(slot(-1, 0));
    QTimer timer;
    bool fired = false;
    QObject::connect(&timer, &QTimer::timeout, EventGuard::Guarded(QStringLiteral("timer"), [&] {
        fired = true;
        throw std::logic_error("inside a timer");
    }));
    timer.setSingleShot(true);
    timer.start(0);
    for (int i = 0; i < 50 && !fired; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(fired);
}

} // namespace
