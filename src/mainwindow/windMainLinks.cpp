// The main window's links: the web-server helper and the virtual console
// (their state in CRemoteLinksController), the script triggers and the menu
// commands that the application object forwards.

#include "mainwindow/windMain.h"

#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"
#include "imports/ImportLogSink.h"
#include "imports/ImportPrompts.h"
#include "imports/hog/modHog2Import.h"

#include "common/webserver/CIPCCommand.h"
#include "mainwindow/IApplication.h"
#include "common/FileTypes.h"
#include "common/progress/dlogGenericProgress.h"
#include "common/progress/windImportLog.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBQuery.h"
#include "cues/CCueList_Cue.h"
#include "devices/CRemoteLinksController.h"
#include "records/rig/CFixture.h"
#include "platform/network/IPCSocket.h"
#include "mainwindow/MainWindowDialogs.h"
#include "common/FileChoosers.h"
#include "mainwindow/MainWindowServices.h"
#include "platform/files/FileType.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "platform/widgets/RibbonCanvas.h"
#include "scripting/CScript.h"

#include <QFileInfo>

namespace {

// The index of the first loaded script of that trigger kind that `matches`
// accepts, or -1; none while the application's triggers are off.
template <typename Match>
int64_t triggeredScript(int64_t triggerType, Match matches)
{
    const QList<std::shared_ptr<CScript>> scripts = IApplication::Current().TriggerScripts();
    for (qsizetype i = 0; i < scripts.size(); ++i) {
        const std::shared_ptr<CScript>& script = scripts.at(i);
        if (script && script->TriggerType == triggerType && matches(*script))
            return i;
    }
    return -1;
}

bool startTriggeredScript(int64_t triggerType, bool quiet, const std::function<bool(const CScript&)>& matches)
{
    const int64_t index = triggeredScript(triggerType, matches);
    if (index < 0)
        return false;
    IApplication::Current().RunScriptByIndex(index, quiet);
    return true;
}

// A macro text starts a script whose macro number equals the number at the
// text's start (no number reads as 0).
bool startMacroScript(int64_t triggerType, const QString& macro)
{
    const double number = fw::Val(macro);
    return startTriggeredScript(triggerType, false, [number](const CScript& s) { return double(s.TriggerValue) == number; });
}

} // namespace

// ===================================================================
// Web-server helper and virtual console: the state lives in the
// controller (CRemoteLinksController)
// ===================================================================

QProcess* windMain::mWebSeverShell() const { return mRemoteLinksController->WebServerShell(); }
QLocalSocket* windMain::mIPCWebServerSocket() const
{
    const IPCSocket* link = mRemoteLinksController->IPCWebServerSocket();
    return link ? link->Socket() : nullptr;
}

const std::vector<std::shared_ptr<CIPCCommand>>& windMain::mIPCCommandQueue() const
{
    return mRemoteLinksController->IPCCommandQueue();
}

std::shared_ptr<VirtualConsole::CVirtualConsole> windMain::mVirtualConsole() const
{
    return mRemoteLinksController->GetVirtualConsole();
}

void windMain::LaunchWebServer() { mRemoteLinksController->LaunchWebServer(IApplication::Current().ProgramFolder()); }

void windMain::KillWebServer() { mRemoteLinksController->KillWebServer(); }

void windMain::WriteIPCCommand(const std::shared_ptr<CIPCCommand>& command) { mRemoteLinksController->WriteIPCCommand(command); }

void windMain::AddIPCCommandToQueue(const std::shared_ptr<CIPCCommand>& command)
{
    mRemoteLinksController->AddIPCCommandToQueue(command);
}

void windMain::IPC_BroadcastGoCue(const QString& unused, const QString& cue)
{
    (void)unused;
    // An installed link replaces the window's own.
    if (MainWindowServices::Current().BroadcastGoCue) {
        MainWindowServices::Current().BroadcastGoCue(cue);
        return;
    }
    mRemoteLinksController->BroadcastGoCue(cue);
}

