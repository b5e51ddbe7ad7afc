#pragma once

#include "imports/DocContext.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;
class SQLiteDatabase;

// The import from another show document: the user picks a show file, the
// program checks a private byte copy of it ("IMPORT_TEMP_FILE_155424" in the
// working folder), offers the sections it holds and copies the chosen ones into
// the open show through that copy, attached to the show's connection as
// "importDB".
//
// The copy (ImportTables) empties the chosen sections first, in one
// transaction of their own, then refills them inside one transaction that the
// first refused statement rolls back (the removals stay). A removal the show
// refuses, or their refused commit, keeps the file out: every removal is taken
// back and nothing is copied, so the show is as it was; so does a show that
// will not take the document's console, tried before the removals. What the
// copies log is written once their commit has stored them. It needs no window
// and is tested on temporary files;
// ImportORVDocument is the main-thread shell around it (file choice, check,
// choice dialog, messages, the import log, the rebuild, and after a failed
// copy the reopening of the show). Main thread only. The other document is
// outside input: it is only ever read, and the functions its schema names
// run only where they are harmless.
namespace modORVImport {

// The state of one import, from the file choice to the clean-up.
struct ImportSession {
    QString mImportTempFile;                   // empty once deleted
    std::shared_ptr<SQLiteDatabase> mImportDB; // the read-only connection to the copy
    int64_t mImportConsoleDataFormat = 0;
    QString mImportConsoleDataControlType;

    // What the other document holds (the document check).
    bool mDocHasRigData = false;
    bool mDocHasWheelLoads = false;
    bool mDocHasPresetDocumentation = false;
    bool mDocHasCueListInfo = false;
    bool mDocHasReportTemplates = false;
    bool mDocHasPreferences = false;
    bool mDocHasConsoleFixtureProfiles = false;
    bool mDocHasProductionInfo = false;
    bool mDocHasConsoleData = false;

    // What the user chose (the choice dialog's OK).
    bool mImportRigData = false;
    bool mImportWheelLoads = false;
    bool mImportPresetDocumentation = false;
    bool mImportPresetDocumentationMerge = false;
    bool mImportCueListInfo = false;
    bool mImportReportTemplates = false;
    bool mImportPreferences = false;
    bool mImportConsoleFixtureProfiles = false;
    bool mImportProductionInfo = false;
    bool mImportConsoleData = false;

    // Set by the copy when the show refused the removals, or the console the
    // copied rows go in with (mImportConsoleKeptOut too), or when a later step
    // or the commit failed and the removals were taken back with the copies
    // (mImportTakenBack too): the file was kept out and the show is as it
    // was; with the show's reason.
    bool mImportKeptOut = false;
    bool mImportConsoleKeptOut = false;
    bool mImportTakenBack = false;
    QString mImportKeptOutReason;
};

// What the shell needs of the show window above it; every member may be empty.
struct ImportHost {
    QWidget* parent = nullptr; // the choice dialog's parent
    // The window's document context (its connection and a log sink).
    std::function<DocContext()> makeContext;
    // Stops and joins the show's workers (tracking, analyses) before the copy.
    std::function<void()> stopWorkers;
    // Moves a sink's lines to the end of the window's import log.
    std::function<void(ImportLogSink&)> takeLog;
    // The window's whole import log text, as it is stored.
    std::function<QString()> logText;
    // The show's PresetDoc_PriorityReverse preference.
    std::function<bool()> priorityReverse;
    // Hands the window the console data format and control type that a
    // committed import of console data wrote into the version record.
    std::function<void(int64_t format, const QString& controlType)> keepConsoleData;
    // Rebuilds and reopens the show, asking nothing; runs after the import
    // has let go of the show.
    std::function<void()> rebuild;
    // Opens the show again as its working copy holds it, after a failed copy
    // (its removals stay): the views then show what the show holds.
    std::function<void()> reopen;
};

enum class Outcome {
    NotRun,  // no file, or the file was refused or could not be copied or opened
    Refused, // the document check refused the document
    Cancelled,
    Failed,  // the copy failed and was rolled back, the removals kept
    KeptOut, // the show refused the removals or the console: nothing of the show changed
    Imported,
};

inline const QString kImportTempFileName = QStringLiteral("IMPORT_TEMP_FILE_155424");
inline const QString kImportSchema = QStringLiteral("importDB");

// The whole command, holding the program's modal work hold until the rebuild.
Outcome ImportORVDocument(ImportHost& host);

// Copies the source to kImportTempFileName in the working folder (a leftover
// is deleted first); the copy's path, or empty after telling the user why.
QString CopyToTempFile(const QString& source);
// Deletes the session's temporary file and empties its name.
void DeleteImportTempFile(ImportSession& session);

// Reads the version record and the section probes of the connected copy.
// False after telling the user why; the connection is then closed and the
// temporary file deleted.
bool CheckImportDocument(ImportSession& session);

// Copies the chosen sections into the context's show; true when a step FAILED
// (the removals and copies, one transaction, are then taken back whole and
// the session's mImportKeptOut is set; only a show that could begin no
// transaction keeps the removals before the failed step). False also when
// nothing was chosen or there is no file or show to work on.
bool ImportTables(ImportSession& session, DocContext& ctx, bool priorityReverse);

// Copies every row of `schemaName`.`tableName` into the main database's table
// of that name, every column of the target table; empty on success (or when
// there is nothing to do), else what went wrong.
QString CopyTable(const std::shared_ptr<SQLiteDatabase>& targetDB, const QString& tableName, const QString& schemaName);
// The statement CopyTable runs for these target columns.
QString CopyTableStatement(const QStringList& columns, const QString& tableName, const QString& schemaName);

// Adds the attached document's preset documentation to the show's under new
// UUIDs and renumbers the show's preset order; empty unless a save failed
// (then the last failure's text). Other failures raise with the message
// "modORVImport.MergePresetData_PresetInfo".
QString MergePresetData_PresetInfo(const std::shared_ptr<SQLiteDatabase>& db, const QString& schemaName, bool priorityReverse);

// One table step of the copy and its texts; the texts are followed directly by
// the failure's reason.
struct TableStep {
    enum class Kind { Copy, Merge };
    // The preset documentation runs in one form, chosen by the merge flag.
    enum class Form { Any, CopyForm, MergeForm };
    bool ImportSession::*choice;
    QString table;
    QString debugText;   // system debug log, on failure
    QString errorText;   // import log error line, on failure
    QString successText; // import log line, on success
    Kind kind = Kind::Copy;
    Form form = Form::Any;
};
// Every step, in the order the copy runs them.
const std::vector<TableStep>& TableSteps();

} // namespace modORVImport
