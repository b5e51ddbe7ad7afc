// The import's copy: the attach, the removals, the one transaction around the
// copies, the table copy statement and the preset documentation merge.

#include "imports/orv/modORVImport.h"

#include "common/modAppGlobals.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "imports/ConsoleDataOps.h"
#include "imports/KeptImportRows.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace modORVImport {

namespace {

using DeleteOp = bool (*)(DocContext&, QStringList& done, QString* error);

// A section, the removals that empty it before its copies, and whether it is
// the preset documentation (emptied only for the copy, never for the merge).
struct Section {
    bool ImportSession::*choice;
    std::vector<DeleteOp> deletions;
    bool presetDocumentation = false;
};

const std::vector<Section>& sections()
{
    using namespace ConsoleDataOps;
    static const std::vector<Section> list{
        {&ImportSession::mImportRigData, {DeleteAllRigDataInTransaction, DeleteAllProfileDataInTransaction}},
        {&ImportSession::mImportWheelLoads, {DeleteAllWheelLoadsInTransaction}},
        {&ImportSession::mImportPresetDocumentation, {DeleteAllPresetDocumentationInTransaction}, true},
        {&ImportSession::mImportCueListInfo, {DeleteAllCueListInfoInTransaction}},
        {&ImportSession::mImportReportTemplates, {DeleteAllDocumentReportTemplatesInTransaction}},
        {&ImportSession::mImportPreferences, {DeleteAllDocumentPreferencesInTransaction}},
        {&ImportSession::mImportConsoleFixtureProfiles, {DeleteAllConsoleFixtureProfilesInTransaction}},
        {&ImportSession::mImportProductionInfo, {DeleteAllProductionInfoInTransaction}},
        // The rig checks and timecode lists go too: their copied rows keep
        // their keys, which the show's own rows would otherwise refuse.
        {&ImportSession::mImportConsoleData,
         {DeleteAllConsoleCueDataInTransaction, DeleteAllConsoleEffectDataInTransaction,
          DeleteAllConsoleFixtureTypesInTransaction, DeleteAllConsoleGroupsInTransaction, DeleteAllConsolePatchDataInTransaction,
          DeleteAllConsolePresetDataInTransaction, DeleteAllConsolePresetData_LastImportInTransaction,
          DeleteAllRigCheckDataInTransaction, DeleteAllTimecodeListsInTransaction}},
    };
    return list;
}

bool anyChosen(const ImportSession& s)
{
    // The merge flag is a form of the preset documentation, not a section.
    return s.mImportRigData || s.mImportWheelLoads || s.mImportPresetDocumentation || s.mImportCueListInfo
           || s.mImportReportTemplates || s.mImportPreferences || s.mImportConsoleFixtureProfiles || s.mImportProductionInfo
           || s.mImportConsoleData;
}

void logError(ImportLogSink& log, const QString& debugText, const QString& logText)
{
    DebugLog::write(debugText);
    log.LogText(logText, true);
}

// Functions the other document's schema names (in defaults, say) run only when
// they are harmless while it is attached; the setting is put back afterwards.
class UntrustedSchema {
public:
    explicit UntrustedSchema(SQLiteDatabase& db) : mDb(db)
    {
        auto rs = db.SQLSelect(QStringLiteral("PRAGMA trusted_schema"));
        mWasTrusted = rs && rs->RecordCount() > 0 && rs->IdxField(1)->IntegerValue() != 0;
        if (mWasTrusted)
            db.SQLExecute(QStringLiteral("PRAGMA trusted_schema = OFF"));
    }
    ~UntrustedSchema()
    {
        if (mWasTrusted)
            mDb.SQLExecute(QStringLiteral("PRAGMA trusted_schema = ON"));
    }
    UntrustedSchema(const UntrustedSchema&) = delete;
    UntrustedSchema& operator=(const UntrustedSchema&) = delete;

private:
    SQLiteDatabase& mDb;
    bool mWasTrusted = false;
};

// A larger page cache for the show while the import writes: the copies go
// into one transaction, and with the default cache its pages (the rows and
// the indexes they update) are written out and read back over and over. The
// show's own setting is put back afterwards.
class ImportCache {
public:
    explicit ImportCache(SQLiteDatabase& db) : mDb(db)
    {
        auto rs = db.SQLSelect(QStringLiteral("PRAGMA main.cache_size"));
        if (!rs || rs->RecordCount() < 1)
            return;
        mPrevious = rs->IdxField(1)->IntegerValue();
        // Negative sizes count KiB, positive ones pages.
        const int64_t previousKiB = mPrevious < 0 ? -mPrevious : mPrevious * pageKiB(db);
        if (previousKiB >= kImportCacheKiB)
            return;
        mChanged = db.SQLExecute(QStringLiteral("PRAGMA main.cache_size = -%1").arg(kImportCacheKiB));
    }
    ~ImportCache()
    {
        if (mChanged)
            mDb.SQLExecute(QStringLiteral("PRAGMA main.cache_size = %1").arg(mPrevious));
    }
    ImportCache(const ImportCache&) = delete;
    ImportCache& operator=(const ImportCache&) = delete;

private:
    static constexpr int64_t kImportCacheKiB = 64 * 1024;
    static int64_t pageKiB(SQLiteDatabase& db)
    {
        auto rs = db.SQLSelect(QStringLiteral("PRAGMA main.page_size"));
        return rs && rs->RecordCount() > 0 ? std::max<int64_t>(1, rs->IdxField(1)->IntegerValue() / 1024) : 4;
    }

