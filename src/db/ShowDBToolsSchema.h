#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class RecordSet;
class SQLiteDatabase;
namespace ShowDBSchema {
struct Step;
}

// Creating a new show database, its version record and its error display
// (part of the ShowDBTools module; the module's core lives in ShowDBTools.h).
namespace ShowDBTools {

// The SQL text a creation step runs. The default builds it from ShowDBSchema;
// tests substitute one step's text to make that step fail.
using CreationStatement = std::function<QString(const ShowDBSchema::Step&)>;
QString DefaultCreationStatement(const ShowDBSchema::Step& step);

enum class Creation {
    // Every step ran; one that failed was shown with its title and the next ran.
    Made,
    // The file could not be created or connected (its message shown): the
    // program then quits.
    FileNotMade,
    // The file takes no more writes (its disk is full, or it fails to write):
    // that step was shown and none after it ran, since each would fail the same
    // way and leave a show without its tables.
    NotWritten,
};

// Builds the complete schema (version 13) with its version row on the current
// document's connection, which names the file to create and is not connected yet.
// No transaction of its own: every step runs, and a failed one shows its title and
// the engine's message, unless the file takes no more writes. An exception gets
// the message "ShowDBTools.CreateShowDatabaseFile" and is raised again.
Creation CreateShowDatabaseFile();
Creation CreateShowDatabaseFile(const CreationStatement& statementFor);

// ShowDatabaseVersion of row 1 of VersionInfo, read afresh; 0 when it cannot be read.
int64_t GetShowDatabaseVersion();

// Shows the current error of the show connection; rolls back when `rollback`.
void DisplayShowDatabaseError(bool rollback);

// The show's copies of fixture profiles and their default wheel loads, selected
// with the key bound as a parameter. The record classes (CFixtureProfile and
// CWheelLoad of the rig records) fill themselves from these rows, so a copy whose
// UUID is empty is found and read like any other.
// A profile: the one row of that Name (exact, letter case counts) or UUID; null
// for an empty argument, a failed query or no match.
std::shared_ptr<RecordSet> SelectProfileForName(const QString& profileName);
std::shared_ptr<RecordSet> SelectProfileForUUID(const QString& uuid);
// The Profile_WheelLoad rows whose WheelLoad_ProfileName equals the name, in the
// order the database returns them (no sorting); a set without rows when there are
// none, null when the query fails.
std::shared_ptr<RecordSet> SelectProfileWheelLoads(const QString& profileName);
// The same on a given show connection, for a caller that holds its show's window.
std::shared_ptr<RecordSet> SelectProfileForName(const std::shared_ptr<SQLiteDatabase>& show, const QString& profileName);
std::shared_ptr<RecordSet> SelectProfileForUUID(const std::shared_ptr<SQLiteDatabase>& show, const QString& uuid);
std::shared_ptr<RecordSet> SelectProfileWheelLoads(const std::shared_ptr<SQLiteDatabase>& show, const QString& profileName);

} // namespace ShowDBTools
