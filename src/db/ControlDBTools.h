#pragma once

#include <cstdint>
#include <memory>

class SQLiteDatabase;

// The console-profile library file "ConsoleProfiles.clib": its connection (the
// application's controlDB), creation, version and upgrade driver.
namespace ControlDBTools {

std::shared_ptr<SQLiteDatabase> ControlDB();
void SetControlDB(std::shared_ptr<SQLiteDatabase> db);

// Creates the connection's file with VersionInfo (version 1) and Consoles. False when
// the file could not be made (the program must then quit, after the message).
bool CreateControlDatabase();
// ControlDatabaseVersion of VersionInfo row 1; 0 when it cannot be read.
int64_t GetControlDatabaseVersion();
// No layout before version 1 has a step; a stored version below 1 ends with the
// failure message instead of waiting for a change no step makes.
void UpdateControlDatabaseSchema();
void DisplayControlDatabaseError(bool rollback);

} // namespace ControlDBTools
