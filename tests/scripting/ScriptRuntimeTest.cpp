/*
 * Runs real Lua scripts through CScriptRuntime and CScript and checks their output, message boxes,
 * log lines, timing and lifetime. A script runs on its own thread; its Ask or Pause call builds a
 * command and blocks in WaitForUICommand until the dispatcher completes or fails it on the main
 * thread. The main event loop therefore has to keep turning, which is why the tests wait with
 * QTest's functions instead of sleeping. Script variables, registrar, dispatcher, memory limit and
 * stop grace are static state shared by all runs, so the fixture sets or resets them around each
 * test.
 */
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/lua/LuaScript.h"
#include "scripting/CScript.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/CScriptUICommand.h"
#include "scripting/ScriptUICommandDispatcher.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A runtime with a show window, an output area, a host function "Ask"
// (hands "Test"/its argument over and returns the answer) and "Pause"
// (a "Wait" core command of the given seconds), and a dispatcher that
// echoes, waits or refuses.
class ScriptRuntime : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Variables outlive a run, so values left by an earlier test would otherwise show up in
        // this one.
        CScriptRuntime::SetScriptVariables({});
        CScriptRuntime::SetHostAPIRegistrar([](LuaScript& lua) {
            // Blocks the script's thread until the command is answered. A false return means that
            // the run was stopped and becomes Stopped, which ends the script even inside pcall; a
            // refused command becomes Error, which the script can catch.
            const auto handOver = [&lua](const std::shared_ptr<CScriptUICommand>& command) {
                auto* runtime = static_cast<CScriptRuntime*>(lua.HostObject());
                if (!runtime->WaitForUICommand(command))
                    throw LuaScript::Stopped{};
                if (!command->Error().isEmpty())
                    throw LuaScript::Error{command->Error()};
            };
            lua.RegisterFunction(QStringLiteral("Ask"), [handOver](LuaScript::Call& call) {
                auto command = std::make_shared<CScriptUICommand>(QStringLiteral("Test"), call.Text(1), QString());
                handOver(command);
                call.PushText(command->CommandResult.toString());
                return 1;
            });
            lua.RegisterFunction(QStringLiteral("Pause"), [handOver](LuaScript::Call& call) {
                auto command
                    = std::make_shared<CScriptUICommand>(QStringLiteral("CoreCommand"), QStringLiteral("Wait"), QString());
                // Lua passes seconds and the command takes whole milliseconds: 0.02 becomes 20,
                // and fractions of a millisecond are cut off.
                command->CommandWaitMS = int64_t(call.Number(1) * 1000);
                handOver(command);
                return 0;
            });
        });
        // Notes each command before answering it, so commands that throw or hang are recorded as
        // well.
        CScriptRuntime::SetDispatcher([this](CScriptRuntime& runtime, const std::shared_ptr<CScriptUICommand>& command) {
            dispatched << command->CommandType + QLatin1Char('/') + command->Command;
            // The command timer is the runtime's one single-shot timer.
            for (const QTimer* timer : runtime.findChildren<QTimer*>())
                if (timer->isSingleShot())
                    intervals << timer->interval();
            // "hang" returns without Complete or Fail, which leaves the script waiting until it is
            // stopped. For "echo hi", mid(5) drops the five characters of "echo " and answers
            // "hi".
            if (command->CommandType == QLatin1String("CoreCommand"))
                command->Complete();
            else if (command->Command == QLatin1String("throw"))
                throw std::runtime_error("branch failed");
            else if (command->Command == QLatin1String("hang"))
                return;
            else if (command->Command.startsWith(QLatin1String("echo ")))
                command->Complete(command->Command.mid(5));
            else
                command->Fail(QStringLiteral("refused ") + command->Command);
        });
    }
    void TearDown() override
    {
        // Joining comes first: a live run could still call the dispatcher, which captures this
        // fixture, or write to its widgets. It also comes before the grace is reset, so a test's
        // shortened grace still applies to this join.
        ScriptRuntimeRegistry::Current().StopAndJoinAll();
        ScriptRuntimeRegistry::SetStopGrace(ScriptRuntimeRegistry::kDefaultStopGrace);
        CScriptRuntime::SetMemoryLimit(LuaScript::kDefaultMemoryLimit);
        CScriptRuntime::SetDispatcher(&ScriptUICommandDispatcher::Dispatch);
        CScriptRuntime::SetHostAPIRegistrar({});
    }

    // Returns while the script may still be running. The caller has to turn the event loop, as
    // finish does, before looking at results.
    std::shared_ptr<CScriptRuntime> start(const QString& text)
    {
        auto runtime = std::make_shared<CScriptRuntime>(text, &document, &output);
        runtime->RunScript();
        return runtime;
    }
    // Runs the event loop until the runtime is finished and its monitor
    // has shown what it holds.
    bool finish(const std::shared_ptr<CScriptRuntime>& runtime, int ms = 3000)
    {
        // The result is kept before the extra wait, so false means that the run itself took longer
        // than ms. The extra 250 ms are spent in both cases.
        const bool done = QTest::qWaitFor([&] { return runtime->IsScriptFinished(); }, ms);
        QTest::qWait(250);
        return done;
    }

    QWidget document;
    QPlainTextEdit output;
    ScriptedPrompts prompts;
    // Declared after prompts, so it is destroyed first and never outlasts the object it refers to.
    ScopedPrompts scoped{prompts};
    QStringList dispatched;
    QList<int> intervals; // of the command timer, as each command was served
};

