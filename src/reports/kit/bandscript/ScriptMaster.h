#pragma once

#include "reports/kit/bandscript/IBandScriptEngine.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The band-script runner of one report run: the engine sets its context and
// source, asks it to Precompile and, when that answers true, to Run.
//
// Each source is compiled once per runner (a report run makes a new one) and
// its program or its compiler errors are kept for the later rows; a failing
// source replays its errors at every Precompile, so each row logs and reports
// as if it had compiled again. Every compiler error sets LastError to its
// message, " Line (", the line number and ")" and writes "Error: " and that
// text straight to the debug log; warnings are ignored. A failure while a
// script runs (BandScriptRuntimeError, or any other exception of the script)
// writes "Error: " and its reason to the log and sets LastError to the
// reason; Run then returns normally. LastError is never cleared.
//
// Every run gets a budget of steps; a script that uses it up is stopped as a
// run-time failure with "Script step limit reached.", so a script without end
// cannot hold the report. The stop test is read at every step: the exception
// it raises (the run's cancel) is logged as "Script stopped." and passes to
// the caller. Report thread only.
//
// The runner compiles with the engine it was made with, else the one
// SetEngineFactory installs, else the band-script language (BandScriptEngine),
// which also stands in for an empty engine from either.
class ScriptMaster {
public:
    using EngineFactory = std::function<std::shared_ptr<IBandScriptEngine>()>;

    static constexpr int64_t kDefaultStepBudget = 1'000'000;

    ScriptMaster();
    explicit ScriptMaster(std::shared_ptr<IBandScriptEngine> engine);
    virtual ~ScriptMaster() = default;
    ScriptMaster(const ScriptMaster&) = delete;
    ScriptMaster& operator=(const ScriptMaster&) = delete;

    // The engine of new runners; an empty function restores the band-script language.
    static void SetEngineFactory(EngineFactory factory);

    // The object the script calls; the row's context, replaced for every row.
    std::shared_ptr<ScriptContext> Context;
    QString Source;
    QString LastError;
    int64_t StepBudget = kDefaultStepBudget;
    // Called at every step of a running script; raises to end the run (the
    // report's cancel). May be empty.
    std::function<void()> StopCheck;

    // Compiles the source (once per distinct source); true when it compiled.
    // The optimisation level is the engine's affair and not used.
    bool Precompile(int64_t optimisationLevel);
    // Runs the program of the last successful Precompile against Context.
    void Run();

    // The message of a compiler error number: the kit's compiler messages as read
    // at the first call, else Unknown_Script_Error in the language in force.
    virtual QString ErrorCodeToString(int64_t code) const;

    // The compiler's and runner's reports; public so the reporting is seen on its own.
    // Answers False, as the engine expects of every compiler error.
    virtual bool Event_CompilerError(int64_t line, int64_t code);
    virtual void Event_CompilerWarning(int64_t line, int64_t code);
    virtual void Event_RuntimeError(const QString& reason);

private:
    struct Compiled {
        std::shared_ptr<IBandScriptProgram> program;
        std::vector<IBandScriptEngine::CompilerError> errors;
    };

    std::shared_ptr<IBandScriptEngine> mEngine;
    QHash<QString, Compiled> mCompiled;
    std::shared_ptr<IBandScriptProgram> mProgram;
};
