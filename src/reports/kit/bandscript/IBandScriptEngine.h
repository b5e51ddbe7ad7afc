#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ScriptContext;

// The script language that band scripts are written in, as the band-script
// runner (ScriptMaster) sees it: a compiler that turns a source text into a
// program, and programs that run against one row's ScriptContext. The runner
// compiles each source once per report run and runs the program for every row.

// A failure inside a running script: the script stops there, and the runner
// logs and keeps the reason.
struct BandScriptRuntimeError {
    QString reason;
};

// One compiled band script. Run calls `step` before each step of the script
// (statement, loop turn or call, as the language counts them); `step` may
// raise, and the program then unwinds and lets that exception pass unchanged.
// A failure of the script itself is raised as BandScriptRuntimeError. The
// context's SC_ operations are the script's whole vocabulary. One thread at a time.
class IBandScriptProgram {
public:
    virtual ~IBandScriptProgram() = default;
    virtual void Run(ScriptContext& context, const std::function<void()>& step) = 0;
};

class IBandScriptEngine {
public:
    // One compiler error: the source line it was found on and its error number
    // in the numbering of the kit's compiler messages (mStrings::CompilerMessage).
    struct CompilerError {
        int64_t line = 0;
        int64_t code = 0;
    };

    virtual ~IBandScriptEngine() = default;
    // The program of the source; none when it does not compile, with every
    // error in the order found appended to `errors`. Warnings are not reported.
    virtual std::shared_ptr<IBandScriptProgram> Compile(const QString& source, std::vector<CompilerError>& errors) = 0;
};
