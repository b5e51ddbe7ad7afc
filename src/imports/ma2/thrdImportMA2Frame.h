#pragma once

#include "imports/DocContext.h"
#include "imports/ImportRunEnd.h"
#include "imports/KeptImportRows.h"
#include "imports/ReplacedKinds.h"
#include "imports/ma2/modMA2.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/WorkerThread.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class CueRowsUnit;
class SQLiteTransaction;

namespace modMA2 {
class MA2ImportProgress;
class MA2ParseSession;
} // namespace modMA2

// The frame every grandMA2 import thread runs on: it imports one export file.
// The run finds the rows the file replaces (its conflict step, before the
// file is opened or, for a class that does not remove before opening, once it
// is read), has the session parse the file and saves the new rows, each table
// in a transaction of its own. The conflict step's removal is tried there (a
// show that refuses it keeps the file out, told, before anything is removed
// or written) and then waits, to go in one level with the first of the
// file's rows of its kind that the show takes (ReplacedKinds): a kind the
// show takes none of keeps its old rows, and the file's rows never stand
// beside them. A file that brings no row at all (one that cannot be opened,
// whose parse fails or yields nothing) still removes what it replaces, at
// its end. The console format and control type of the context, and the show
// file the export names, go in with the file's first stored rows (a show that
// will not take them keeps the file out before its conflict step). A row the
// show refuses is logged and the run goes on. A commit the show refuses
// (another program reading the file) is logged too, and its rows wait on the
// connection for the run's next commit, which takes them with it; what still
// waits when the file ends is committed then, or, refused again, rolled back
// with two error lines saying from which step on nothing is stored; the
// steps whose refused commit a later one stored are named in one line. What of
// the file the show did not take (its refused rows, counted, and the kinds
// that keep their old rows) is logged at the file's end in the words of the
// run's one box, which the dialog shows once the run has ended; a file of
// which the show holds nothing is told as such. A line naming a removal is
// told where the conflict step asked for it only once the removal went in. A text the reader cannot
// take as XML even without its control characters parses to nothing: a count
// of 0 is logged. (The import dialog types each file by reading it whole, as
// the run reads it, just before its thread starts, and passes over a file it
// cannot read, so no such file reaches a thread there.) Whatever happens, the
// run ends with mThreadFinished set (mFailed too when it raised), so the
// dialog polling it never waits forever. The thread is handed its session,
// context and progress target on the main thread and touches no window; only
// one runs at a time, which is what lets the session go unguarded.
class thrdImportMA2Frame : public WorkerThread {
public:
    thrdImportMA2Frame(modMA2::MA2ParseSession& session, DocContext ctx, modMA2::MA2ImportProgress* progress);
    ~thrdImportMA2Frame() override;

