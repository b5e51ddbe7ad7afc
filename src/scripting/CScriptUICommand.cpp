/*
 * Holds what a script request and its answer share between two threads. The error text and the
 * started script pass under a mutex, while the result is a plain field, to be read only once the
 * processed flag is seen set.
 */
#include "scripting/CScriptUICommand.h"

#include <QElapsedTimer>

int64_t ScriptTicks()
{
    // Counting starts at the first call. The division truncates: 16 ms gives 0, 17 ms gives 1 and
    // 500 ms gives 30.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed() * 60 / 1000;
}

CScriptUICommand::CScriptUICommand(const QString& commandType, const QString& command, const QString& parameter)
    : Command(command), CommandType(commandType), CommandParameter(parameter), TimeStamp(ScriptTicks())
{}

void CScriptUICommand::SetCommandRunScript(std::shared_ptr<CScript> script)
{
    std::lock_guard lock(mMutex);
    mRunScript = std::move(script);
}

std::shared_ptr<CScript> CScriptUICommand::CommandRunScript() const
{
    std::lock_guard lock(mMutex);
    return mRunScript;
}

void CScriptUICommand::Complete(const QVariant& result)
{
    CommandResult = result;
    CommandProcessed.store(true, std::memory_order_release);
}

void CScriptUICommand::Fail(const QString& error)
{
    {
        std::lock_guard lock(mMutex);
        mError = error;
    }
    CommandProcessed.store(true, std::memory_order_release);
}

QString CScriptUICommand::Error() const
{
    std::lock_guard lock(mMutex);
    return mError;
}
