/*
 * Gathers the separate installers for the kit's dialogs and windows, the report page, parameters
 * and scroller move data behind one call, so start-up code depends on a single function.
 */
#include "reports/ReportKitEntries.h"

#include "reports/ReportPageEntries.h"
#include "reports/ScrollerMoveEntries.h"
#include "reports/coded/dlogReportOptionsTimecode.h"
#include "reports/datasource/DataSourceDialogs.h"
#include "reports/kit/designer/DesignerWindows.h"
#include "reports/kit/dialogs/BandScriptDialogs.h"
#include "reports/kit/dialogs/SmallDialogEntries.h"
#include "reports/kit/propertylist/PropertyListDialogs.h"
#include "reports/parameters/ParameterPrompt.h"
#include "reports/parameters/ParameterSetupDialogs.h"

namespace ReportKitEntries {

void InstallAll()
{
    // A new part needs both its header included above and its installer called in this list.
    InstallSmallDialogs();
    InstallBandScriptDialogs();
    InstallPropertyListDialogs();
    InstallDesignerWindows();
    InstallDataSourceDialogs();
    InstallReportPageEntries();
    InstallCodedReportDialogs();
    InstallParameterPrompt();
    InstallScrollerMoveData();
    InstallParameterSetupDialog();
}

} // namespace ReportKitEntries