    // Starts the import of that file. A path that does not exist starts nothing
    // and counts as finished at once.
    void ProcessFile(const QString& path);
    // Lines naming the removal of what the file replaces, asked for before
    // the thread (a sequence's replace question): told where they stand now,
    // once the removal has gone in. Set before ProcessFile.
    void HoldRemovalLines(const QStringList& lines);
    // The show file the export names, as its type check read it: stored with
    // the file's rows. Set before ProcessFile.
    void RecordShowFileName(const QString& name) { mShowFileName = name; }
    bool IsThreadFinished() const { return mThreadFinished.load(); }
    bool Failed() const { return mFailed.load(); }
    // True once the run has saved the file (some rows may have been refused).
    bool Stored() const { return mStored.load(); }
    // None of the file went in: the show refused to remove the rows it
    // replaces, took none of its rows or commits, or (a sequence) none of its
    // cue data.
    bool KeptOut() const { return mKeptOut.load(); }
    // The show's reason when it refused to remove the rows the file replaces;
    // empty otherwise. Read once the run has finished.
    const QString& KeptOutReason() const { return mKeptOutReason; }
    // The show's reason when it would not take the console the file's rows
    // go in with; empty otherwise. Read once the run has finished.
    const QString& ConsoleRefusal() const { return mConsoleRefusal; }
    // The show's reason when it refused every commit of the file to its end,
    // so that none of it is stored (KeptImportRows::NothingStoredReason);
    // empty otherwise. Read once the run has finished.
    QString NothingStoredReason() const { return mKept.NothingStoredReason(); }
    // Whether the run saved rows of the file (their commits may yet have been
    // refused). Read once the run has finished.
    bool SavedRows() const { return mSavedRows.load(); }
    // Whether the show holds rows (or a removal) of the file. Read once the
    // run has finished.
    bool StoredRows() const { return mStoredRows.load(); }
    // What of the file the show did not take: its rows the show refused, the
    // kinds that keep their old rows (a file kept out before its conflict
    // step names none: it is told on its own), and the show's reason; the
    // import log says the same under the file. Read once the run has finished.
    const ImportRunEnd& RunEnd() const { return mEnd; }
    // The file brought rows and the show holds none of them (every row
    // refused, every commit, or the file's cue lists taken back): the log
    // says that nothing of it is stored. Read once the run has finished.
    bool NothingStored() const { return mNothingStored.load(); }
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
    // The kind of the rows the file brings, as the box of kinds kept names it
    // ("groups", "patch" …).
    virtual QString Kind() const = 0;
    // The line naming the file, such as "Importing Group file - " + the name.
    virtual QString ImportingLine(const QString& displayName) const = 0;
    virtual modMA2::ParseStatus Parse(const QString& text) = 0;
    // The file's bytes; decoded by their declaration and handed to Parse unless a
    // class reads the bytes itself.
    virtual modMA2::ParseStatus ParseFile(const QByteArray& bytes);
    // The conflict step: removes what the file replaces (see removeConflicting).
    virtual void RemoveReplaced() {}
    // Whether the conflict step comes before the file is opened, so that a file
    // that cannot be opened still removes what it would replace; otherwise it
    // comes after the reading, before the parse.
    virtual bool RemovesBeforeOpening() const { return false; }
    // Whether the class removes what the file replaces in its Save, with the
    // rows (a sequence: CueRowsUnit); the frame's conflict step then does nothing.
    virtual bool ReplacesInSave() const { return false; }
    // The inserts, each table in a transaction of its own, made to keep its
    // rows when the commit is refused. Answers the count of rows saved; a
    // refused row or commit is logged and the save goes on.
    virtual int64_t Save() = 0;
    // The line with the count, such as "Groups Added : " + the count.
    virtual QString CountLine(int64_t count) const = 0;
    // Empties what the parse filled.
    virtual void Clear() = 0;
    // Logs the count line(s) after the save.
    virtual void LogCountLines(int64_t count) { LogCountText(CountLine(count)); }
    // A line counting saved rows: told now, or with the rows a refused commit
    // kept once they go in, or dropped with them.
    void LogCountText(const QString& text);
    // Whether a cancel requested during the run still lets the count line through.
    virtual bool LogsCountWhenCancelled() const { return true; }
    // The line logged when the run raised; the class's run name by default.
    virtual QString FailureLine() const { return ClassName() + QStringLiteral(".Run"); }

    // When the table holds rows (those matching `where` with `values`, when
    // given): logs `conflictLine` and gives their removal to wait for the
    // first row of the file's kind (deferRemoval), with `alongside` run just
    // before it (also alone, when the table holds none). A refused removal
    // ends the step: `errorPrefix` and the reason are logged and the file is
    // kept out. A select that fails (written to the debug log) removes
    // nothing. `select`, when given, is the conflict test's own statement in
    // place of the one-row probe.
    void removeConflicting(const QString& table, const QString& conflictLine, const QString& errorPrefix,
                           const QString& where = QString(), const QVariantList& values = {}, const QString& select = QString(),
                           const std::function<void()>& alongside = {});
    // Tries the removal of the file's kind now, taken back at once, and has it
    // wait for the kind's first row; false when the show refuses it (the
    // conflict step then keeps the file out with `errorPrefix`).
    bool deferRemoval(const ReplacedKinds::Removal& removal, const QString& errorPrefix);
    // Commits a table's transaction (through `unit`, when its rows are
    // written in one); a refusal logs `errorPrefix` and the reason (or adds
    // them to `errors`, when given), and its rows wait from `step` on (as the
    // error lines name it). `rows`: the file's rows the transaction holds,
    // counted among those the show refused when the commit is lost (now or at
    // the file's end). Lost: the show holds none of them, nor does the count.
    KeptImportRows::Landed commitTable(SQLiteTransaction& transaction, const QString& errorPrefix, const QString& step,
                                       QStringList* errors = nullptr, CueRowsUnit* unit = nullptr, int64_t rows = 0);
    // The same for a table of the file's kind: one of which the show took no
    // row is taken back instead (its removals were taken back with each row,
    // and a commit would mark the show for rows it does not hold).
    KeptImportRows::Landed commitKindTable(SQLiteTransaction& transaction, bool anyRowSaved, const QString& errorPrefix,
                                           const QString& step, int64_t rows = 0);
    // The file replaces rows the show holds (its conflict step found some):
    // a file of which the show then holds nothing names its kind as kept.
    void NoteReplacesRows() { mReplacesRows = true; }
    // A row of the file the show refused where the class writes it inside a
    // table's transaction (saveRecord counts none there), for the run's box.
    void RowRefused(const QString& reason) { mKept.RowsRefused(1, reason); }
    KeptImportRows& KeptRows() { return mKept; }
    ReplacedKinds& Kinds() { return mKinds; }
    // None of the file went in (see KeptOut).
    void KeepOut() { mKeptOut.store(true); }
    // The show refused, for `reason`, to remove the rows the file replaces
    // (taken back): the file's line that it is kept out, and the reason for
    // the dialog's box.
    void KeepFileOut(const QString& reason);
    // Saves a record already bound to the show. A refusal logs `errorPrefix` and
    // the record's reason (or adds it to `errors`, when given) and answers false.
    template <class Record>
    bool saveRecord(Record& record, const QString& errorPrefix, QStringList* errors = nullptr);
    // Saves a record of the file's kind already bound to the show, with the
    // kind's removal while it waits (ReplacedKinds::Row; `step` names the
    // commit of a record saved outside a table's transaction). A refusal logs
    // `errorPrefix` and the reason and answers false. `table`, the table's
    // transaction the record is saved in: when SQLite itself ended it (a full
    // disk), the removal that went in there went with it and waits again.
    template <class Record>
    bool saveKindRecord(Record& record, const QString& step, const QString& errorPrefix, SQLiteTransaction* table = nullptr);
    // A record of the file's kind saved in the class's own way (Kinds().Wrote).
    void countSavedRow() { ++mRowsSaved; }

