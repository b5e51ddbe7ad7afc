#pragma once

#include "db/ShowDBSchema.h"

#include <QList>
#include <QString>
#include <cstdint>

// The layouts of the three library files shared by every show, each held once as
// data in the form of the show layout (ShowDBSchema::Table): the fixture-profile
// library "FixtureProfiles.plib", the gobo library "GoboLibrary.glib" and the
// console-profile library "ConsoleProfiles.clib". The CREATE texts are generated
// from these descriptions.
namespace LibraryDBSchema {

inline constexpr int64_t kProfileDatabaseVersion = 5;
inline constexpr int64_t kGoboDatabaseVersion = 3;
inline constexpr int64_t kControlDatabaseVersion = 1;

QString ProfileLibraryFileName(); // "FixtureProfiles.plib"
QString GoboLibraryFileName();    // "GoboLibrary.glib"
QString ControlLibraryFileName(); // "ConsoleProfiles.clib"

// Fixture-profile library: VersionInfo, FixtureProfiles (426 columns), WheelLoad (666).
const ShowDBSchema::Table& ProfileVersionInfo();
const ShowDBSchema::Table& FixtureProfiles();
const ShowDBSchema::Table& WheelLoad();
// Gobo library: VersionInfo and GoboLib (31 columns).
const ShowDBSchema::Table& GoboVersionInfo();
const ShowDBSchema::Table& GoboLib();
// Console-profile library: VersionInfo and Consoles (23 columns).
const ShowDBSchema::Table& ControlVersionInfo();
const ShowDBSchema::Table& Consoles();

// The insert of a library's one version row (row 1) for the given version column.
QString VersionRowInsertSQL(const QString& versionColumn, int64_t version);

} // namespace LibraryDBSchema