    SQLiteDatabase& mDb;
    int64_t mPrevious = 0;
    bool mChanged = false;
};

// Detaches the import document on every road once it is attached; SQLite
// refuses that inside a transaction, so this outlives the transaction guard.
// Its outcome is not looked at: nothing of the import depends on it.
class Attachment {
public:
    explicit Attachment(std::shared_ptr<SQLiteDatabase> db) : mDb(std::move(db)) {}
    ~Attachment() { mDb->SQLExecute(QStringLiteral("DETACH DATABASE ") + SQLiteDatabase::QuoteIdentifier(kImportSchema)); }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

private:
    std::shared_ptr<SQLiteDatabase> mDb;
};

QString qualified(const QString& schema, const QString& table)
{
    return SQLiteDatabase::QuoteIdentifier(schema) + QLatin1Char('.') + SQLiteDatabase::QuoteIdentifier(table);
}

// The table's columns in their order; empty when it cannot be read.
QStringList columnNames(SQLiteDatabase& db, const QString& schema, const QString& table)
{
    QStringList names;
    auto rs = db.SQLSelect(QStringLiteral("PRAGMA ") + SQLiteDatabase::QuoteIdentifier(schema) + QStringLiteral(".table_info(")
                           + SQLiteDatabase::QuoteIdentifier(table) + QLatin1Char(')'));
    if (!rs)
        return names;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        names << rs->FieldText(QStringLiteral("name"));
    return names;
}

// Whether the show takes the document's console, tried in a level taken back
// at once, as every console import tries it before it removes anything. The
// document's format is tried also when it names no console (0): the copy
// writes it all the same, and a show may refuse that too.
bool showTakesConsole(const DocContext& console, QString& refusal)
{
    KeptImportRows trial;
    return trial.MarkShowWith(
        console.db, [&console](QString& reason) { return ConsoleDataOps::WriteConsoleInLevel(console, std::nullopt, reason); },
        refusal);
}

} // namespace

