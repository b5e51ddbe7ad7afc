#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct DocContext;
class ImportLogSink;
class KeptImportRows;
class SQLiteDatabase;
class SQLiteTransaction;

// The show-data operations that console imports and the document window share:
// the version record's console data format, control type and import log, the
// last imported file name, and the removal of whole groups of show tables.
// They work on the context's connection and log into its sink, so a worker
// runs them as the window does. A message for the user is a message box on the
// main thread and an error line of the sink on any other. None opens a
// transaction of its own around a removal, so inside an import's transaction
// guard they are undone with it; the writes that do take a guard nest as a
// savepoint of the open one. A failure raised inside gets the operation's
// window name ("windMain.DeleteAllRigData") and is raised again.
namespace ConsoleDataOps {

// A message for the user: a message box on the main thread, an error line of
// the context's log on any other.
void TellUser(const DocContext& ctx, const QString& text);

// What an import logs, after its own error prefix, when the show would not
// give up the rows a file replaces and the file is kept out.
QString FileKeptOutText();
// What an import logs, after its own error prefix, when the show refused the
// console the file's rows go in with, and the file is kept out.
QString ConsoleKeptOutText();
// What an import logs at the end of a file the show holds nothing of.
QString NothingStoredText();
// The box that tells such a file: its sentence first, so the user reads
// whether the file went in, and the show's reason below it (the database's
// message, which a refused commit's box gives alone). An empty reason leaves
// the sentence alone.
QString FileKeptOutMessage(const QString& reason);
QString ConsoleKeptOutMessage(const QString& reason);
QString NothingStoredMessage(const QString& reason);
// Those boxes, shown once the refused step has been taken back.
void TellFileKeptOut(const QString& reason);
void TellConsoleKeptOut(const QString& reason);
void TellNothingStored(const QString& reason);
// What a cancelled import tells: "You have cancelled the import." and that
// the show is likely to hold incomplete console data, in a box; once the
// user has closed it, `handOverLog` (the run's own lines, for an import that
// hands them on) and then "IMPORT CANCELLED." as an entry a log of errors
// only keeps.
void TellImportCancelled(ImportLogSink& log, const std::function<void()>& handOverLog = {});

// The context's copy changes first and stays so, whatever the write does.
// False when the version record could not be read or written (the user has
// been told). Without a connection: NilObjectException.
bool SetConsoleDataFormat(DocContext& ctx, int64_t format);
bool SetConsoleControlType(DocContext& ctx, const QString& controlType);
// Writes the context's console format and control type and, when given, the
// last imported file name into the level open on the connection, telling
// nothing: false, with the setter's message and the show's reason, when the
// show refuses one of them. For a run whose rows and console are one commit.
bool WriteConsoleInLevel(const DocContext& ctx, const std::optional<QString>& fileName, QString& reason);
// What an import's console goes in with: the context's console format and
// control type and, when given, the file name the import records as the last
// imported one. They are the run's mark on the show (KeptImportRows), written
// into the level of the run's first commit that changes rows, so they go in
// with the file's rows or not at all; before that they are tried once, and a
// show that refuses them (false, with the reason in `refusal`) keeps the whole
// file out before anything is removed or written. Nothing is told here: the
// import logs the refusal with ConsoleKeptOutText and tells it once, as it
// tells its other kept-out files. A context without a console (format 0)
// marks nothing and answers true.
bool StoreConsoleWithRows(const DocContext& ctx, KeptImportRows& rows, const std::optional<QString>& fileName, QString& refusal);
// StoreConsoleWithRows' trial alone, for an import whose conflict step runs
// before the run that stores its rows: false, with the reason, when the show
// will not take the context's console, and the file is kept out before it.
bool ShowTakesConsole(const DocContext& ctx, QString& refusal);
// The console format and control type the show's version record holds;
// nothing when it cannot be read.
std::optional<std::pair<int64_t, QString>> ReadShowConsole(const DocContext& ctx);
// Replaces the stored import log with `logText`. Without a connection: nothing.
// A store the show refuses is told, unless `tellRefusal` is false: for a
// caller that keeps the text to store it later.
void SaveImportLog(DocContext& ctx, const QString& logText, bool tellRefusal = true);
// Into the first ProductionInfo row, or a new row when there is none.
// Without a connection: NilObjectException. An import's worker passes its
// `rows`: its own refused commits then keep the write with them, rather than
// refusing it as a level of its own (it is told only when it is lost).
void SetProductionInfoLastImportedFileName(DocContext& ctx, const QString& fileName, KeptImportRows* rows = nullptr);
bool HasConsolePatchData(const DocContext& ctx);
// The last-import preset snapshot, taken only while the show holds none
// (the service the document window hands in).
void BuildPresetLastImportIfEmpty(DocContext& ctx);

// Each empties its tables in order, one log line per table: "Deleted all ..."
// (dropped while only errors are logged) or "ERROR Deleting ... - " and the
// reason (always kept). True when every table was emptied.
// The show's tables of console data: what the console imports and the
// deletions of console data write.
QStringList ConsoleDataTables();

bool DeleteAllConsoleCueData(DocContext& ctx);
bool DeleteAllConsolePresetData(DocContext& ctx);
bool DeleteAllConsolePatchData(DocContext& ctx);
// The same for a removal that is stored only with the transaction it runs
// in: the success lines go to `done`, for the caller to log once its commit
// has stored them (a rollback would make them untrue); error lines are
// logged at once, and the first failure's reason also goes to `error`.
bool DeleteAllConsoleCueDataInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllConsolePresetDataInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllConsolePatchDataInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
// The error lines of such removals once their commit was refused: each
// success line "Deleted all ..." of `done` as its "ERROR Deleting ... - "
// line with `reason`.
QStringList RefusedRemovalLines(const QStringList& done, const QString& reason);
// The same with the error lines going to `errors`, for an import that logs
// the lines of its removal step in their order once the step has ended.
bool DeleteAllConsoleCueDataInStep(DocContext& ctx, QStringList& done, QStringList& errors);
bool DeleteAllConsolePresetDataInStep(DocContext& ctx, QStringList& done, QStringList& errors);
bool DeleteAllConsolePatchDataInStep(DocContext& ctx, QStringList& done, QStringList& errors);
bool DeleteAllConsoleGroupsInStep(DocContext& ctx, QStringList& done, QStringList& errors);
// The same, answering whether every table was emptied, with the first
// failure's reason in `error`: an import stops before it writes over rows it
// could not remove.
bool DeleteAllConsoleCueDataChecked(DocContext& ctx, QString& error);
bool DeleteAllConsolePresetDataChecked(DocContext& ctx, QString& error);
bool DeleteAllConsolePatchDataChecked(DocContext& ctx, QString& error);
bool DeleteAllConsoleGroupsChecked(DocContext& ctx, QString& error);
bool DeleteAllRigData(DocContext& ctx);
bool DeleteAllWheelLoads(DocContext& ctx);
bool DeleteAllPresetDocumentation(DocContext& ctx);
bool DeleteAllCueListInfo(DocContext& ctx);
bool DeleteAllDocumentReportTemplates(DocContext& ctx);
bool DeleteAllDocumentPreferences(DocContext& ctx);
bool DeleteAllConsoleFixtureProfiles(DocContext& ctx);
bool DeleteAllProductionInfo(DocContext& ctx);
bool DeleteAllProfileData(DocContext& ctx);
bool DeleteAllConsoleGroups(DocContext& ctx);
bool DeleteAllConsolePresetData_LastImport(DocContext& ctx);
bool DeleteAllRigCheckData(DocContext& ctx);
bool DeleteAllConsoleEffectData(DocContext& ctx);
bool DeleteAllConsoleFixtureTypes(DocContext& ctx);
// TimecodeList: "Deleted all Timecode Lists (TimecodeList)." and its error line.
bool DeleteAllTimecodeLists(DocContext& ctx);
// Each of the removals above in the form of DeleteAllConsoleCueDataInTransaction,
// for an import that empties several of them in one transaction.
bool DeleteAllRigDataInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllWheelLoadsInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllPresetDocumentationInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllCueListInfoInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllDocumentReportTemplatesInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllDocumentPreferencesInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllConsoleFixtureProfilesInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllProductionInfoInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllProfileDataInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllConsoleGroupsInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllConsolePresetData_LastImportInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllRigCheckDataInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllConsoleEffectDataInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllConsoleFixtureTypesInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
bool DeleteAllTimecodeListsInTransaction(DocContext& ctx, QStringList& done, QString* error = nullptr);
// Empties PresetData in a transaction (a savepoint inside an open one): one
// line, or none when the table holds no rows; "No console Preset data to
// delete." when it cannot be read.
void DeleteAllConsolePresetData1(DocContext& ctx);

// Raises a DatabaseException (`what` and the reason) when SQLite has ended the
// import's transaction by itself, as it may on a full disk: an import checks
// it after a step that logs a refused write and goes on, so it never writes
// outside its transaction.
void RequireTransaction(const SQLiteTransaction& guard, const DocContext& ctx, const QString& what);

// The removal an import runs before the rows of a file (the replace
// question's, a conflict step's, a Replace option's), with what the step
// writes beside it, as one transaction committed on its own: true when the
// show took all of it. `remove` answers whether each of its statements went
// in, with the reason in `error` when one did not. A statement or a commit
// the show refuses takes the whole step back and answers false, with the
// reason in `error`: the import then keeps the file out, so its rows never
// stand beside the rows they were to replace. With `rows`, the commit is told
// there as `step`, and rows waiting from earlier refused commits keep waiting
// when the step is taken back. `refusedAtCommit`, when given, tells whether it
// was the commit the show refused (every statement had gone in).
bool RemoveReplacedRows(const DocContext& ctx, const std::function<bool(QString& error)>& remove, QString& error,
                        KeptImportRows* rows = nullptr, const QString& step = QString(), bool* refusedAtCommit = nullptr);

// Whether `table` ("CueList" or "CueData") holds rows of that imported sequence.
bool HasImportedSequence(const std::shared_ptr<SQLiteDatabase>& db, const QString& table, const QString& sequenceID);
// The tables of an imported sequence's rows that its replacement removes, in
// the order it removes them: "CueList" and "CueData", each only when it holds
// rows of the sequence.
QStringList ImportedSequenceTables(const std::shared_ptr<SQLiteDatabase>& db, const QString& sequenceID);
// Removes those rows, inside the transaction the import writes the
// sequence's new rows in (CueRowsUnit), so that the old rows go only with the
// new ones. False, with the reason, when the show refused a delete.
bool RemoveImportedSequence(const DocContext& ctx, const QString& sequenceID, QString& error);

} // namespace ConsoleDataOps
