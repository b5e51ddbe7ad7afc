#include "mainwindow/MainWindowDialogs.h"

#include "common/modAppGlobals.h"

#include <QHash>

namespace MainWindowDialogs {

namespace {

QHash<QString, Factory>& table()
{
    static QHash<QString, Factory> entries;
    return entries;
}

} // namespace

QStringList DialogClasses()
{
    return {QStringLiteral("dlogUniverses"),          QStringLiteral("dlogManagePositions"),
            QStringLiteral("dlogSystems"),            QStringLiteral("dlogManageFixtureTypes"),
            QStringLiteral("dlogCameraSetup"),        QStringLiteral("floatWatchFolder"),
            QStringLiteral("dlogProductionInfo"),     QStringLiteral("windAddFixtures"),
            QStringLiteral("dlogImportRigCSV"),       QStringLiteral("dlogImportGrandMA"),
            QStringLiteral("dlogRigTextExport"),      QStringLiteral("WindProfiles"),
            QStringLiteral("dlogManageReports"),      QStringLiteral("dlogMA2ChooseFiles"),
            QStringLiteral("dlogMA3ChooseFiles"),     QStringLiteral("dlogExportPhotos"),
            QStringLiteral("windCountOutput"),        QStringLiteral("dlogResizeImages"),
            QStringLiteral("dlogResizeProgress"),     QStringLiteral("dlogManageConsoleData"),
            QStringLiteral("dlogVx76"),               QStringLiteral("dlogVx76AEProgress"),
            QStringLiteral("dlogConvertLocation"),    QStringLiteral("floatGrandMA2Telnet"),
            QStringLiteral("dlogUpdateFromPatch"),    QStringLiteral("dlogImportCueListCSV"),
            QStringLiteral("dlogSetupMSC"),           QStringLiteral("dlogOSCSetup"),
            QStringLiteral("PageSetupDialog"),        QStringLiteral("dlogSetupCameraHighSierra"),
            QStringLiteral("modORVImport.ImportORVDocument"),
            QStringLiteral("modVx76Commands.IsVx76ApplicationRunning"),
            QStringLiteral("ImportConsoleDataVx76XML"), QStringLiteral("ImportConsoleDataHog4XML"),
            QStringLiteral("ImportConsoleDataEOSCSV"), QStringLiteral("ImportConsoleDataWholeHog2"),
            QStringLiteral("ImportRigTextFile"),      QStringLiteral("ExportRigTextFile"),
            QStringLiteral("ImportHog2CueList"),      QStringLiteral("dlogPresetUse"),
            QStringLiteral("dlogRedundantMoves"),     QStringLiteral("dlogUpdateRigFromConsole"),
            QStringLiteral("windConsoleProfiles"),
            QStringLiteral("UpdateRigDataFromConsolePatch"), QStringLiteral("UpdateRigDataFromConsolePatchEOS"),
            QStringLiteral("UpdateRigDataFromConsolePatchMA2"), QStringLiteral("UpdateRigDataFromConsolePatchMA3"),
            QStringLiteral("UpdateRigDataFromConsolePatchVx76"), QStringLiteral("UpdateRigDataFromConsolePatchHog4")};
}

QString NotAvailableLogLine(const QString& dialogClass)
{
    return QStringLiteral("windMain: ") + dialogClass + QStringLiteral(" is not available yet");
}

void SetFactory(const QString& dialogClass, Factory factory)
{
    if (factory)
        table().insert(dialogClass, std::move(factory));
    else
        table().remove(dialogClass);
}

bool HasFactory(const QString& dialogClass) { return table().contains(dialogClass); }

QVariant Open(const QString& dialogClass, windMain& window, const QVariantList& args)
{
    const auto it = table().constFind(dialogClass);
    if (it == table().constEnd()) {
        modAppGlobals::WriteDebugLog(NotAvailableLogLine(dialogClass), true);
        return {};
    }
    // A copy: the entry may replace itself while its dialog runs.
    const Factory factory = it.value();
    return factory(window, args);
}

void ResetAll() { table().clear(); }

} // namespace MainWindowDialogs
