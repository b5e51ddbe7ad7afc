#include "common/modMenuLanguageStrings.h"

namespace modMenuLanguageStrings {

QString kEditMenuShowChangedFieldFlags() { return QStringLiteral("Show Changed Field Flags"); }
QString kEditMenuHideChangedFieldFlags() { return QStringLiteral("Hide Changed Field Flags"); }
QString kEditMenuDeselectAll() { return QStringLiteral("Deselect All"); }
QString kEditMenuClearChangedFieldFlags() { return QStringLiteral("Clear Changed Field Flags"); }
QString kEditMenuClearReconciliationState() { return QStringLiteral("Clear Reconciliation State"); }
QString kManageMenuConsoleData() { return QStringLiteral("Console Data..."); }
QString kReportsMenuRefreshReportList() { return QStringLiteral("Refresh Report List"); }
QString kReportsMenuManageReports() { return QStringLiteral("Manage Report Templates..."); }
QString kFileMenuRebuildShowDocument() { return QStringLiteral("Clean Up Show Document..."); }
QString kViewMenu() { return QStringLiteral("View"); }

} // namespace modMenuLanguageStrings