void windMain::StartWebServerConnection()
{
    CRemoteLinksController::Host host;
    host.PrepareCueList = [this] { IPC_PrepareCueList(); };
    host.PrepareRigData = [this] { IPC_PrepareRigData(); };
    mRemoteLinksController->SetHost(std::move(host));
    mRemoteLinksController->StartWebServerConnection();
}

void windMain::CloseWebServerConnection() { mRemoteLinksController->CloseWebServerConnection(); }

namespace {

// Queues one message per row of the table, each the row's record as XML. At
// most one show is open, so the window asked is the open show's window.
template <typename Record>
void queueRecords(windMain& target, const std::shared_ptr<SQLiteDatabase>& db, const char* table, const char* command)
{
    if (!db)
        return;
    const QString tableName = QString::fromLatin1(table);
    const QString sql = QStringLiteral("SELECT UUID FROM \"") + tableName + QStringLiteral("\"");
    auto stmt = db->Prepare(sql);
    std::shared_ptr<RecordSet> rows = stmt ? stmt->SQLSelect({}) : nullptr;
    if (!rows)
        ShowDBQuery::LogSelectError(*db, sql);
    if (!rows || rows->RecordCount() < 1)
        return;
    while (!rows->AfterLastRow()) {
        const Record record(rows->FieldText(QStringLiteral("UUID")), db, tableName);
        target.AddIPCCommandToQueue(std::make_shared<CIPCCommand>(QString::fromLatin1(command), record.ToXMLString()));
        rows->MoveNext();
    }
    rows->Close();
}

} // namespace

void windMain::IPC_PrepareCueList() { queueRecords<CCueList_Cue>(*this, showDB, "CueList", "riQL"); }

void windMain::IPC_PrepareRigData() { queueRecords<CFixture>(*this, showDB, "Fixtures", "riRD"); }

void windMain::CreateVirtualConsole() { mRemoteLinksController->CreateVirtualConsole(GetConsoleDataFormat()); }

// ===================================================================
// Script triggers
// ===================================================================

bool windMain::KeyboardScriptTrigger(const QString& key)
{
    if (key.isEmpty())
        return false;
    const int64_t code = key.toUcs4().value(0);
    return startTriggeredScript(CScript::TriggerKey, false, [code](const CScript& s) { return s.TriggerValue == code; });
}

void windMain::ScriptTrigger_PresetDoc_Preset()
{
    startTriggeredScript(CScript::TriggerPresetDocPreset, true, [](const CScript&) { return true; });
}

void windMain::ScriptTrigger_PresetDoc_Channel()
{
    startTriggeredScript(CScript::TriggerPresetDocChannel, true, [](const CScript&) { return true; });
}

void windMain::ScriptTrigger_EOSMacro(const QString& macro) { startMacroScript(CScript::TriggerEOSMacro, macro); }

void windMain::ScriptTrigger_MA2Macro(const QString& macro) { startMacroScript(CScript::TriggerMA2Macro, macro); }

// ===================================================================
// Imports the application object forwards
// ===================================================================

