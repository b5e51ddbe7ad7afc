#pragma once

// Installs the dialog table entries of the data-source dialogs
// ("winDBConnection", "winDBRelations", "winDBFilter").
void InstallDataSourceDialogs();
