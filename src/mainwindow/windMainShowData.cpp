// The main window's show data operations: the console data format and the
// profile lookups, the console data lists and the rig check, the deletions by
// table group, the rig update from the console patch and the rig text import.
#include "mainwindow/windMain.h"

#include "db/ConsolePatchTools.h"

#include "common/dlogGenericProgress.h"
#include "common/modAppGlobals.h"
#include "cues/CRigCheck.h"
#include "cues/cntChannelData.h"
#include "cues/cntCueData.h"
#include "cues/cntCueList.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "mainwindow/MainWindowDialogs.h"
#include "platform/FwText.h"
#include "platform/OrvException.h"
#include "platform/Prompts.h"
#include "presets/cntChannelUsage.h"
#include "presets/cntCueLinkCommands.h"
#include "presets/cntEffectData.h"
#include "presets/cntGroupData.h"
#include "presets/cntPresetData.h"
#include "rig/CPatchUpdateDlogState.h"
#include "rig/RigTextFieldCatalogue.h"
#include "rig/cntConsolePatch.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <initializer_list>
#include <mutex>

namespace {

const QString kVersionRowMissing = QStringLiteral("Unable to get Show data Database version/format.");

// A message box on the main thread; a worker thread opens no window, so its
// message goes to the debug log instead.
void tellUser(const QString& text)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread())
        Prompts::instance().MsgBox(text);
    else
        modAppGlobals::WriteDebugLog(text, true);
}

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

bool execute(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QVariantList& values)
{
    auto statement = db->Prepare(sql);
    return statement && statement->SQLExecute(values);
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

bool hasVersionRow(const std::shared_ptr<SQLiteDatabase>& db)
{
    auto rs = db->SQLSelect(QStringLiteral("SELECT rowid FROM VersionInfo WHERE rowid = 1"));
    return rs && rs->RecordCount() > 0;
}

// Writes one column of the version record. Without a connection only the
// window's copy changes (there is no show to write into).
void writeVersionColumn(const std::shared_ptr<SQLiteDatabase>& db, const QString& column, const QVariant& value,
                        const QString& where, const QString& failure)
{
    if (!db || !db->IsConnected())
        return;
    if (!hasVersionRow(db)) {
        tellUser(kVersionRowMissing);
        return;
    }
    if (!execute(db,
                 QStringLiteral("UPDATE VersionInfo SET ") + SQLiteDatabase::QuoteIdentifier(column)
                     + QStringLiteral(" = ? WHERE rowid = 1"),
                 {value})) {
        modAppGlobals::WriteDebugLog(where + QStringLiteral(": ") + db->ErrorMessage(), true);
        tellUser(failure);
    }
}

// Import threads log while the main thread may log too.
std::mutex& importLogMutex()
{
    static std::mutex mutex;
    return mutex;
}

// One line of the window's import log; while only errors are logged, other
// lines are dropped.
void logImportLine(windMain& window, const QString& text, bool isError)
{
    std::lock_guard guard(importLogMutex());
    if (!isError && window.gOptionLogOnlyImportErrors)
        return;
    window.mLogText += text + fw::EndOfLine();
}

// A table and the words of its log lines: "Deleted all <words>." or
// "ERROR Deleting <words> - " followed by the reason.
struct TableGroupEntry {
    const char* table;
    const char* words;
};

void deleteTableGroup(windMain& window, const char* operation, std::initializer_list<TableGroupEntry> tables)
{
    ShowDBQuery::Renamed(operation, [&] {
        for (const TableGroupEntry& entry : tables) {
            const QString words = QString::fromLatin1(entry.words);
            QString error;
            if (ShowDBTools::DeleteDBTableData(QString::fromLatin1(entry.table), error))
                logImportLine(window, QStringLiteral("Deleted all ") + words + QStringLiteral("."), false);
            else
                logImportLine(window, QStringLiteral("ERROR Deleting ") + words + QStringLiteral(" - ") + error, true);
        }
    });
}

} // namespace

// ---- Console data format ----

