#include "mainwindow/RigWindowLinks.h"

#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CommandHistory.h"
#include "commands/IDocumentWindow.h"
#include "common/FileTypes.h"
#include "common/progress/dlogGenericProgress.h"
#include "common/progress/windDeletingSeqData.h"
#include "db/IShowDataDeleteObserver.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBToolsCueData.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/windMain.h"
#include "platform/files/FileType.h"
#include "platform/files/FolderItem.h"
#include "platform/widgets/FwProgressBar.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "common/modMessages.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "presets/data/windDeletingPresetData.h"
#include "records/profiles/ProfileCacheTools.h"
#include "rig/view/cntRigData.h"
#include "rig/fixturetypes/dlogChangeFixtureType.h"
#include "rig/positions/dlogConvertLocation.h"
#include "rig/adding/dlogDuplicateFixtures.h"
#include "rig/textfiles/dlogImportRigCSV.h"
#include "rig/fixturetypes/dlogManageFixtureTypes.h"
#include "rig/textfiles/dlogRigTextExport.h"
#include "rig/positions/dlogManagePositions.h"
#include "rig/systems/dlogNameSystem.h"
#include "rig/systems/dlogSystems.h"
#include "rig/systems/dlogUniverses.h"
#include "rig/adding/windAddFixtures.h"
#include "rig/patch/dlogPatch.h"
#include "rig/view/dlogRigDataColumnSelect.h"
#include "rig/console/dlogUpdateFromPatch.h"
#include "rig/console/dlogUpdateRigFromConsole.h"
#include "rig/console/windDeletingPatchData.h"

#include <QFile>
#include <QStandardPaths>
#include <QPointer>
#include <QVariant>

#include <memory>