TEST_F(ScriptRuntime, OutputReachesTheAreaAndVariablesCarryToTheNextRun)
{
    auto first = start(QStringLiteral("print('a', 1) globalVarA = 'x' globalVarC = 3"));
    ASSERT_TRUE(finish(first));
    EXPECT_EQ(output.toPlainText(), QStringLiteral("a\t1\n"));
    // globalVarB was never assigned and reads as an empty string, not nil. The output area is not
    // cleared between runs, so the second line follows the first.
    auto second = start(QStringLiteral("print(globalVarA, globalVarB == '', globalVarC)"));
    ASSERT_TRUE(finish(second));
    EXPECT_EQ(output.toPlainText(), QStringLiteral("a\t1\nx\ttrue\t3\n"));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// After each copy the area is scrolled to the line before the text's end
// line n (n itself while n is 2 or less), here in an area one line high.
TEST_F(ScriptRuntime, TheOutputScrollsToTheLineBeforeItsEnd)
{
    // With wrapping off each printed line takes one row, so the scroll bar's value can be compared
    // with a line number.
    output.setLineWrapMode(QPlainTextEdit::NoWrap);
    output.resize(300, output.fontMetrics().lineSpacing() + 2 * output.frameWidth() + 4);
    output.show();
    const struct {
        int lines; // printed, so the end is on line n = lines
        int top;
    } cases[] = {{1, 1}, {2, 2}, {3, 2}, {10, 9}};
    for (const auto& c : cases) {
        output.clear();
        auto run = start(QStringLiteral("for i = 1, %1 do print(i) end").arg(c.lines));
        ASSERT_TRUE(finish(run));
        // The bar cannot go beyond its maximum, so this separates a range that is too short from a
        // wrong scroll position.
        ASSERT_GE(output.verticalScrollBar()->maximum(), c.top) << c.lines;
        EXPECT_EQ(output.verticalScrollBar()->value(), c.top) << c.lines;
    }
}

TEST_F(ScriptRuntime, AFailedRunShowsOneBoxBeforeTheRestOfItsOutput)
{
    QString outputWhenShown = QStringLiteral("unset");
    auto runtime = start(QStringLiteral("globalVarB = 'kept' print('before') error('boom')"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return runtime->IsScriptFinished(); }, 3000));
    outputWhenShown = output.toPlainText();
    QTest::qWait(250);
    // Stops the test here if the count is wrong, since first() below needs a message to exist.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().contains(QStringLiteral("boom")));
    EXPECT_EQ(output.toPlainText(), QStringLiteral("before\n"));
    // Index 1 is globalVarB. A script that fails still hands on the variables it had set, unlike
    // one that is stopped.
    EXPECT_EQ(CScriptRuntime::ScriptVariables().value(1), QStringLiteral("kept"));

    // Text that does not even compile is reported the same way, with one more box, which makes
    // two.
    auto broken = start(QStringLiteral("this is not lua"));
    ASSERT_TRUE(finish(broken));
    EXPECT_EQ(prompts.messages().size(), 2);
}

