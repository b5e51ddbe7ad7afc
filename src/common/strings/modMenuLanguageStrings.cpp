/*
 * Turns each menu caption into a lookup by key, with the English wording kept beside the key as
 * the default. No text is cached here, so a menu built earlier keeps its old wording until its
 * caption is fetched and set again. Calls can come in any order.
 */
#include "common/strings/modMenuLanguageStrings.h"

#include "platform/text/LocalizedStrings.h"

namespace modMenuLanguageStrings {

QString kEditMenuClearChangedFieldFlags(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modMenuLanguageStrings.kEditMenuClearChangedFieldFlags"),
                                    QStringLiteral("Clear Changed Field Flags"), language);
}

// Show and Hide are two separate texts, not one text with a changing verb, which lets each be
// translated as a whole phrase.
QString kEditMenuShowChangedFieldFlags(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modMenuLanguageStrings.kEditMenuShowChangedFieldFlags"),
                                    QStringLiteral("Show Changed Field Flags"), language);
}

QString kEditMenuHideChangedFieldFlags(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modMenuLanguageStrings.kEditMenuHideChangedFieldFlags"),
                                    QStringLiteral("Hide Changed Field Flags"), language);
}

// The three dots are part of the text, so a translation has to carry its own.
QString kReportsMenuManageReports(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modMenuLanguageStrings.kReportsMenuManageReports"),
                                    QStringLiteral("Manage Report Templates..."), language);
}

QString kReportsMenuRefreshReportList(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modMenuLanguageStrings.kReportsMenuRefreshReportList"),
                                    QStringLiteral("Refresh Report List"), language);
}

QString kManageMenuConsoleData(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modMenuLanguageStrings.kManageMenuConsoleData"),
                                    QStringLiteral("Console Data..."), language);
}

// The key says rebuild while the user reads "Clean Up"; search for the key, not the caption, when
// tracing this item.
QString kFileMenuRebuildShowDocument(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modMenuLanguageStrings.kFileMenuRebuildShowDocument"),
                                    QStringLiteral("Clean Up Show Document..."), language);
}

QString kEditMenuDeselectAll(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modMenuLanguageStrings.kEditMenuDeselectAll"), QStringLiteral("Deselect All"),
                                    language);
}

QString kEditMenuClearReconciliationState(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modMenuLanguageStrings.kEditMenuClearReconciliationState"),
                                    QStringLiteral("Clear Reconciliation State"), language);
}

// The main window's toolbars have their own "View" texts under other keys, so changing this one
// leaves them alone.
QString kViewMenu(const QString& language)
{
    return LocalizedStrings::Lookup(QStringLiteral("modMenuLanguageStrings.kViewMenu"), QStringLiteral("View"), language);
}

} // namespace modMenuLanguageStrings
