#pragma once

#include <QString>
#include <cstdint>

namespace ORV_OSC {

// The OSC link to a console (least form): it keeps the settings for the next
// connection and never connects yet.
class COSCSocket {
public:
    COSCSocket() = default;

    void SetConsoleAddress(const QString& address) { mConsoleAddress = address; }
    void SetConsolePort(int64_t port) { mConsolePort = port; }
    void SetConsoleType(const QString& type) { mConsoleType = type; }
    void SetLocalAddress(const QString& address) { mLocalAddress = address; }
    void SetLocalPort(int64_t port) { mLocalPort = port; }
    void SetUseUDP(bool on) { mUseUDP = on; }
    void SetUseTCPSLIP(bool on) { mUseTCPSLIP = on; }
    void SetEnableORVOSC(bool on) { mEnableORVOSC = on; }

    // Closes the UDP and TCP sockets.
    void CloseSocket() { mClosed = true; }
    bool IsConnected() const { return false; }

    QString ConsoleAddress() const { return mConsoleAddress; }
    int64_t ConsolePort() const { return mConsolePort; }
    QString ConsoleType() const { return mConsoleType; }
    QString LocalAddress() const { return mLocalAddress; }
    int64_t LocalPort() const { return mLocalPort; }
    bool UseUDP() const { return mUseUDP; }
    bool UseTCPSLIP() const { return mUseTCPSLIP; }
    bool EnableORVOSC() const { return mEnableORVOSC; }
    bool IsClosed() const { return mClosed; }

private:
    QString mConsoleAddress;
    int64_t mConsolePort = 0;
    QString mConsoleType;
    QString mLocalAddress;
    int64_t mLocalPort = 0;
    bool mUseUDP = true;
    bool mUseTCPSLIP = false;
    bool mEnableORVOSC = false;
    bool mClosed = false;
};

} // namespace ORV_OSC
