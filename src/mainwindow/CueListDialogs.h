#pragma once

// Hooks the cue list view's dialogs into the main window's dialog table: the
// select-cue dialog answers the cue number typed (empty on Cancel), the column
// chooser applies its choice to the window's cue list view itself.
namespace CueListDialogs {

void Install();

} // namespace CueListDialogs
