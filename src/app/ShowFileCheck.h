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

struct Verdict {
    bool sound = false;
    // Why the file is not sound (SQLite's message or the check's first line).
    QString detail;
};

// Opens the file in place through its own connection, so SQLite rolls a hot
// journal back (or replays a log) into it, runs PRAGMA quick_check and closes
// it again. Not sound: no SQLite database, a failed check, or a file without
// the VersionInfo table every show has (an empty file is no show).
Verdict CheckInPlace(const QString& path);

} // namespace ShowFileCheck
