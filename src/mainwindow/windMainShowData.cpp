// The main window's show data operations: the console data format and the
// profile lookups, the console data lists and the rig check, the deletions by
// table group, the rig update from the console patch and the rig text import.
#include "mainwindow/windMain.h"

#include "db/ConsolePatchTools.h"
#include "devices/CRemoteLinksController.h"
#include "devices/osc/CVirtualConsole.h"

#include "common/ConsoleDataIdentity.h"
#include "common/progress/dlogGenericProgress.h"
#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CommandHistory.h"
#include "common/modAppGlobals.h"
#include "cues/CRigCheck.h"
#include "cues/dataviews/cntChannelData.h"
#include "cues/dataviews/cntCueData.h"
#include "cues/cuelist/cntCueList.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "imports/ConsoleDataOps.h"
#include "imports/DocContext.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/RigWindowLinks.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "presets/data/PresetLastImport.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/reconciliation/modReconciliation.h"
#include "presets/swapout/cntSwapOut.h"
#include "presets/usage/cntChannelUsage.h"
#include "presets/consoleviews/cntCueLinkCommands.h"
#include "presets/consoleviews/cntEffectData.h"
#include "presets/consoleviews/cntGroupData.h"
#include "presets/consoleviews/cntImportLog.h"
#include "presets/data/cntPresetData.h"
#include "rig/console/CPatchUpdateDlogState.h"
#include "rig/console/CRigUpdateFromPatch.h"
#include "rig/textfiles/RigTextFieldCatalogue.h"
#include "rig/console/cntConsolePatch.h"
#include "rig/view/cntRigData.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <mutex>

namespace {

// The window's connection for a read; a window without one raises the
// nil-object failure, which the caller renames.
std::shared_ptr<SQLiteDatabase> requireConnection(const std::shared_ptr<SQLiteDatabase>& db)
{
    if (!db || !db->IsConnected())
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    return db;
}

// Runs a bound select; null when it fails (logged, as every failed select is).
std::shared_ptr<RecordSet> select(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QVariantList& values = {})
{
    auto statement = requireConnection(db)->Prepare(sql);
    std::shared_ptr<RecordSet> rs = statement ? statement->SQLSelect(values) : nullptr;
    if (!rs)
        ShowDBQuery::LogSelectError(*db, sql);
    return rs;
}

// The first row's column as text; empty for no row or a failed select.
QString firstText(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QVariantList& values)
{
    auto rs = select(db, sql, values);
    if (!ShowDBQuery::HasRows(rs))
        return QString();
    return rs->IdxField(1)->StringValue();
}

// Every row's first column as text, in the order the database returns them.
QStringList allTexts(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql)
{
    QStringList out;
    auto rs = select(db, sql);
    if (!rs)
        return out;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        out.append(rs->IdxField(1)->StringValue());
    return out;
}

// Import threads log while the main thread may log too.
std::mutex& importLogMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Runs a show-data operation on a context of this window and keeps what it
// logged in the window's log, also when it fails half-way. The format and
// control type setters copy the context's values back.
template <class Op>
void runWithContext(windMain& window, Op op)
{
    DocContext ctx = window.MakeDocContext();
    struct HandOver {
        windMain& window;
        ImportLogSink& sink;
        ~HandOver() { window.TakeImportLog(sink); }
    } handOver{window, *ctx.log};
    op(ctx);
}

// The deletions act on the current document's show, as the import that calls
// them does: no open show raises the nil-object failure under `name`.
template <class Op>
void deleteOnCurrentDocument(windMain& window, const char* name, Op op)
{
    ShowDBQuery::Renamed(name, [&] {
        runWithContext(window, [&](DocContext& ctx) {
            ctx.db = ShowDBTools::GetShowDB();
            op(ctx);
        });
    });
}

} // namespace

// ---- Console data format ----

DocContext windMain::MakeDocContext() const
{
    DocContext ctx;
    ctx.db = showDB;
    ctx.log->SetLogOnlyErrors(gOptionLogOnlyImportErrors);
    ctx.buildPresetLastImport = [](const std::shared_ptr<SQLiteDatabase>& db) { BuildPresetLastImport(db); };
    ctx.buildPresetTypeLastImport
        = [](const std::shared_ptr<SQLiteDatabase>& db, const QString& type) { BuildPresetLastImport(db, type); };
    ctx.buildPresetLastImportIfEmpty = &modReconciliation::BuildPresetLastImportIfEmpty;
    ctx.eosLabelCache = mEOSLabelCache;
    return ctx;
}

