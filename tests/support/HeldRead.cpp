/*
 * Holds a read transaction on a second connection and answers the show connection's lock waits
 * through its own busy handler. The constructor installs the handler, Begin takes the read lock,
 * and SQLite then calls busy, which counts refusals and may call End. The mutex guards the reader,
 * since these calls can come from different threads.
 */
#include "support/HeldRead.h"

#include "db/SQLiteDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

HeldRead::HeldRead(SQLiteDatabase& show, const QString& table) : HeldRead(show, Later{}, table) { Begin(); }

HeldRead::HeldRead(SQLiteDatabase& show, Later, const QString& table) : mShow(show), mTable(table)
{
    auto lock = mShow.LockConnection();
    sqlite3_stmt* stmt = nullptr;
    // Read first, because installing a busy handler clears the connection's timeout; the
    // destructor needs the value.
    if (sqlite3_prepare_v2(mShow.Handle(), "PRAGMA busy_timeout", -1, &stmt, nullptr) == SQLITE_OK
        && sqlite3_step(stmt) == SQLITE_ROW)
        mShowTimeout = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_busy_handler(mShow.Handle(), &HeldRead::busy, this);
}

void HeldRead::Begin()
{
    // The flag is never reset, so a read that has ended cannot begin again.
    if (mBegun.exchange(true))
        return;
    const QByteArray file = mShow.DatabaseFile().toUtf8();
    std::lock_guard g(mMutex);
    if (sqlite3_open_v2(file.constData(), &mReader, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "the other program cannot open the show file " << file.constData();
        return;
    }
    // A read inside a transaction keeps its lock on the file until the transaction ends.
    const QByteArray sql = "SELECT COUNT(*) FROM " + SQLiteDatabase::QuoteIdentifier(mTable).toUtf8();
    char* error = nullptr;
    if (sqlite3_exec(mReader, "BEGIN", nullptr, nullptr, &error) != SQLITE_OK
        || sqlite3_exec(mReader, sql.constData(), nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << "the other program cannot read the show file: " << (error ? error : "");
    sqlite3_free(error);
}

HeldRead::~HeldRead()
{
    End();
    auto lock = mShow.LockConnection();
    // This also removes the handler, which holds a pointer to this object.
    if (mShow.Handle())
        sqlite3_busy_timeout(mShow.Handle(), mShowTimeout);
}

void HeldRead::EndAfterRefusals(int refusals)
{
    if (refusals <= 0)
        End();
    else
        mEndAfter = refusals;
}

void HeldRead::End()
{
    std::lock_guard g(mMutex);
    if (!mReader)
        return;
    sqlite3_exec(mReader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(mReader);
    mReader = nullptr;
}

bool HeldRead::Holding() const
{
    std::lock_guard g(mMutex);
    return mReader != nullptr;
}

int HeldRead::busy(void* self, int count)
{
    auto* held = static_cast<HeldRead*>(self);
    // One short retry, then the refusal: the show's wait has run out.
    if (count == 0 && !held->Holding())
        return 1;
    const int refusals = ++held->mRefusals;
    // Compared with all refusals since construction. With a limit of 2, the second refusal ends
    // the read but still returns 0, so that commit fails and the next one succeeds.
    if (held->mEndAfter.load() > 0 && refusals >= held->mEndAfter.load())
        held->End();
    return 0;
}
