#pragma once

#include "reports/kit/bandscript/IBandScriptEngine.h"
#include "reports/kit/bandscript/ScriptContext.h"

#include <QStringList>

namespace enginetest {

// A band-script language for tests, one command a line:
//   counter <uid>         sets the item's text to the band's counter
//   copy <uid> <field>    sets the item's text to the field item's value
//   style <uid> <name>    sets the item's style
//   error <code>          a compiler error of that number on this line
//   fail <reason>         a run-time failure
//   loop                  steps without end
//   var <name> <text>     stores a variable;  show <uid> <name> shows one
class ScriptEngineFake : public IBandScriptEngine {
public:
    class Program : public IBandScriptProgram {
    public:
        explicit Program(QStringList lines) : mLines(std::move(lines)) {}
        void Run(ScriptContext& context, const std::function<void()>& step) override
        {
            for (const QString& line : mLines) {
                step();
                const QStringList w = line.split(' ', Qt::SkipEmptyParts);
                if (w.isEmpty())
                    continue;
                if (w[0] == "counter")
                    context.SC_SetTextItemValue(w[1], QString::number(context.SC_GetCounter()));
                else if (w[0] == "copy")
                    context.SC_SetTextItemValue(w[1], context.SC_GetFieldStringValue(w[2]));
                else if (w[0] == "style")
                    context.SC_SetStyle(w[1], w[2]);
                else if (w[0] == "fail")
                    throw BandScriptRuntimeError{w.mid(1).join(' ')};
                else if (w[0] == "loop")
                    for (;;)
                        step();
                else if (w[0] == "var")
                    context.SC_SetVariableStringValue(w[1], w.mid(2).join(' '));
                else if (w[0] == "show")
                    context.SC_SetTextItemValue(w[1], context.SC_GetVariableStringValue(w[2]));
            }
        }

    private:
        QStringList mLines;
    };

    std::shared_ptr<IBandScriptProgram> Compile(const QString& source, std::vector<CompilerError>& errors) override
    {
        ++compiles;
        const QStringList lines = source.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith("error "))
                errors.push_back({int64_t(i + 1), lines[i].mid(6).toLongLong()});
        if (!errors.empty())
            return nullptr;
        return std::make_shared<Program>(lines);
    }

    int compiles = 0;
};

} // namespace enginetest
