#include "reports/kit/bandscript/ScriptMaster.h"

#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/ReportRunCancelled.h"
#include "reports/kit/bandscript/BandScriptEngine.h"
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

const QString kStepLimit = QStringLiteral("Script step limit reached.");
const QString kStopped = QStringLiteral("Script stopped.");

// The step budget's end, raised from the step test and turned into a run-time failure.
struct BudgetSpent {};

} // namespace

ScriptMaster::ScriptMaster()
{
    std::lock_guard lock(factoryMutex());
    if (factory())
        mEngine = factory()();
    if (!mEngine)
        mEngine = std::make_shared<BandScriptEngine>();
}

// A runner always has an engine: the band-script language stands in for none.
ScriptMaster::ScriptMaster(std::shared_ptr<IBandScriptEngine> engine)
    : mEngine(engine ? std::move(engine) : std::make_shared<BandScriptEngine>())
{}

void ScriptMaster::SetEngineFactory(EngineFactory f)
{
    std::lock_guard lock(factoryMutex());
    factory() = std::move(f);
}

bool ScriptMaster::Precompile(int64_t optimisationLevel)
{
    (void)optimisationLevel;
    mProgram.reset();
    auto known = mCompiled.constFind(Source);
    if (known == mCompiled.constEnd()) {
        Compiled compiled;
        compiled.program = mEngine->Compile(Source, compiled.errors);
        // A failure always names itself, so LastError never shows an earlier band's message.
        if (!compiled.program && compiled.errors.empty())
            compiled.errors.push_back({1, 1});
        known = mCompiled.insert(Source, compiled);
    }
    if (!known->program) {
        // Every row compiles its band's script again, as far as the log and LastError can tell.
        for (const auto& error : known->errors)
            Event_CompilerError(error.line, error.code);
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
        Event_RuntimeError(kStepLimit);
    } catch (const BandScriptRuntimeError& e) {
        Event_RuntimeError(e.reason);
    } catch (const ReportRunCancelled&) {
        Event_RuntimeError(kStopped);
        throw;
    } catch (const std::exception& e) {
        Event_RuntimeError(ExceptionMessage(e));
    }
}

QString ScriptMaster::ErrorCodeToString(int64_t code) const
{
    // The messages are read once per program run, in the language of the first
    // look-up; only the fallback follows a later change of language.
    static const QHash<int64_t, QString> kMessages = [] {
        QHash<int64_t, QString> messages;
        int count = 0;
        const mStrings::CompilerMessagePair* pairs = mStrings::CompilerMessagePairs(&count);
        for (int i = 0; i < count; ++i)
            messages.insert(pairs[i].number, pairs[i].text({}));
        return messages;
    }();
    const QString fallback = mStrings::Unknown_Script_Error();
    const auto found = kMessages.constFind(code);
    return found != kMessages.constEnd() ? *found : fallback;
}

bool ScriptMaster::Event_CompilerError(int64_t line, int64_t code)
{
    const QString message = ErrorCodeToString(code) + QStringLiteral(" Line (") + QString::number(line) + QLatin1Char(')');
    DebugLog::write(QStringLiteral("Error: ") + message);
    LastError = message;
    return false;
}

void ScriptMaster::Event_CompilerWarning(int64_t line, int64_t code)
{
    (void)line;
    (void)code;
}

void ScriptMaster::Event_RuntimeError(const QString& reason)
{
    DebugLog::write(QStringLiteral("Error: ") + reason);
    LastError = reason;
}
