#pragma once

#include "rig/console/CRigUpdateFromPatch.h"
#include "rig/textfiles/RigTextExportWriter.h"
#include "rig/textfiles/RigTextImporter.h"
#include "rig/adding/windAddFixtures.h"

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

// What a rig text import needs of the show window: its show, DMX system
// names and patch-point format, and its import log. No progress sink.
RigImportContext RigImportContextFor(windMain& window);

// The file branch of the window's rig text import: the progress dialog, the
// opening log line, the run over the file's records and the one "Text
// Import" step through the undo history, then the closing steps. A file that
// cannot be opened or read is told in a message box with the failure's text
// and nothing else follows. Any other failure raises with the message
// "windMain.ImportRigTextFile". Either way the show is left as it was, and the
// progress dialog is gone on every road.
void RunRigTextImport(windMain& window, const QString& path, const QString& delimiter, bool ignoreFirstRecord,
                      bool lightwrightMode);

// What a rig text export reads of the show window: its show, patch-point
// format, DMX system names, the field catalogue and the profile values.
RigTextExportSource RigTextExportSourceFor(windMain& window);

// The window's rig text export: the save dialog, then an existing file of
// that name deleted and the new one written in its place. A file that cannot
// be deleted shows "Export Text File - Overwrite File error :" and the error
// code and stays as it was; a file that cannot be created or written is told
// in a message box with the failure's text and keeps what was written.
void RunRigTextExport(windMain& window, const RigTextExportOptions& options);

// Installs the dialog entries and the observer of the show-data deletes
// (again: the same once more).
void Install();

} // namespace RigWindowLinks
