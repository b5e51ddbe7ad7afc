#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class SQLiteDatabase;
class SQLiteTransaction;

// Where an import's rows are, step by step (as its log names the steps), while
// another program reading the show file may refuse its commits. A refused
// commit of a guard made with `RefusedCommit::Keep` keeps its rows on the
// connection, and they go in with the thread's next commit that succeeds.
// Told of each commit, this knows which steps' rows wait, which went in with a
// later commit, which were taken back, and the reason of the last failure, so
// that each import tells them in its own words; and at the job's end it ends
// what still waits. One per run, on the thread that writes.
class KeptImportRows {
public:
    enum class Landed { Stored, Kept, Lost };

    // Commits `transaction` (begun on `db` as the thread's outermost level, or
    // on the rows that wait), the rows of `step`: stored, with
    // what waited before them; kept for the next commit (a refusal); or taken
    // back, by the guard, or with everything that waited when SQLite ended the
    // transaction itself (a full disk).
    // `rows`: how many of the file's rows the level holds, counted among the
    // refused ones (RefusedRows) when it is taken back, now or at the end.
    Landed Commit(SQLiteTransaction& transaction, const SQLiteDatabase& db, const QString& step, int64_t rows = 0);
    // Rows of `step` written outside a transaction of their own: while rows
    // wait, they join them; else they went in. `written` false: the show
    // refused them (lost), or they failed for a reason the import tells itself.
    // An import writes so only once the mark below is no longer pending.
    void Wrote(const SQLiteDatabase& db, const QString& step, bool written = true);

    // What the run marks the show with (its console format and control type,
    // the last imported file name): `mark` writes it into the level that is
    // being committed. It goes in with the first commit of a level that
    // changed rows, so the show never holds rows of the run without it, nor it
    // without them: it waits with them when that commit is refused and is
    // written into the next commit when they are lost. Before anything is
    // registered the mark is tried in a level of its own on `db`, taken back
    // at once: false, with the show's reason in `refusal`, when the show
    // refuses it, and the import keeps the file out before it writes a row.
    // Called again while the mark is pending, it replaces it. Once the mark
    // went in, a mark that fails in a commit takes that level back (lost).
    bool MarkShowWith(const std::shared_ptr<SQLiteDatabase>& db, std::function<bool(QString& reason)> mark, QString& refusal);
    // Whether a mark was given that has not gone in or waits: rows an import
    // writes outside a level meanwhile would go in without it.
    bool MarkPending() const { return mMarkState == MarkState::Pending; }
    // Whether the mark went in with rows of the run.
    bool MarkStored() const { return mMarkState == MarkState::Stored; }
    // A row of `step` an import writes outside a transaction of its own, one
    // statement (`write`, true when it went in): as Wrote says, but while the
    // mark is pending `write` runs in a level committed with the mark, and a
    // commit the show refuses loses the row as its own statement's refusal
    // would (Lost, the reason in Refusal). A failed `write` takes the level
    // back, Lost, and the connection's error of `write` goes with it: `write`
    // reads what it needs of it itself.
    // A row it loses counts as refused (RefusedRows).
    Landed WriteRow(const std::shared_ptr<SQLiteDatabase>& db, const QString& step, const std::function<bool()>& write);
    // Rows of the file the show refused where the import writes them (an
    // insert a trigger or a full disk refused, a row's own commit refused),
    // each logged by the import as its steps log it; `reason` the show's.
    void RowsRefused(int64_t rows, const QString& reason);
    // The file's rows the show refused in the run: one by one, and those of
    // commits taken back (also at the end), each logged by the import; and
    // the show's reason for the last of them. The run tells them in one box
    // at its end (ImportRunEnd).
    int64_t RefusedRows() const { return mRefusedRows; }
    const QString& RefusedRowsReason() const { return mRefusedRowsReason; }
    // Rows of `step` the import took back itself, none of them stored: lost,
    // with no refusal of the show to tell.
    void TookBack(const QString& step);
    // The job's end: what waits goes in now, or, refused again, is rolled back;
    // false then, with the refusal as the reason.
    bool End(SQLiteDatabase& db);
    // A line counting saved rows, told while rows wait, would count rows the
    // show may never take: it waits with them, is told once they went in with
    // a later commit, and is dropped when they are taken back. Answers the
    // lines to tell now: those that went in since, then this one when nothing
    // waits.
    QStringList CountLine(const QString& line);
    // The held count lines that went in with the job's end (or a later commit).
    QStringList TakeStoredLines();

    const QStringList& Waiting() const { return mWaiting; }
    const QStringList& StoredLater() const { return mStoredLater; }
    // "Stored with a later commit after a refused one: Patch, Groups." for
    // the steps whose refused commit a later one stored (StoredLater): the
    // line an import tells after the error lines of those commits, so that
    // none of them stands for rows the show holds. Empty when there are none.
    // `leaveOut`: steps that stored nothing a name would tell (a removal of
    // a kind the show held no row of).
    QString StoredLaterText(const QStringList& leaveOut = {}) const;
    const QStringList& Lost() const { return mLost; }
    // The reason of the last commit or write that failed.
    const QString& Refusal() const { return mRefusal; }
    // Whether the show holds none of the rows it was told of, all of them
    // refused and taken back; false when it was told of none.
    bool StoredNothing() const { return !mStoredSome && !mLost.isEmpty(); }
    // Whether any commit or write it was told of went in.
    bool StoredSome() const { return mStoredSome; }
    // The show's reason when it holds none of the rows because it refused
    // their commits (another program's read held across the whole run);
    // empty otherwise, also for rows an import took back itself. The import
    // tells it in one box.
    QString NothingStoredReason() const { return mCommitRefused && StoredNothing() ? mRefusal : QString(); }

private:
    enum class MarkState { None, Pending, Waiting, Stored };

    void waitingStored();
    void waitingLost();

    void lostRows(int64_t rows, const QString& reason);

    QStringList mWaiting, mStoredLater, mLost;
    int64_t mWaitingRows = 0;
    int64_t mRefusedRows = 0;
    QString mRefusedRowsReason;
    QStringList mHeldLines, mStoredLines;
    QString mRefusal;
    bool mStoredSome = false;
    bool mCommitRefused = false;
    std::function<bool(QString& reason)> mMark;
    MarkState mMarkState = MarkState::None;
};

// The grandMA imports' end of a file: what still waits goes in, or, refused
// again, the two lines that say what of the file is not stored.
QStringList EndGrandMAKeptRows(KeptImportRows& rows, SQLiteDatabase& db);
