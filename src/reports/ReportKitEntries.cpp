#include "reports/ReportKitEntries.h"

#include "reports/datasource/DataSourceDialogs.h"

namespace ReportKitEntries {

void InstallAll() { InstallDataSourceDialogs(); }

} // namespace ReportKitEntries
