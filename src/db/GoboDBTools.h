#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class RecordSet;
class SQLiteDatabase;

// The gobo library file "GoboLibrary.glib": its connection (the application's
// goboDB), creation, version, upgrades from versions 1 and 2, and the helpers the
// gobo windows and exchanges use on it.
namespace GoboDBTools {

// The gobo library connection; null before start-up opened it. Thread-safe.
std::shared_ptr<SQLiteDatabase> GoboDB();
void SetGoboDB(std::shared_ptr<SQLiteDatabase> db);

// Creates the connection's file with VersionInfo (version 3) and GoboLib. False when
// the file could not be made (the program must then quit, after the message).
bool CreateGoboDatabase();
// GoboDatabaseVersion of VersionInfo row 1; 0 when it cannot be read.
int64_t GetGoboDatabaseVersion();
// Brings a version 1 or 2 file to version 3, one step at a time: each step adds its
// column, the step from 1 fills UUID in a transaction of its own, then the version is
// written. A step fails only when its column could not be added; a version that no
// step takes (negative or 0) ends with the failure message.
void UpdateGoboDatabaseSchema();
bool UpdateGoboDBVersion_From_1_To_2();
bool UpdateGoboDBVersion_From_2_To_3();
// Shows "Gobo Database Error: ", the error code, two line breaks and the message;
// rolls the connection back afterwards when asked.
void DisplayGoboDatabaseError(bool rollback);
// Runs a query on the library; null for an empty text or a failed query.
std::shared_ptr<RecordSet> GoboDBSelect(const QString& sql);
// Brackets writes to the library (a savepoint when a transaction is already open).
void BeginGoboDBTransaction();
// Commits the innermost level; a failure is shown (its message alone) when asked.
void CommitGoboDBTransaction(bool showError);

} // namespace GoboDBTools
