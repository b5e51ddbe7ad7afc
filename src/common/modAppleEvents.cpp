#include "common/modAppleEvents.h"

#include "platform/network/Vx76Link.h"

namespace modAppleEvents {

void SendVx76AppleEvent(const QString& command) { Vx76Link::Current().send(command); }

bool SendAppleEvent(const QString&, const QString&, const QString&, const QString&) { return false; }

QString RunAppleScript(const QString&) { return {}; }

} // namespace modAppleEvents
