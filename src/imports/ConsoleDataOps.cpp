/*
 * Writes what a console import keeps in the show database beside its data rows (console format,
 * control type, import log, imported file name) and removes the rows an import replaces. Version
 * writes go to row 1 of VersionInfo, which must already exist. Table removals are described by
 * constant lists and run through deleteTableGroup(), whose result lines go to the log or to lists
 * the caller holds until its transaction is settled. RemoveReplacedRows() supplies such a
 * transaction around a removal passed in as a callback. Failure reasons come from the connection's
 * last error, so they are read before a rollback.
 */
#include "imports/ConsoleDataOps.h"

#include "common/modAppGlobals.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "imports/DocContext.h"
#include "imports/KeptImportRows.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"

#include <QCoreApplication>
#include <QThread>
#include <initializer_list>
#include <span>

namespace {

const QString kVersionRowMissing = QStringLiteral("Unable to get Show data Database version/format.");

bool onMainThread()
{
    // instance() is null while no application object exists; that counts as not being on the main
    // thread, so no box is attempted then.
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// A message box on the main thread; a worker opens no window, so there the
// message becomes an error line of the import's log.
void tellUser(const DocContext& ctx, const QString& text)
{
    // Without a log in the context a worker's text still reaches the debug log, so it is not lost.
    if (onMainThread())
        Prompts::instance().MsgBox(text);
    else if (ctx.log)
        ctx.log->LogText(text, true);
    else
        modAppGlobals::WriteDebugLog(text, true);
}

// A write the show refused is taken back before it is told: a level left open
// while the box is up holds the show file locked against every other
// program's read until the user closes it. Rows a refused commit kept stay
// kept for the run's next commit.
void endBeforeTelling(SQLiteTransaction& transaction)
{
    if (transaction.IsOpen() && !transaction.Kept())
        transaction.Rollback();
}

// Covers a null pointer too, so code may use the connection directly after a true result.
bool connected(const std::shared_ptr<SQLiteDatabase>& db) { return db && db->IsConnected(); }

// The values are bound to the ? marks in order, so quotes in a file name or log text need no
// escaping. A statement that cannot be prepared counts as a failed write, like one that cannot be
// run.
bool execute(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql, const QVariantList& values)
{
    auto statement = db->Prepare(sql);
    return statement && statement->SQLExecute(values);
}

// An UPDATE that matches no row is no error in SQLite, so without this question a write to a
// missing version row would look like a success. A select that fails also answers false and is
// then reported as a missing row.
bool hasVersionRow(const std::shared_ptr<SQLiteDatabase>& db)
{
    auto rs = db->SQLSelect(QStringLiteral("SELECT rowid FROM VersionInfo WHERE rowid = 1"));
    return rs && rs->RecordCount() > 0;
}

// Writes one column of the version record: false when the show holds no
// version row or refused the write. Without a connection the nil-object
// failure goes to the caller, the context's copy already changed.
bool writeVersionColumn(const DocContext& ctx, const QString& column, const QVariant& value, const QString& failure)
{
    if (!connected(ctx.db))
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    if (!hasVersionRow(ctx.db)) {
        tellUser(ctx, kVersionRowMissing);
        return false;
    }
    // A ? can stand for a value but not for a column name, so the column is quoted into the text
    // and only the value is bound.
    if (!execute(ctx.db,
                 QStringLiteral("UPDATE VersionInfo SET ") + SQLiteDatabase::QuoteIdentifier(column)
                     + QStringLiteral(" = ? WHERE rowid = 1"),
                 {value})) {
        tellUser(ctx, failure);
        return false;
    }
    return true;
}

// One column of the version record, in the level open on the connection;
// nothing told: false with the setter's message and the show's reason, on one
// line, as an import logs it.
bool writeQuietly(const std::shared_ptr<SQLiteDatabase>& db, const QString& column, const QVariant& value, const QString& failure,
                  QString& reason)
{
    // Does not look for the version row itself; WriteConsoleInLevel() checks once before it writes
    // both columns.
    if (execute(db,
                QStringLiteral("UPDATE VersionInfo SET ") + SQLiteDatabase::QuoteIdentifier(column)
                    + QStringLiteral(" = ? WHERE rowid = 1"),
                {value}))
        return true;
    // Gives for example "Unable to change console format. - database is locked".
    reason = failure + QStringLiteral(" - ") + db->ErrorMessage();
    return false;
}

// The production's row: only the first ProductionInfo row is the
// production's, and a show may have none yet (a select that fails finds none).
std::optional<int64_t> productionRow(SQLiteDatabase& db)
{
    const QString sql = QStringLiteral("SELECT * FROM ProductionInfo");
    auto rs = db.SQLSelect(sql);
    if (!rs)
        ShowDBQuery::LogSelectError(db, sql);
    if (!ShowDBQuery::HasRows(rs))
        return std::nullopt;
    // The key lets the update address this one row, however many the table holds.
    return rs->Field(QStringLiteral("rowID"))->IntegerValue();
}

// The production's imported file name: into its row, or a new row when there
// is none; nothing told, false with the message and the show's reason.
bool writeImportFileName(const std::shared_ptr<SQLiteDatabase>& db, const QString& fileName, QString& reason)
{
    if (const auto row = productionRow(*db)) {
        // The cast picks a type QVariant can be built from without doubt; int64_t is plain long on
        // some platforms, where the conversion would be ambiguous.
        if (execute(db, QStringLiteral("UPDATE ProductionInfo SET ProductionImportFileName = ? WHERE rowid = ?"),
                    {fileName, qint64(*row)}))
            return true;
        reason = QStringLiteral("Error updating ProductionInfo database. - ") + db->ErrorMessage();
        return false;
    }
    if (execute(db, QStringLiteral("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES (?)"), {fileName}))
        return true;
    reason = QStringLiteral("Error inserting into ProductionInfo database. - ") + db->ErrorMessage();
    return false;
}

// A table and the words of its log lines: "Deleted all <words>." or
// "ERROR Deleting <words> - " followed by the reason.
struct TableGroupEntry {
    // Plain literals allow the lists below to be constexpr. They are read as Latin-1, so keep
    // other characters out of them.
    const char* table;
    const char* words;
};

// True when every table was emptied; else the first failure's text goes to `firstError`.
// With `doneLines` the success lines go there instead of the log, with
// `errorLines` the error lines.
bool deleteTableGroup(DocContext& ctx, const char* operation, std::span<const TableGroupEntry> tables,
                      QString* firstError = nullptr, QStringList* doneLines = nullptr, QStringList* errorLines = nullptr)
{
    // Stays true until the first table fails. It is both the result and the guard that keeps a
    // later failure from overwriting `firstError`.
    bool all = true;
    ShowDBQuery::Renamed(operation, [&] {
        // A failure does not stop the loop. If CueList is refused and CueData is emptied, the
        // lines are "ERROR Deleting console Cue List data - <reason>" and "Deleted all console Cue
        // data.", and the result is false. A caller that wants all or nothing has to roll back.
        for (const TableGroupEntry& entry : tables) {
            const QString words = QString::fromLatin1(entry.words);
            QString error;
            if (ShowDBTools::DeleteDBTableData(ctx.db, QString::fromLatin1(entry.table), error)) {
                const QString done = QStringLiteral("Deleted all ") + words + QStringLiteral(".");
                // The log is used only where no list takes the line, so `ctx.log` must be set
                // unless both lists are passed.
                if (doneLines)
                    doneLines->append(done);
                else
                    ctx.log->LogText(done, false);
                continue;
            }
            const QString line = QStringLiteral("ERROR Deleting ") + words + QStringLiteral(" - ") + error;
            if (errorLines)
                errorLines->append(line);
            else
                ctx.log->LogText(line, true);
            // `firstError` is written on failure only; after success it still holds what the
            // caller put there, so test the return value and not the text.
            if (all && firstError)
                *firstError = error;
            all = false;
        }
    });
    return all;
}

// Lets callers write the entries in braces, which a span parameter does not accept directly. The
// array behind the braces lives until the full call ends, so the span made from it stays valid
// throughout.
bool deleteTableGroup(DocContext& ctx, const char* operation, std::initializer_list<TableGroupEntry> tables,
                      QString* firstError = nullptr, QStringList* doneLines = nullptr, QStringList* errorLines = nullptr)
{
    return deleteTableGroup(ctx, operation, std::span(tables.begin(), tables.size()), firstError, doneLines, errorLines);
}

// A removal: the operation its failures are raised under and its tables, in order.
struct Removal {
    // The span only points at its entries, so they must outlive the Removal. The constant arrays
    // below have static storage and meet this.
    const char* operation;
    std::span<const TableGroupEntry> tables;
};

// Its success lines logged at once, or with `done` held there.
bool removeTables(DocContext& ctx, const Removal& removal, QStringList* done = nullptr, QString* error = nullptr)
{
    // No list for error lines is passed on, so these reach the log at once even when `done` holds
    // the success lines back. A rollback would make a success line untrue, but an error line stays
    // true. Note that the order of `done` and `error` is the reverse of deleteTableGroup()'s.
    return deleteTableGroup(ctx, removal.operation, removal.tables, error, done);
}

// A reason that is empty or only blanks adds no second line.
QString sentenceAndReason(const QString& sentence, const QString& reason)
{
    const QString told = reason.trimmed();
    return told.isEmpty() ? sentence : sentence + fw::EndOfLine() + told;
}

} // namespace

namespace ConsoleDataOps {

void TellUser(const DocContext& ctx, const QString& text) { tellUser(ctx, text); }

bool SetConsoleDataFormat(DocContext& ctx, int64_t format)
{
    // The context changes before the write and is not put back when the show refuses it, so after
    // a false result the context holds the new format and the show still the old one.
    ctx.consoleDataFormat = format;
    return writeVersionColumn(ctx, QStringLiteral("ConsoleDataFormat"), QVariant(qint64(format)),
                              QStringLiteral("Unable to change console format."));
}

bool SetConsoleControlType(DocContext& ctx, const QString& controlType)
{
    // Same order as for the format: the context first, then the show.
    ctx.consoleControlType = controlType;
    return writeVersionColumn(ctx, QStringLiteral("ConsoleDataControlType"), QVariant(controlType),
                              QStringLiteral("Unable to change console control type."));
}

// Does nothing without a connection, where the setters above throw. `tellRefusal` silences only
// the message about a refused write; a missing version row is told either way.
void SaveImportLog(DocContext& ctx, const QString& logText, bool tellRefusal)
{
    if (!connected(ctx.db))
        return;
    if (!hasVersionRow(ctx.db)) {
        tellUser(ctx, kVersionRowMissing);
        return;
    }
    SQLiteTransaction transaction(ctx.db);
    // The chain stops at the first refusal, so the commit is tried only after the update went
    // through, and a failed begin, update or commit all end in the same branch below.
    const bool saved
        = transaction.Began()
          && execute(ctx.db, QStringLiteral("UPDATE VersionInfo SET ConsoleDataImportLog = ? WHERE rowid = 1"), {logText})
          && transaction.Commit();
    if (!saved) {
        endBeforeTelling(transaction);
        if (tellRefusal)
            tellUser(ctx, QStringLiteral("Unable to update import log into database."));
    }
}

// Opens no transaction of its own. The writes run one after another and stop at the first refusal,
// so on false the format may already be written while the control type is not; the caller has to
// roll its level back.
bool WriteConsoleInLevel(const DocContext& ctx, const std::optional<QString>& fileName, QString& reason)
{
    if (!connected(ctx.db))
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    if (!hasVersionRow(ctx.db)) {
        reason = kVersionRowMissing;
        return false;
    }
    // Without a file name ProductionInfo is left alone. An empty string is still a name and would
    // be written.
    return writeQuietly(ctx.db, QStringLiteral("ConsoleDataFormat"), QVariant(qint64(ctx.consoleDataFormat)),
                        QStringLiteral("Unable to change console format."), reason)
           && writeQuietly(ctx.db, QStringLiteral("ConsoleDataControlType"), QVariant(ctx.consoleControlType),
                           QStringLiteral("Unable to change console control type."), reason)
           && (!fileName || writeImportFileName(ctx.db, *fileName, reason));
}

bool StoreConsoleWithRows(const DocContext& ctx, KeptImportRows& rows, const std::optional<QString>& fileName, QString& refusal)
{
    // Format 0 means there is no console to store. This is decided before the connection is
    // tested, so it succeeds even without one.
    if (ctx.consoleDataFormat == 0)
        return true;
    if (!connected(ctx.db))
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    // Only the three values the write needs are copied. The callback owns its copies, including a
    // share in the connection, so it does not depend on `ctx` still existing or being unchanged
    // when it runs.
    DocContext console;
    console.db = ctx.db;
    console.consoleDataFormat = ctx.consoleDataFormat;
    console.consoleControlType = ctx.consoleControlType;
    auto mark = [console, fileName](QString& reason) { return WriteConsoleInLevel(console, fileName, reason); };
    return rows.MarkShowWith(ctx.db, std::move(mark), refusal);
}

// Takes the same path as a real store, with a row holder that has just been made and no file name,
// so the answer comes from the show itself and ProductionInfo is not touched. Format 0 gives true
// here as well, without asking the show.
bool ShowTakesConsole(const DocContext& ctx, QString& refusal)
{
    KeptImportRows trial;
    return StoreConsoleWithRows(ctx, trial, std::nullopt, refusal);
}

// No connection, a failed select and a missing version row all give nullopt, so a caller cannot
// tell them apart.
std::optional<std::pair<int64_t, QString>> ReadShowConsole(const DocContext& ctx)
{
    if (!connected(ctx.db))
        return std::nullopt;
    auto rs
        = ctx.db->SQLSelect(QStringLiteral("SELECT ConsoleDataFormat, ConsoleDataControlType FROM VersionInfo WHERE rowid = 1"));
    if (!rs || rs->RecordCount() == 0)
        return std::nullopt;
    // IdxField() counts from 1 in the order of the select: 1 is the format, 2 the control type.
    // Keep both in step when changing the query.
    return std::pair{rs->IdxField(1)->IntegerValue(), rs->IdxField(2)->StringValue()};
}

// Updates the production's row in a transaction of its own, or inserts one if there is none. A
// refused write is told to the user and not returned, so the caller gets no result to test.
void SetProductionInfoLastImportedFileName(DocContext& ctx, const QString& fileName, KeptImportRows* rows)
{
    if (!connected(ctx.db))
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    const auto& db = ctx.db;
    const QString step = QStringLiteral("the production information");
    if (const auto row = productionRow(*db)) {
        // A worker's write waits with the rows its refused commits keep: as a
        // level of its own it would be refused with them, and taken back.
        SQLiteTransaction transaction(db,
                                      rows ? SQLiteTransaction::RefusedCommit::Keep : SQLiteTransaction::RefusedCommit::RollBack);
        bool saved = transaction.Began()
                     && execute(db, QStringLiteral("UPDATE ProductionInfo SET ProductionImportFileName = ? WHERE rowid = ?"),
                                {fileName, qint64(*row)});
        // Taken at once, because a later commit or rollback on this connection can replace the
        // message.
        QString reason = saved ? QString() : db->ErrorMessage();
        if (saved && rows) {
            // A commit that leaves the write kept for the run's next commit still counts as saved;
            // only Lost is an error. RemoveReplacedRows() is stricter and accepts only Stored.
            saved = rows->Commit(transaction, *db, step) != KeptImportRows::Landed::Lost;
            reason = rows->Refusal();
        } else if (saved) {
            saved = transaction.Commit();
            reason = db->ErrorMessage();
        }
        if (!saved) {
            endBeforeTelling(transaction);
            tellUser(ctx, QStringLiteral("Error updating ProductionInfo database.") + fw::EndOfLine() + reason);
        }
        // The row exists, so leave here even after a failed update; going on would insert a second
        // ProductionInfo row.
        return;
    }
    // No transaction is opened for the single insert. When `rows` is given it is told of the
    // outcome in either case, success or failure.
    const bool inserted
        = execute(db, QStringLiteral("INSERT INTO ProductionInfo (ProductionImportFileName) VALUES (?)"), {fileName});
    if (rows)
        rows->Wrote(*db, step, inserted);
    if (!inserted)
        tellUser(ctx, QStringLiteral("Error inserting into ProductionInfo database.") + fw::EndOfLine() + db->ErrorMessage());
}

// Does nothing when there is no connection or when no callback was set.
void BuildPresetLastImportIfEmpty(DocContext& ctx)
{
    // The reconciliation's own service, which the window hands in.
    if (connected(ctx.db) && ctx.buildPresetLastImportIfEmpty)
        ctx.buildPresetLastImportIfEmpty(ctx.db);
}

bool HasConsolePatchData(const DocContext& ctx)
{
    // A failed select is logged and then counts as no rows, so false can mean an empty table, no
    // connection or an unreadable one.
    return ShowDBQuery::Renamed("windMain.HasConsolePatchData", [&] {
        if (!connected(ctx.db))
            return false;
        const QString sql = QStringLiteral("SELECT * FROM Patch");
        auto rs = ctx.db->SQLSelect(sql);
        if (!rs)
            ShowDBQuery::LogSelectError(*ctx.db, sql);
        return ShowDBQuery::HasRows(rs);
    });
}

// SQLite can end a transaction by itself, for example when the disk is full. Statements after that
// would each take effect on their own and could no longer be undone together, so the import is
// stopped by an exception.
void RequireTransaction(const SQLiteTransaction& guard, const DocContext& ctx, const QString& what)
{
    if (guard.IsOpen())
        return;
    const QString reason = ctx.db ? ctx.db->ErrorMessage() : QString();
    // `what` is joined on without a separator and must bring its own. "Import stopped: " with the
    // reason "disk full" gives "Import stopped: the database ended the import's transaction (disk
    // full)".
    throw DatabaseException(what + QStringLiteral("the database ended the import's transaction")
                            + (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QStringLiteral(")")));
}

namespace {

// The variants of one removal below share its operation name, so a failure is raised under the
// same name whichever of them was called.
constexpr const char* kCueDataOperation = "windMain.DeleteAllConsoleData";
constexpr TableGroupEntry kCueTables[] = {{"CueList", "console Cue List data"}, {"CueData", "console Cue data"}};
constexpr const char* kPresetDataOperation = "windMain.DeleteAllConsolePresetData";
// A single entry and not an array, so ConsoleDataTables() has to wrap it in a span of length 1.
constexpr TableGroupEntry kPresetTable{"PresetData", "console Preset data"};
constexpr const char* kPatchDataOperation = "windMain.DeleteAllConsolePatchData";
constexpr TableGroupEntry kPatchTable{"Patch", "console Patch data"};

} // namespace

// Success and error lines go straight to the log; `error` receives the first failure's reason.
bool DeleteAllConsoleCueDataChecked(DocContext& ctx, QString& error)
{
    return deleteTableGroup(ctx, kCueDataOperation, {kCueTables[0], kCueTables[1]}, &error);
}

// Success lines wait in `done`, because they only become true when the caller's transaction
// commits. If that is refused, RefusedRemovalLines() can turn them into error lines. `error` may
// be null.
bool DeleteAllConsoleCueDataInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return deleteTableGroup(ctx, kCueDataOperation, {kCueTables[0], kCueTables[1]}, error, &done);
}

// Holds back both kinds of line and writes nothing to the log itself. Reasons are found only
// inside the lines in `errors`.
bool DeleteAllConsoleCueDataInStep(DocContext& ctx, QStringList& done, QStringList& errors)
{
    return deleteTableGroup(ctx, kCueDataOperation, {kCueTables[0], kCueTables[1]}, nullptr, &done, &errors);
}

// The reason is dropped here, but the error line with it is already in the log.
bool DeleteAllConsoleCueData(DocContext& ctx)
{
    QString error;
    return DeleteAllConsoleCueDataChecked(ctx, error);
}

// The preset variants divide their lines between log and lists exactly as the cue variants do.
// PresetData_LastImport is not part of this removal.
bool DeleteAllConsolePresetDataChecked(DocContext& ctx, QString& error)
{
    return deleteTableGroup(ctx, kPresetDataOperation, {kPresetTable}, &error);
}

bool DeleteAllConsolePresetDataInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return deleteTableGroup(ctx, kPresetDataOperation, {kPresetTable}, error, &done);
}

