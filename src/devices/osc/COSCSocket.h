#pragma once

#include "devices/osc/OSCMessage.h"
#include "platform/osc/OSCCodec.h"
#include "platform/osc/OSCSockets.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

namespace VirtualConsole {
class CVirtualConsole;
}

namespace ORV_OSC {

class COSCDownload;

// What received messages drive in the current main window: its views, its
// own dispatcher, and its Eos macro script trigger (the value is the macro).
enum class LinkTarget { PresetDocumentation, CueList, MainWindow, EOSMacroTrigger };
// Hands one action to the current main window, as its menus would; does
// nothing while no show is open.
using LinkActionSink = std::function<void(LinkTarget view, const QString& action, const QString& value)>;

// The OSC link to a console: it keeps the settings for the next connection,
// connects over UDP or TCP (OSC 1.0 length frames or SLIP), sends messages
// and routes what arrives by console type and address. Main thread only. No
// send tests the connection state or reports a result: without a socket for
// the chosen transport nothing is sent.
class COSCSocket {
public:
    COSCSocket();
    ~COSCSocket();
    COSCSocket(const COSCSocket&) = delete;
    COSCSocket& operator=(const COSCSocket&) = delete;

    // Makes an unbound UDP socket that sends to the console address and port,
    // and makes UDP the transport in use.
    void OpenUDPSocket();
    // Closes the link, then binds the local port and sends to the console;
    // ports are texts ("8000"). The console's host name is resolved here, so
    // an unknown one gives 103 at once. 0, or the framework error code; a
    // failed connect still leaves the settings and a socket in place.
    int ConnectToConsoleUDP(const QString& localAddress, const QString& localPort, const QString& consoleAddress,
                            const QString& consolePort, const QString& consoleType);
    // Closes the link, then starts connecting to the console, leaving from
    // the local address's interface when one has it. 0 when the connection is
    // under way (it completes in the event loop, where a refusal is logged
    // with its code), else 103 for a name that does not resolve, 107 for a
    // port outside 1-65535, or the code of a local bind that fails. The local
    // port becomes the console port, as a TCP link has no port of its own;
    // the console's address and port are taken from the socket once
    // connected.
    int ConnectToConsoleTCP(const QString& localAddress, const QString& consoleAddress, const QString& consolePort,
                            const QString& consoleType, bool useSLIP);
    // Registers the console type's exact addresses on the socket in use and
    // routes everything else there to Handler_UnhandledMethod.
    void InstallConsoleDelegates(const QString& consoleType);
    // Removes the delegates registered under "/orv/*" from the socket in use.
    // Nothing registers any (the "/orv/" space is routed as unhandled
    // messages), so the call removes nothing unless one was added by hand.
    void RemoveORVDelegates();

    // The machine's IPv4 interface addresses as the link offers them: one per
    // interface, in the order the system lists the interfaces.
    static QStringList LocalIPv4Addresses();
    // Replaces what LocalIPv4Addresses reports, for tests; null restores it.
    static void SetLocalAddressesForTests(const QStringList* addresses);

    void EOS_SendCommandLine(const QString& text);
    void EOS_SendNewCommandLine(const QString& text);
    // Down (1.0) then up (0.0).
    void EOS_SendKey(const QString& key);
    void EOS_SendKeyDown(const QString& key);
    void EOS_SendKeyUp(const QString& key);
    // Both fire a macro with one string argument; the number goes out as its
    // default text (12 as "12").
    void EOS_SendMacroFire(const QString& macro);
    void EOS_FireMacro(double macro);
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

    // Where received actions go; none drops them.
    void SetActionSink(LinkActionSink sink) { mActionSink = std::move(sink); }
    // Where the console's command line is shown (the Eos command-line window).
    void SetCommandLineSink(std::function<void(const QString&)> sink) { mCommandLineSink = std::move(sink); }

    // The console's command line: shown, and on Eos a line ending in "#" is
    // followed by the virtual console. Hog lines are only shown.
    void EOS_DelegateCmd(const AduroOSC::OSCMethodDelegate& delegate, const QList<AduroOSC::OSCParameter>& parameters);
    void HOG_DelegateCmd(const AduroOSC::OSCMethodDelegate& delegate, const QList<AduroOSC::OSCParameter>& parameters);
    void EOS_UnhandledMethod(const QString& address, const QList<AduroOSC::OSCParameter>& parameters);
    void EOS_DelegateEventMacro(const AduroOSC::OSCMethodDelegate& delegate, const QList<AduroOSC::OSCParameter>& parameters);
    void EOS_DelegateEventCue(const AduroOSC::OSCMethodDelegate& delegate, const QList<AduroOSC::OSCParameter>& parameters);
    // Logs the change and asks the console for that cue.
    void EOS_DelegateNotifyCue(const AduroOSC::OSCMethodDelegate& delegate, const QList<AduroOSC::OSCParameter>& parameters);