namespace {

// The console whose data an import brings, as its front-end names it.
struct ConsoleImport {
    const char* title; // of the file chooser
    int64_t format;    // the console data format the import writes
    const char* name;  // in the refusal
};
constexpr ConsoleImport kEosImport{"Select a EOS .csv file", 3, "EOS"};
constexpr ConsoleImport kVx76Import{"Select a Vx76 XML file", 6, "Vx76"};
constexpr ConsoleImport kHog4Import{"Select a Hog4 XML file", 5, "Hog4"};

// Asks for the file, then whether the import replaces the show's console
// data: a show without any does not ask, one with another console's data is
// refused. An empty path means the import does not go ahead.
QString chooseConsoleImport(windMain& window, const ConsoleImport& kind, bool& replace)
{
    replace = false;
    const QString path = Prompts::instance().OpenFile(QString::fromLatin1(kind.title), FileChoosers::DocumentsFolder(), {});
    if (path.isEmpty())
        return QString();
    const int64_t format = window.GetConsoleDataFormat();
    if (format == 0) {
        replace = true;
        return path;
    }
    if (format != kind.format) {
        Prompts::instance().MsgBox(QStringLiteral("It is not possible to import ") + QString::fromLatin1(kind.name)
                                   + QStringLiteral(" data as there is already data in the database in another "
                                                    "console format."));
        return QString();
    }
    Prompts::Dialog d;
    d.icon = Prompts::Icon::Caution;
    d.message = QStringLiteral("Would you like to Replace all console data with this import, or Merge only imported "
                               "data types.");
    d.explanation = QStringLiteral("Cue & Preset info/photos will not be affected.");
    d.actionCaption = QStringLiteral("Replace");
    d.alternateCaption = QStringLiteral("Merge");
    d.alternateVisible = true;
    d.cancelVisible = true;
    d.parent = &window;
    const Prompts::Button answer = Prompts::instance().ShowDialog(d);
    if (answer == Prompts::Button::Cancel)
        return QString();
    replace = answer == Prompts::Button::Action;
    return path;
}

// The window's console data lists, rebuilt once the import's dialogs have closed.
void rebuildConsoleDataLists(windMain& window)
{
    window.BuildPresetTypeArray();
    window.BuildSequenceArray();
}

// The views, then the import log page on the console data tab.
void showImportedConsoleData(windMain& window)
{
    window.RefreshConsoleDataViews(false);
    window.UserActionDispatch(QStringLiteral("Toolbutton ImportLog"), QString());
    window.ribbMain()->SetValue(4);
}

} // namespace

// Each import shows its own options and progress and answers once it ran:
// true when it stored data, false when it failed or was cancelled. Once rows
// of the file are in the show, before a failure too, the show holds that
// console's data format; a file the import refused, or one the show took none
// of, leaves the format as it was. The lists, views, import log page and
// console data tab follow.
void windMain::Menu_ImportConsoleDataEOSCSV()
{
    bool replace = false;
    const QString path = chooseConsoleImport(*this, kEosImport, replace);
    if (path.isEmpty())
        return;
    const QVariant answer = MainWindowDialogs::Open(QStringLiteral("ImportConsoleDataEOSCSV"), *this, {path, replace});
    // No answer: the options were cancelled and nothing ran.
    if (!answer.isValid())
        return;
    rebuildConsoleDataLists(*this);
    // The run stored the console format and control type with the file's
    // rows, and the progress dialog handed them to the window before its
    // tracking pass.
    showImportedConsoleData(*this);
}

// The Vx76 imports write the format and control type themselves, from what
// the file says. Whatever became of the file (not a Vx76 export, options
// cancelled, failed or stored), the views are brought up to date under a
// progress window.
void windMain::Menu_ImportConsoleDataVx76XML(bool streaming)
{
    bool replace = false;
    const QString path = chooseConsoleImport(*this, kVx76Import, replace);
    if (path.isEmpty())
        return;
    MainWindowDialogs::Open(QStringLiteral("ImportConsoleDataVx76XML"), *this, {streaming, path, replace});
    dlogGenericProgress progress(this);
    progress.ShowDialog(QStringLiteral("UpdatingViews..."));
    rebuildConsoleDataLists(*this);
    showImportedConsoleData(*this);
    progress.close();
}

// The Hog 4 import has no options: once the guard and the question were
// passed the import runs, and the views follow whatever it answered. The run
// makes the show a Hog 4 show with the file's first stored row, and its
// progress dialog hands that to the window before its tracking pass; a file
// the import refused, or one the show took none of, leaves the format as it was.
void windMain::Menu_ImportConsoleDataHog4XML()
{
    bool replace = false;
    const QString path = chooseConsoleImport(*this, kHog4Import, replace);
    if (path.isEmpty())
        return;
    MainWindowDialogs::Open(QStringLiteral("ImportConsoleDataHog4XML"), *this, {path, replace});
    rebuildConsoleDataLists(*this);
    showImportedConsoleData(*this);
}

