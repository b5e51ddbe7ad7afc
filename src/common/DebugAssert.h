#pragma once

#include <QString>

// A development check at places that should never be reached. The delivered
// program does nothing with it: no report, no log line, no stop; the caller
// carries on either way.
inline void DebugAssert(bool condition, const QString& message)
{
    (void)condition;
    (void)message;
}
