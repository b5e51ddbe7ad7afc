#pragma once

#include <QString>
#include <cstdint>

// The application's console links as script commands reach them: the telnet
// link to a grandMA2 console and the OSC link. Main thread only. Every call
// does nothing without its link; the default bodies stand for no link.
class IScriptDeviceLinks {
public:
    virtual ~IScriptDeviceLinks() = default;

    // Writes the text, each line end in it as CR LF and none added (echo:
    // also into an open telnet terminal).
    virtual void SendTelnetSocket(const QString&, bool) {}
    // Takes in what the console sent, without the event loop, and answers
    // whether it reported the last line processed; false without a link.
    virtual bool IsTelnetSocketCommandProcessed() { return false; }

    virtual void OSC_EOS_SendCommandLine(const QString&) {}
    virtual void OSC_EOS_SendNewCommandLine(const QString&) {}
    virtual void OSC_EOS_SendKey(const QString&) {}
    virtual void OSC_EOS_SendKeyDown(const QString&) {}
    virtual void OSC_EOS_SendKeyUp(const QString&) {}
    virtual void OSC_EOS_SendEvent(const QString&) {}
    virtual void OSC_EOS_SendNewEvent(const QString&) {}
    virtual void OSC_EOS_SendOSCReset() {}
    virtual void OSC_HOG_SendKey(const QString&) {}
    virtual void OSC_HOG_SendKeyDown(const QString&) {}
    virtual void OSC_HOG_SendKeyUp(const QString&) {}
    virtual void OSC_SendString(const QString&, const QString&) {}
    virtual void OSC_SendFloat(const QString&, double) {}
    virtual void OSC_SendInt32(const QString&, int64_t) {}
    virtual void OSC_SendInt64(const QString&, int64_t) {}
    virtual void OSC_SendNilParameter(const QString&) {}
};
