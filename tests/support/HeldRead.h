#pragma once

#include <QString>

#include <atomic>
#include <mutex>

struct sqlite3;
class SQLiteDatabase;

// Another program reading the show file (a backup or sync tool): while its read
// lasts, every commit of the show waits for it and is then refused ("database is
// locked") with the transaction still open, as SQLite leaves it. Works on a
// connection of its own through the C API, so any thread may end it.
//
// While it lives it also replaces the show connection's busy wait: a commit is
// refused at once instead of after the show's wait, and `EndAfterRefusals(n)`
// lets the file go right after the show's n-th refused commit, so the commits
// after it succeed, as when the other program ends its read mid-import. The
// show's own busy wait comes back when it goes.
class HeldRead {
public:
    // Begins a read of `table` of the show's file; fails the test when it cannot.
    explicit HeldRead(SQLiteDatabase& show, const QString& table = QStringLiteral("sqlite_master"));
    // The same, with the read begun only by Begin(): from any thread, or from a
    // hook of the show's connection (it touches only a connection of its own).
    struct Later {};
    HeldRead(SQLiteDatabase& show, Later, const QString& table = QStringLiteral("sqlite_master"));
    ~HeldRead();
    HeldRead(const HeldRead&) = delete;
    HeldRead& operator=(const HeldRead&) = delete;

    // Begins the read; only its first call does anything.
    void Begin();
    // Ends the read after that many refusals (0: at once, the next commit succeeds).
    void EndAfterRefusals(int refusals);
    // Ends the read now.
    void End();
    bool Holding() const;
    // How many waits of the show ended in a refusal so far.
    int Refusals() const { return mRefusals.load(); }

private:
    static int busy(void* self, int count);

    SQLiteDatabase& mShow;
    QString mTable;
    std::atomic<bool> mBegun{false};
    sqlite3* mReader = nullptr;
    mutable std::mutex mMutex; // mReader
    std::atomic<int> mRefusals{0};
    std::atomic<int> mEndAfter{-1}; // -1: hold until ended
    int mShowTimeout = 5000;
};