bool DeleteAllConsolePresetDataInStep(DocContext& ctx, QStringList& done, QStringList& errors)
{
    return deleteTableGroup(ctx, kPresetDataOperation, {kPresetTable}, nullptr, &done, &errors);
}

bool DeleteAllConsolePresetData(DocContext& ctx)
{
    QString error;
    return DeleteAllConsolePresetDataChecked(ctx, error);
}

bool DeleteAllConsolePatchDataChecked(DocContext& ctx, QString& error)
{
    return deleteTableGroup(ctx, kPatchDataOperation, {kPatchTable}, &error);
}

bool DeleteAllConsolePatchDataInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return deleteTableGroup(ctx, kPatchDataOperation, {kPatchTable}, error, &done);
}

// For removals that ran but were then undone by a refused commit. "Deleted all console Patch
// data." with the reason "disk full" becomes "ERROR Deleting console Patch data - disk full".
QStringList RefusedRemovalLines(const QStringList& done, const QString& reason)
{
    // Must stay the same as the text deleteTableGroup() puts in front. A line that does not start
    // with it is used whole, and a final full stop is cut only from a line that does.
    static const QString kDone = QStringLiteral("Deleted all ");
    QStringList lines;
    for (const QString& line : done) {
        // "Deleted all <words>." names the table as its error line does.
        const QString words
            = line.startsWith(kDone) ? line.mid(kDone.size()).chopped(line.endsWith(QLatin1Char('.')) ? 1 : 0) : line;
        lines << QStringLiteral("ERROR Deleting ") + words + QStringLiteral(" - ") + reason;
    }
    return lines;
}

