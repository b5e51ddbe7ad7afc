#include "reports/ReportKitEntries.h"

#include "reports/ReportPageEntries.h"

namespace ReportKitEntries {

void InstallAll() { InstallReportPageEntries(); }

} // namespace ReportKitEntries
