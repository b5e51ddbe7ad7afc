#pragma once

#include "platform/lua/LuaScript.h"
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