bool DeleteAllConsolePatchDataInStep(DocContext& ctx, QStringList& done, QStringList& errors)
{
    return deleteTableGroup(ctx, kPatchDataOperation, {kPatchTable}, nullptr, &done, &errors);
}

bool DeleteAllConsolePatchData(DocContext& ctx)
{
    QString error;
    return DeleteAllConsolePatchDataChecked(ctx, error);
}

namespace {

// Each removal is a pair, an array of tables and a Removal that names it. A table added to the
// array is picked up by both the plain and the InTransaction function.
constexpr TableGroupEntry kRigDataTables[] = {{"Fixtures", "Rig data"}};
constexpr Removal kRigData{"windMain.DeleteAllRigData", kRigDataTables};
constexpr TableGroupEntry kWheelLoadTables[] = {{"WheelLoad", "Wheel Loads"}, {"Gobo_GoboLib", "document  gobos/colours"}};
constexpr Removal kWheelLoads{"windMain.DeleteAllWheelLoads", kWheelLoadTables};
constexpr TableGroupEntry kPresetDocumentationTables[]
    = {{"PresetData_PresetInfo", "Preset Documentation (PresetData_PresetInfo)"},
       {"PresetOrder", "Preset Documentation (PresetOrder)"}};
constexpr Removal kPresetDocumentation{"windMain.DeleteAllPresetDocumentation", kPresetDocumentationTables};
constexpr TableGroupEntry kCueListInfoTables[]
    = {{"CueList_CueInfo", "Cue List Info (CueList_CueInfo)"}, {"CueList_AutoPhoto", "Cue List Info (CueList_AutoPhoto)"}};
constexpr Removal kCueListInfo{"windMain.DeleteAllCueListInfo", kCueListInfoTables};
constexpr TableGroupEntry kReportTemplateTables[] = {{"ReportTemplates", "Document Report Templates (ReportTemplates)"}};
constexpr Removal kReportTemplates{"windMain.DeleteAllDocumentReportTemplates", kReportTemplateTables};
// The table only: the loaded preferences stay as they are.
constexpr TableGroupEntry kPreferenceTables[] = {{"ShowPreferences", "Document Preferences (ShowPreferences)"}};
constexpr Removal kPreferences{"windMain.DeleteAllDocumentPreferences", kPreferenceTables};
constexpr TableGroupEntry kConsoleFixtureProfileTables[]
    = {{"Console_FixtureProfiles", "Console Fixture Profiles (Console_FixtureProfiles)"}};
constexpr Removal kConsoleFixtureProfiles{"windMain.DeleteAllConsoleFixtureProfiles", kConsoleFixtureProfileTables};
constexpr TableGroupEntry kProductionInfoTables[] = {{"ProductionInfo", "production info (ProductionInfo)"}};
constexpr Removal kProductionInfo{"windMain.DeleteAllProductionInfo", kProductionInfoTables};
constexpr TableGroupEntry kProfileDataTables[]
    = {{"Profile_FixtureProfiles", "document fixture profiles"}, {"Profile_WheelLoad", "document fixture profile wheel loads"}};
constexpr Removal kProfileData{"windMain.DeleteAllProfileData", kProfileDataTables};

} // namespace

