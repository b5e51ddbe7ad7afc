#pragma once

#include <QString>

// Captions of menu items that follow the language.
// Each constant answers its text in the current language; only the default
// language exists so far.
namespace modMenuLanguageStrings {

QString kEditMenuShowChangedFieldFlags();
QString kEditMenuHideChangedFieldFlags();
QString kEditMenuDeselectAll();
QString kEditMenuClearChangedFieldFlags();
QString kEditMenuClearReconciliationState();
QString kManageMenuConsoleData();
QString kReportsMenuRefreshReportList();
QString kReportsMenuManageReports();
QString kFileMenuRebuildShowDocument();
QString kViewMenu();

} // namespace modMenuLanguageStrings
