#pragma once

#include <QString>

// Application-scripting events to other programs. This platform has no such
// channel, so each call behaves as when the target program is not running:
// nothing is sent, and the results say so. The Vx76 texts go through the
// registered Vx76Link (none here).
namespace modAppleEvents {

// Hands the text to the Vx76 link (the null link sends nothing).
void SendVx76AppleEvent(const QString& command);
// Always false: no event was delivered.
bool SendAppleEvent(const QString& a, const QString& b, const QString& c, const QString& d);
// Always the empty text: no script ran.
QString RunAppleScript(const QString& source);

} // namespace modAppleEvents
