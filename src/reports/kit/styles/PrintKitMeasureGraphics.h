#pragma once

class FwGraphics;

namespace PAF_PrintKit {

// The kit's shared measuring graphics, on a 1 × 1 picture of its own: none
// until a design canvas opens (OpenMeasureGraphics), then replaced at every
// opening. Users set the text attributes they need and measure; the
// attributes stay until the next user changes them. Main thread only.

// The measuring graphics; null before any design canvas has opened.
FwGraphics* KitMeasureGraphics();
// A new measuring graphics in place of the old one (a design canvas opening).
void OpenMeasureGraphics();
// No measuring graphics again (tests start from a fresh run this way).
void CloseMeasureGraphics();

} // namespace PAF_PrintKit
