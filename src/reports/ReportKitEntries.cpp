#include "reports/ReportKitEntries.h"

#include "reports/kit/propertylist/PropertyListDialogs.h"

namespace ReportKitEntries {

void InstallAll() { InstallPropertyListDialogs(); }

} // namespace ReportKitEntries
