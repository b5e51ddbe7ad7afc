#include "reports/ReportKitEntries.h"

#include "reports/kit/dialogs/BandScriptDialogs.h"

namespace ReportKitEntries {

void InstallAll() { InstallBandScriptDialogs(); }

} // namespace ReportKitEntries