    modMA2::MA2ParseSession& mSession;
    DocContext mCtx;
    modMA2::MA2ImportProgress* mProgress;
    QString mFile;
    std::atomic<bool> mCancelThread{false};

private:
    // The conflict step; false when the show refused it (told).
    bool replaceStep();
    // The console and show file name the file's rows go in with; false when
    // the show will not take them (told): the file is kept out.
    bool storeConsole();
    // The show file an "Info" element of the file names, read by the parse.
    void showFileNamed(const QString& name);
    // Saves a record (`save`, true when it went in): the reason it did not
    // (`recordError`, or the show's refusal of its commit), empty when it did.
    QString saveRow(const std::function<bool()>& save, const std::function<QString()>& recordError);

    std::atomic<bool> mThreadFinished{false};
    std::atomic<bool> mFailed{false};
    std::atomic<bool> mStored{false};
    std::atomic<bool> mKeptOut{false};
    QString mKeptOutReason;
    QString mConsoleRefusal;
    std::atomic<bool> mSavedRows{false};
    std::atomic<bool> mStoredRows{false};
    ImportRunEnd mEnd;
    // Lines naming the removal of what the file replaces, each with the
    // place in the log it was asked for at, told there once the removal went
    // in (or refused as a whole, told with the refusal), else dropped.
    std::vector<std::pair<size_t, QString>> mRemovalLines;
    void holdRemovalLine(const QString& text);
    void tellRemovalLines(bool removed);
    std::atomic<bool> mNothingStored{false};
    bool mReplacesRows = false;
    KeptImportRows mKept;
    ReplacedKinds mKinds{mCtx.db, mKept};
    std::optional<QString> mShowFileName;
    // The show would not take the name the parse read with the console.
    bool mConsoleRefused = false;
    int64_t mRowsSaved = 0; // the worker's own
    // The error line of the removal the show refused, and its reason.
    QString mRemovalErrorPrefix;
    QString mRemovalRefusal;
    bool mRemovalRefused = false;
    static bool tableOpen(const SQLiteTransaction& table);
    // What of the file the show did not take, logged under it and kept for
    // the dialog's box at the run's end.
    void endFile();
};

template <class Record>
bool thrdImportMA2Frame::saveRecord(Record& record, const QString& errorPrefix, QStringList* errors)
{
    const QString error = saveRow(
        [&record] {
            record.Save();
            return !record.Error();
        },
        [&record] { return record.ErrorMessage(); });
    if (error.isEmpty()) {
        ++mRowsSaved;
        return true;
    }
    if (errors)
        *errors << errorPrefix + error;
    else
        LogText(errorPrefix + error, true);
    return false;
}

template <class Record>
bool thrdImportMA2Frame::saveKindRecord(Record& record, const QString& step, const QString& errorPrefix, SQLiteTransaction* table)
{
    QString recordError;
    const KeptImportRows::Landed landed = mKinds.Row(Kind(), step, [&record, &recordError] {
        record.Save();
        if (!record.Error())
            return true;
        recordError = record.ErrorMessage();
        return false;
    });
    if (table && !tableOpen(*table))
        mKinds.Rewait(Kind());
    if (landed != KeptImportRows::Landed::Lost) {
        ++mRowsSaved;
        return true;
    }
    LogText(errorPrefix + (recordError.isEmpty() ? mKinds.Refusal() : recordError), true);
    return false;
}