void windMain::TakeImportLog(ImportLogSink& sink)
{
    const QString lines = sink.TakeText();
    {
        std::lock_guard guard(importLogMutex());
        mLogText += lines;
    }
    if (!lines.isEmpty())
        importLogChanged();
}

int64_t windMain::GetConsoleDataFormat() const { return mConsoleDataIdentity->Format(); }

QString windMain::GetConsoleControlType() const { return mConsoleDataIdentity->ControlType(); }

void windMain::SetLoadedConsoleDataFormat(int64_t format) { mConsoleDataIdentity->SetFormat(format); }

void windMain::SetLoadedConsoleControlType(const QString& controlType) { mConsoleDataIdentity->SetControlType(controlType); }

void windMain::SetConsoleDataFormat(int64_t format)
{
    const bool changed = mConsoleDataIdentity->Format() != format;
    mConsoleDataIdentity->SetFormat(format);
    runWithContext(*this, [&](DocContext& ctx) { ConsoleDataOps::SetConsoleDataFormat(ctx, format); });
    if (changed)
        consoleReplaced();
}

void windMain::TakeStoredConsole(int64_t format, const QString& controlType)
{
    const bool changed = mConsoleDataIdentity->Format() != format;
    mConsoleDataIdentity->SetFormat(format);
    mConsoleDataIdentity->SetControlType(controlType);
    if (changed)
        consoleReplaced();
}

void windMain::consoleReplaced()
{
    // The virtual console is made for the show's console when the show is
    // opened; an import that changes the console makes it anew, as a reopen would.
    mRemoteLinksController->ReleaseVirtualConsole();
    CreateVirtualConsole();
    // The views that took the old console when the show opened follow the
    // new one from now on; a view that found no console then stays without.
    mViewPresetDocumentation->ConsoleReplaced(mVirtualConsole().get());
    mViewSwapOut->ConsoleReplaced(mVirtualConsole());
}

void windMain::SetConsoleControlType(const QString& controlType)
{
    mConsoleDataIdentity->SetControlType(controlType);
    runWithContext(*this, [&](DocContext& ctx) { ConsoleDataOps::SetConsoleControlType(ctx, controlType); });
}

void windMain::LogImportText(const QString& text, bool always) { appendImportLogLine(text, always); }

// One line of the window's import log; while only errors are logged, other
// lines are dropped.
void windMain::appendImportLogLine(const QString& text, bool isError)
{
    {
        std::lock_guard guard(importLogMutex());
        if (!isError && gOptionLogOnlyImportErrors)
            return;
        mLogText += text + fw::EndOfLine();
    }
    importLogChanged();
}

void windMain::importLogChanged()
{
    if (mImportLogRefreshQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            mImportLogRefreshQueued = false;
            if (CurrentPage() == 11)
                mViewImportLog->DisplayLog();
        },
        Qt::QueuedConnection);
}

QString windMain::ImportLogText() const
{
    std::lock_guard guard(importLogMutex());
    return mLogText;
}

void windMain::SetImportLogText(const QString& text)
{
    std::lock_guard guard(importLogMutex());
    mLogText = text;
}

void windMain::SaveImportLog(bool tellRefusal)
{
    runWithContext(*this, [&](DocContext& ctx) { ConsoleDataOps::SaveImportLog(ctx, mLogText, tellRefusal); });
}

// ---- Profile lookups ----

QString windMain::MA2ProfileTypeStripTypeNumber(const QString& type)
{
    return ConsolePatchTools::MA2ProfileTypeStripTypeNumber(type);
}

QString windMain::GetConsoleChannelProfileString(int64_t channel) const
{
    return ShowDBQuery::Renamed("windMain.GetConsoleChannelProfileString", [&] {
        return ConsolePatchTools::ChannelProfileString(requireConnection(showDB), GetConsoleDataFormat(), channel);
    });
}

QString windMain::GetConsoleFixtureProfileString(int64_t fixture) const
{
    return ShowDBQuery::Renamed("windMain.GetConsoleFixtureProfileString", [&] {
        return ConsolePatchTools::FixtureProfileString(requireConnection(showDB), GetConsoleDataFormat(), fixture);
    });
}

QString windMain::GetConsoleChannelFixtureProfileString(int64_t channel, int64_t fixture) const
{
    return ShowDBQuery::Renamed("windMain.GetConsoleChannelFixtureProfileString", [&] {
        return ConsolePatchTools::ChannelFixtureProfileString(requireConnection(showDB), GetConsoleDataFormat(), channel,
                                                              fixture);
    });
}

