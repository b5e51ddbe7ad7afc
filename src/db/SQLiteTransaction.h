#pragma once

#include <memory>

class SQLiteDatabase;

// Scoped transaction: begins on construction (a savepoint when the thread already has
// one open), rolls back when the scope is left by an exception or without Commit(),
// and marks the calling thread as the owner of the connection's open transaction.
//     SQLiteTransaction tx(db);
//     if (!tx.Began()) return error(db->ErrorMessage());
//     ... writes ...
//     if (!tx.Commit()) return error(db->ErrorMessage());
class SQLiteTransaction {
public:
    explicit SQLiteTransaction(std::shared_ptr<SQLiteDatabase> db);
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
    // then the level is rolled back when the guard goes.
    bool Commit();
    bool Rollback();

private:
    std::shared_ptr<SQLiteDatabase> mDb;
    bool mBegan = false;
    bool mDone = false;
    bool mCommitted = false;
    int mLevel = 0; // the connection's depth once this level had begun
};