// The plain form logs every line at once and returns only whether all tables were emptied.
bool DeleteAllRigData(DocContext& ctx) { return removeTables(ctx, kRigData); }
// Lines are appended to `done`, so one list can collect the results of several removals in the
// same transaction.
bool DeleteAllRigDataInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kRigData, &done, error);
}

bool DeleteAllWheelLoads(DocContext& ctx) { return removeTables(ctx, kWheelLoads); }
bool DeleteAllWheelLoadsInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kWheelLoads, &done, error);
}

// Empties the documentation tables only; the rows of PresetData stay.
bool DeleteAllPresetDocumentation(DocContext& ctx) { return removeTables(ctx, kPresetDocumentation); }
bool DeleteAllPresetDocumentationInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kPresetDocumentation, &done, error);
}

// The rows of CueList itself stay; only the two tables that go with it are emptied.
bool DeleteAllCueListInfo(DocContext& ctx) { return removeTables(ctx, kCueListInfo); }
bool DeleteAllCueListInfoInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kCueListInfo, &done, error);
}

bool DeleteAllDocumentReportTemplates(DocContext& ctx) { return removeTables(ctx, kReportTemplates); }
bool DeleteAllDocumentReportTemplatesInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kReportTemplates, &done, error);
}

bool DeleteAllDocumentPreferences(DocContext& ctx) { return removeTables(ctx, kPreferences); }
bool DeleteAllDocumentPreferencesInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kPreferences, &done, error);
}

