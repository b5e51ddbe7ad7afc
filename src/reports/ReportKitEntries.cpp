#include "reports/ReportKitEntries.h"

#include "reports/coded/dlogReportOptionsTimecode.h"

namespace ReportKitEntries {

void InstallAll() { InstallCodedReportDialogs(); }

} // namespace ReportKitEntries
