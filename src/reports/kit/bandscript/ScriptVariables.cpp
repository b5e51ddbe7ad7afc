/*
 * Keeps the named texts behind a mutex: both functions take the lock first and then reach the one
 * store, which stays unset until a text is first stored.
 */
#include "reports/kit/bandscript/ScriptVariables.h"

#include "platform/text/Dictionary.h"

#include <memory>
#include <mutex>

namespace ScriptVariables {

namespace {

std::mutex& storeMutex()
{
    static std::mutex m;
    return m;
}

// Made on first use and kept for the program run.
std::unique_ptr<Dictionary>& store()
{
    static std::unique_ptr<Dictionary> s;
    return s;
}

} // namespace

QString GetScriptVariableValue(const QString& name)
{
    std::lock_guard lock(storeMutex());
    // A read before the first set answers an empty text and does not make the store.
    return store() ? store()->Lookup(name).toString() : QString();
}

void SetScriptVariableValue(const QString& name, const QString& value)
{
    std::lock_guard lock(storeMutex());
    if (!store())
        store() = std::make_unique<Dictionary>();
    store()->SetValue(name, value);
}

} // namespace ScriptVariables
