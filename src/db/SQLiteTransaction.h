#pragma once

#include <cstdint>
#include <memory>

class SQLiteDatabase;

// Scoped transaction: begins on construction (a savepoint when the thread already has
// one open), rolls back when the scope is left by an exception or without Commit(),
// and marks the calling thread as the owner of the connection's open transaction.
//     SQLiteTransaction tx(db);
//     if (!tx.Began()) return error(db->ErrorMessage());
//     ... writes ...
//     if (!tx.Commit()) return error(db->ErrorMessage());
// A commit the show refuses (another program reading the file past the busy wait)
// leaves the transaction open. By default the guard then rolls its level back when it
// goes, for work that is told as not done (a command, a dialog's save). A guard made
// with `RefusedCommit::Keep` leaves it kept on the connection instead, for work whose
// rows count as written although the commit was refused (an import's section): they
// go in with the thread's next commit that succeeds (SQLiteDatabase).
class SQLiteTransaction {
public:
    enum class RefusedCommit { RollBack, Keep };
    explicit SQLiteTransaction(std::shared_ptr<SQLiteDatabase> db, RefusedCommit refused = RefusedCommit::RollBack);
    ~SQLiteTransaction();
    SQLiteTransaction(const SQLiteTransaction&) = delete;
    SQLiteTransaction& operator=(const SQLiteTransaction&) = delete;

    bool Began() const { return mBegan; }
    // Whether this level is still open: begun, neither committed nor rolled
    // back, and not ended by SQLite itself, which rolls the whole transaction
    // back on some failures (a full disk). A writer that goes on after a
    // failed statement checks it first, so it never writes outside its
    // transaction.
    bool IsOpen() const;
    // Commits this level; false (with the connection's error set) when that fails, and
    // then the level is rolled back when the guard goes, or kept (`RefusedCommit::Keep`).
    bool Commit();
    // Whether the last Commit was refused and its rows were kept for a later commit.
    bool Kept() const { return mKept; }
    // Whether a statement has changed a row since this level began that the
    // level still holds: the changes of an inner level taken back since (a
    // row refused with the removal that was to go in with it) do not count.
    bool Changed() const;
    bool Rollback();

private:
    std::shared_ptr<SQLiteDatabase> mDb;
    bool mBegan = false;
    bool mDone = false;
    bool mCommitted = false;
    bool mKept = false;
    RefusedCommit mRefused;
    uint64_t mLevel = 0; // SQLiteDatabase::Level: this guard's own level
    int64_t mChangesAtBegin = 0;
};
