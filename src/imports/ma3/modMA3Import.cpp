/*
 * Keeps one process-wide switch for the handlers' trace lines, which each Log form tests before it
 * builds or writes text, and reads yes/true texts as booleans.
 */
#include "imports/ma3/modMA3Import.h"

#include "common/modAppGlobals.h"

#include <atomic>

namespace modMA3Import {

namespace {
// Atomic because import threads may read it while another thread sets it.
std::atomic<bool> gHandlerLogging{false};
}

bool HandlerLogging() { return gHandlerLogging.load(); }

void SetHandlerLogging(bool on) { gHandlerLogging.store(on); }

void Log(const QString& text)
{
    if (gHandlerLogging.load())
        modAppGlobals::WriteDebugLog(text, true);
}

void Log(const char* text)
{
    if (gHandlerLogging.load())
        modAppGlobals::WriteDebugLog(QString::fromUtf8(text), true);
}

void Log(const char* prefix, const QString& rest)
{
    if (gHandlerLogging.load())
        modAppGlobals::WriteDebugLog(QString::fromUtf8(prefix) + rest, true);
}

bool TextToBoolean(const QString& text)
{
    // "TRUE" and "Yes" pass; "1" and " yes" do not, as nothing is trimmed.
    const QString lower = text.toLower();
    return lower == QLatin1String("yes") || lower == QLatin1String("true");
}

} // namespace modMA3Import
