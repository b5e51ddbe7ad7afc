#include "reports/kit/bandscript/ScriptMaster.h"

#include "platform/DebugLog.h"
#include "platform/OrvException.h"
#include "reports/kit/ReportRunCancelled.h"
#include "reports/kit/bandscript/ScriptContext.h"
#include "reports/kit/strings/mStrings.h"

#include <mutex>

namespace {

std::mutex& factoryMutex()
{
    static std::mutex m;
    return m;
}

ScriptMaster::EngineFactory& factory()
{
    static ScriptMaster::EngineFactory f;
    return f;
}

const QString kNoEngine = QStringLiteral("ScriptMaster is not available yet");

// The step budget's end, raised from the step test and turned into a run-time failure.
struct BudgetSpent {};

} // namespace

ScriptMaster::ScriptMaster()
{
    std::lock_guard lock(factoryMutex());
    if (factory())
        mEngine = factory()();
}

ScriptMaster::ScriptMaster(std::shared_ptr<IBandScriptEngine> engine) : mEngine(std::move(engine)) {}

void ScriptMaster::SetEngineFactory(EngineFactory f)
{
    std::lock_guard lock(factoryMutex());
    factory() = std::move(f);
}

bool ScriptMaster::Precompile(int64_t optimisationLevel)
{
    (void)optimisationLevel;
    mProgram.reset();
    if (!mEngine) {
        if (!mLoggedNoEngine)
            DebugLog::write(kNoEngine);
        mLoggedNoEngine = true;
        LastError = kNoEngine;
        return false;
    }
    auto known = mCompiled.constFind(Source);
    if (known == mCompiled.constEnd()) {
        std::vector<IBandScriptEngine::CompilerError> errors;
        Compiled compiled;
        compiled.program = mEngine->Compile(Source, errors);
        for (const auto& error : errors)
            Event_CompilerError(error.line, error.code);
        compiled.error = LastError;
        known = mCompiled.insert(Source, compiled);
    }
    if (!known->program) {
        LastError = known->error;
        return false;
    }
    mProgram = known->program;
    return true;
}

void ScriptMaster::Run()
{
    if (!mProgram || !Context)
        throw NilObjectException(QStringLiteral("ScriptMaster.Run"));
    int64_t steps = 0;
    const int64_t budget = StepBudget;
    const std::function<void()> step = [&steps, budget, this] {
        if (StopCheck)
            StopCheck();
        if (++steps > budget)
            throw BudgetSpent{};
    };
    try {
        mProgram->Run(*Context, step);
    } catch (const BudgetSpent&) {
        Event_RuntimeError(QStringLiteral("The band script was stopped after %1 steps.").arg(budget));
    } catch (const BandScriptRuntimeError& e) {
        Event_RuntimeError(e.reason);
    } catch (const ReportRunCancelled&) {
        throw;
    } catch (const std::exception& e) {
        Event_RuntimeError(ExceptionMessage(e));
    }
}

QString ScriptMaster::ErrorCodeToString(int64_t code) const
{
    return mStrings::CompilerMessage(code < INT32_MIN || code > INT32_MAX ? 0 : int(code));
}

void ScriptMaster::Event_CompilerError(int64_t line, int64_t code)
{
    const QString message = ErrorCodeToString(code) + QStringLiteral(" Line (") + QString::number(line) + QLatin1Char(')');
    DebugLog::write(QStringLiteral("Error: ") + message);
    LastError = message;
}

void ScriptMaster::Event_RuntimeError(const QString& reason)
{
    DebugLog::write(QStringLiteral("Error: ") + reason);
    LastError = reason;
}
