#pragma once

// Hooks the production information and the equipment count into the main
// window: its "dlogProductionInfo" entry runs the production information
// dialog modally over the window, its "windCountOutput" entry and the Debug
// menu's "Counting" item each open one more equipment count window. Main thread.
namespace ProductionLinks {

void Install();

} // namespace ProductionLinks