const std::vector<TableStep>& TableSteps()
{
    static const std::vector<TableStep> steps = [] {
        using S = ImportSession;
        std::vector<TableStep> out;
        // "<label> (<table>)" in all three texts; the success line ends with a
        // full stop in the later sections only.
        auto add = [&out](bool S::*choice, const QString& table, const QString& label, bool fullStop,
                          TableStep::Form form = TableStep::Form::Any) {
            const QString what = label + QStringLiteral(" (") + table + QStringLiteral("): ");
            out.push_back({choice, table, QStringLiteral("Failed to copy ") + what,
                           QStringLiteral("Import Show - ERROR Failed to copy ") + what,
                           QStringLiteral("Import Show - Imported ") + label + QStringLiteral(" (") + table
                               + (fullStop ? QStringLiteral(").") : QStringLiteral(")")),
                           TableStep::Kind::Copy, form});
        };
        add(&S::mImportRigData, QStringLiteral("Fixtures"), QStringLiteral("Rig Data"), false);
        add(&S::mImportRigData, QStringLiteral("Profile_FixtureProfiles"), QStringLiteral("Rig Data"), false);
        add(&S::mImportRigData, QStringLiteral("Profile_WheelLoad"), QStringLiteral("Rig Data"), false);
        add(&S::mImportWheelLoads, QStringLiteral("WheelLoad"), QStringLiteral("Wheel Loads"), false);
        add(&S::mImportWheelLoads, QStringLiteral("Gobo_GoboLib"), QStringLiteral("Wheel Loads"), false);
        add(&S::mImportPresetDocumentation, QStringLiteral("PresetData_PresetInfo"), QStringLiteral("Preset Documentation Data"),
            false, TableStep::Form::CopyForm);
        out.push_back({&S::mImportPresetDocumentation, QStringLiteral("PresetData_PresetInfo"),
                       QStringLiteral("Failed to merge Preset Documentation Data (PresetData_PresetInfo): "),
                       QStringLiteral("ERROR Failed to merge Preset Documentation Data (PresetData_PresetInfo): "),
                       QStringLiteral("Import Show - Imported (Merge) Preset Documentation Data (PresetData_PresetInfo)"),
                       TableStep::Kind::Merge, TableStep::Form::MergeForm});
        add(&S::mImportPresetDocumentation, QStringLiteral("PresetOrder"), QStringLiteral("Preset Documentation Data"), false,
            TableStep::Form::CopyForm);
        add(&S::mImportCueListInfo, QStringLiteral("CueList_CueInfo"), QStringLiteral("Cue List Info"), true);
        out.back().errorText = QStringLiteral("Import Show - ERROR Failed to copyCue List Info (CueList_CueInfo): ");
        add(&S::mImportReportTemplates, QStringLiteral("ReportTemplates"), QStringLiteral("Document Report Templates"), true);
        add(&S::mImportPreferences, QStringLiteral("ShowPreferences"), QStringLiteral("Document Preferences"), true);
        add(&S::mImportConsoleFixtureProfiles, QStringLiteral("Console_FixtureProfiles"),
            QStringLiteral("Console Fixture Profiles"), true);
        add(&S::mImportProductionInfo, QStringLiteral("ProductionInfo"), QStringLiteral("Production Information"), true);
        for (const char* table : {"CueData", "CueList", "PresetData", "Patch", "Groups", "RigCheck", "MA2_Effect",
                                  "MA2_EffectData", "MA2_EffectLine", "MA2_Form", "TimecodeList", "FixtureTypes"})
            add(&S::mImportConsoleData, QString::fromLatin1(table), QStringLiteral("Console Data"), true);
        return out;
    }();
    return steps;
}