    // Every received message that no registered delegate took: Eos messages
    // on an Eos link, and "/orv/" ones on any link while the switch is on.
    void Handler_UnhandledMethod(const QString& address, const QList<AduroOSC::OSCParameter>& parameters);
    void ORV_UnhandledMethod(const QString& address, const QList<AduroOSC::OSCParameter>& parameters);
    void ORV_DelegatePresetDocSelectPreset(const AduroOSC::OSCMethodDelegate& delegate,
                                           const QList<AduroOSC::OSCParameter>& parameters);
    void ORV_DelegatePresetDocSelectFP(const AduroOSC::OSCMethodDelegate& delegate,
                                       const QList<AduroOSC::OSCParameter>& parameters);
    void ORV_DelegatePresetDocSelectChan(const AduroOSC::OSCMethodDelegate& delegate,
                                         const QList<AduroOSC::OSCParameter>& parameters);
    void ORV_DelegateCueListSelectCue(const AduroOSC::OSCMethodDelegate& delegate,
                                      const QList<AduroOSC::OSCParameter>& parameters);
    void ORV_DelegateCueListGotoCue(const AduroOSC::OSCMethodDelegate& delegate, const QList<AduroOSC::OSCParameter>& parameters);
    // The console's active channels ("3-6,10 ...") to the virtual console.
    void EOS_DelegateActiveChan(const AduroOSC::OSCMethodDelegate& delegate, const QList<AduroOSC::OSCParameter>& parameters);
    // The active-channel text expanded to a channel list: "3-6,10 x" gives
    // "3,4,5,6,10". A range too long to expand is left out.
    static QString EOS_ExpandActiveChannels(const QString& text);

    bool GetEnableORVOSC() const { return mEnableORVOSC; }
    void EnableORVOSC() { mEnableORVOSC = true; }
    void DisableORVOSC() { mEnableORVOSC = false; }
    bool GetUseTCPSLIP() const { return mUseTCPSLIP; }

    // Closes the UDP and TCP sockets and lets go of the virtual console; the
    // settings stay.
    void CloseSocket();
    // A bound UDP socket, or a connected TCP one, of the transport in use.
    bool IsConnected() const;
    // The socket in use, for tests and the download; null when there is none.
    AduroOSC::OSCSocketBase* ActiveSocket() const;

    QString GetConsoleAddress() const { return mConsoleAddress; }
    int64_t GetConsolePort() const { return mConsolePort; }
    QString GetConsoleType() const { return mConsoleType; }
    QString GetLocalAddress() const { return mLocalAddress; }
    int64_t GetLocalPort() const { return mLocalPort; }
    bool GetUseUDP() const { return mUseUDP; }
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
    bool mUseUDP = false;
    bool mUseTCPSLIP = false;
    bool mEnableORVOSC = false;
    bool mClosed = false;
    std::unique_ptr<AduroOSC::OSCUDPSocket> mOSCUDPSocket;
    std::unique_ptr<AduroOSC::OSCTCPSocket> mOSCTCPSocket;
    bool mForeignSenderLogged = false;

    // A UDP message from anyone but the console: only "/orv/" ones count.
    void Handler_ForeignMethodUDP(const QString& address, const QList<AduroOSC::OSCParameter>& parameters,
                                  const QHostAddress& sender);
    // The TCP connection is up: the console's address and port as connected.
    void Handler_Connected();
    std::shared_ptr<VirtualConsole::CVirtualConsole> mVirtualConsole;
    LinkActionSink mActionSink;
    std::function<void(const QString&)> mCommandLineSink;

    // Common to the preset and focus-palette handlers.
    void ORV_SelectPresetKind(const QString& address, const QString& kindField, const QString& kind);
    void ORV_Send(LinkTarget view, const QString& action, const QString& value = QString());

    // ---- Eos show-data download ----
public:
    // On an Eos link, asks the console for its patch, cue-list and group
    // counts (outcomes in the debug log); a running download is stopped and
    // waited for first. Any other console type does nothing.
    void EOS_DownloadShowData();
    // Stops the download's worker and waits for it; the destructor does too.
    void EOS_StopDownload();
    // A "/eos/out/get/" reply: answers the download's current request when
    // the address, less its first "/out", is the one asked.
    void EOS_DelegateGet(const AduroOSC::OSCMethodDelegate& delegate, const QList<AduroOSC::OSCParameter>& parameters);
    void EOS_DelegateGetVersion(const AduroOSC::OSCMethodDelegate& delegate, const QList<AduroOSC::OSCParameter>& parameters);
    // One patch-list entry, to the debug log only.
    void EOS_DelegateGetPatch(const AduroOSC::OSCMethodDelegate& delegate, const QList<AduroOSC::OSCParameter>& parameters);
    QString EOSConsoleVersion() const { return mEOSConsoleVersion; }
    std::shared_ptr<COSCDownload> EOS_OSCDownload() const { return mEOS_OSCDownload; }

private:
    std::shared_ptr<COSCDownload> mEOS_OSCDownload;
    QString mEOSConsoleVersion;
};

} // namespace ORV_OSC