QString windMain::GetRigFixtureProfileString(int64_t fixtureNumber) const
{
    return ShowDBQuery::Renamed("windMain.GetRigFixtureProfileString", [&] {
        return firstText(showDB, QStringLiteral("SELECT FixtureType FROM Fixtures WHERE FixtureNumber = ? LIMIT 1"),
                         {qint64(fixtureNumber)});
    });
}

QString windMain::GetRigChannelProfileString(int64_t channel) const
{
    return ShowDBQuery::Renamed("windMain.GetRigChannelProfileString", [&] {
        return firstText(showDB, QStringLiteral("SELECT FixtureType FROM Fixtures WHERE Channel = ? LIMIT 1"), {qint64(channel)});
    });
}

std::shared_ptr<RecordSet> windMain::GetChannelCueEntry(int64_t channel, const QString& cueNumber) const
{
    return ShowDBQuery::Renamed("windMain.GetChannelCueEntry", [&]() -> std::shared_ptr<RecordSet> {
        auto rs = select(showDB, QStringLiteral("SELECT * FROM CueData WHERE Channel = ? AND CueNumber = ?"),
                         {qint64(channel), cueNumber});
        return ShowDBQuery::HasRows(rs) ? rs : nullptr;
    });
}

// ---- Console data lists and rig check ----

void windMain::BuildPresetTypeArray()
{
    ShowDBQuery::Renamed("windMain.BuildPresetTypeArray", [&] {
        mainConsoleData_PresetTypeArray.clear();
        const int64_t format = GetConsoleDataFormat();
        // grandMA2 and grandMA3 preset types are listed by name; other
        // consoles' types come in whatever order the database gives them.
        const bool sorted = format == 4 || format == 7;
        mainConsoleData_PresetTypeArray
            = allTexts(showDB, sorted ? QStringLiteral("SELECT DISTINCT PresetType FROM PresetData ORDER BY PresetType")
                                      : QStringLiteral("SELECT DISTINCT PresetType FROM PresetData"));
    });
}

void windMain::RefreshConsoleDataViews(bool showProgress)
{
    std::unique_ptr<dlogGenericProgress> progress;
    if (showProgress) {
        progress = std::make_unique<dlogGenericProgress>(this);
        progress->ShowDialog(QStringLiteral("Updating Console Data Views..."));
    }
    mViewCueList->InitView();
    mViewCueData->InitView();
    mViewChannelData->InitView();
    mViewPresetData->InitView();
    mViewConsolePatch->InitView();
    mViewCueLinkCommands->InitView();
    mViewChannelUsage->InitView();
    mViewGroupData->InitView();
    mViewEffectData->InitView();
    if (progress)
        progress->close();
}

void windMain::BuildSetList()
{
    ShowDBQuery::Renamed("windMain.BuildSetList", [&] {
        // Names gathered earlier stay: a set still offered after its last use
        // went is harmless, one that vanished from a list while in use is not.
        const QStringList names = allTexts(showDB, QStringLiteral("SELECT DISTINCT Scenery FROM CueList_CueInfo"))
                                  + allTexts(showDB, QStringLiteral("SELECT DISTINCT Scenery FROM PresetData_PresetInfo"));
        for (const QString& name : names)
            if (!name.isEmpty() && !mSetList.contains(name, Qt::CaseInsensitive))
                mSetList.append(name);
        std::sort(mSetList.begin(), mSetList.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    });
}

void windMain::BuildRigCheckObjectArray()
{
    ShowDBQuery::Renamed("windMain.BuildRigCheckObjectArray", [&] {
        // Appended to what the array holds: each caller hands it over empty.
        auto rs = select(showDB, QStringLiteral("SELECT * FROM RigCheck"));
        if (!rs)
            return;
        // Each entry loads its row by the UUID the query gives.
        for (; !rs->AfterLastRow(); rs->MoveNext())
            mRigCheckObjectArray.push_back(
                std::make_shared<CRigCheck>(rs->FieldText(QStringLiteral("UUID")), showDB, QStringLiteral("RigCheck")));
        rs->Close();
    });
}

std::shared_ptr<CRigCheck> windMain::IsSequenceInRigCheck(const QString& sequence) const
{
    for (const auto& range : mRigCheckObjectArray)
        if (range && fw::TextEquals(range->SequenceID, sequence))
            return range;
    return nullptr;
}

void windMain::SetProductionInfoLastImportedFileName(const QString& fileName)
{
    runWithContext(*this, [&](DocContext& ctx) { ConsoleDataOps::SetProductionInfoLastImportedFileName(ctx, fileName); });
}

void windMain::ImportHog2CueList(const FolderItem& file)
{
    MainWindowDialogs::Open(QStringLiteral("ImportHog2CueList"), *this, {file.NativePath()});
}

// ---- Deleting show data ----

void windMain::DeleteAllConsoleCueData()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllConsoleData", ConsoleDataOps::DeleteAllConsoleCueData);
}

