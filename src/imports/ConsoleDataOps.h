#pragma once

#include <QString>
#include <cstdint>

struct DocContext;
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

// The context's copy changes first and stays so, whatever the write does.
void SetConsoleDataFormat(DocContext& ctx, int64_t format);
void SetConsoleControlType(DocContext& ctx, const QString& controlType);
// Replaces the stored import log with `logText`. Without a connection: nothing.
void SaveImportLog(DocContext& ctx, const QString& logText);
// Into the first ProductionInfo row, or a new row when there is none.
// Without a connection: NilObjectException.
void SetProductionInfoLastImportedFileName(DocContext& ctx, const QString& fileName);
bool HasConsolePatchData(const DocContext& ctx);

// Each empties its tables in order, one log line per table: "Deleted all ..."
// (dropped while only errors are logged) or "ERROR Deleting ... - " and the
// reason (always kept).
void DeleteAllConsoleCueData(DocContext& ctx);
void DeleteAllConsolePresetData(DocContext& ctx);
void DeleteAllConsolePatchData(DocContext& ctx);
// The same, answering whether every table was emptied, with the first
// failure's reason in `error`: an import stops before it writes over rows it
// could not remove.
bool DeleteAllConsoleCueDataChecked(DocContext& ctx, QString& error);
bool DeleteAllConsolePresetDataChecked(DocContext& ctx, QString& error);
bool DeleteAllConsolePatchDataChecked(DocContext& ctx, QString& error);
bool DeleteAllConsoleGroupsChecked(DocContext& ctx, QString& error);
void DeleteAllRigData(DocContext& ctx);
void DeleteAllWheelLoads(DocContext& ctx);
void DeleteAllPresetDocumentation(DocContext& ctx);
void DeleteAllCueListInfo(DocContext& ctx);
void DeleteAllDocumentReportTemplates(DocContext& ctx);
void DeleteAllDocumentPreferences(DocContext& ctx);
void DeleteAllConsoleFixtureProfiles(DocContext& ctx);
void DeleteAllProductionInfo(DocContext& ctx);
void DeleteAllProfileData(DocContext& ctx);
void DeleteAllConsoleGroups(DocContext& ctx);
void DeleteAllConsolePresetData_LastImport(DocContext& ctx);
void DeleteAllRigCheckData(DocContext& ctx);
void DeleteAllConsoleEffectData(DocContext& ctx);
void DeleteAllConsoleFixtureTypes(DocContext& ctx);
// Empties PresetData in a transaction (a savepoint inside an open one): one
// line, or none when the table holds no rows; "No console Preset data to
// delete." when it cannot be read.
void DeleteAllConsolePresetData1(DocContext& ctx);

// Raises a DatabaseException (`what` and the reason) when SQLite has ended the
// import's transaction by itself, as it may on a full disk: an import checks
// it after a step that logs a refused write and goes on, so it never writes
// outside its transaction.
void RequireTransaction(const SQLiteTransaction& guard, const DocContext& ctx, const QString& what);

// Empties one table of the context's show: true, or false with the reason
// ("showDB = nil", or "ERROR - DELETE FROM <table> Code: <n> Message: <text>",
// also written to the debug log).
bool DeleteTableData(const DocContext& ctx, const QString& table, QString& errorText);

} // namespace ConsoleDataOps
