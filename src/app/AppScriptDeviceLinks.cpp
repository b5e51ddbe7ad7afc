/*
 * Hands each device call of a script straight to the application object, with the arguments
 * unchanged and in the same order. No state is kept here besides the reference to the application,
 * so connection state, message formatting and ordering between calls are not handled at this
 * level. A new sender needs a declaration in the interface, an override in the class and a
 * forwarding line here.
 */
#include "app/AppScriptDeviceLinks.h"

#include "app/App.h"
#include "devices/CTelnetLink.h"

void AppScriptDeviceLinks::SendTelnetSocket(const QString& text, bool echo) { mApp.SendTelnetSocket(text, echo); }

// Asks the application afresh on every call; nothing is cached, so a caller that polls sees the
// state at that moment.
bool AppScriptDeviceLinks::IsTelnetSocketCommandProcessed() { return mApp.IsTelnetSocketCommandProcessed(); }

void AppScriptDeviceLinks::OSC_EOS_SendCommandLine(const QString& text) { mApp.OSC_EOS_SendCommandLine(text); }
// The plain and the New variant stay separate calls down to the application, so swapping them here
// would compile without complaint.
void AppScriptDeviceLinks::OSC_EOS_SendNewCommandLine(const QString& text) { mApp.OSC_EOS_SendNewCommandLine(text); }
void AppScriptDeviceLinks::OSC_EOS_SendKey(const QString& key) { mApp.OSC_EOS_SendKey(key); }
void AppScriptDeviceLinks::OSC_EOS_SendKeyDown(const QString& key) { mApp.OSC_EOS_SendKeyDown(key); }
void AppScriptDeviceLinks::OSC_EOS_SendKeyUp(const QString& key) { mApp.OSC_EOS_SendKeyUp(key); }
void AppScriptDeviceLinks::OSC_EOS_SendEvent(const QString& text) { mApp.OSC_EOS_SendEvent(text); }
void AppScriptDeviceLinks::OSC_EOS_SendNewEvent(const QString& text) { mApp.OSC_EOS_SendNewEvent(text); }
void AppScriptDeviceLinks::OSC_EOS_SendOSCReset() { mApp.OSC_EOS_SendOSCReset(); }
void AppScriptDeviceLinks::OSC_HOG_SendKey(const QString& key) { mApp.OSC_HOG_SendKey(key); }
void AppScriptDeviceLinks::OSC_HOG_SendKeyDown(const QString& key) { mApp.OSC_HOG_SendKeyDown(key); }
void AppScriptDeviceLinks::OSC_HOG_SendKeyUp(const QString& key) { mApp.OSC_HOG_SendKeyUp(key); }
void AppScriptDeviceLinks::OSC_SendString(const QString& address, const QString& value) { mApp.OSC_SendString(address, value); }
void AppScriptDeviceLinks::OSC_SendFloat(const QString& address, double value) { mApp.OSC_SendFloat(address, value); }
void AppScriptDeviceLinks::OSC_SendInt32(const QString& address, int64_t value) { mApp.OSC_SendInt32(address, value); }
void AppScriptDeviceLinks::OSC_SendInt64(const QString& address, int64_t value) { mApp.OSC_SendInt64(address, value); }
void AppScriptDeviceLinks::OSC_SendNilParameter(const QString& address) { mApp.OSC_SendNilParameter(address); }
