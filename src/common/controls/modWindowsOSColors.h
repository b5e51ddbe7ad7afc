#pragma once

#include <memory>

class CWindowsColors;

// The program's one set of system colour groups. The application object makes
// it at start-up and registers it here; until then (and in tests) a default
// set is made on first use. Main thread only.
namespace modWindowsOSColors {

const CWindowsColors& WindowsOSColors();
void SetWindowsOSColors(std::shared_ptr<const CWindowsColors> colors);

} // namespace modWindowsOSColors
