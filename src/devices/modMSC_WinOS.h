#pragma once

#include "devices/IMidiInputBackend.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class QComboBox;

// The MIDI side of the show control input: the MIDI client, the one input
// port the program listens to (chosen by name in the setup dialog), and the
// idle calls that pass the port's system-exclusive blocks to the decoder's
// byte buffer. Without a MIDI sequencer there is no client: the port list is
// "None" only and no port opens.
//
// Main thread only. A failure to open or start a port is shown to the user
// with the backend's error text.
namespace modMSC_WinOS {

using BackendFactory = std::function<std::unique_ptr<IMidiInputBackend>()>;
// Replaces the maker of the MIDI client (tests); an empty one restores the
// platform's. The factory may answer none: no MIDI sequencer.
void SetBackendFactory(BackendFactory factory);

void OpenMidiClient();
void CloseMidiClient();
bool HasMidiClient();
void MidiIdle();
// "None", then one row per input port ("Unamed <index>" for a nameless one),
// the open port's row selected, else "None".
void BuildPortPopupMenu(QComboBox* popup);
// Opens the last port of that name (letter case ignored), closing the open
// one first; "None" closes the open port; any other name changes nothing.
void OpenMidiPort(const QString& portName);
int OpenPortIndex();

// One block as the port received it: active-sensing bytes dropped, the rest
// fed to the decoder's buffer.
void Event_DeviceLongData(const QByteArray& data);
QByteArray FilterPacket(const QByteArray& data);

} // namespace modMSC_WinOS
