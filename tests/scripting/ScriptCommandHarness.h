#pragma once

#include "platform/lua/LuaScript.h"
#include "platform/runtime/DebugLog.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/CScriptUICommand.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <memory>

// Scripts in these tests reach the dispatcher through one host function:
// Cmd(type, command, p1, p2, p3, p4) answers the command's result, or
// raises its error.
inline void RegisterCommandFunction()
{
    CScriptRuntime::SetHostAPIRegistrar([](LuaScript& lua) {
        lua.RegisterFunction(QStringLiteral("Cmd"), [&lua](LuaScript::Call& call) {
            auto command = std::make_shared<CScriptUICommand>(call.Text(1), call.Text(2), call.Text(3));
            command->CommandParameter2 = call.Text(4);
            command->CommandParameter3 = call.Text(5);
            command->CommandParameter4 = call.Text(6);
            if (!static_cast<CScriptRuntime*>(lua.HostObject())->WaitForUICommand(command))
                throw LuaScript::Stopped{};
            if (!command->Error().isEmpty())
                throw LuaScript::Error{command->Error()};
            const QVariant& r = command->CommandResult;
            if (r.typeId() == QMetaType::Bool)
                call.PushBool(r.toBool());
            else if (r.typeId() == QMetaType::LongLong)
                call.PushInteger(r.toLongLong());
            else if (r.isValid())
                call.PushText(r.toString());
            else
                call.PushNil();
            return 1;
        });
    });
}

// Runs the text on a runtime of its own and answers its output once it has
// ended (within the time limit).
inline QString RunScriptText(const QString& text, QWidget& document, QPlainTextEdit& output, int limitMs = 5000)
{
    output.clear();
    auto runtime = std::make_shared<CScriptRuntime>(text, &document, &output);
    runtime->RunScript();
    EXPECT_TRUE(QTest::qWaitFor([&] { return runtime->IsScriptFinished(); }, limitMs)) << text.toStdString();
    QTest::qWait(150);
    return output.toPlainText();
}

// What a run showed while it waited on a command that was never answered.
struct WaitingRun {
    QString output;
    bool waiting = false;
    QStringList logged;
};

// Runs the text on a runtime of its own for the given time, answers what it
// printed and logged until then and whether it was still going on, then
// stops it.
inline WaitingRun RunScriptTextFor(const QString& text, QWidget& document, QPlainTextEdit& output, int ms)
{
    output.clear();
    WaitingRun seen;
    auto runtime = std::make_shared<CScriptRuntime>(text, &document, &output);
    {
        DebugLog::Capture log;
        runtime->RunScript();
        QTest::qWait(ms);
        seen.waiting = !runtime->IsScriptFinished();
        seen.output = output.toPlainText();
        seen.logged = log.lines();
    }
    runtime->StopScript();
    EXPECT_TRUE(QTest::qWaitFor([&] { return runtime->IsScriptFinished(); }, 1000)) << text.toStdString();
    // Its thread has ended, and the runtime goes with this call.
    ScriptRuntimeRegistry::Current().StopAndJoinAll();
    return seen;
}