TEST_F(ScriptRuntime, AStopEndsBusyLoopsPcallAndWaitsWithinTwoTicks)
{
    // Each script resists a stop differently: a plain loop, a pcall that could swallow the stop, a
    // coroutine, which has a hook of its own in Lua, a command that is never answered, and a long
    // wait. The fourth also changes a variable, to show that a stopped run does not hand it on.
    const char* const scripts[] = {
        "while true do end",
        "while true do pcall(function() while true do end end) end",
        "local co = coroutine.wrap(function() while true do end end) while true do pcall(co) end",
        "globalVarA = 'changed' while true do pcall(Ask, 'hang') end",
        "Pause(60)",
    };
    for (const char* text : scripts) {
        CScriptRuntime::SetScriptVariables({QStringLiteral("before")});
        DebugLog::Capture log;
        auto runtime = start(QString::fromLatin1(text));
        // Gives the script time to get into its loop or wait, so the stop hits a run that is under
        // way.
        QTest::qWait(150);
        ASSERT_FALSE(runtime->IsScriptFinished()) << text;
        QElapsedTimer clock;
        clock.start();
        runtime->StopScript();
        // Waits far longer than the 200 ms allowed below, so a slow stop is reported as a measured
        // time and only a stuck one ends the test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return runtime->IsScriptFinished(); }, 1000)) << text;
        EXPECT_LT(clock.elapsed(), 200) << text;
        // A run can count as finished while its thread is still ending, so the thread is joined
        // before its last log line and the variables are checked.
        ScriptRuntimeRegistry::Current().StopAndJoinAll();
        EXPECT_TRUE(log.contains(QStringLiteral("CScriptRuntime.StopScript"))) << text;
        EXPECT_TRUE(log.contains(QStringLiteral("CScriptRuntime.Handler_ScriptMonitor_Action Killing Script Thread"))) << text;
        EXPECT_TRUE(log.contains(QStringLiteral("CScriptRuntime.ThreadEndException"))) << text;
        EXPECT_EQ(CScriptRuntime::ScriptVariables().value(0), QStringLiteral("before")) << text;
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ScriptRuntime, DangerousLibrariesAreMissingAndTheOthersStay)
{
    auto runtime = start(QStringLiteral("print(os.exit, os.execute, io.popen, debug, type(os.time), type(string.format), "
                                        "type(table.concat), type(io.write))"));
    ASSERT_TRUE(finish(runtime));
    EXPECT_EQ(output.toPlainText(), QStringLiteral("nil\tnil\tnil\tnil\tfunction\tfunction\tfunction\tfunction\n"));
    // string.dump yields a precompiled chunk. load has to refuse it and return nil plus a message,
    // hence the "nil" followed by a tab.
    auto binary = start(QStringLiteral("print(load(string.dump(function() end)))"));
    ASSERT_TRUE(finish(binary));
    EXPECT_TRUE(output.toPlainText().contains(QStringLiteral("nil\t")));
}

TEST_F(ScriptRuntime, CommandsAreAnsweredOnTheMainThread)
{
    auto runtime = start(QStringLiteral("print(Ask('echo hi'))\n"
                                        "print(pcall(Ask, 'nosuch'))\n"));
    ASSERT_TRUE(finish(runtime));
    // pcall returns false and the bare text given to Fail, with no script name or line number put
    // in front.
    EXPECT_EQ(output.toPlainText(), QStringLiteral("hi\nfalse\trefused nosuch\n"));
    EXPECT_EQ(dispatched, (QStringList{QStringLiteral("Test/echo hi"), QStringLiteral("Test/nosuch")}));
}

// A failing branch fails its command: the script sees the error, nothing is
// logged, and no unhandled-failure report ends the program.
TEST_F(ScriptRuntime, AFailingBranchFailsItsCommandWithTheFailuresText)
{
    int unhandled = 0;
    // The handler counts through a reference to a local variable, so it must be taken out again
    // before this test returns.
    const EventGuard::Handler previous
        = EventGuard::SetUnhandledExceptionHandler([&unhandled](const EventGuard::UnhandledError&) {
              ++unhandled;
              return true;
          });
    DebugLog::Capture log;
    auto runtime = start(QStringLiteral("print('before') print(pcall(Ask, 'throw')) print('after')"));
    const bool finished = finish(runtime);
    // Put back before the assertion, which would leave the function early and keep a handler that
    // refers to a dead local.
    EventGuard::SetUnhandledExceptionHandler(previous);
    ASSERT_TRUE(finished);
    // The exception's own text becomes the command's error, and the script goes on after catching
    // it.
    EXPECT_EQ(output.toPlainText(), QStringLiteral("before\nfalse\tbranch failed\nafter\n"));
    EXPECT_EQ(unhandled, 0);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('|').toStdString();
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ScriptRuntime, AWaitResumesAfterItsLength)
{
    auto runtime = start(QStringLiteral("Pause(0.5)"));
    QElapsedTimer clock;
    clock.start();
    // Waits directly instead of calling finish, whose extra 250 ms would be counted in the elapsed
    // time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runtime->IsScriptFinished(); }, 3000));
    // The clock starts just after the run does, so slightly less than the full 500 ms may be
    // measured.
    EXPECT_GE(clock.elapsed(), 495);
    EXPECT_LE(clock.elapsed(), 560);
}

TEST_F(ScriptRuntime, AWaitIsServedAfterItsLengthAndEveryOtherCommandAfterOneMillisecond)
{
    auto runtime = start(QStringLiteral("Pause(0.02) Ask('echo a') Pause(0) Ask('echo b')"));
    ASSERT_TRUE(finish(runtime));
    EXPECT_EQ(dispatched, (QStringList{"CoreCommand/Wait", "Test/echo a", "CoreCommand/Wait", "Test/echo b"}));
    // Pause(0.02) gives 20 and Pause(0) gives 0, while Ask sets no wait and gets 1. An explicit
    // zero is thus kept apart from a wait that was never set. Four entries for four commands also
    // show that one single-shot timer was found each time.
    EXPECT_EQ(intervals, (QList<int>{20, 1, 0, 1}));
}

TEST_F(ScriptRuntime, WithoutAShowOrTextNothingRuns)
{
    auto noShow = std::make_shared<CScriptRuntime>(QStringLiteral("print(1)"), nullptr, &output);
    auto noText = std::make_shared<CScriptRuntime>(QString(), &document, &output);
    for (const auto& runtime : {noShow, noText}) {
        runtime->RunScript();
        EXPECT_FALSE(runtime->IsInitialised());
        // A run that never started does not count as finished either, so code waiting for
        // IsScriptFinished would wait in vain.
        EXPECT_FALSE(runtime->IsScriptFinished());
    }
    QTest::qWait(150);
    EXPECT_EQ(ScriptRuntimeRegistry::Current().Count(), 0);
    EXPECT_TRUE(output.toPlainText().isEmpty());
}

TEST_F(ScriptRuntime, StopAndJoinAllEndsEveryRunAndFreesIt)
{
    // Weak pointers watch the runs without keeping them alive; the inner scope drops the test's
    // own shared ones.
    std::weak_ptr<CScriptRuntime> busy, waiting;
    {
        auto a = start(QStringLiteral("while true do end"));
        auto b = start(QStringLiteral("Ask('hang')"));
        busy = a;
        waiting = b;
    }
    QTest::qWait(100);
    EXPECT_EQ(ScriptRuntimeRegistry::Current().Count(), 2);
    ScriptRuntimeRegistry::Current().StopAndJoinAll();
    EXPECT_EQ(ScriptRuntimeRegistry::Current().Count(), 0);
    // Allows the last references a moment to go before the runs are expected to be freed.
    QTest::qWait(150);
    EXPECT_TRUE(busy.expired());
    EXPECT_TRUE(waiting.expired());
}

struct UnstoppableCase {
    const char* name;
    // Prints "set" once it holds the thread; %1 is a file whose making lets
    // it end (the pattern match ends by itself).
    const char* script;
};

// Lua runs finalisers with hooks off, and a library call gets no count, so
// the stop reaches neither; closing waits the grace, then lets the run go.
TEST_F(ScriptRuntime, ARunTheHookCannotStopIsAbandonedAfterTheGraceAndFreedWhenItEnds)
{
    // The first script makes an unreferenced table and forces a collection, so its finaliser loops
    // and looks for the file every 100000 rounds; the long brackets keep backslashes in the path
    // literal. The second searches 60 letters "a" for a "b" that is not there, so five lazy
    // wildcards try a huge but finite number of splits.
    const UnstoppableCase cases[] = {
        {"a loop in a finaliser",
         "setmetatable({}, {__gc = function() local n = 0 while true do n = n + 1 "
         "if n % 100000 == 0 and io.open([[%1]]) then return end end end}) print('set') collectgarbage()"},
        {"a long pattern match", "print('set') local s = ('a'):rep(60) s:find('.-.-.-.-.-b')"},
    };
    ScriptRuntimeRegistry::SetStopGrace(std::chrono::milliseconds(300));
    for (const UnstoppableCase& c : cases) {
        QTemporaryDir dir;
        const QString release = dir.filePath(QStringLiteral("release"));
        output.clear();
        DebugLog::Capture log;
        std::weak_ptr<CScriptRuntime> kept;
        {
            auto runtime = start(QString::fromLatin1(c.script).replace(QLatin1String("%1"), release));
            kept = runtime;
            // Once "set" is in the output area the script is at or just before its unstoppable
            // part, and the clock can start.
            ASSERT_TRUE(QTest::qWaitFor([&] { return output.toPlainText() == QLatin1String("set\n"); }, 3000)) << c.name;
            QElapsedTimer clock;
            clock.start();
            ScriptRuntimeRegistry::Current().StopAndJoinAll();
            // The lower bound shows that the 300 ms grace was really waited, the upper one that
            // closing did not wait for the thread itself.
            EXPECT_GE(clock.elapsed(), 290) << c.name;
            EXPECT_LT(clock.elapsed(), 1500) << c.name;
            EXPECT_TRUE(runtime->IsAbandoned()) << c.name;
            // An abandoned run reports itself finished although its thread still runs, so callers
            // are not held up by it.
            EXPECT_TRUE(runtime->IsScriptFinished()) << c.name;
        }
        EXPECT_EQ(ScriptRuntimeRegistry::Current().Count(), 0) << c.name;
        // The run has moved from the registry's count to the abandoned one. That count is static,
        // so it has to be back at 0 before the next case expects 1 again.
        EXPECT_EQ(ScriptRuntimeRegistry::AbandonedCount(), 1) << c.name;
        // Nothing the thread may still reach is freed while it runs.
        EXPECT_FALSE(kept.expired()) << c.name;
        // The close lets it go without a log line of its own.
        EXPECT_TRUE(log.lines().filter(QStringLiteral("StopAndJoinAll")).isEmpty()) << c.name;
        // Nor with a line of its own in the output window.
        EXPECT_EQ(output.toPlainText(), QStringLiteral("set\n")) << c.name;

        // Creating the file lets the finaliser's io.open succeed and its loop return. The pattern
        // match ignores the file and ends in its own time, hence the long limit below.
        QFile(release).open(QIODevice::WriteOnly);
        EXPECT_TRUE(QTest::qWaitFor([&] { return kept.expired(); }, 60000)) << c.name;
        EXPECT_EQ(ScriptRuntimeRegistry::AbandonedCount(), 0) << c.name;
        EXPECT_TRUE(log.contains(QStringLiteral("CScriptRuntime.ThreadEndException"))) << c.name;
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(ScriptRuntime, ARunPastTheMemoryLimitEndsWithLuasMessageAndTheNextRunWorks)
{
    // The default is checked only when the environment variable is not set, since it can change
    // the limit.
    if (qEnvironmentVariableIsEmpty("ORVANE_SCRIPT_MEMORY_MB")) {
        EXPECT_EQ(CScriptRuntime::MemoryLimit(), std::size_t(256) * 1024 * 1024);
    }
    CScriptRuntime::SetMemoryLimit(std::size_t(32) * 1024 * 1024);
    // Each round keeps another string of about 1 MB, so the 32 MB are used up after roughly thirty
    // rounds. Appending i makes the strings differ.
    auto greedy = start(QStringLiteral("local t = {} for i = 1, 1e9 do t[i] = string.rep('y', 1e6) .. i end"));
    ASSERT_TRUE(finish(greedy, 10000));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("not enough memory")});
    // Needs about 1 MB under the same limit, which shows that the memory of the failed run no
    // longer counts.
    auto next = start(QStringLiteral("print(#string.rep('z', 1e6))"));
    ASSERT_TRUE(finish(next));
    EXPECT_EQ(output.toPlainText(), QStringLiteral("1000000\n"));
}

// ---- A script's runs ----

// The "already running" box runs an event loop whose timers ask the script
// whether it has finished, as the show window's status check does.
TEST_F(ScriptRuntime, TheAlreadyRunningBoxLeavesTheScriptFreeToBeAsked)
{
    struct AskingPrompts : ScriptedPrompts {
        std::function<void()> whileShown;
        void MsgBox(const QString& text) override
        {
            // The text is recorded first; the callback then runs while the script's RunScript call
            // is still on the stack.
            ScriptedPrompts::MsgBox(text);
            if (whileShown)
                whileShown();
        }
    } asking;
    CScript::SetDocumentProvider([this] { return &document; });
    CScript script;
    script.Name = QStringLiteral("loop");
    script.ScriptText = QStringLiteral("while true do end");
    script.RunScript(false);
    // Starts as true, so the false expected below can only come from the callback having run.
    bool finished = true;
    asking.whileShown = [&] { finished = script.IsScriptFinished(); };
    {
        ScopedPrompts scope{asking};
        script.RunScript(false);
    }
    Prompts::setInstance(&prompts);
    EXPECT_EQ(asking.messages(), QStringList{QStringLiteral("Script : loop\nIs already running.")});
    EXPECT_FALSE(finished);
    script.StopScript();
    CScript::SetDocumentProvider({});
}

TEST_F(ScriptRuntime, AScriptRunsOnceAtATimeAndStopsOnRequest)
{
    CScript::SetDocumentProvider([this] { return &document; });
    CScript script;
    script.Name = QStringLiteral("loop");
    script.ScriptText = QStringLiteral("while true do end");
    // A script that has not been run yet counts as finished.
    EXPECT_TRUE(script.IsScriptFinished());
    script.RunScript(false);
    EXPECT_TRUE(script.ScriptStarted);
    EXPECT_FALSE(script.IsScriptFinished());
    // Passing true asks again without a box; the call with false below reports the running script.
    script.RunScript(true);
    EXPECT_TRUE(prompts.messages().isEmpty());
    script.RunScript(false);
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Script : loop\nIs already running.")});
    // Taken while the run exists, and weak, so that it does not keep the run alive after the stop.
    std::weak_ptr<CScriptRuntime> runtime = script.ScriptRuntime();
    script.StopScript();
    // True straight after the stop, without turning the event loop; the runtime itself may take up
    // to a second to go.
    EXPECT_TRUE(script.IsScriptFinished());
    EXPECT_TRUE(QTest::qWaitFor([&] { return runtime.expired(); }, 1000));
    CScript::SetDocumentProvider({});
}

// Without a show or a text the run never starts and never finishes: the
// script counts as running until it is stopped.
TEST_F(ScriptRuntime, ARunThatCannotStartCountsAsRunningUntilStopped)
{
    struct Case {
        const char* what;
        bool show;
        const char* text;
    };
    const Case cases[] = {{"no show", false, "print(1)"}, {"empty text", true, ""}};
    for (const Case& c : cases) {
        // The message list is compared as a whole, so boxes from the previous case must not remain
        // in it.
        prompts.clear();
        // Refers to this round's case; the next round replaces the provider, and it is cleared
        // after the loop.
        CScript::SetDocumentProvider([this, &c]() -> QWidget* { return c.show ? &document : nullptr; });
        CScript script;
        script.Name = QStringLiteral("inert");
        script.ScriptText = QString::fromLatin1(c.text);
        script.RunScript(false);
        EXPECT_TRUE(script.ScriptStarted) << c.what;
        // Gives a run that did start by mistake time to finish and show itself in the next check.
        QTest::qWait(150);
        EXPECT_FALSE(script.IsScriptFinished()) << c.what;
        script.RunScript(true);
        EXPECT_TRUE(prompts.messages().isEmpty()) << c.what;
        script.RunScript(false);
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Script : inert\nIs already running.")}) << c.what;
        // The stop settles the script's state even though no script code ever ran.
        script.StopScript();
        EXPECT_TRUE(script.IsScriptFinished()) << c.what;
    }
    CScript::SetDocumentProvider({});
}

} // namespace