bool DeleteAllConsoleFixtureProfiles(DocContext& ctx) { return removeTables(ctx, kConsoleFixtureProfiles); }
bool DeleteAllConsoleFixtureProfilesInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kConsoleFixtureProfiles, &done, error);
}

// Once the table is empty, the next SetProductionInfoLastImportedFileName() finds no row and
// inserts a new one.
bool DeleteAllProductionInfo(DocContext& ctx) { return removeTables(ctx, kProductionInfo); }
bool DeleteAllProductionInfoInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kProductionInfo, &done, error);
}

bool DeleteAllProfileData(DocContext& ctx) { return removeTables(ctx, kProfileData); }
bool DeleteAllProfileDataInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kProfileData, &done, error);
}

namespace {

// Groups also has an InStep form, which holds error lines back. removeTables() has no way to pass
// a list for those, so these functions call deleteTableGroup() directly.
constexpr const char* kGroupsOperation = "windMain.DeleteAllConsoleGroups";
constexpr TableGroupEntry kGroupsTable{"Groups", "console Group data"};

} // namespace

bool DeleteAllConsoleGroupsChecked(DocContext& ctx, QString& error)
{
    return deleteTableGroup(ctx, kGroupsOperation, {kGroupsTable}, &error);
}

bool DeleteAllConsoleGroupsInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return deleteTableGroup(ctx, kGroupsOperation, {kGroupsTable}, error, &done);
}

