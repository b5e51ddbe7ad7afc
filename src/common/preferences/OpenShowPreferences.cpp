#include "common/preferences/OpenShowPreferences.h"

#include "platform/runtime/OrvException.h"

#include <mutex>

namespace {

std::mutex& providerMutex()
{
    static std::mutex m;
    return m;
}

OpenShowPreferences::Provider& installedProvider()
{
    static OpenShowPreferences::Provider p;
    return p;
}

} // namespace

OpenShowPreferences::Provider OpenShowPreferences::SetProvider(Provider provider)
{
    std::lock_guard lock(providerMutex());
    Provider previous = std::move(installedProvider());
    installedProvider() = std::move(provider);
    return previous;
}

OpenShowPreferences OpenShowPreferences::Current()
{
    Provider provider;
    {
        std::lock_guard lock(providerMutex());
        provider = installedProvider();
    }
    if (!provider)
        throw NilObjectException(QStringLiteral("No show document is open"));
    std::optional<OpenShowPreferences> prefs = provider();
    if (!prefs)
        throw NilObjectException(QStringLiteral("The show's document preferences are not loaded"));
    return *prefs;
}