namespace RigWindowLinks {

namespace {

// The deletes run on the main thread, each under the notice of its kind; a
// kind without a case here does not compile.
class DeleteObserver : public IShowDataDeleteObserver {
public:
    void ShowNotice(Notice notice) override
    {
        switch (notice) {
        case Notice::SequenceData: windDeletingSeqData::ShowPainted(); return;
        case Notice::PresetData: windDeletingPresetData::ShowPainted(); return;
        case Notice::PatchData: {
            // Shown and brought to the front only: the delete follows at once,
            // with no event handled until it is done.
            windDeletingPatchData* window = windDeletingPatchData::ImplicitInstance();
            window->show();
            window->raise();
            return;
        }
        }
    }
    void CloseNotice(Notice notice) override
    {
        switch (notice) {
        case Notice::SequenceData: windDeletingSeqData::CloseInstance(); return;
        case Notice::PresetData: windDeletingPresetData::CloseInstance(); return;
        case Notice::PatchData:
            if (windDeletingPatchData* window = windDeletingPatchData::OpenInstance())
                window->close();
            return;
        }
    }
    void LogImportText(const QString& text, bool always) override
    {
        if (auto* window = dynamic_cast<windMain*>(IDocumentWindow::Current()))
            window->LogImportText(text, always);
    }
};

} // namespace

windAddFixtures::ShowServices AddFixturesServices(windMain& window)
{
    QPointer<windMain> w(&window);
    auto builder = [w](int64_t (windMain::*build)(KEPopupMenu*, RecordSet*, const QString&)) {
        return [w, build](KEPopupMenu* popup, RecordSet* profile, const QString& current) -> int64_t {
            return w ? ((*w).*build)(popup, profile, current) : -1;
        };
    };
    windAddFixtures::ShowServices services;
    services.BuildLensPopup = builder(&windMain::BuildLensPopup);
    services.BuildInternalLensPopup = builder(&windMain::BuildInternalLensPopup);
    services.BuildLampPopup = builder(&windMain::BuildLampPopup);
    services.BuildBay1Popup = builder(&windMain::BuildBay1Popup);
    services.BuildBay2Popup = builder(&windMain::BuildBay2Popup);
    services.CopyLoadFromProfileToShow
        = [w](const QString& uuid, const QString& name) { return w && w->CopyLoadFromProfileToShow(uuid, name, false); };
    services.CopyProfileToShow = [w](const QString& name) {
        if (w)
            w->CopyProfileToShow(name);
    };
    return services;
}

RigUpdateContext RigUpdateContextFor(windMain& window)
{
    RigUpdateContext context;
    context.db = window.ShowDB();
    context.consoleFormat = window.GetConsoleDataFormat();
    if (CDocumentPreferencesPtr prefs = window.mDocumentPreferences())
        context.UniverseStartAtZero = prefs->UniverseStartAtZero;
    context.channelCount
        = [](const QString& profile, const QString& mode) { return ProfileCacheTools::GetDMXModeChannelCount(profile, mode); };
    QPointer<windMain> w(&window);
    context.copyProfile = [w](const QString& profile) {
        if (w)
            w->AddProfileToShow(profile);
    };
    return context;
}

RigImportContext RigImportContextFor(windMain& window)
{
    RigImportContext context;
    context.db = window.ShowDB();
    context.systemNames = window.mDMXSystemArray();
    if (CDocumentPreferencesPtr prefs = window.mDocumentPreferences()) {
        context.addressFormat.UniverseFormat = prefs->UniverseFormat;
        context.addressFormat.UniverseSeparator = prefs->UniverseSeparator;
        context.addressFormat.DMXFormat3Digit = prefs->DMXFormat3Digit;
        context.addressFormat.UniverseStartAtZero = prefs->UniverseStartAtZero;
    }
    QPointer<windMain> w(&window);
    context.log = [w](const QString& line) {
        if (w)
            w->LogImportText(line, true);
    };
    return context;
}

void RunRigTextImport(windMain& window, const QString& path, const QString& delimiter, bool ignoreFirstRecord,
                      bool lightwrightMode)
{
    QString unreadable;
    // The show's fixtures that cannot be read end the run before anything is
    // stored; the failure is told and the program runs on.
    try {
        ShowDBQuery::Renamed("windMain.ImportRigTextFile", [&] {
            // The progress dialog's first paint turns the event loop: the show
            // must not be closed underneath the run.
            ModalWorkGuard hold;
            std::unique_ptr<dlogGenericProgress> progress(new dlogGenericProgress(&window));
            progress->ShowDialog(lightwrightMode ? QStringLiteral("Lightwright Import Progress")
                                                 : QStringLiteral("Text Import Progress"));
            window.LogImportText((lightwrightMode ? QStringLiteral("Importing Lightwright Text File : ")
                                                  : QStringLiteral("Importing Rig Text File : "))
                                     + FolderItem(path).Name(),
                                 true);
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                unreadable = QStringLiteral("The rig text file could not be opened: ") + file.errorString();
                return;
            }
            const QByteArray bytes = file.readAll();
            if (file.error() != QFileDevice::NoError) {
                unreadable = QStringLiteral("The rig text file could not be read: ") + file.errorString();
                return;
            }
            file.close();

            RigImportContext context = RigImportContextFor(window);
            FwProgressBar* bar = progress->progProgressBar();
            // The run holds the main thread: the bar is painted directly after
            // every line.
            context.progress = [bar](int64_t lines) {
                bar->SetValue(double(lines));
                bar->Refresh();
            };
            // A change is logged once the show holds it: a step the show
            // refuses (another program's read, a full disk) or a fixture row
            // it refuses leaves no line naming a change it does not hold.
            context.logOnceStored = true;
            RigTextImporter::Options options;
            options.delimiter = delimiter;
            options.ignoreFirstRecord = ignoreFirstRecord;
            options.lightwrightMode = lightwrightMode;
            const std::shared_ptr<CmdGrpRigTextImport> group
                = RigTextImporter(std::move(context)).Run(bytes, window.ImportFieldsArray(), options);
            CommandHistory::ExecuteCommand(group);
            group->EndLog();
            progress.reset();
        });
    } catch (const DatabaseException& failure) {
        ShowNonFatalError(failure, QString());
        return;
    }
    // A file that went away or became unreadable after it was chosen is told
    // here, with its progress window gone and nothing of it run: the
    // unhandled-failure handling would close the show and end the session
    // over a text file. The show is left as it was, not marked as changed.
    if (!unreadable.isEmpty()) {
        Prompts::instance().MsgBox(unreadable);
        return;
    }
    window.FinishRigTextImport();
}

RigTextExportSource RigTextExportSourceFor(windMain& window)
{
    RigTextExportSource source;
    source.db = window.ShowDB();
    source.systemNames = window.mDMXSystemArray();
    bool metric = false;
    if (CDocumentPreferencesPtr prefs = window.mDocumentPreferences()) {
        source.addressFormat.UniverseFormat = prefs->UniverseFormat;
        source.addressFormat.UniverseSeparator = prefs->UniverseSeparator;
        source.addressFormat.DMXFormat3Digit = prefs->DMXFormat3Digit;
        source.addressFormat.UniverseStartAtZero = prefs->UniverseStartAtZero;
        metric = prefs->UnitsAreMeters;
    }
    // Asked of the show window, as the catalogue is its method; the source
    // lives only as long as the export that the window runs.
    source.fieldKey = [&window](const QString& name) { return window.GetDBFieldNameForUserFieldName(name); };
    source.fixturePower = [](const QString& type) { return ProfileCacheTools::GetProfileFixturePowerText(type); };
    source.lampPower = [](const QString& type, const QString& lamp) { return ProfileCacheTools::GetLampPowerText(type, lamp); };
    source.weight = [metric](const QString& type) { return ProfileCacheTools::GetProfileWeightText(type, metric); };
    return source;
}

