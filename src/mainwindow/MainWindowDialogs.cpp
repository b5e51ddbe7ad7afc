/*
 * Keeps one table from class names to factories, through which the main window's commands reach
 * their dialogs without including them. Install functions elsewhere fill it with SetFactory, and
 * Open looks a name up and passes on the window and the arguments. The functions here share that
 * single table, so a change made through one is seen by the others.
 */
#include "mainwindow/MainWindowDialogs.h"

#include "common/FactoryTable.h"

namespace MainWindowDialogs {

namespace {

// Built at the first call, so an entry can be installed from any place in the program without
// depending on the order in which static objects are set up.
FactoryTable<windMain&, const QVariantList&>& table()
{
    static FactoryTable<windMain&, const QVariantList&> entries(QStringLiteral("windMain"));
    return entries;
}

} // namespace

// A fixed list, not read from the table: SetFactory adds nothing to it, so a new dialog needs its
// name here too. The spelling must match the string given to SetFactory and Open, as the compiler
// can't catch a difference. Some names stand for a run or a question instead of a dialog, such as
// "ImportHog2CueList".
QStringList DialogClasses()
{
    return {QStringLiteral("dlogUniverses"),
            QStringLiteral("dlogManagePositions"),
            QStringLiteral("dlogSystems"),
            QStringLiteral("dlogManageFixtureTypes"),
            QStringLiteral("dlogCameraSetup"),
            QStringLiteral("floatWatchFolder"),
            QStringLiteral("dlogProductionInfo"),
            QStringLiteral("windAddFixtures"),
            QStringLiteral("dlogPatch"),
            QStringLiteral("dlogChangeFixtureType"),
            QStringLiteral("dlogNameSystem"),
            QStringLiteral("dlogDuplicateFixtures"),
            QStringLiteral("dlogRigDataColumnSelect"),
            QStringLiteral("dlogImportRigCSV"),
            QStringLiteral("dlogImportGrandMA"),
            QStringLiteral("dlogRigTextExport"),
            QStringLiteral("WindProfiles"),
            QStringLiteral("dlogManageReports"),
            QStringLiteral("dlogMA2ChooseFiles"),
            QStringLiteral("dlogMA3ChooseFiles"),
            QStringLiteral("dlogExportPhotos"),
            QStringLiteral("dlogCopyCuePhoto"),
            QStringLiteral("dlogSelectCue"),
            QStringLiteral("dlogCueListColumnSelect"),
            QStringLiteral("windCountOutput"),
            QStringLiteral("dlogResizeImages"),
            QStringLiteral("dlogResizeProgress"),
            QStringLiteral("dlogManageConsoleData"),
            QStringLiteral("dlogVx76"),
            QStringLiteral("dlogVx76AEProgress"),
            QStringLiteral("dlogConvertLocation"),
            QStringLiteral("floatGrandMA2Telnet"),
            QStringLiteral("dlogUpdateFromPatch"),
            QStringLiteral("dlogImportCueListCSV"),
            QStringLiteral("dlogImportThreaded"),
            QStringLiteral("dlogSetupMSC"),
            QStringLiteral("dlogOSCSetup"),
            QStringLiteral("PageSetupDialog"),
            QStringLiteral("dlogNameCopiedReportTemplate"),
            QStringLiteral("dlogSetupCameraHighSierra"),
            QStringLiteral("modORVImport.ImportORVDocument"),
            QStringLiteral("modVx76Commands.IsVx76ApplicationRunning"),
            QStringLiteral("ImportConsoleDataVx76XML"),
            QStringLiteral("ImportConsoleDataHog4XML"),
            QStringLiteral("ImportConsoleDataEOSCSV"),
            QStringLiteral("ImportConsoleDataWholeHog2"),
            QStringLiteral("ImportRigTextFile"),
            QStringLiteral("ExportRigTextFile"),
            QStringLiteral("ImportHog2CueList"),
            QStringLiteral("dlogPresetUse"),
            QStringLiteral("dlogRedundantMoves"),
            QStringLiteral("dlogUpdateRigFromConsole"),
            QStringLiteral("windConsoleProfiles")};
}

QString NotAvailableLogLine(const QString& dialogClass) { return table().NotAvailableLogLine(dialogClass); }

void SetFactory(const QString& dialogClass, Factory factory) { table().Set(dialogClass, std::move(factory)); }

bool HasFactory(const QString& dialogClass) { return table().Has(dialogClass); }

// An entry may call this again while it runs: "ImportConsoleDataWholeHog2" opens
// "ImportHog2CueList" from within its own run and hands that answer back as its own.
QVariant Open(const QString& dialogClass, windMain& window, const QVariantList& args)
{
    return table().Open(dialogClass, window, args);
}

void ResetAll() { table().Clear(); }
// Call this before ResetAll, since the entries can't be read back from the table once it is
// cleared.
QHash<QString, Factory> SaveAll() { return table().Save(); }
void RestoreAll(QHash<QString, Factory> saved) { table().Restore(std::move(saved)); }

} // namespace MainWindowDialogs
