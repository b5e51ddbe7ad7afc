#pragma once

#include <QString>

class SQLiteDatabase;
class SQLiteTransaction;

namespace KeptCommit {

// After a failed Commit of a guard made with RefusedCommit::Keep: the text of
// the failure. When it was another program's read, the rows stay kept for the
// thread's next commit. Any other failure SQLite leaves the transaction open
// for (a deferred constraint) would fail every later commit the same way, so
// that transaction is rolled back here, with all it holds.
QString Failure(SQLiteTransaction& tx, SQLiteDatabase& db);

// Whether the calling thread's last failure on `db` was the show refusing the
// write: another program reading the file past the busy wait (or another
// thread holding its transaction). A row written on its own is then not
// stored; SQLite has taken it back.
bool IsRefusal(const SQLiteDatabase& db);

} // namespace KeptCommit