void windMain::SetConsoleDataFormat(int64_t format)
{
    consoleDataFormat = format;
    writeVersionColumn(showDB, QStringLiteral("ConsoleDataFormat"), QVariant(qint64(format)),
                       QStringLiteral("windMain.SetConsoleDataFormat"), QStringLiteral("Unable to change console format."));
}

void windMain::SetConsoleControlType(const QString& controlType)
{
    consoleControlType = controlType;
    writeVersionColumn(showDB, QStringLiteral("ConsoleDataControlType"), QVariant(controlType),
                       QStringLiteral("windMain.SetConsoleControlType"),
                       QStringLiteral("Unable to change console control type."));
}

void windMain::SaveImportLog()
{
    if (!showDB || !showDB->IsConnected())
        return;
    if (!hasVersionRow(showDB)) {
        tellUser(kVersionRowMissing);
        return;
    }
    SQLiteTransaction transaction(showDB);
    const bool saved
        = transaction.Began()
          && execute(showDB, QStringLiteral("UPDATE VersionInfo SET ConsoleDataImportLog = ? WHERE rowid = 1"), {mLogText})
          && transaction.Commit();
    if (!saved) {
        modAppGlobals::WriteDebugLog(QStringLiteral("windMain.SaveImportLog: ") + showDB->ErrorMessage(), true);
        tellUser(QStringLiteral("Unable to update import log into database."));
    }
}

// ---- Profile lookups ----

QString windMain::MA2ProfileTypeStripTypeNumber(const QString& type)
{
    return ConsolePatchTools::MA2ProfileTypeStripTypeNumber(type);
}

QString windMain::GetConsoleChannelProfileString(int64_t channel) const
{
    return ShowDBQuery::Renamed("windMain.GetConsoleChannelProfileString", [&] {
        const int64_t format = GetConsoleDataFormat();
        const QString type
            = format == 2
                  ? firstText(showDB, QStringLiteral("SELECT FixtureType FROM Hog2UserNums WHERE Channel = ? LIMIT 1"),
                              {qint64(channel)})
                  : firstText(showDB, QStringLiteral("SELECT Type FROM Patch WHERE Channel = ? LIMIT 1"), {qint64(channel)});
        return format == 4 ? MA2ProfileTypeStripTypeNumber(type) : type;
    });
}