void windMain::DeleteAllConsolePresetData()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllConsolePresetData", ConsoleDataOps::DeleteAllConsolePresetData);
}

void windMain::DeleteAllConsolePatchData()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllConsolePatchData", ConsoleDataOps::DeleteAllConsolePatchData);
}

void windMain::DeleteAllRigData()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllRigData", ConsoleDataOps::DeleteAllRigData);
}

void windMain::DeleteAllWheelLoads()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllWheelLoads", ConsoleDataOps::DeleteAllWheelLoads);
}

void windMain::DeleteAllPresetDocumentation()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllPresetDocumentation", ConsoleDataOps::DeleteAllPresetDocumentation);
}

void windMain::DeleteAllCueListInfo()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllCueListInfo", ConsoleDataOps::DeleteAllCueListInfo);
}

void windMain::DeleteAllDocumentReportTemplates()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllDocumentReportTemplates", ConsoleDataOps::DeleteAllDocumentReportTemplates);
}

void windMain::DeleteAllDocumentPreferences()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllDocumentPreferences", ConsoleDataOps::DeleteAllDocumentPreferences);
}

void windMain::DeleteAllConsoleFixtureProfiles()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllConsoleFixtureProfiles", ConsoleDataOps::DeleteAllConsoleFixtureProfiles);
}

void windMain::DeleteAllProductionInfo()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllProductionInfo", ConsoleDataOps::DeleteAllProductionInfo);
}

void windMain::DeleteAllProfileData()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllProfileData", ConsoleDataOps::DeleteAllProfileData);
}

void windMain::DeleteAllConsoleGroups()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllConsoleGroups", ConsoleDataOps::DeleteAllConsoleGroups);
}

void windMain::DeleteAllConsolePresetData_LastImport()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllConsolePresetData_LastImport",
                            ConsoleDataOps::DeleteAllConsolePresetData_LastImport);
}

void windMain::DeleteAllRigCheckData()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllRigCheckData", ConsoleDataOps::DeleteAllRigCheckData);
}

void windMain::DeleteAllConsoleEffectData()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllConsoleEffectData", ConsoleDataOps::DeleteAllConsoleEffectData);
}

void windMain::DeleteAllConsoleFixtureTypes()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllConsoleFixtureTypes", ConsoleDataOps::DeleteAllConsoleFixtureTypes);
}

void windMain::DeleteAllConsolePresetData1()
{
    deleteOnCurrentDocument(*this, "windMain.DeleteAllConsolePresetData", ConsoleDataOps::DeleteAllConsolePresetData1);
}

// ---- Rig update from the console patch ----
// The update builds its group from the stored patch and rig; this window
// supplies the show and the libraries, shows a failure and runs the group as
// one undoable step. A test or script that stands in
// for a variant through the dialog table is asked instead.

namespace {

class RigUpdateWaitCursor {
public:
    RigUpdateWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~RigUpdateWaitCursor()
    {
        if (mRestore)
            QGuiApplication::restoreOverrideCursor();
    }
    RigUpdateWaitCursor(const RigUpdateWaitCursor&) = delete;
    RigUpdateWaitCursor& operator=(const RigUpdateWaitCursor&) = delete;
    // The Eos update leaves the wait cursor on when it fails.
    void Keep() { mRestore = false; }

private:
    bool mRestore = true;
};

void runRigUpdate(windMain& w, const char* name, CRigUpdateFromPatch::Variant variant, const CPatchUpdateDlogState& options)
{
    const QString dialogName = QString::fromLatin1(name);
    if (MainWindowDialogs::HasFactory(dialogName)) {
        MainWindowDialogs::Open(dialogName, w, {QVariant::fromValue(options)});
        return;
    }
    RigUpdateWaitCursor wait;
    const RigUpdateContext context = RigWindowLinks::RigUpdateContextFor(w);
    if (variant == CRigUpdateFromPatch::Variant::EarlierEos) {
        // Nothing in the program calls the earlier Eos update: a failure goes on to
        // whoever does, under the update's own name, the cursor back to the pointer.
        RenameFailures("windMain.UpdateRigDataFromConsolePatchEOSOLD", [&] {
            const CRigUpdateFromPatch::Result result = CRigUpdateFromPatch::Run(variant, context, options);
            if (!result.error.isEmpty())
                Prompts::instance().MsgBox(result.error);
            if (result.group)
                CommandHistory::ExecuteCommand(result.group);
        });
        return;
    }
    CRigUpdateFromPatch::Result result;
    try {
        result = CRigUpdateFromPatch::Run(variant, context, options);
    } catch (const std::exception&) {
        // Shown here under the update's own name: raised on, the failure
        // would close the show and end the program.
        if (variant == CRigUpdateFromPatch::Variant::Eos)
            wait.Keep();
        Prompts::instance().MsgBox(QStringLiteral("windMain.") + dialogName);
        return;
    }
    if (!result.error.isEmpty())
        Prompts::instance().MsgBox(result.error);
    if (!result.group)
        return;
    // The group runs its commands in one transaction of its own.
    CommandHistory::ExecuteCommand(result.group);
}

} // namespace

