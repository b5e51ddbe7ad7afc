#include "ScriptCommandHarness.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/lua/LuaScript.h"
#include "scripting/CScript.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/CScriptUICommand.h"
#include "scripting/ScriptUICommandDispatcher.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Dispatcher : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterCommandFunction();
        ScriptUICommandDispatcher::Host h;
        h.FindScript = [this](const QString& name) -> std::shared_ptr<CScript> {
            for (const auto& s : scripts)
                if (s->Name.compare(name, Qt::CaseInsensitive) == 0)
                    return s;
            return nullptr;
        };
        // The application's run by name, as App answers it; every call is kept.
        h.RunScriptByName = [this](const QString& name, bool quiet) -> std::shared_ptr<CScript> {
            ranByName << name + (quiet ? QStringLiteral(" quiet") : QStringLiteral(" told"));
            for (const auto& s : scripts)
                if (s->Name.compare(name, Qt::CaseInsensitive) == 0) {
                    s->RunScript(quiet);
                    return s;
                }
            return nullptr;
        };
        h.PromptInput = [this](const QString& message) {
            asked << message;
            return QStringLiteral("typed");
        };
        h.PromptChoice = [this](const QString& q, const QString& a, const QString& b) {
            asked << q + QLatin1Char('|') + a + QLatin1Char('|') + b;
            return true;
        };
        h.PromptPopupMenu = [this](const QString& prompt, const QString& choices) {
            asked << prompt + QLatin1Char('|') + choices;
            return choices.split(QLatin1Char(',')).value(1);
        };
        ScriptUICommandDispatcher::SetHost(h);
        CScript::SetDocumentProvider([this] { return &document; });
    }
    void TearDown() override
    {
        for (const auto& s : scripts)
            s->StopScript();
        ScriptRuntimeRegistry::Current().StopAndJoinAll();
        CScript::SetDocumentProvider({});
        ScriptUICommandDispatcher::SetHost({});
        CScriptRuntime::SetHostAPIRegistrar({});
    }
    // Runs the text and answers its output once it has ended.
    QString run(const QString& text) { return RunScriptText(text, document, output); }
    std::shared_ptr<CScript> script(const char* name, const char* text)
    {
        auto s = std::make_shared<CScript>();
        s->Name = QString::fromLatin1(name);
        s->ScriptText = QString::fromLatin1(text);
        scripts << s;
        return s;
    }

    QWidget document;
    QPlainTextEdit output;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    QStringList asked;
    QStringList ranByName;
    QList<std::shared_ptr<CScript>> scripts;
};

