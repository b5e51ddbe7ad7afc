#pragma once

#include <QString>
#include <QStringList>

// Checks a show file on disk before the program works on it, and keeps a
// database file together with the files SQLite writes beside it. A database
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

struct Verdict {
    bool damaged = false;
    // What was found: SQLite's message, or the integrity check's first line.
    QString detail;
};

// Opens the file in place through its own connection, as SettleInPlace does,
// and runs PRAGMA quick_check. Damaged: SQLite finds the file's pages corrupt
// as it connects, or the check answers anything but "ok". A file that is no
// database, or that cannot be opened at all, is not judged: connecting to it
// fails later in the same way.
Verdict CheckInPlace(const QString& path);

} // namespace ShowFileCheck
