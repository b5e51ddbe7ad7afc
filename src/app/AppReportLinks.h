#pragma once

// The application's dialogs that the report page opens through the show
// window: the naming of a copied report template, answering the typed name
// and whether it is acceptable as a file name (empty name: cancelled); and the
// report template manager of the show window's Reports menu.
namespace AppReportLinks {

void Install();

} // namespace AppReportLinks
