/*
 * Adapts the application object to the interface that script commands send through, so that code
 * holding an IScriptDeviceLinks pointer can reach the application's senders without knowing its
 * class.
 */
#pragma once

#include "scripting/IScriptDeviceLinks.h"

// A forward declaration is enough because this header only stores a reference; the calls that need
// the full class are in the source file.
class App;

// The application's senders that script commands call: each reaches the
// application's OSC link or its telnet link (nothing while it has none).
class AppScriptDeviceLinks : public IScriptDeviceLinks {
public:
    explicit AppScriptDeviceLinks(App& app) : mApp(app) {}

    void SendTelnetSocket(const QString& text, bool echo) override;
    bool IsTelnetSocketCommandProcessed() override;
    void OSC_EOS_SendCommandLine(const QString& text) override;
    void OSC_EOS_SendNewCommandLine(const QString& text) override;
    void OSC_EOS_SendKey(const QString& key) override;
    void OSC_EOS_SendKeyDown(const QString& key) override;
    void OSC_EOS_SendKeyUp(const QString& key) override;
    void OSC_EOS_SendEvent(const QString& text) override;
    void OSC_EOS_SendNewEvent(const QString& text) override;
    void OSC_EOS_SendOSCReset() override;
    void OSC_HOG_SendKey(const QString& key) override;
    void OSC_HOG_SendKeyDown(const QString& key) override;
    void OSC_HOG_SendKeyUp(const QString& key) override;
    void OSC_SendString(const QString& address, const QString& value) override;
    void OSC_SendFloat(const QString& address, double value) override;
    void OSC_SendInt32(const QString& address, int64_t value) override;
    void OSC_SendInt64(const QString& address, int64_t value) override;
    void OSC_SendNilParameter(const QString& address) override;

private:
    // Not owned, and fixed at construction: the application must outlive this object, since every
    // override uses the reference unchecked.
    App& mApp;
};
