#pragma once

#include <QString>

// Captions of the main window's menus and menu items.
// Each text is looked up afresh for the given language (empty: the language
// in force) and falls back to its English default.
namespace modMenuLanguageStrings {

QString kEditMenuClearChangedFieldFlags(const QString& language = {});
QString kEditMenuShowChangedFieldFlags(const QString& language = {});
QString kEditMenuHideChangedFieldFlags(const QString& language = {});
QString kReportsMenuManageReports(const QString& language = {});
QString kReportsMenuRefreshReportList(const QString& language = {});
QString kManageMenuConsoleData(const QString& language = {});
QString kFileMenuRebuildShowDocument(const QString& language = {});
QString kEditMenuDeselectAll(const QString& language = {});
QString kEditMenuClearReconciliationState(const QString& language = {});
QString kViewMenu(const QString& language = {});

} // namespace modMenuLanguageStrings
