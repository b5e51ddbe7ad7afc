#pragma once

class App;

// Installs the import from another show document as the main window's
// "modORVImport.ImportORVDocument" entry: the import gets the window's
// document context, its workers' stop, its import log and, after a successful
// copy, the application's rebuild of the show.
namespace AppShowImportLinks {

void Install(App& app);

} // namespace AppShowImportLinks
