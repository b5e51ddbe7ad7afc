#pragma once

#include "rig/windAddFixtures.h"

// The rig's windows as the show window reaches them: the entries of the
// dialog table for adding fixtures, patching, the update from the console
// patch and the systems, universes and positions dialogs, and the notice and import-log lines of the show-data deletes, for
// the show window that is current. Installed once for the program.

class windMain;

namespace RigWindowLinks {

// The add-fixtures window's services from the show window; each does nothing
// once the show window is gone.
windAddFixtures::ShowServices AddFixturesServices(windMain& window);

// Installs the dialog entries and the observer of the show-data deletes
// (again: the same once more).
void Install();

} // namespace RigWindowLinks
