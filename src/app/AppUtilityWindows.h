#pragma once

// Connects the utility windows that need no show to the AppWindows table: the
// DIP switch calculator, one shared instance shown modelessly.
namespace AppUtilityWindows {

void Install();

} // namespace AppUtilityWindows
