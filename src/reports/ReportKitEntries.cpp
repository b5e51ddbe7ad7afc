#include "reports/ReportKitEntries.h"

#include "reports/kit/dialogs/BandScriptDialogs.h"
#include "reports/kit/dialogs/SmallDialogEntries.h"

namespace ReportKitEntries {

void InstallAll()
{
    InstallSmallDialogs();
    InstallBandScriptDialogs();
}

} // namespace ReportKitEntries
