#include "devices/modMSC_MIDI.h"

namespace modMSC_MIDI {

namespace {
bool gOpen = false;
}

void Open() { gOpen = true; }
void Close() { gOpen = false; }
bool IsOpen() { return gOpen; }
bool IsConnected() { return false; }

} // namespace modMSC_MIDI
