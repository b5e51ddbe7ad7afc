#pragma once

#include "imports/DocContext.h"
#include "imports/ma2/modMA2.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/WorkerThread.h"

#include <QString>
#include <atomic>
#include <cstdint>

namespace modMA2 {
class MA2ImportProgress;
class MA2ParseSession;
} // namespace modMA2

// The frame every grandMA2 import thread runs on: it imports one export file.
// The run reads the file, has the session parse it, and only then, inside one
// transaction guard, removes the rows the file replaces and inserts the new
// ones, so a file that cannot be read or parsed, or whose rows are refused,
// leaves the show as it was (with an error line and a count of 0). Whatever
// happens, the run ends with mThreadFinished set (mFailed too when it raised),
// so the dialog polling it never waits forever. The thread is handed its
// session, context and progress target on the main thread and touches no
// window; only one runs at a time, which is what lets the session go unguarded.
class thrdImportMA2Frame : public WorkerThread {
public:
    thrdImportMA2Frame(modMA2::MA2ParseSession& session, DocContext ctx, modMA2::MA2ImportProgress* progress);
    ~thrdImportMA2Frame() override;

    // Starts the import of that file. A path that does not exist starts nothing
    // and counts as finished at once.
    void ProcessFile(const QString& path);
    bool IsThreadFinished() const { return mThreadFinished.load(); }
    bool Failed() const { return mFailed.load(); }
    // True once the file's rows were committed. A file that could not be read
    // or parsed, or whose rows were refused, ends without raising but stored
    // nothing, so only this tells the dialog the show now holds its data.
    bool Stored() const { return mStored.load(); }
    void CancelThread() { mCancelThread.store(true); }
    // The export's name as the file list shows it.
    QString DisplayName() const;

    void SetProgressTextLine1(const QString& text);
    void SetProgressTextLine2(const QString& text);
    void SetProgressTextLine3(const QString& text);
    void SetProgressMaximum(int64_t maximum);
    void SetProgressValue(int64_t value);
    void LogText(const QString& text, bool isError = false);

protected:
    void Run() final;
    QString WorkerName() const override { return ClassName(); }

    // The class name, for the failure line ("thrdImportMA2Groups" + ".Run").
    virtual QString ClassName() const = 0;
    // The line naming the file, such as "Importing Group file - " + the name.
    virtual QString ImportingLine(const QString& displayName) const = 0;
    virtual modMA2::ParseStatus Parse(const QString& text) = 0;
    // The file's bytes; decoded by their declaration and handed to Parse unless a
    // class reads the bytes itself.
    virtual modMA2::ParseStatus ParseFile(const QByteArray& bytes);
    // A class that streams reads the file itself, inside the run's transaction, and
    // saves its rows as the parse makes them, so neither the file nor its rows are
    // ever held whole: ParseFileStreamed removes what the file replaces, then parses
    // (a refused write raises a DatabaseException); Save adds what is left. An
    // unreadable file leaves the show as it was, as on the other road.
    virtual bool StreamsFile() const { return false; }
    virtual modMA2::ParseStatus ParseFileStreamed(const QString& path)
    {
        (void)path;
        return modMA2::ParseStatus::Unreadable;
    }
    // Inside the run's transaction: the removal of what the file replaces and the
    // inserts. Answers the count of rows saved; a refused write raises a
    // DatabaseException whose message is the error line (the guard rolls back).
    virtual int64_t Save() = 0;
    // The line with the count, such as "Groups Added : " + the count.
    virtual QString CountLine(int64_t count) const = 0;
    // Empties what the parse filled.
    virtual void Clear() = 0;
    // Logs the count line(s) after the save; `saved` is false (and `count` 0) when
    // the file's rows were refused or it could not be read.
    virtual void LogCountLines(int64_t count, bool saved)
    {
        (void)saved;
        LogText(CountLine(count));
    }
    // Whether a cancel requested during the run still lets the count line through.
    virtual bool LogsCountWhenCancelled() const { return true; }
    // The line logged when the run raised; the class's run name by default.
    virtual QString FailureLine() const { return ClassName() + QStringLiteral(".Run"); }

    // Deletes every row of the table with one statement; a refusal raises with
    // `errorPrefix` + the reason ("ERROR - DELETE FROM <table> : " by default).
    void deleteAllRows(const QString& table, const QString& errorPrefix = QString());
    // After a step that logs a refused write and goes on: raises when SQLite
    // has ended the run's transaction by itself (a full disk), so nothing is
    // written outside it.
    void requireOpenTransaction();
    bool tableHasRows(const QString& table);
    // Saves a record already bound to the show; a refusal raises with `errorPrefix` + the reason.
    template <class Record>
    void saveRecord(Record& record, const QString& errorPrefix);

    modMA2::MA2ParseSession& mSession;
    DocContext mCtx;
    modMA2::MA2ImportProgress* mProgress;
    QString mFile;
    std::atomic<bool> mCancelThread{false};

private:
    std::atomic<bool> mThreadFinished{false};
    std::atomic<bool> mFailed{false};
    std::atomic<bool> mStored{false};
};

template <class Record>
void thrdImportMA2Frame::saveRecord(Record& record, const QString& errorPrefix)
{
    record.Save();
    if (record.Error())
        throw DatabaseException(errorPrefix + record.ErrorMessage());
}