bool DeleteAllConsoleGroupsInStep(DocContext& ctx, QStringList& done, QStringList& errors)
{
    return deleteTableGroup(ctx, kGroupsOperation, {kGroupsTable}, nullptr, &done, &errors);
}

bool DeleteAllConsoleGroups(DocContext& ctx)
{
    QString error;
    return DeleteAllConsoleGroupsChecked(ctx, error);
}

namespace {

constexpr TableGroupEntry kPresetLastImportTables[]
    = {{"PresetData_LastImport", "Preset Last Import data (PresetData_LastImport)"}};
constexpr Removal kPresetLastImport{"windMain.DeleteAllConsolePresetData_LastImport", kPresetLastImportTables};
constexpr TableGroupEntry kRigCheckTables[] = {{"RigCheck", "Rig Check data (RigCheck)"}};
constexpr Removal kRigCheck{"windMain.DeleteAllRigCheckData", kRigCheckTables};
// The four tables share most of their words, so the table name in brackets is what tells their log
// lines apart.
constexpr TableGroupEntry kEffectDataTables[] = {{"MA2_Effect", "MA2 Effect Data (MA2_Effect)"},
                                                 {"MA2_EffectData", "MA2 Effect Data (MA2_EffectData)"},
                                                 {"MA2_EffectLine", "MA2 Effect Data (MA2_EffectLine)"},
                                                 {"MA2_Form", "MA2 Effect Data (MA2_Form)"}};
constexpr Removal kEffectData{"windMain.DeleteAllConsoleEffectData", kEffectDataTables};
constexpr TableGroupEntry kFixtureTypeTables[] = {{"FixtureTypes", "Console Fixture Types (FixtureTypes)"}};
constexpr Removal kFixtureTypes{"windMain.DeleteAllConsoleFixtureTypes", kFixtureTypeTables};
constexpr TableGroupEntry kTimecodeListTables[] = {{"TimecodeList", "Timecode Lists (TimecodeList)"}};
constexpr Removal kTimecodeLists{"windMain.DeleteAllTimecodeLists", kTimecodeListTables};

} // namespace

