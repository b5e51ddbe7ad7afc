#pragma once

#include <QString>
#include <QStringList>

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
    Landed Commit(SQLiteTransaction& transaction, const SQLiteDatabase& db, const QString& step);
    // Rows of `step` written outside a transaction of their own: while rows
    // wait, they join them; else they went in. `written` false: the show
    // refused them (lost), or they failed for a reason the import tells itself.
    void Wrote(const SQLiteDatabase& db, const QString& step, bool written = true);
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
    const QStringList& Lost() const { return mLost; }
    // The reason of the last commit or write that failed.
    const QString& Refusal() const { return mRefusal; }
    // Whether the show holds none of the rows it was told of, all of them
    // refused and taken back; false when it was told of none.
    bool StoredNothing() const { return !mStoredSome && !mLost.isEmpty(); }
    // Whether any commit or write it was told of went in.
    bool StoredSome() const { return mStoredSome; }

private:
    void waitingStored();
    void waitingLost();

    QStringList mWaiting, mStoredLater, mLost;
    QStringList mHeldLines, mStoredLines;
    QString mRefusal;
    bool mStoredSome = false;
};

// The grandMA imports' end of a file: what still waits goes in, or, refused
// again, the two lines that say what of the file is not stored.
QStringList EndGrandMAKeptRows(KeptImportRows& rows, SQLiteDatabase& db);
