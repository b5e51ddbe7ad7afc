#pragma once

#include "db/SQLiteDatabase.h"
#include "support/HeldRead.h"

#include <atomic>
#include <sqlite3.h>

// Another program that begins its read of the show file just after the
// show's first commit (the first that stores rows: a level taken back
// commits nothing), with the first row the show changes after it, and holds
// it as long as `read` lives: every commit from then on is refused. Made
// before the run and dropped after it, on the thread that owns the show.
class ReadAfterFirstCommit {
public:
    ReadAfterFirstCommit(SQLiteDatabase& show, HeldRead& read) : mShow(show), mRead(read)
    {
        auto lock = mShow.LockConnection();
        sqlite3_commit_hook(mShow.Handle(), &ReadAfterFirstCommit::onCommit, this);
        sqlite3_update_hook(mShow.Handle(), &ReadAfterFirstCommit::onChange, this);
    }
    ~ReadAfterFirstCommit()
    {
        auto lock = mShow.LockConnection();
        sqlite3_commit_hook(mShow.Handle(), nullptr, nullptr);
        sqlite3_update_hook(mShow.Handle(), nullptr, nullptr);
    }
    ReadAfterFirstCommit(const ReadAfterFirstCommit&) = delete;
    ReadAfterFirstCommit& operator=(const ReadAfterFirstCommit&) = delete;

    bool Committed() const { return mCommitted.load(); }

private:
    static int onCommit(void* self)
    {
        static_cast<ReadAfterFirstCommit*>(self)->mCommitted.store(true);
        return 0;
    }
    static void onChange(void* self, int, const char*, const char*, sqlite3_int64)
    {
        auto* watch = static_cast<ReadAfterFirstCommit*>(self);
        if (watch->mCommitted.load())
            watch->mRead.Begin();
    }

    SQLiteDatabase& mShow;
    HeldRead& mRead;
    std::atomic<bool> mCommitted{false};
};
