#pragma once

#include "devices/OSCMessage.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class QUdpSocket;
namespace VirtualConsole {
class CVirtualConsole;
}

namespace ORV_OSC {

// The OSC link to a console (least form): it keeps the settings for the next
// connection and sends messages over UDP once OpenUDPSocket has made its
// socket. Main thread only. No send tests the connection state or reports a
// result: without a socket for the chosen transport nothing is sent.
class COSCSocket {
public:
    COSCSocket();
    ~COSCSocket();
    COSCSocket(const COSCSocket&) = delete;
    COSCSocket& operator=(const COSCSocket&) = delete;

    // Makes the UDP socket that sends to the console address and port.
    void OpenUDPSocket();

    void EOS_SendCommandLine(const QString& text);
    void EOS_SendNewCommandLine(const QString& text);
    // Down (1.0) then up (0.0).
    void EOS_SendKey(const QString& key);
    void EOS_SendKeyDown(const QString& key);
    void EOS_SendKeyUp(const QString& key);
    void EOS_SendEvent(const QString& text);
    void EOS_SendNewEvent(const QString& text);
    void EOS_SendOSCReset();
    void HOG_SendKey(const QString& key);
    void HOG_SendKeyDown(const QString& key);
    void HOG_SendKeyUp(const QString& key);
    void SendString(const QString& address, const QString& value);
    void SendFloat(const QString& address, double value);
    // Sends the low 32 bits of the value.
    void SendInt32(const QString& address, int64_t value);
    void SendInt64(const QString& address, int64_t value);
    void SendNilParameter(const QString& address);
    // "T" for true, "F" for false, neither with data.
    void SendBoolean(const QString& address, bool value);
    // The arguments in list order; nothing for an empty address or list.
    void SendMethod(const QString& address, const QList<OSCMessage::Argument>& arguments);
    void Send(const OSCMessage& message);

    void SetConsoleAddress(const QString& address) { mConsoleAddress = address; }
    void SetConsolePort(int64_t port) { mConsolePort = port; }
    void SetConsoleType(const QString& type) { mConsoleType = type; }
    void SetLocalAddress(const QString& address) { mLocalAddress = address; }
    void SetLocalPort(int64_t port) { mLocalPort = port; }
    void SetUseUDP(bool on) { mUseUDP = on; }
    void SetUseTCPSLIP(bool on) { mUseTCPSLIP = on; }
    void SetEnableORVOSC(bool on) { mEnableORVOSC = on; }

    // The show's virtual console that the console's replies feed; shared, so
    // a show window that closes first leaves no dangling model behind.
    void SetVirtualConsole(std::shared_ptr<VirtualConsole::CVirtualConsole> console) { mVirtualConsole = std::move(console); }
    std::shared_ptr<VirtualConsole::CVirtualConsole> GetVirtualConsole() const { return mVirtualConsole; }

    // Closes the UDP and TCP sockets.
    void CloseSocket();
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
    std::unique_ptr<QUdpSocket> mOSCUDPSocket;
    std::shared_ptr<VirtualConsole::CVirtualConsole> mVirtualConsole;
};

} // namespace ORV_OSC