QString windMain::GetConsoleFixtureProfileString(int64_t fixture) const
{
    return ShowDBQuery::Renamed("windMain.GetConsoleFixtureProfileString", [&] {
        // Fixtures are looked up in Patch whatever the console, Whole Hog 2 included.
        const QString type
            = firstText(showDB, QStringLiteral("SELECT Type FROM Patch WHERE Fixture = ? LIMIT 1"), {qint64(fixture)});
        return GetConsoleDataFormat() == 4 ? MA2ProfileTypeStripTypeNumber(type) : type;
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

// ---- Console data lists and rig check ----

void windMain::BuildPresetTypeArray()
{
    ShowDBQuery::Renamed("windMain.BuildPresetTypeArray", [&] {
        mainConsoleData_PresetTypeArray.clear();
        const int64_t format = GetConsoleDataFormat();
        // grandMA2 and grandMA3 preset types are listed by name; other
        // consoles' types keep the order the import wrote them in (a plain
        // DISTINCT would follow whatever index SQLite picks).
        const bool sorted = format == 4 || format == 7;
        mainConsoleData_PresetTypeArray = allTexts(
            showDB, sorted ? QStringLiteral("SELECT DISTINCT PresetType FROM PresetData ORDER BY PresetType")
                           : QStringLiteral("SELECT PresetType FROM PresetData GROUP BY PresetType ORDER BY MIN(rowid)"));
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
        mRigCheckObjectArray.clear();
        auto rs = select(showDB, QStringLiteral("SELECT * FROM RigCheck"));
        if (!rs)
            return;
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            auto range = std::make_shared<CRigCheck>(showDB, QStringLiteral("RigCheck"));
            range->LoadFromRecordSet(rs.get());
            if (!range->Error() && !range->IsNew())
                mRigCheckObjectArray.push_back(std::move(range));
        }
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
    const auto db = requireConnection(showDB);
    // Only the first row is the production's; a show may have none yet.
    auto rs = select(db, QStringLiteral("SELECT rowid FROM ProductionInfo LIMIT 1"));
    if (ShowDBQuery::HasRows(rs)) {
        const int64_t row = rs->IdxField(1)->IntegerValue();
        SQLiteTransaction transaction(db);
        const bool saved
            = transaction.Began()
              && execute(db, QStringLiteral("UPDATE ProductionInfo SET ProductionImportFileName = ? WHERE rowid = ?"),
                         {fileName, qint64(row)})
              && transaction.Commit();
        if (!saved)
            tellUser(QStringLiteral("Error updating ProductionInfo database.") + fw::EndOfLine() + db->ErrorMessage());
        return;
    }
    if (!execute(db, QStringLiteral("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES (?)"), {fileName}))
        tellUser(QStringLiteral("Error inserting into ProductionInfo database.") + fw::EndOfLine() + db->ErrorMessage());
}

void windMain::ImportHog2CueList(const FolderItem& file)
{
    MainWindowDialogs::Open(QStringLiteral("ImportHog2CueList"), *this, {file.NativePath()});
}

// ---- Deleting show data ----

void windMain::DeleteAllConsoleCueData()
{
    deleteTableGroup(*this, "windMain.DeleteAllConsoleCueData",
                     {{"CueList", "console Cue List data"}, {"CueData", "console Cue data"}});
}

void windMain::DeleteAllConsolePresetData()
{
    deleteTableGroup(*this, "windMain.DeleteAllConsolePresetData", {{"PresetData", "console Preset data"}});
}

void windMain::DeleteAllConsolePatchData()
{
    deleteTableGroup(*this, "windMain.DeleteAllConsolePatchData", {{"Patch", "console Patch data"}});
}

void windMain::DeleteAllRigData() { deleteTableGroup(*this, "windMain.DeleteAllRigData", {{"Fixtures", "Rig data"}}); }

void windMain::DeleteAllWheelLoads()
{
    deleteTableGroup(*this, "windMain.DeleteAllWheelLoads",
                     {{"WheelLoad", "Wheel Loads"}, {"Gobo_GoboLib", "document  gobos/colours"}});
}

void windMain::DeleteAllPresetDocumentation()
{
    deleteTableGroup(*this, "windMain.DeleteAllPresetDocumentation",
                     {{"PresetData_PresetInfo", "Preset Documentation (PresetData_PresetInfo)"},
                      {"PresetOrder", "Preset Documentation (PresetOrder)"}});
}

void windMain::DeleteAllCueListInfo()
{
    deleteTableGroup(
        *this, "windMain.DeleteAllCueListInfo",
        {{"CueList_CueInfo", "Cue List Info (CueList_CueInfo)"}, {"CueList_AutoPhoto", "Cue List Info (CueList_AutoPhoto)"}});
}

void windMain::DeleteAllDocumentReportTemplates()
{
    deleteTableGroup(*this, "windMain.DeleteAllDocumentReportTemplates",
                     {{"ReportTemplates", "Document Report Templates (ReportTemplates)"}});
}

void windMain::DeleteAllDocumentPreferences()
{
    // The table only: the loaded preferences stay as they are.
    deleteTableGroup(*this, "windMain.DeleteAllDocumentPreferences",
                     {{"ShowPreferences", "Document Preferences (ShowPreferences)"}});
}

void windMain::DeleteAllConsoleFixtureProfiles()
{
    deleteTableGroup(*this, "windMain.DeleteAllConsoleFixtureProfiles",
                     {{"Console_FixtureProfiles", "Console Fixture Profiles (Console_FixtureProfiles)"}});
}

void windMain::DeleteAllProductionInfo()
{
    deleteTableGroup(*this, "windMain.DeleteAllProductionInfo", {{"ProductionInfo", "production info (ProductionInfo)"}});
}

void windMain::DeleteAllProfileData()
{
    deleteTableGroup(*this, "windMain.DeleteAllProfileData",
                     {{"Profile_FixtureProfiles", "document fixture profiles"},
                      {"Profile_WheelLoad", "document fixture profile wheel loads"}});
}

void windMain::DeleteAllConsoleGroups()
{
    deleteTableGroup(*this, "windMain.DeleteAllConsoleGroups", {{"Groups", "console Group data"}});
}

void windMain::DeleteAllConsolePresetData_LastImport()
{
    deleteTableGroup(*this, "windMain.DeleteAllConsolePresetData_LastImport",
                     {{"PresetData_LastImport", "Preset Last Import data (PresetData_LastImport)"}});
}

void windMain::DeleteAllRigCheckData()
{
    deleteTableGroup(*this, "windMain.DeleteAllRigCheckData", {{"RigCheck", "Rig Check data (RigCheck)"}});
}

void windMain::DeleteAllConsoleEffectData()
{
    deleteTableGroup(*this, "windMain.DeleteAllConsoleEffectData",
                     {{"MA2_Effect", "MA2 Effect Data (MA2_Effect)"},
                      {"MA2_EffectData", "MA2 Effect Data (MA2_EffectData)"},
                      {"MA2_EffectLine", "MA2 Effect Data (MA2_EffectLine)"},
                      {"MA2_Form", "MA2 Effect Data (MA2_Form)"}});
}

void windMain::DeleteAllConsoleFixtureTypes()
{
    deleteTableGroup(*this, "windMain.DeleteAllConsoleFixtureTypes", {{"FixtureTypes", "Console Fixture Types (FixtureTypes)"}});
}

// ---- Rig update from the console patch ----
// The updates themselves arrive with the rig update subsystem; until then
// each hands its options to the dialog table, whose default logs the call.

void windMain::UpdateRigDataFromConsolePatch(const CPatchUpdateDlogState& options)
{
    MainWindowDialogs::Open(QStringLiteral("UpdateRigDataFromConsolePatch"), *this, {QVariant::fromValue(options)});
}

void windMain::UpdateRigDataFromConsolePatchEOS(const CPatchUpdateDlogState& options)
{
    MainWindowDialogs::Open(QStringLiteral("UpdateRigDataFromConsolePatchEOS"), *this, {QVariant::fromValue(options)});
}

void windMain::UpdateRigDataFromConsolePatchMA2(const CPatchUpdateDlogState& options)
{
    MainWindowDialogs::Open(QStringLiteral("UpdateRigDataFromConsolePatchMA2"), *this, {QVariant::fromValue(options)});
}

void windMain::UpdateRigDataFromConsolePatchMA3(const CPatchUpdateDlogState& options)
{
    MainWindowDialogs::Open(QStringLiteral("UpdateRigDataFromConsolePatchMA3"), *this, {QVariant::fromValue(options)});
}

void windMain::UpdateRigDataFromConsolePatchVx76(const CPatchUpdateDlogState& options)
{
    MainWindowDialogs::Open(QStringLiteral("UpdateRigDataFromConsolePatchVx76"), *this, {QVariant::fromValue(options)});
}

void windMain::UpdateRigDataFromConsolePatchHog4(const CPatchUpdateDlogState& options)
{
    MainWindowDialogs::Open(QStringLiteral("UpdateRigDataFromConsolePatchHog4"), *this, {QVariant::fromValue(options)});
}

// ---- Rig text import ----

void windMain::ImportRigTextFile(const FolderItem& file, const QString& delimiter, bool ignoreFirstRecord,
                                 bool lightwrightFormatting)
{
    if (!file.IsValid() || !file.Exists()) {
        logImportLine(*this, QStringLiteral("Importing Rig Text File FAIL - No File"), true);
        MakeShowDocumentDirty();
        return;
    }
    // The import run arrives with the rig text subsystem.
    MainWindowDialogs::Open(QStringLiteral("ImportRigTextFile"), *this,
                            {file.NativePath(), delimiter, ignoreFirstRecord, lightwrightFormatting});
}

QString windMain::GetDBFieldNameForUserFieldName(const QString& fieldName) const
{
    return ShowDBQuery::Renamed("windMain.GetDBFieldNameForUserFieldName",
                                [&] { return RigTextFieldCatalogue::GetDBFieldNameForUserFieldName(fieldName); });
}
