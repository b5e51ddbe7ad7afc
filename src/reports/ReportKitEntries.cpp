#include "reports/ReportKitEntries.h"

#include "reports/kit/designer/DesignerWindows.h"

namespace ReportKitEntries {

void InstallAll() { InstallDesignerWindows(); }

} // namespace ReportKitEntries
