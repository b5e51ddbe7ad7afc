#include "app/AppScriptDeviceLinks.h"

#include "app/App.h"
#include "devices/COSCSocket.h"

namespace {

// Calls the sender on the application's OSC link, when it has one.
template <typename Send>
void forward(App& app, Send send)
{
    if (app.mOSCSocket)
        send(*app.mOSCSocket);
}

} // namespace

void AppScriptDeviceLinks::OSC_EOS_SendCommandLine(const QString& text)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.EOS_SendCommandLine(text); });
}
void AppScriptDeviceLinks::OSC_EOS_SendNewCommandLine(const QString& text)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.EOS_SendNewCommandLine(text); });
}
void AppScriptDeviceLinks::OSC_EOS_SendKey(const QString& key)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.EOS_SendKey(key); });
}
void AppScriptDeviceLinks::OSC_EOS_SendKeyDown(const QString& key)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.EOS_SendKeyDown(key); });
}
void AppScriptDeviceLinks::OSC_EOS_SendKeyUp(const QString& key)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.EOS_SendKeyUp(key); });
}
void AppScriptDeviceLinks::OSC_EOS_SendEvent(const QString& text)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.EOS_SendEvent(text); });
}
void AppScriptDeviceLinks::OSC_EOS_SendNewEvent(const QString& text)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.EOS_SendNewEvent(text); });
}
void AppScriptDeviceLinks::OSC_EOS_SendOSCReset()
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.EOS_SendOSCReset(); });
}
void AppScriptDeviceLinks::OSC_HOG_SendKey(const QString& key)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.HOG_SendKey(key); });
}
void AppScriptDeviceLinks::OSC_HOG_SendKeyDown(const QString& key)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.HOG_SendKeyDown(key); });
}
void AppScriptDeviceLinks::OSC_HOG_SendKeyUp(const QString& key)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.HOG_SendKeyUp(key); });
}
void AppScriptDeviceLinks::OSC_SendString(const QString& address, const QString& value)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.SendString(address, value); });
}
void AppScriptDeviceLinks::OSC_SendFloat(const QString& address, double value)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.SendFloat(address, value); });
}
void AppScriptDeviceLinks::OSC_SendInt32(const QString& address, int64_t value)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.SendInt32(address, value); });
}
void AppScriptDeviceLinks::OSC_SendInt64(const QString& address, int64_t value)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.SendInt64(address, value); });
}
void AppScriptDeviceLinks::OSC_SendNilParameter(const QString& address)
{
    forward(mApp, [&](ORV_OSC::COSCSocket& osc) { osc.SendNilParameter(address); });
}
