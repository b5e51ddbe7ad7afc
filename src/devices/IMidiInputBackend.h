#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The MIDI client under the show control input: lists the input ports, opens
// one of them for system-exclusive data, and hands over what it received since
// the last call. The real one runs on the platform's MIDI sequencer; tests use
// a scripted one.
//
// Blocks may be received on a thread of the backend's own, but
// TakeReceivedBlocks, like every other call, is made on the main thread.
class IMidiInputBackend {
public:
    virtual ~IMidiInputBackend() = default;
    // Port names in port order (an index is a position here); a name may be empty.
    virtual QStringList InputPortNames() = 0;
    // False with the backend's error text when the port does not open.
    virtual bool OpenPort(int index, QString& error) = 0;
    virtual bool StartPort(QString& error) = 0;
    virtual void ClosePort() = 0;
    // The blocks received since the last call, oldest first.
    virtual QList<QByteArray> TakeReceivedBlocks() = 0;
};
