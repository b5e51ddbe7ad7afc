#pragma once

// Hooks the fixture profile library window into the main window: the profile
// setup command opens (or raises) the one library window, which shows the
// program's menu bar, and the main window's close step closes that window when
// it is open, after whatever close step was installed before. Installing twice
// adds nothing.
namespace ProfileLibraryLinks {

void Install();

} // namespace ProfileLibraryLinks
