#pragma once

// Hooks the console library windows into the main window: its console setup command opens
// (or raises) the one console profile library window, and its close step takes that window
// (made and filled when none is open) and closes it, after whatever close step was
// installed before. Installing twice adds nothing.
namespace ConsoleLibraryLinks {

void Install();

} // namespace ConsoleLibraryLinks
