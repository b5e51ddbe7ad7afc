#pragma once

#include "imports/DocContext.h"
#include "platform/runtime/WorkerThread.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class ImportProgressState;
class SQLiteTransaction;
namespace MA1 {
struct ParameterBlock;
}

// The shape the three grandMA1 import threads share: one export file, the
// progress dialog's state to report to (none: every report does nothing), a
// cancel request and the finished test the dialog's timer polls. A run that
// raises logs "ERROR - " and the reason, its transaction is rolled back, and
// it counts as finished like any other. A file is all or nothing: a statement
// the show refuses (a removal, an insert, a savepoint's release) ends the run
// with its error line, so the show keeps what it held before the file.
class MA1ImportThread : public WorkerThread {
public:
    explicit MA1ImportThread(ImportProgressState* dialog) : mDialogImportProgress(dialog) {}

    // Starts the run when the file exists and the context has a connection;
    // otherwise starts nothing and answers false.
    bool ProcessFile(const QString& path, const DocContext& ctx);
    bool IsThreadFinished() const { return IsDone(); }
    // Asks the run to stop at its next line end; the file's writes are then
    // rolled back.
    void CancelThread() { Cancel(); }
    bool EndedWithError() const { return GetState() == State::EndedWithError; }
    // The run wrote its file's rows and committed them.
    bool Stored() const { return mStored; }

protected:
    void Run() final;
    void CleanUp(State endState) override;
    virtual void Event_Run() = 0;

    bool CancelThreadRequested() const { return CancelRequested(); }
    void SetProgressTextLine1(const QString& text);
    void SetProgressTextLine2(const QString& text);
    void SetProgressTextLine3(const QString& text);
    void SetProgressValue(int64_t value);
    void SetProgressMaximum(int64_t maximum);
    void LogText(const QString& text);
    // The 34 hyphens and "Importing <kind> file - <name>" that open every file's log.
    void LogFileStart(const QString& kindWord, const QString& displayName);
    // Removes the rows of `table` whose `column` holds `key`, logging
    // `conflictLine` first when there are any; a refused count or delete
    // raises `errorPrefix` and the reason.
    // With `logFailedSelect` a select that fails is also written to the debug log.
    void RemoveRowsOf(const QString& table, const QString& column, const QString& key, const QString& conflictLine,
                      const QString& errorPrefix, bool logFailedSelect = false);
    // Raises `errorPrefix` and the connection's reason for the statement that just failed.
    [[noreturn]] void Refused(const QString& errorPrefix) const;
    // Raises when SQLite has ended the run's transaction by itself, so nothing
    // is written after it outside any transaction.
    void RequireOpen(const SQLiteTransaction& guard, const QString& errorPrefix) const;
    // One parameter line (field 1 the channel or fixture, 2 the fixture name,
    // 3 the parameter, then one value per column) into the block. A line
    // naming another channel or fixture first has `writeBlock` store the
    // block in progress, and the next block starts from it.
    void ReadParameterLine(MA1::ParameterBlock& block, const QStringList& fields, const std::function<void()>& writeBlock);
    // "Channel : 5" and `figures`, with the too-many-parameters lines; none for
    // the lines before any channel or fixture.
    void LogBlockSummary(const MA1::ParameterBlock& block, const QString& figures);

    QString mFile;
    DocContext mCtx;
    bool mStored = false;

private:
    ImportProgressState* mDialogImportProgress;
};