bool ImportTables(ImportSession& session, DocContext& ctx, bool priorityReverse)
{
    if (!anyChosen(session))
        return false;
    const std::shared_ptr<SQLiteDatabase> db = ctx.db;
    if (session.mImportTempFile.isEmpty() || !QFileInfo::exists(session.mImportTempFile) || !db || !db->IsConnected())
        return false;
    if (!ctx.log)
        throw NilObjectException(QStringLiteral("modORVImport.ImportTables - the document has no import log"));
    ImportLogSink& log = *ctx.log;

    UntrustedSchema untrusted(*db);
    ImportCache cache(*db);
    bool error = false;
    // Why the show holds nothing of the file, once its transaction is taken back.
    QString takenBack;
    std::optional<Attachment> attachment;
    auto attach = db->Prepare(QStringLiteral("ATTACH DATABASE ?1 AS ") + SQLiteDatabase::QuoteIdentifier(kImportSchema));
    if (!attach || !attach->SQLExecute({session.mImportTempFile})) {
        takenBack = db->ErrorMessage();
        logError(log, QStringLiteral("Failed to attach import database to the show database."),
                 QStringLiteral("Failed to attach import database to the show database: ") + takenBack);
        error = true;
    } else {
        attachment.emplace(db);
    }

    // The console goes in with the copied rows; a show that will not take it
    // keeps the file out before anything is removed or copied.
    if (session.mImportConsoleData) {
        DocContext console = ctx;
        console.consoleDataFormat = session.mImportConsoleDataFormat;
        console.consoleControlType = session.mImportConsoleDataControlType;
        QString refusal;
        if (!showTakesConsole(console, refusal)) {
            for (const QString& line : {ConsoleDataOps::ConsoleKeptOutText(), refusal})
                logError(log, QStringLiteral("Import Show - ERROR ") + line, QStringLiteral("Import Show - ERROR ") + line);
            session.mImportKeptOut = session.mImportConsoleKeptOut = true;
            session.mImportKeptOutReason = refusal;
            return true;
        }
    }

    // The chosen sections are emptied inside the copies' transaction: whatever
    // fails or is refused after them (a copy, the console, the commit that
    // another program's read holds back, a full disk) takes the removals back
    // with the copies, and the show stays as it was. Emptied on their own, the
    // sections would be lost for a file that never came in. The outcome of the
    // begin is not looked at: without a transaction each step stands on its
    // own, and one the database refuses fails its step.
    SQLiteTransaction guard(db);
    // A step that went through while SQLite ended the transaction by itself
    // (a full disk) must not be followed by writes outside it.
    auto stillOpen = [&] {
        if (error || !guard.Began())
            return;
        try {
            ConsoleDataOps::RequireTransaction(guard, ctx, QStringLiteral("Import Show - ERROR "));
        } catch (const DatabaseException& e) {
            logError(log, e.message(), e.message());
            takenBack = e.message();
            error = true;
        }
    };

    // What each removal logs waits for the commit too.
    QStringList done;
    for (const Section& section : sections()) {
        if (error)
            break;
        if (!(session.*section.choice) || (section.presetDocumentation && session.mImportPresetDocumentationMerge))
            continue;
        for (DeleteOp deletion : section.deletions) {
            if (deletion(ctx, done, &session.mImportKeptOutReason))
                continue;
            // Refused before anything was copied: told as a file kept out.
            guard.Rollback();
            session.mImportKeptOut = guard.Began();
            if (session.mImportKeptOut) {
                const QString line = QStringLiteral("Import Show - ERROR ") + ConsoleDataOps::FileKeptOutText();
                logError(log, line, line);
            } else {
                // Without a transaction each removal stood on its own, and
                // those before the refused one are stored.
                for (const QString& line : done)
                    log.LogText(line, false);
            }
            return true;
        }
        stillOpen();
    }

    // What each copy logs waits for the commit: taken back, nothing of it was imported.
    QStringList imported;
    for (const TableStep& step : TableSteps()) {
        if (error)
            break;
        if (!(session.*step.choice))
            continue;
        if ((step.form == TableStep::Form::CopyForm && session.mImportPresetDocumentationMerge)
            || (step.form == TableStep::Form::MergeForm && !session.mImportPresetDocumentationMerge))
            continue;
        QString failure;
        if (step.kind == TableStep::Kind::Merge) {
            // A merge that raises (a document whose entries lack a column, say)
            // fails its step: let through, it would end the whole session.
            try {
                failure = MergePresetData_PresetInfo(db, kImportSchema, priorityReverse);
            } catch (const OrvException& e) {
                failure = e.message();
            }
        } else {
            failure = CopyTable(db, step.table, kImportSchema);
        }
        if (failure.isEmpty()) {
            imported << step.successText;
        } else {
            logError(log, step.debugText + failure, step.errorText + failure);
            takenBack = failure;
            error = true;
        }
        stillOpen();
    }

    if (!error && session.mImportConsoleData) {
        // In the import's transaction, with the rows it goes with; a refusal
        // is logged and told once, after the transaction is taken back.
        ctx.consoleDataFormat = session.mImportConsoleDataFormat;
        ctx.consoleControlType = session.mImportConsoleDataControlType;
        QString reason;
        if (!ConsoleDataOps::WriteConsoleInLevel(ctx, std::nullopt, reason)) {
            logError(log, QStringLiteral("Import Show - ERROR ") + reason, QStringLiteral("Import Show - ERROR ") + reason);
            session.mImportConsoleKeptOut = true;
            takenBack = reason;
            error = true;
        }
        stillOpen();
    }

    bool commitRefused = false;
    if (error) {
        guard.Rollback();
    } else if (guard.Began() && !guard.Commit()) {
        const QString reason = db->ErrorMessage();
        logError(log, QStringLiteral("Failed to commit Import: ") + reason,
                 QStringLiteral("Import Show - ERROR Failed to commit Import: ") + reason);
        // Another program's read held back the removals with the copies.
        commitRefused = db->Refused();
        // A refused commit may leave the transaction open: nothing of it stays.
        guard.Rollback();
        takenBack = reason;
        error = true;
    }
    if (!error) {
        for (const QString& line : done + imported)
            log.LogText(line, false);
        return false;
    }
    if (!guard.Began()) {
        // Each step stood on its own: the removals are stored, the copies that failed not.
        for (const QString& line : done)
            log.LogText(line, false);
        session.mImportConsoleKeptOut = false;
        return true;
    }
    // Taken back whole: the show holds nothing of the file and is as it was.
    // A refused commit held back the removals too, which is told as for any
    // import whose removals the show would not take.
    const bool removalsRefused = commitRefused && !done.isEmpty();
    if (removalsRefused)
        for (const QString& line : ConsoleDataOps::RefusedRemovalLines(done, takenBack))
            log.LogText(line, true);
    const QString line = QStringLiteral("Import Show - ERROR ")
                         + (session.mImportConsoleKeptOut ? ConsoleDataOps::ConsoleKeptOutText()
                            : removalsRefused             ? ConsoleDataOps::FileKeptOutText()
                                                          : ConsoleDataOps::NothingStoredText());
    logError(log, line, line);
    session.mImportKeptOut = true;
    session.mImportTakenBack = !removalsRefused;
    session.mImportKeptOutReason = takenBack;
    return true;
}