// PresetData is not touched; it has removals of its own above.
bool DeleteAllConsolePresetData_LastImport(DocContext& ctx) { return removeTables(ctx, kPresetLastImport); }
bool DeleteAllConsolePresetData_LastImportInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kPresetLastImport, &done, error);
}

bool DeleteAllRigCheckData(DocContext& ctx) { return removeTables(ctx, kRigCheck); }
bool DeleteAllRigCheckDataInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kRigCheck, &done, error);
}

// Each of the four tables is tried even if one before it failed, so false can mean that some are
// already empty.
bool DeleteAllConsoleEffectData(DocContext& ctx) { return removeTables(ctx, kEffectData); }
bool DeleteAllConsoleEffectDataInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kEffectData, &done, error);
}

bool DeleteAllConsoleFixtureTypes(DocContext& ctx) { return removeTables(ctx, kFixtureTypes); }
bool DeleteAllConsoleFixtureTypesInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kFixtureTypes, &done, error);
}

bool DeleteAllTimecodeLists(DocContext& ctx) { return removeTables(ctx, kTimecodeLists); }
bool DeleteAllTimecodeListsInTransaction(DocContext& ctx, QStringList& done, QString* error)
{
    return removeTables(ctx, kTimecodeLists, &done, error);
}

// Unlike the removals above, this one counts the rows first, opens its own transaction and reports
// only through the log. It throws on a null connection but does not test whether the connection is
// open.
void DeleteAllConsolePresetData1(DocContext& ctx)
{
    ShowDBQuery::Renamed("windMain.DeleteAllConsolePresetData", [&] {
        if (!ctx.db)
            throw NilObjectException(QStringLiteral("The show document holds no database connection"));
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM PresetData");
        auto rs = ctx.db->SQLSelect(sql);
        if (!rs) {
            ShowDBQuery::LogSelectError(*ctx.db, sql);
            ctx.log->LogText(QStringLiteral("No console Preset data to delete."), false);
            return;
        }
        // COUNT(*) yields one row even for an empty table, so the field can be read without
        // checking for a row. With nothing to delete, it returns without a log line and without
        // opening a transaction.
        if (rs->IdxField(1)->IntegerValue() <= 0)
            return;
        SQLiteTransaction transaction(ctx.db);
        // A refused begin, delete or commit all lead to the same error line, with the connection's
        // message as the reason.
        const bool deleted
            = transaction.Began() && ctx.db->SQLExecute(QStringLiteral("DELETE FROM \"PresetData\"")) && transaction.Commit();
        if (deleted)
            ctx.log->LogText(QStringLiteral("Deleted all console Preset data."), false);
        else
            ctx.log->LogText(QStringLiteral("ERROR Deleting console Preset data - ") + ctx.db->ErrorMessage(), true);
    });
}

// Asks only whether a row exists, so LIMIT 1 ends the search at the first match. A null
// connection, a statement that cannot be prepared and a failed select all answer false.
bool HasImportedSequence(const std::shared_ptr<SQLiteDatabase>& db, const QString& table, const QString& sequenceID)
{
    auto query = db ? db->Prepare(QStringLiteral("SELECT 1 FROM ") + SQLiteDatabase::QuoteIdentifier(table)
                                  + QStringLiteral(" WHERE SequenceID = ? LIMIT 1"))
                    : nullptr;
    auto rs = query ? query->SQLSelect({sequenceID}) : nullptr;
    return rs && rs->RecordCount() > 0;
}

QString FileKeptOutText() { return QStringLiteral("File not imported, the rows it replaces could not be deleted."); }

QString ConsoleKeptOutText()
{
    return QStringLiteral("File not imported, the show refused the console format and control type it goes in with.");
}

QString NothingStoredText() { return QStringLiteral("Nothing of this file is stored."); }

// The three message functions put the reason on a second line for a box, while the text functions
// above give the bare sentence.
QString FileKeptOutMessage(const QString& reason) { return sentenceAndReason(FileKeptOutText(), reason); }

QString ConsoleKeptOutMessage(const QString& reason) { return sentenceAndReason(ConsoleKeptOutText(), reason); }

