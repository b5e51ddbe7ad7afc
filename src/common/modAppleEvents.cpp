#include "common/modAppleEvents.h"

namespace modAppleEvents {

void SendVx76AppleEvent(const QString&) {}

bool SendAppleEvent(const QString&, const QString&, const QString&, const QString&) { return false; }

QString RunAppleScript(const QString&) { return {}; }

} // namespace modAppleEvents
