#pragma once

#include "reports/kit/bandscript/IBandScriptEngine.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

// The band-script runner of one report run: the engine sets its context and
// source, asks it to Precompile and, when that answers true, to Run.
//
// Each source is compiled once per runner (a report run makes a new one) and
// its program or its compiler errors are kept for the later rows. Every
// compiler error, when first met, sets LastError to its message, " Line (",
// the line number and ")" and writes "Error: " and that text straight to the
// debug log; a later Precompile of the same failing source sets LastError
// again without logging. A failure while a script runs (BandScriptRuntimeError,
// or any other exception of the script) writes "Error: " and its reason to the
// log and sets LastError to the reason; Run then returns normally. LastError
// is never cleared.
//
// Every run gets a budget of steps; a script that uses it up is stopped as a
// run-time failure with "The band script was stopped after <n> steps.", so a
// script without end cannot hold the report. The stop test is read at every
// step: when it answers true, the exception it raises (the run's cancel) ends
// Run and passes to the caller. Report thread only.
//
// The runner compiles with the engine it was made with, else the one
// SetEngineFactory installs; without an engine every Precompile fails with
// "ScriptMaster is not available yet", logged once per runner.
class ScriptMaster {
public:
    using EngineFactory = std::function<std::shared_ptr<IBandScriptEngine>()>;

    static constexpr int64_t kDefaultStepBudget = 5'000'000;

    ScriptMaster();
    explicit ScriptMaster(std::shared_ptr<IBandScriptEngine> engine);
    virtual ~ScriptMaster() = default;
    ScriptMaster(const ScriptMaster&) = delete;
    ScriptMaster& operator=(const ScriptMaster&) = delete;

    // The engine of new runners; an empty function leaves them without one.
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

    // The message of a compiler error number (mStrings::CompilerMessage).
    virtual QString ErrorCodeToString(int64_t code) const;

protected:
    void Event_CompilerError(int64_t line, int64_t code);
    void Event_RuntimeError(const QString& reason);

private:
    struct Compiled {
        std::shared_ptr<IBandScriptProgram> program;
        // LastError after the failed compile.
        QString error;
    };

    std::shared_ptr<IBandScriptEngine> mEngine;
    QHash<QString, Compiled> mCompiled;
    std::shared_ptr<IBandScriptProgram> mProgram;
    bool mLoggedNoEngine = false;
};
