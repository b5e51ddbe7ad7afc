/*
 * Sorts failed commits by SQLite's code: busy leaves kept rows waiting, another code rolls them
 * back.
 */
#include "imports/KeptCommit.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"

#include <sqlite3.h>

namespace KeptCommit {

QString Failure(SQLiteTransaction& tx, SQLiteDatabase& db)
{
    // Read before the rollback, so the text returned is the commit's own failure.
    const QString failure = db.ErrorMessage();
    if (tx.Kept() && !IsRefusal(db))
        db.Rollback();
    return failure;
}

bool IsRefusal(const SQLiteDatabase& db) { return db.ErrorCode() == SQLITE_BUSY; }

} // namespace KeptCommit
