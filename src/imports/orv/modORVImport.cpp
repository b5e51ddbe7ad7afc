// The import's road from the file choice to the clean-up, its temporary copy
// and the check of the other document.

#include "imports/orv/modORVImport.h"

#include "common/WorkingFolder.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "imports/ConsoleDataOps.h"
#include "imports/orv/dlogImportORVDocument.h"
#include "platform/runtime/DebugLog.h"
#include "platform/files/FolderItem.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/text/FwText.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace modORVImport {

namespace {

const QString kVersionNotFound = QStringLiteral("Unable to import show as the document version could not be found.");

void tell(const QString& text) { Prompts::instance().MsgBox(text); }

// Whether the document holds a table (never a view, which computes its rows)
// of that name.
bool hasTable(SQLiteDatabase& db, const QString& table)
{
    auto stmt = db.Prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    auto rs = stmt ? stmt->SQLSelect({table}) : nullptr;
    return rs && rs->RecordCount() > 0;
}

// A probe that fails (a missing table, say) counts as an empty table.
bool hasRows(SQLiteDatabase& db, const QString& table)
{
    if (!hasTable(db, table))
        return false;
    auto rs = db.SQLSelect(QStringLiteral("SELECT EXISTS(SELECT 1 FROM ") + SQLiteDatabase::QuoteIdentifier(table)
                           + QStringLiteral(")"));
    return rs && rs->RecordCount() > 0 && rs->IdxField(1)->IntegerValue() != 0;
}

// The check's failure road: the connection closes and the copy goes.
bool refuse(ImportSession& session, const QString& message)
{
    tell(message);
    if (session.mImportDB)
        session.mImportDB->Close();
    DeleteImportTempFile(session);
    return false;
}

// The connection and the copy go on every road out of the shell once the
// check has run, an exception's included.
struct SessionCleanUp {
    ImportSession& session;
    bool armed = false;
    ~SessionCleanUp()
    {
        if (!armed)
            return;
        if (session.mImportDB)
            session.mImportDB->Close();
        DeleteImportTempFile(session);
    }
};

Outcome runImport(ImportHost& host)
{
    const QString source = Prompts::instance().OpenFile(QStringLiteral("Select a Show Document to Import From"),
                                                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                                        {{QStringLiteral("ORV"), {QStringLiteral("*.orv")}}});
    if (source.isEmpty() || !QFileInfo::exists(source))
        return Outcome::NotRun;

    ImportSession session;
    session.mImportTempFile = CopyToTempFile(source);
    if (session.mImportTempFile.isEmpty()) {
        tell(QStringLiteral("Unable to create an import database."));
        return Outcome::NotRun;
    }
    session.mImportDB = SQLiteDatabase::create(session.mImportTempFile);
    if (session.mImportDB->DatabaseFile().isEmpty() || !QFileInfo::exists(session.mImportDB->DatabaseFile()))
        return Outcome::NotRun;
    if (!session.mImportDB->Connect()) {
        DebugLog::write(QStringLiteral("modORVImport.ImportORVDocument: FAILED to connect to file DB. Error: ")
                        + session.mImportDB->ErrorMessage());
        tell(QStringLiteral("Unable to connect to import database."));
        return Outcome::NotRun;
    }
    // The copy is read, never written; its own schema is not trusted to run
    // functions that have side effects.
    session.mImportDB->SQLExecute(QStringLiteral("PRAGMA query_only = 1"));
    session.mImportDB->SQLExecute(QStringLiteral("PRAGMA trusted_schema = OFF"));
    session.mImportDB->SQLExecute(QStringLiteral("PRAGMA cache_size = 20000"));

    if (!CheckImportDocument(session))
        return Outcome::Refused;
    SessionCleanUp cleanUp{session, true};

    dlogImportORVDocument dialog(session, host.parent);
    if (!dialog.ShowDialog(host.parent))
        return Outcome::Cancelled;

    DocContext ctx = host.makeContext ? host.makeContext() : DocContext();
    // The log reaches the window on every road, a failure's lines included.
    struct LogHandOver {
        ImportHost& host;
        ImportLogSink& sink;
        ~LogHandOver()
        {
            if (host.takeLog)
                host.takeLog(sink);
        }
    } handOver{host, *ctx.log};

    if (host.stopWorkers)
        host.stopWorkers();
    if (ImportTables(session, ctx, host.priorityReverse && host.priorityReverse())) {
        const QString failed = QStringLiteral("Import failed due to an error. It is advisable to close this document and "
                                              "open the version you saved before.");
        if (!session.mImportKeptOut) {
            tell(failed);
            return Outcome::Failed;
        }
        // The box opens with what became of the file: nothing of it went in.
        const QString& reason = session.mImportKeptOutReason;
        const QString keptOut = session.mImportConsoleKeptOut ? ConsoleDataOps::ConsoleKeptOutMessage(reason)
                                : session.mImportTakenBack    ? ConsoleDataOps::NothingStoredMessage(reason)
                                                              : ConsoleDataOps::FileKeptOutMessage(reason);
        tell(keptOut + fw::EndOfLine() + failed);
        return Outcome::KeptOut;
    }
    if (session.mImportConsoleData && host.keepConsoleData)
        host.keepConsoleData(ctx.consoleDataFormat, ctx.consoleControlType);
    if (host.takeLog)
        host.takeLog(*ctx.log);
    ConsoleDataOps::SaveImportLog(ctx, host.logText ? host.logText() : ctx.log->Text());
    return Outcome::Imported;
}

} // namespace

