#pragma once

#include "devices/CMSCEvent.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class QComboBox;

// The protocol core of the MIDI show control input: one byte buffer that the
// MIDI port and the UDP input feed, the decoder that turns a finished
// universal real-time message (F0 7F <device> 02 ...) into a CMSCEvent, the
// first-in first-out event queue that the application's event timer drains,
// and the MIDI time code state that quarter frames update.
//
// Everything arriving here comes from outside: an F0 always starts a new
// buffer and the F7 of a system-exclusive message that is not MSC throws it
// away, so a foreign or cut message never spoils the next GO.
//
// Main thread only: the MIDI backend hands its bytes over on the main thread.
// Nothing here raises; malformed input leaves a debug line at most.
namespace modMSC_MIDI {

// The port-list row that means no MIDI input port.
QString kMIDI_PORT_NONE();

// ---- The MIDI side (program start and close) ----
// Empties the queue, opens the MIDI client (no port) and starts the 100 ms
// idle timer that lets the client hand over what it received.
void Open();
// Stops the idle timer, closes the MIDI client with its port and the UDP
// input, and empties the queue. The byte buffer and time code stay.
void Close();
bool IsOpen();
void MidiIdle();
// The setup dialog's port list and port choice, passed to the MIDI backend.
void BuildPortPopupMenu(QComboBox* popup);
void OpenMidiPort(const QString& portName);

// ---- Event queue ----
void ClearEventQueue();
void AddEvent(const std::optional<CMSCEvent>& event);
bool HasEvents();
bool IsEventAvailable();
std::optional<CMSCEvent> GetNextEvent();
qsizetype QueuedEventCount();

// ---- Byte buffer (the feeders') ----
// Where a block of bytes comes from: the MIDI port hands a quarter frame
// outside a message to the decoder with the data byte that follows it; the
// UDP input treats F1 as any other byte.
enum class Feeder { MidiPort, Ethernet };
// Appends one received block byte by byte, decoding each finished message.
void FeedBlock(const QByteArray& block, Feeder feeder);
void ProcessSysExBuffer();
void ClearSysExBuffer();
void DecodeMSCMessage();
const QByteArray& SysExBuffer();

// ---- Time ----
// A TIMED_GO time (hr mn sc fr ff) in tenths of a second.
int64_t MSCTimeToTenths(int64_t hr, int64_t mn, int64_t sc, int64_t fr, int64_t ff);
void ProcessQuarterFrame();
void UpdateTimeCode();
struct TimeCode {
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;
    int64_t frames = 0;
};
TimeCode CurrentTimeCode();
std::array<int64_t, 8> QuarterFrames();

// Writes the text to the debug log whatever the program's debug switch says.
void DebugLogLine(const QString& text);

// Back to the state of program start (tests).
void ResetForTests();

} // namespace modMSC_MIDI
