#include "reports/ReportKitEntries.h"

#include "reports/datasource/winDBConnection.h"

namespace ReportKitEntries {

void InstallAll() { InstallDataSourceDialogs(); }

} // namespace ReportKitEntries