Outcome ImportORVDocument(ImportHost& host)
{
    Outcome outcome = Outcome::NotRun;
    {
        // Nothing may close or replace the show while the import works on it;
        // the rebuild below replaces it, so it runs once the hold has gone.
        ModalWorkGuard hold;
        outcome = runImport(host);
    }
    if (outcome == Outcome::Imported && host.rebuild)
        host.rebuild();
    // The removals of a copy that failed without a transaction stay:
    // reopened, the show's views show them, and no later edit writes to a row
    // the show no longer holds. A file kept out, or taken back whole, changed
    // nothing: the window stays, its Undo and Redo with it.
    if (outcome == Outcome::Failed && host.reopen)
        host.reopen();
    return outcome;
}

QString CopyToTempFile(const QString& source)
{
    const QString failureText = QStringLiteral("An error occured while trying to copy the file to import from.");
    try {
        if (source.isEmpty() || !QFileInfo::exists(source)) {
            tell(QStringLiteral("File does not exist"));
            return {};
        }
        const QString folderPath = WorkingFolder::instance().Path();
        if (folderPath.isEmpty()) {
            tell(QStringLiteral("Unable to get Temporary Folder"));
            return {};
        }
        FolderItem folder(folderPath);
        if (!folder.Exists())
            folder.CreateFolder();
        FolderItem temp = folder.Child(kImportTempFileName);
        if (temp.Exists()) {
            if (temp.Remove()) {
                DebugLog::write(QStringLiteral("Temporary import file found and deleted."));
            } else {
                ShowFileError(temp.LastErrorCode(), QString());
                DebugLog::write(QStringLiteral("Temporary import file delete error: ") + QString::number(temp.LastErrorCode()));
            }
        }
        // Straight to the fixed name: a copy under the source's own name could
        // meet a working copy of that name in this folder.
        FolderItem file(source);
        if (!file.CopyFileTo(temp)) {
            ShowFileError(file.LastErrorCode(), QString());
            DebugLog::write(QStringLiteral("Unable to copy import file."));
            return {};
        }
        return temp.NativePath();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("modORVImport.CopyToTempFile"));
        ShowNonFatalError(e, failureText);
    } catch (...) {
        ShowNonFatalError(std::current_exception(), failureText);
    }
    return {};
}

