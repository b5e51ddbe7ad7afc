#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

class QUdpSocket;

// MIDI show control from grandMA consoles over the network: UDP datagrams of a
// 12-byte header ("GMA" 00 "MSC" 00, a 16-bit little-endian length of the
// whole datagram, two unread bytes) followed by MIDI bytes, which go into the
// decoder's byte buffer as the MIDI port's do.
//
// The input takes datagrams from any sender (the protocol has no address
// setting), so every datagram is checked (header, length, system-exclusive
// frame) before a byte of it is read; a malformed one is dropped with one log
// line. Main thread only.
namespace modMSC_EthernetGMA {

constexpr int kHeaderSize = 12;
constexpr uint16_t kDefaultPort = 6004;

// Closes an open input, then binds a new one to the port read from the text
// (its leading number, the fraction cut off). A port outside 1-65535, like a
// failed bind, shows "Unable to bind ethernet port." with the error code and
// leaves no socket. True when the input is listening.
bool Open(const QString& portText);
void Close();
bool IsOpen();
QUdpSocket* Socket();

// One datagram as the socket delivered it (the data handler calls it).
void ProcessDatagram(const QByteArray& datagram);

} // namespace modMSC_EthernetGMA
