#include "reports/ReportKitEntries.h"

#include "reports/kit/dialogs/SmallDialogEntries.h"

namespace ReportKitEntries {

void InstallAll() { InstallSmallDialogs(); }

} // namespace ReportKitEntries
