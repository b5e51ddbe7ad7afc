#pragma once

#include "rig/CRigUpdateFromPatch.h"
#include "rig/windAddFixtures.h"

// The rig's windows as the show window reaches them: the entries of the
// dialog table for adding fixtures, patching, the rig data column chooser,
// the update from the console patch and the systems, universes and positions
// dialogs, and the notice and import-log lines of the show-data deletes, for
// the show window that is current. Installed once for the program.

class windMain;

namespace RigWindowLinks {

// The add-fixtures window's services from the show window; each does nothing
// once the show window is gone.
windAddFixtures::ShowServices AddFixturesServices(windMain& window);

// What a rig update from the console patch needs of the show window: its
// show, console format and universe numbering, the library's channel counts
// and the copying of a profile into the show (nothing once the window is gone).
RigUpdateContext RigUpdateContextFor(windMain& window);

// Installs the dialog entries and the observer of the show-data deletes
// (again: the same once more).
void Install();

} // namespace RigWindowLinks
