#pragma once

class DIPSwitchBank;
class FwGraphics;

// Draws a DIP switch bank into any graphics context, the widget's and the
// off-screen picture's alike: after a configuration change the whole area is
// cleared first (and the bank's flag taken down), then the background of the
// bank's switch count at (0, 0), the value texts and "+1" marker when the bank
// shows them, and one knob (23 x 43, white for an address switch, grey for an
// option switch, black border) per drawn switch at its ON or OFF place. Value
// texts take the context's colour as it stands. Any thread, on its own bank
// and context.
namespace DIPSwitchPainter {

void PaintToGraphics(FwGraphics& g, DIPSwitchBank& bank);

} // namespace DIPSwitchPainter
