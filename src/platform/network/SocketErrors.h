#pragma once

#include <QAbstractSocket>
#include <QLocalSocket>

// The framework's socket error codes, which the Parts report and compare, and
// the one mapping of Qt's socket errors onto them. Every network and local
// socket of the program reports through these, so a code means the same thing
// on each link.
namespace SocketErrors {

constexpr int kNoError = 0;
constexpr int kOther = 100;
constexpr int kLostConnection = 102;
constexpr int kNameResolution = 103;
constexpr int kAddressInUse = 105;
constexpr int kInvalidState = 106;
constexpr int kInvalidPort = 107;
constexpr int kOutOfMemory = 108;

// Called for an error the socket reported; Qt's "unknown" is 100 too.
int FrameworkCode(QAbstractSocket::SocketError error);
int FrameworkCode(QLocalSocket::LocalSocketError error);

// A port the framework's sockets accept (1 to 65535).
bool IsValidPort(int64_t port);

} // namespace SocketErrors