TEST_F(Dispatcher, CoreCommandsAnswerWithTheirResultTypes)
{
    struct Case {
        const char* call;
        const char* printed;
    };
    const Case cases[] = {
        {"Cmd('CoreCommand', 'Wait')", "nil"},
        {"Cmd('corecommand', 'formattimecode', '01:02:03:04', 'hh:mm')", "01h:02m"},
        {"math.type(Cmd('CoreCommand', 'TimecodeToMA2TCTime', '00:00:01:00', '30'))", "integer"},
        {"type(Cmd('CoreCommand', 'FormattedTimeToMilliseconds', '1m'))", "string"},
        {"Cmd('CoreCommand', 'FormattedTimeToSeconds', '1m 30s')", "90"},
        {"Cmd('CoreCommand', 'SendAppleEvent')", "false"},
        {"Cmd('CoreCommand', 'SendVx76AppleEvent')", "true"},
        {"Cmd('CoreCommand', 'RunAppleScript', 'x') == ''", "true"},
        {"Cmd('CoreCommand', 'PrompInputDialog', 'Name?')", "typed"},
        {"Cmd('CoreCommand', 'PrompChoiceDialog', 'Q', 'Yes', 'No')", "true"},
        {"Cmd('CoreCommand', 'PrompPopupMenuDialog', 'Pick', 'a,b,c')", "b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(run(QStringLiteral("print(%1)").arg(QString::fromLatin1(c.call))), QString::fromLatin1(c.printed) + "\n")
            << c.call;
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Name?"), QStringLiteral("Q|Yes|No"), QStringLiteral("Pick|a,b,c")}));
}

TEST_F(Dispatcher, AMessageBoxIsShownEvenForAnEmptyText)
{
    run(QStringLiteral("Cmd('CoreCommand', 'MessageDialog', 'hello') Cmd('CoreCommand', 'MessageDialog', '')"));
    EXPECT_EQ(prompts.messages(), (QStringList{QStringLiteral("hello"), QString()}));
}

// The command stays pending, with no message and no log line: the script
// waits until it is stopped.
TEST_F(Dispatcher, ACommandThatCannotBeCarriedOutLeavesItsScriptWaiting)
{
    script("Other", "print(1)");
    script("Blank", "");
    const char* const calls[] = {
        "'CoreCommand', 'Nothing'",
        "'NoSuchGroup', 'Wait'",
        "'Telnet', 'Telnet_Other'",
        "'OSC', 'OSC_Nothing'",
        "'ComputerControl', 'Type'",
        "'CoreCommand', 'RunScript', 'nosuch'",
        "'CoreCommand', 'RunScript', ''",
        // A nested script that cannot start never ends.
        "'CoreCommand', 'RunScript', 'blank'",
    };
    for (const char* call : calls) {
        const WaitingRun seen = RunScriptTextFor(
            QStringLiteral("print('before') Cmd(%1) print('after')").arg(QString::fromLatin1(call)), document, output, 400);
        EXPECT_TRUE(seen.waiting) << call;
        EXPECT_EQ(seen.output, QStringLiteral("before\n")) << call;
        EXPECT_TRUE(seen.logged.isEmpty()) << seen.logged.join('|').toStdString();
    }
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(Dispatcher, AScriptThatRunsItselfByNameGoesOnAtOnce)
{
    // It would wait for its own end.
    auto self = script("self", "print(pcall(Cmd, 'CoreCommand', 'RunScript', 'SELF'))");
    self->RunScript(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return self->IsScriptFinished(); }, 3000));
    EXPECT_TRUE(prompts.messages().isEmpty());
}

// A script that the named one waits for, itself or through another's
// RunScript, goes on at once with an error instead of waiting for ever.
TEST_F(Dispatcher, ARunScriptThatWouldWaitForItselfGoesOnAtOnce)
{
    QTemporaryDir dir;
    const QString said = dir.filePath(QStringLiteral("said.txt"));
    // Each run writes what its call gave it, after the call has returned.
    const auto text = [&](const char* next) {
        return QStringLiteral("local ok, e = pcall(Cmd, 'CoreCommand', 'RunScript', '%1') "
                              "local f = io.open([[%2]], 'a') f:write(tostring(e), '|') f:close()")
            .arg(QLatin1String(next), said)
            .toUtf8();
    };
    const QByteArray a = text("B"), b = text("C"), c = text("A");
    script("A", a.constData());
    script("B", b.constData());
    script("C", c.constData());
    scripts.first()->RunScript(false);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const auto& s : scripts)
                if (!s->IsScriptFinished())
                    return false;
            return true;
        },
        5000));
    // C's call is refused; C ends, and so do B and A after it.
    QFile file(said);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("A script cannot run a script that waits for it: A|nil|nil|"));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('|').toStdString();
}

TEST_F(Dispatcher, RunScriptResumesAfterTheNestedRunHasEnded)
{
    auto nested = script("Nested", "globalVarE = 'nested done' local t = os.clock() while os.clock() - t < 0.3 do end");
    const QString out = run(QStringLiteral("globalVarE = 'before' print(Cmd('CoreCommand', 'RunScript', 'nested'))"
                                           " print(globalVarE)"));
    // The nested run stored its variables when it ended, before the caller
    // went on; the caller's own globals are its own.
    EXPECT_EQ(out, QStringLiteral("nil\nbefore\n"));
    EXPECT_EQ(ranByName, QStringList{"nested told"}) << "the application's run by name starts it";
    EXPECT_TRUE(nested->ScriptStarted);
    EXPECT_TRUE(nested->IsScriptFinished());
    EXPECT_EQ(CScriptRuntime::ScriptVariables().value(4), QStringLiteral("before"));

    // A nested script that is already running is reported, and the caller
    // waits for that run.
    // The loop runs on for one to two seconds of wall-clock time, and the caller
    // asks only once its run is under way: a loaded machine starts threads late.
    auto loop = script("Loop", "local t = os.time() while os.time() - t < 2 do end");
    loop->RunScript(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loop->IsScriptFinished(); }, 3000));
    EXPECT_EQ(run(QStringLiteral("print(Cmd('CoreCommand', 'RunScript', 'Loop'))")), QStringLiteral("nil\n"));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Script : Loop\nIs already running.")});
    EXPECT_TRUE(loop->IsScriptFinished());
}

} // namespace