QString CopyTableStatement(const QStringList& columns, const QString& tableName, const QString& schemaName)
{
    // The target's columns by their bare names on both sides: a column the
    // source lacks fails the statement with its name.
    const QString list = columns.join(QLatin1Char(','));
    return QStringLiteral("INSERT INTO ") + tableName + QLatin1Char('(') + list + QStringLiteral(") SELECT ") + list
           + QStringLiteral(" FROM ") + schemaName + QLatin1Char('.') + tableName;
}

QString CopyTable(const std::shared_ptr<SQLiteDatabase>& targetDB, const QString& tableName, const QString& schemaName)
{
    if (!targetDB || tableName.isEmpty() || schemaName.isEmpty())
        return {};
    // The target table's columns, as the show itself has them.
    const QStringList columns = columnNames(*targetDB, QStringLiteral("main"), tableName);
    if (columns.isEmpty())
        return QStringLiteral("Enable to get table field schema.");
    auto statement = targetDB->Prepare(CopyTableStatement(columns, tableName, schemaName));
    if (!statement || !statement->SQLExecute())
        return targetDB->ErrorMessage();
    return {};
}

QString MergePresetData_PresetInfo(const std::shared_ptr<SQLiteDatabase>& db, const QString& schemaName, bool priorityReverse)
{
    if (!db || schemaName.isEmpty())
        return {};
    const QString table = CPresetData_PresetInfo::kTableName;
    try {
        auto select = [&](const QString& sql, const QVariantList& values) {
            auto stmt = db->Prepare(sql);
            auto rs = stmt ? stmt->SQLSelect(values) : nullptr;
            if (!rs)
                throw DatabaseException(db->ErrorMessage());
            return rs;
        };
        // An entry of the other document, read in one go with its photos as
        // they are stored (a photo is never decoded or re-encoded here).
        const QString source = qualified(schemaName, table);
        auto entryQuery = db->Prepare(QStringLiteral("SELECT * FROM ") + source + QStringLiteral(" WHERE \"UUID\" = ?"));
        if (!entryQuery)
            throw DatabaseException(db->ErrorMessage());
        auto loadSource = [&](CPresetData_PresetInfo& entry, const QString& uuid) {
            entry.ChangeDatabase(db, schemaName, table);
            entry.SetUUID(uuid);
            if (uuid.isEmpty())
                return;
            auto rs = entryQuery->SQLSelect({uuid});
            if (!rs)
                throw DatabaseException(db->ErrorMessage());
            entry.LoadFromRecordSet(rs.get());
        };
        QString result;
        bool presetSaved = false;
        auto presets = select(QStringLiteral("SELECT UUID FROM ") + source + QStringLiteral(" WHERE IsChannelEntry = 0"), {});
        for (; !presets->AfterLastRow(); presets->MoveNext()) {
            CPresetData_PresetInfo preset;
            loadSource(preset, presets->IdxField(1)->StringValue());
            const QString sourceUUID = preset.GetUUID();
            if (sourceUUID.isEmpty()) {
                modAppGlobals::WriteDebugLog(
                    QStringLiteral("modORVImport.MergePresetData_PresetInfo - sourcePresetUUID was empty"), true);
                continue;
            }
            preset.ChangeDatabase(db, table); // new, under a new UUID
            preset.Save();
            if (preset.Error()) {
                modAppGlobals::WriteDebugLog(
                    QStringLiteral("modORVImport.MergePresetData_PresetInfo presetObject.Save() error - ")
                        + preset.ErrorMessage(),
                    true);
                result = QStringLiteral("Saving preset error -") + preset.ErrorMessage();
            } else {
                presetSaved = true;
            }
            auto channels = select(QStringLiteral("SELECT UUID FROM ") + source
                                       + QStringLiteral(" WHERE IsChannelEntry = 1 AND PresetUUID = ?"),
                                   {sourceUUID});
            for (; !channels->AfterLastRow(); channels->MoveNext()) {
                CPresetData_PresetInfo channel;
                loadSource(channel, channels->IdxField(1)->StringValue());
                channel.ChangeDatabase(db, table);
                channel.PresetUUID = preset.GetUUID();
                channel.Save();
                if (channel.Error()) {
                    modAppGlobals::WriteDebugLog(
                        QStringLiteral("modORVImport.MergePresetData_PresetInfo channelObject.Save() error - ")
                            + channel.ErrorMessage(),
                        true);
                    result = QStringLiteral("Saving channel error -") + channel.ErrorMessage();
                }
            }
        }
        presets->Close();
        if (!presetSaved)
            return result;

        // The order column alone is written: the entries' photos stay where they are.
        auto entries = select(QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 ORDER BY "
                                             "PresetIDAsNumeric, PresetType, Priority")
                                  + (priorityReverse ? QString() : QStringLiteral(" DESC")),
                              {});
        auto update = db->Prepare(QStringLiteral("UPDATE PresetData_PresetInfo SET PresetOrder=? WHERE UUID=?"));
        if (!update)
            throw DatabaseException(db->ErrorMessage());
        qint64 counter = 1;
        for (; !entries->AfterLastRow(); entries->MoveNext()) {
            const QString uuid = entries->IdxField(1)->StringValue();
            if (uuid.isEmpty())
                continue;
            if (!update->SQLExecute({counter, uuid})) {
                modAppGlobals::WriteDebugLog(
                    QStringLiteral("modORVImport.MergePresetData_PresetInfo Sort presetSortObject.Save() error - ")
                        + db->ErrorMessage(),
                    true);
                result = QStringLiteral("Sort saving preset error -") + db->ErrorMessage();
            }
            ++counter;
        }
        return result;
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("modORVImport.MergePresetData_PresetInfo"));
        throw;
    }
}

} // namespace modORVImport
