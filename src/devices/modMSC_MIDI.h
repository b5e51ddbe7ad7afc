#pragma once

// MIDI show control input (least form): opening it connects nothing yet.
namespace modMSC_MIDI {

// Empties the event queue and opens the MIDI input.
void Open();
// Closes the MIDI input, empties the event queue and closes the UDP socket.
void Close();
bool IsOpen();
bool IsConnected();

} // namespace modMSC_MIDI
