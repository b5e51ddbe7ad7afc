#pragma once

// Hooks the DMX system windows into the main window's dialog table, so the
// rig's windows open them by name within the show window. Installing twice
// replaces the entries with the same ones.
namespace SystemsLinks {

void Install();

} // namespace SystemsLinks
