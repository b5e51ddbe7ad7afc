#pragma once

// The report page's entries in the show window's dialog table: "Page Setup..."
// edits the page setup of the page's preview, which the code-built reports lay
// out for. Installed once for the program.
namespace ReportWindowLinks {

void Install();

} // namespace ReportWindowLinks
