/*
 * Answers captions from one process-wide translation source held behind a mutex, or with the
 * caller's default text when the source has none.
 */
#include "platform/text/LocalizedStrings.h"

#include <mutex>

namespace LocalizedStrings {

namespace {

std::mutex& sourceMutex()
{
    static std::mutex m;
    return m;
}

Source& currentSource()
{
    static Source s;
    return s;
}

} // namespace

QString Lookup(const QString& qualifiedName, const QString& defaultText, const QString& language)
{
    // The source is copied out so that it runs without the lock; one that calls Lookup itself
    // would otherwise deadlock.
    Source source;
    {
        std::lock_guard lock(sourceMutex());
        source = currentSource();
    }
    if (source) {
        if (std::optional<QString> text = source(qualifiedName, language))
            return *text;
    }
    return defaultText;
}

Source SetSource(Source source)
{
    std::lock_guard lock(sourceMutex());
    Source previous = std::move(currentSource());
    currentSource() = std::move(source);
    return previous;
}

} // namespace LocalizedStrings
