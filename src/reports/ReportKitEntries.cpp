#include "reports/ReportKitEntries.h"

namespace ReportKitEntries {

void InstallAll() {}

} // namespace ReportKitEntries