void windMain::Menu_ImportConsoleDataWholeHog2()
{
    const QString path
        = Prompts::instance().OpenFile(QStringLiteral("Select a Whole Hog 2 .TXT file"), FileChoosers::DocumentsFolder(), {});
    // The console data views are refreshed on every way out.
    if (path.isEmpty()) {
        RefreshConsoleDataViews(false);
        return;
    }

    // One file is one sequence, named after the file without ".TXT".
    QString sequence = QFileInfo(path).fileName();
    const int at = sequence.indexOf(QLatin1String(".TXT"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        sequence.remove(at, 4);

    bool replacesSequence = false;
    if (showDB) {
        auto stmt = showDB->Prepare(QStringLiteral("SELECT SequenceID FROM CueList WHERE SequenceID = ?"));
        auto rows = stmt ? stmt->SQLSelect({sequence}) : nullptr;
        const bool held = rows && rows->RecordCount() > 0;
        if (rows)
            rows->Close();
        if (held) {
            if (ImportPrompts::AskToReplaceSequence(sequence, this, false) != Prompts::Button::Action) {
                RefreshConsoleDataViews(false);
                return;
            }
            // The cue list import removes the old rows with the file's own:
            // removed here, they would be gone when the show then took none
            // of the file's cue data, or the import never ran. Rows the show
            // will not give up keep the file out, and the import says so.
            replacesSequence = true;
        }
    }

    // The cue list goes in with the show's Whole Hog 2 console, and the window
    // takes it before the tracking pass starts. A run the show took none of
    // leaves the show's console as it was, and the log says so: no cue list
    // import ran (no channels in the file, or the user numbers not
    // confirmed), the file could not be read, the rows it replaces could not
    // be removed, or the show took none of its rows; the rows the show holds
    // are still another console's, or no console's.
    if (!MainWindowDialogs::Open(QStringLiteral("ImportConsoleDataWholeHog2"), *this, {path, replacesSequence}).toBool()) {
        DocContext ctx = MakeDocContext();
        ctx.log->LogText(ConsoleDataOps::NothingStoredText(), true);
        TakeImportLog(*ctx.log);
    }
    BuildSequenceArray();
    windImportLog::ImplicitInstance()->DisplayLog();
    RefreshConsoleDataViews(false);
}

void windMain::Menu_ImportLightwright()
{
    const QString path = Prompts::instance().OpenFile(QStringLiteral("Select a Lightwright Text file"),
                                                      FileChoosers::DocumentsFolder(), FileChoosers::TextFileFilters());
    if (path.isEmpty())
        return;
    // The Lightwright layout is fixed: field k of a line is entry k here.
    mImportFieldsArray.clear();
    mImportFieldsArray << QString();
    mImportFieldsArray << QStringLiteral("Lightwright ID,Channel,Position,Unit Number,Fixture Type,Purpose,DMX "
                                         "Universe/Address Formatted,Accessory,Multicore,Multicore Way,System,Device Type")
                              .split(QLatin1Char(','));
    // Tab separated, the header line skipped, Lightwright formatting.
    ImportRigTextFile(FolderItem(path), QString(QChar(9)), true, true);
}

// ===================================================================
// Commands without a menu item of their own
// ===================================================================

void windMain::Menu_ReportPresetUse() { MainWindowDialogs::Open(QStringLiteral("dlogPresetUse"), *this); }
void windMain::Menu_ReportRedundantMoves() { MainWindowDialogs::Open(QStringLiteral("dlogRedundantMoves"), *this); }

void windMain::Menu_UpdateRigDataFromConsolePatch()
{
    MainWindowDialogs::Open(QStringLiteral("dlogUpdateRigFromConsole"), *this);
}

void windMain::Menu_SetupConsoles() { MainWindowDialogs::Open(QStringLiteral("windConsoleProfiles"), *this); }