void DeleteImportTempFile(ImportSession& session)
{
    try {
        if (session.mImportTempFile.isEmpty())
            return;
        FolderItem temp(session.mImportTempFile);
        if (temp.Exists() && !temp.Remove())
            tell(QStringLiteral("Unable to delete the import temporary file."));
        session.mImportTempFile.clear();
    } catch (OrvException& e) {
        session.mImportTempFile.clear();
        e.setMessage(QStringLiteral("modORVImport.DeleteImportTempFile"));
        ShowNonFatalError(e, QStringLiteral("An error occured while trying to delete the temporary import file."));
    } catch (...) {
        session.mImportTempFile.clear();
        ShowNonFatalError(std::current_exception(),
                          QStringLiteral("An error occured while trying to delete the temporary import file."));
    }
}

bool CheckImportDocument(ImportSession& session)
{
    session.mImportConsoleDataFormat = 0;
    session.mImportConsoleDataControlType.clear();
    if (!session.mImportDB)
        throw NilObjectException(QStringLiteral("modORVImport.CheckImportDocument - no import database"));
    SQLiteDatabase& db = *session.mImportDB;

    auto rs = db.SQLSelect(QStringLiteral("SELECT * FROM VersionInfo WHERE rowID = 1"));
    if (!rs || rs->RecordCount() < 1)
        return refuse(session, kVersionNotFound);
    DatabaseField* version = rs->Field(QStringLiteral("ShowDatabaseVersion"));
    DatabaseField* format = rs->Field(QStringLiteral("ConsoleDataFormat"));
    // A version record without these columns has no version to judge.
    if (!version || !format)
        return refuse(session, kVersionNotFound);
    const int64_t documentVersion = version->IntegerValue();
    session.mImportConsoleDataFormat = format->IntegerValue();
    if (DatabaseField* controlType = rs->Field(QStringLiteral("ConsoleDataControlType")))
        session.mImportConsoleDataControlType = controlType->StringValue();
    rs->Close();

    if (documentVersion < ShowDBSchema::kShowDatabaseVersion)
        return refuse(session, QStringLiteral("It is not possible to import from the show document as it needs to upgraded "
                                              "to the current ORV version first."));
    if (documentVersion > ShowDBSchema::kShowDatabaseVersion)
        return refuse(session, QStringLiteral("It is not possible to import from the show document as it was made in a "
                                              "newer version of ORV."));

    struct Probe {
        const char* table;
        bool ImportSession::*flag;
    };
    static const Probe probes[] = {
        {"Fixtures", &ImportSession::mDocHasRigData},
        {"WheelLoad", &ImportSession::mDocHasWheelLoads},
        {"PresetData_PresetInfo", &ImportSession::mDocHasPresetDocumentation},
        {"CueList_CueInfo", &ImportSession::mDocHasCueListInfo},
        {"ReportTemplates", &ImportSession::mDocHasReportTemplates},
        {"ShowPreferences", &ImportSession::mDocHasPreferences},
        {"Console_FixtureProfiles", &ImportSession::mDocHasConsoleFixtureProfiles},
        {"ProductionInfo", &ImportSession::mDocHasProductionInfo},
        {"CueData", &ImportSession::mDocHasConsoleData},
        {"PresetData", &ImportSession::mDocHasConsoleData},
        {"MA2_Effect", &ImportSession::mDocHasConsoleData},
        {"MA2_Form", &ImportSession::mDocHasConsoleData},
        {"Groups", &ImportSession::mDocHasConsoleData},
        {"Patch", &ImportSession::mDocHasConsoleData},
    };
    for (const Probe& probe : probes)
        session.*probe.flag = false;
    // A probe never clears a flag: one console table with rows is enough.
    for (const Probe& probe : probes)
        if (hasRows(db, QString::fromLatin1(probe.table)))
            session.*probe.flag = true;
    return true;
}

} // namespace modORVImport