void RunRigTextExport(windMain& window, const RigTextExportOptions& options)
{
    if (!FileTypesText::TextPlain())
        FileTypesText::Create();
    const bool csv = options.separator == QLatin1String(",");
    const FileTypePtr type = csv ? FileTypesText::CommaSeperatedValues() : FileTypesText::TextFile();
    const QString extension = csv ? QStringLiteral("*.csv") : QStringLiteral("*.txt");
    const QString path = Prompts::instance().SaveFile(
        QStringLiteral("Text Export"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        RigTextExportWriter::SuggestedFileName(window.windowTitle(), options.separator),
        {{type ? type->Name : QStringLiteral("Text"), {extension}}});
    if (path.isEmpty())
        return;
    // A file that cannot be created or written ends the export where it
    // failed and is told here: the unhandled-failure handling would close the
    // show and end the session over a text file.
    try {
        const int error = RigTextExportWriter::WriteFile(path, RigTextExportSourceFor(window), options);
        if (error != FolderItem::NoError)
            Prompts::instance().MsgBox(QStringLiteral("Export Text File - Overwrite File error :") + QString::number(error));
    } catch (const OrvException& e) {
        Prompts::instance().MsgBox(e.message());
    }
}

void Install()
{
    static DeleteObserver observer;
    ShowDBTools::SetShowDataDeleteObserver(&observer);

    // The menu shows the window as it opens; the rig view's actions say
    // whether to restore the last add.
    MainWindowDialogs::SetFactory(QStringLiteral("windAddFixtures"), [](windMain& window, const QVariantList& args) {
        windAddFixtures* add = windAddFixtures::ImplicitInstance(AddFixturesServices(window));
        add->setParent(&window, add->windowFlags());
        add->ShowDialog(!args.isEmpty() && args.first().toBool());
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogPatch"), [](windMain& window, const QVariantList&) {
        dlogPatch* dialog = dlogPatch::ImplicitInstance();
        dialog->setParent(&window, dialog->windowFlags());
        dialog->exec();
        return QVariant(true);
    });
    // One chooser at a time: "Set Columns" again while it is open (from a
    // script or a remote input) brings the open one forward instead of
    // nesting its modal loop.
    MainWindowDialogs::SetFactory(QStringLiteral("dlogRigDataColumnSelect"), [](windMain& window, const QVariantList&) {
        if (dlogRigDataColumnSelect* open = dlogRigDataColumnSelect::OpenInstance()) {
            open->raise();
            open->activateWindow();
            return QVariant(true);
        }
        std::unique_ptr<dlogRigDataColumnSelect> dialog(dlogRigDataColumnSelect::ImplicitInstance());
        dialog->ShowModalWithin(&window);
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogDuplicateFixtures"), [](windMain& window, const QVariantList&) {
        dlogDuplicateFixtures dialog(&window);
        dialog.SetPositionsFiller([&window](KEPopupMenu* popup) { window.BuildPositionsPopup(popup, QString()); });
        dialog.exec();
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogChangeFixtureType"), [](windMain& window, const QVariantList&) {
        dlogChangeFixtureType dialog(&window);
        QPointer<windMain> w(&window);
        dialog.SetApply([w](const QString& manufacturer, const QString& fixtureType, const QString& mode) {
            return w && w->RigDataView() && w->RigDataView()->SetSelectionToFixtureType(manufacturer, fixtureType, mode);
        });
        dialog.SetCopyProfile([w](const QString& name) {
            if (w)
                w->CopyProfileToShow(name);
        });
        return QVariant(dialog.ShowDialog());
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogConvertLocation"), [](windMain& window, const QVariantList&) {
        dlogConvertLocation dialog(&window);
        dialog.ShowDialog(&window);
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogManageFixtureTypes"), [](windMain& window, const QVariantList&) {
        dlogManageFixtureTypes dialog(&window);
        QPointer<windMain> w(&window);
        dialog.SetAddProfileToShow([w](const QString& name) {
            if (w)
                w->AddProfileToShow(name);
        });
        dialog.ShowDialog(&window);
        return QVariant(true);
    });
    // The direct update saves each fixture at once; its refused saves are shown
    // together, and what it saved stays. A failure raised on the way is shown
    // here, as handed on it would close the show and end the program; the
    // dialog then stays open and the fixture list is not rebuilt.
    MainWindowDialogs::SetFactory(QStringLiteral("dlogUpdateRigFromConsole"), [](windMain& window, const QVariantList&) {
        QPointer<windMain> w(&window);
        dlogUpdateRigFromConsole dialog(
            [w](const CRigUpdateFromPatch::RowOptions& options) {
                if (!w)
                    return true;
                CRigUpdateFromPatch::RowResult result;
                try {
                    result = CRigUpdateFromPatch::UpdateFromPatchRows(RigUpdateContextFor(*w), options);
                } catch (const std::exception& e) {
                    result.raised = ExceptionMessage(e);
                }
                if (!result.failures.isEmpty())
                    Prompts::instance().MsgBox(result.failures.join(QLatin1Char('\n')));
                if (result.saved)
                    w->SetContentsChanged(true);
                if (!result.raised.isEmpty()) {
                    Prompts::instance().MsgBox(result.raised);
                    return false;
                }
                if (w->RigDataView())
                    w->RigDataView()->UpdateFixtureList();
                return true;
            },
            &window);
        dialog.ShowDialog();
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogUpdateFromPatch"), [](windMain& window, const QVariantList&) {
        dlogUpdateFromPatch dialog(&window);
        const auto state = dialog.ShowUpdateFromConsolePatchDlog(&window, window.GetConsoleDataFormat());
        return state ? QVariant::fromValue(*state) : QVariant();
    });

    // The systems, universes and positions dialogs: a new dialog for every
    // opening, gone when it closes.
    MainWindowDialogs::SetFactory(QStringLiteral("dlogManagePositions"), [](windMain& window, const QVariantList&) {
        dlogManagePositions dialog(&window);
        return QVariant(dialog.ShowManagePositionsDialog(&window));
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogUniverses"), [](windMain& window, const QVariantList&) {
        dlogUniverses dialog(&window);
        dialog.exec();
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogSystems"), [](windMain& window, const QVariantList&) {
        dlogSystems dialog(&window);
        dialog.ShowSystemsDialog(&window);
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("ImportRigTextFile"), [](windMain& window, const QVariantList& args) {
        if (args.size() < 4)
            return QVariant();
        RunRigTextImport(window, args[0].toString(), args[1].toString(), args[2].toBool(), args[3].toBool());
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("ExportRigTextFile"), [](windMain& window, const QVariantList& args) {
        if (args.size() < 5)
            return QVariant();
        RigTextExportOptions options;
        options.separator = args[0].toString();
        options.fieldList = args[1].toString();
        options.includeFieldNames = args[2].toBool();
        options.lightwrightFormatting = args[3].toBool();
        options.windowsLineEndings = args[4].toBool();
        RunRigTextExport(window, options);
        return QVariant(true);
    });
    // The import dialog is one shared sheet of the window: it stays open
    // after this returns and runs the import from its own button.
    MainWindowDialogs::SetFactory(QStringLiteral("dlogImportRigCSV"), [](windMain& window, const QVariantList& args) {
        if (args.isEmpty())
            return QVariant();
        dlogImportRigCSV* dialog = dlogImportRigCSV::ImplicitInstance();
        QPointer<windMain> w(&window);
        dialog->SetImporter([w](const QStringList& mapping, const QString& file, const QString& delimiter, bool ignoreFirstRecord,
                                bool lightwrightMode) {
            if (!w)
                return;
            w->SetImportFieldsArray(mapping);
            w->ImportRigTextFile(FolderItem(file), delimiter, ignoreFirstRecord, lightwrightMode);
        });
        dialog->ProcessTextFile(args.first().toString(), &window);
        return QVariant(true);
    });
    MainWindowDialogs::SetFactory(QStringLiteral("dlogRigTextExport"), [](windMain& window, const QVariantList&) {
        dlogRigTextExport dialog(&window);
        QPointer<windMain> w(&window);
        dialog.SetExporter(
            [w](const QString& separator, const QString& fields, bool header, bool lightwright, bool windowsLineEndings) {
                if (w)
                    w->ExportRigTextFile(separator, fields, header, lightwright, windowsLineEndings);
            });
        dialog.ShowRigTextExportDialog(&window);
        return QVariant(true);
    });
    // The naming dialog is a sheet of the window that asks for it (the systems
    // window), so that window stays blocked while a name is typed.
    MainWindowDialogs::SetFactory(QStringLiteral("dlogNameSystem"), [](windMain& window, const QVariantList& args) {
        auto* owner = qobject_cast<QWidget*>(args.value(0).value<QObject*>());
        dlogNameSystem::ImplicitInstance(owner ? owner : &window)->exec();
        return QVariant(true);
    });
}

} // namespace RigWindowLinks