QString NothingStoredMessage(const QString& reason) { return sentenceAndReason(NothingStoredText(), reason); }

// The three functions from here on open a box directly and have no log to fall back on as
// TellUser() does, so call them on the main thread only.
void TellFileKeptOut(const QString& reason) { Prompts::instance().MsgBox(FileKeptOutMessage(reason)); }

void TellConsoleKeptOut(const QString& reason) { Prompts::instance().MsgBox(ConsoleKeptOutMessage(reason)); }

void TellNothingStored(const QString& reason) { Prompts::instance().MsgBox(NothingStoredMessage(reason)); }

// `handOverLog` may be empty. It runs after the box is closed and before the last line is written,
// so "IMPORT CANCELLED." comes after whatever it hands over.
void TellImportCancelled(ImportLogSink& log, const std::function<void()>& handOverLog)
{
    Prompts::instance().MsgBox(QStringLiteral("You have cancelled the import.") + fw::EndOfLine()
                               + QStringLiteral("The show document is likely to contain incomplete console data."));
    if (handOverLog)
        handOverLog();
    log.LogText(QStringLiteral("IMPORT CANCELLED."), true);
}

// Runs `remove` inside a transaction and returns true only if the removal went through and, where
// this transaction began, its commit was stored. Otherwise the removal is rolled back and `error`
// holds the reason, so the import can keep the old rows and leave the file out.
bool RemoveReplacedRows(const DocContext& ctx, const std::function<bool(QString& error)>& remove, QString& error,
                        KeptImportRows* rows, const QString& step, bool* refusedAtCommit)
{
    // Reset first, so a value from an earlier call cannot remain. It turns true only when `remove`
    // succeeded and the commit was refused, the case in which success lines already collected no
    // longer hold.
    if (refusedAtCommit)
        *refusedAtCommit = false;
    SQLiteTransaction transaction(ctx.db);
    if (remove(error)) {
        // If no level of its own began, there is nothing here to commit and the result of `remove`
        // stands as it is.
        if (!transaction.Began())
            return true;
        // A removal that is merely kept for a later commit is not enough here: anything but Stored
        // counts as refused and is rolled back.
        if (rows ? rows->Commit(transaction, *ctx.db, step) == KeptImportRows::Landed::Stored : transaction.Commit()) {
            // `remove` may have left text in `error` although it returned true.
            error.clear();
            return true;
        }
        // Read before the rollback below, which could replace the connection's message.
        error = rows ? rows->Refusal() : ctx.db->ErrorMessage();
        if (refusedAtCommit)
            *refusedAtCommit = true;
    }
    // Reached after a failed removal as well as a refused commit. If CueList was emptied and
    // CueData refused, this brings the CueList rows back.
    transaction.Rollback();
    return false;
}

// Lists CueList before CueData. A sequence with rows in CueData alone gives just that name, and
// one that was not imported gives an empty list.
QStringList ImportedSequenceTables(const std::shared_ptr<SQLiteDatabase>& db, const QString& sequenceID)
{
    QStringList tables;
    for (const QString& table : {QStringLiteral("CueList"), QStringLiteral("CueData")})
        if (HasImportedSequence(db, table, sequenceID))
            tables << table;
    return tables;
}

// Table names come from the same lists the removals use, so a table added to one of those lists
// appears here too. A new list must be added by hand. Documentation, preferences and profile
// tables are not included.
QStringList ConsoleDataTables()
{
    QStringList tables;
    const auto add = [&tables](std::span<const TableGroupEntry> entries) {
        for (const TableGroupEntry& entry : entries)
            tables << QString::fromLatin1(entry.table);
    };
    add(kCueTables);
    // A span of one element over the single entry, which lives as long as the program.
    add({&kPresetTable, 1});
    add(kPresetLastImportTables);
    add({&kPatchTable, 1});
    add({&kGroupsTable, 1});
    add(kEffectDataTables);
    add(kFixtureTypeTables);
    add(kTimecodeListTables);
    add(kRigCheckTables);
    // The user numbers of a Whole Hog 2 cue list: stored by its import, removed by no group above.
    tables << QStringLiteral("Hog2UserNums");
    return tables;
}

// Deletes one sequence from those tables that hold it, and succeeds without a write when none
// does. It stops at the first failure and opens no transaction, so CueList rows may be gone when
// CueData is refused. Run it inside a transaction, for example as the `remove` callback of
// RemoveReplacedRows().
bool RemoveImportedSequence(const DocContext& ctx, const QString& sequenceID, QString& error)
{
    for (const QString& table : ImportedSequenceTables(ctx.db, sequenceID)) {
        auto statement = ctx.db->Prepare(QStringLiteral("DELETE FROM ") + SQLiteDatabase::QuoteIdentifier(table)
                                         + QStringLiteral(" WHERE SequenceID = ?"));
        if (!statement || !statement->SQLExecute({sequenceID})) {
            error = ctx.db->ErrorMessage();
            return false;
        }
    }
    return true;
}

} // namespace ConsoleDataOps