void windMain::UpdateRigDataFromConsolePatch(const CPatchUpdateDlogState& options)
{
    runRigUpdate(*this, "UpdateRigDataFromConsolePatch", CRigUpdateFromPatch::Variant::General, options);
}

void windMain::UpdateRigDataFromConsolePatchEOS(const CPatchUpdateDlogState& options)
{
    runRigUpdate(*this, "UpdateRigDataFromConsolePatchEOS", CRigUpdateFromPatch::Variant::Eos, options);
}

void windMain::UpdateRigDataFromConsolePatchMA2(const CPatchUpdateDlogState& options)
{
    runRigUpdate(*this, "UpdateRigDataFromConsolePatchMA2", CRigUpdateFromPatch::Variant::GrandMA2, options);
}

void windMain::UpdateRigDataFromConsolePatchMA3(const CPatchUpdateDlogState& options)
{
    runRigUpdate(*this, "UpdateRigDataFromConsolePatchMA3", CRigUpdateFromPatch::Variant::GrandMA3, options);
}

void windMain::UpdateRigDataFromConsolePatchVx76(const CPatchUpdateDlogState& options)
{
    runRigUpdate(*this, "UpdateRigDataFromConsolePatchVx76", CRigUpdateFromPatch::Variant::Vx76, options);
}

void windMain::UpdateRigDataFromConsolePatchHog4(const CPatchUpdateDlogState& options)
{
    runRigUpdate(*this, "UpdateRigDataFromConsolePatchHog4", CRigUpdateFromPatch::Variant::Hog4, options);
}

void windMain::UpdateRigDataFromConsolePatchOLD(bool updateOnlyDMXAddress, bool doNotAddFixtures)
{
    CPatchUpdateDlogState options;
    options.UpdateOnlyDMXAddress = updateOnlyDMXAddress;
    options.DoNotAddFixtures = doNotAddFixtures;
    runRigUpdate(*this, "UpdateRigDataFromConsolePatchOLD", CRigUpdateFromPatch::Variant::EarlierGeneral, options);
}

void windMain::UpdateRigDataFromConsolePatchEOSOLD(bool updateOnlyDMXAddress, bool doNotAddFixtures)
{
    CPatchUpdateDlogState options;
    options.UpdateOnlyDMXAddress = updateOnlyDMXAddress;
    options.DoNotAddFixtures = doNotAddFixtures;
    runRigUpdate(*this, "UpdateRigDataFromConsolePatchEOSOLD", CRigUpdateFromPatch::Variant::EarlierEos, options);
}

// ---- Rig text import ----

void windMain::ImportRigTextFile(const FolderItem& file, const QString& delimiter, bool ignoreFirstRecord,
                                 bool lightwrightFormatting)
{
    appendImportLogLine(QString(34, QLatin1Char('-')), true);
    if (!file.IsValid() || !file.Exists()) {
        appendImportLogLine(QStringLiteral("Importing Rig Text File FAIL - No File"), true);
        FinishRigTextImport();
        return;
    }
    MainWindowDialogs::Open(QStringLiteral("ImportRigTextFile"), *this,
                            {file.NativePath(), delimiter, ignoreFirstRecord, lightwrightFormatting});
}

void windMain::FinishRigTextImport()
{
    LoadPatchedUniverseArray();
    if (mViewRigData) {
        mViewRigData->UpdateFixtureList();
        mViewRigData->UpdateDMXAddressColumn();
    }
    MakeShowDocumentDirty();
}

QString windMain::GetDBFieldNameForUserFieldName(const QString& fieldName) const
{
    return ShowDBQuery::Renamed("windMain.GetDBFieldNameForUserFieldName",
                                [&] { return RigTextFieldCatalogue::GetDBFieldNameForUserFieldName(fieldName); });
}
