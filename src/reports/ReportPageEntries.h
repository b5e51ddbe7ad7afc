#pragma once

// The report page's dialogs in the report kit's dialog table (the report
// type chooser and the two move reports' options dialogs, each answering as
// its ShowDialog does), and the designer's page setups over the platform's
// printer setup. Installed once at start-up.
void InstallReportPageEntries();
