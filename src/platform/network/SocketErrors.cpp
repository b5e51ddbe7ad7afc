/*
 * Translates the error enums of Qt's network and local sockets into the framework's integer codes,
 * and range-checks port numbers.
 */
#include "platform/network/SocketErrors.h"

namespace SocketErrors {

int FrameworkCode(QAbstractSocket::SocketError error)
{
    switch (error) {
    // A refused connection ends the link as a lost one does: either way the
    // peer is not there.
    case QAbstractSocket::RemoteHostClosedError:
    case QAbstractSocket::ConnectionRefusedError: return kLostConnection;
    case QAbstractSocket::HostNotFoundError: return kNameResolution;
    case QAbstractSocket::AddressInUseError: return kAddressInUse;
    case QAbstractSocket::OperationError:
    case QAbstractSocket::UnfinishedSocketOperationError: return kInvalidState;
    case QAbstractSocket::SocketResourceError: return kOutOfMemory;
    // Whatever has no code of its own, a timeout for example, is reported as 100.
    default: return kOther;
    }
}

int FrameworkCode(QLocalSocket::LocalSocketError error)
{
    switch (error) {
    case QLocalSocket::PeerClosedError: return kLostConnection;
    case QLocalSocket::ServerNotFoundError: return kNameResolution;
    case QLocalSocket::OperationError: return kInvalidState;
    case QLocalSocket::SocketResourceError: return kOutOfMemory;
    default: return kOther;
    }
}

// Takes 64 bits so a number is checked before it is narrowed: cut to 16 bits first, 65536 would
// turn into 0 and 65537 into port 1.
bool IsValidPort(int64_t port) { return port >= 1 && port <= 65535; }

} // namespace SocketErrors
