#pragma once

#include <QString>
#include <QStringList>

// Keeps a database file together with the files SQLite writes beside it. A database
// and its rollback journal (or write-ahead log) are one thing: a copy moved
// without its journal does not open, and a journal left behind is played back
// into the next file of that name. Main thread; failures are answered, never
// raised.
namespace ShowFileCheck {

// The rollback journal, write-ahead log and shared-memory index of a database
// file, whether or not they exist.
QStringList CompanionFiles(const QString& databasePath);
// Removes those that exist; false when one could not be removed.
bool RemoveCompanionFiles(const QString& databasePath);

// Opens the file in place through its own connection, so SQLite rolls a hot
// journal back (or replays a log) into it, and closes it again. A file that is
// no database is left as it is.
void SettleInPlace(const QString& path);

} // namespace ShowFileCheck
