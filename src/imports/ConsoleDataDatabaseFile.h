#pragma once

#include <QString>

class SQLiteDatabase;

// The console-data schema (version 1) laid out in a database file of its own:
// a reduced form of the show's console tables (50 parameter groups, indexes
// on Channel only). Nothing in the program writes such a file yet; it is kept
// for exchanging console data. Each step that fails is shown with its title
// and the database's message, and the next step still runs. It works on a
// connection of its own, so it never touches an open show.
namespace ConsoleDataDatabaseFile {

// Creates `path` and its schema; false when the file cannot be created or
// connected ("Console Data Database Error" shown), true otherwise.
bool CreateConsoleDataDatabaseFile(const QString& path);

// Shows the connection's last error ("Console Data Database Error: <code>",
// two line ends, the message); then, with `rollback`, rolls back the open
// transaction of the calling thread. A failure inside is raised again as
// "windMain.DisplayConsoleDataDatabaseError".
void DisplayConsoleDataDatabaseError(SQLiteDatabase& db, bool rollback);

} // namespace ConsoleDataDatabaseFile
