#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

class RecordSet;
class SQLiteDatabase;

// The fixture-profile library file "FixtureProfiles.plib" (the application's
// profileDB): creation, version, upgrade driver, lookups by name and the packing
// of per-mode parameter lists. Its profiles as records and their cache are in
// ProfileCacheTools; the popups filled from it in ProfilePopups.
namespace ProfileDBTools {

// The profile library connection; null before start-up opened it. Thread-safe.
std::shared_ptr<SQLiteDatabase> ProfileDB();
void SetProfileDB(std::shared_ptr<SQLiteDatabase> db);
// The open profile library; raises the nil-object exception naming `where` when none is open.
std::shared_ptr<SQLiteDatabase> RequireProfileDB(const char* where);
// A select on the profile library with its values bound; null when it does not
// compile or the library refuses it, which callers take as no row. Nothing is logged.
std::shared_ptr<RecordSet> SelectBound(const char* where, const QString& sql, const QList<QVariant>& values);

// --- the file
// Creates the connection's file with VersionInfo (version 5), FixtureProfiles and
// WheelLoad. False when the file could not be made (the program must then quit).
bool CreateProfileDatabase();
// ProfileDatabaseVersion of VersionInfo row 1; 0 when it cannot be read.
int64_t GetProfileDatabaseVersion();
// Shows "Profile Database Error: ", the code, two line breaks and the message;
// rolls the connection's open transaction back afterwards when asked.
void DisplayProfileDatabaseError(bool rollback);
// Brings an older file to version 5 step by step (the steps: ProfileDBToolsUpgrade.h),
// between a notice and an outcome message; the first step runs right after the
// notice. A version that no step takes (below 1) and a step that fails or leaves
// the version where it was end with the failure message. Exceptions pass unchanged.
void UpdateProfileDatabaseSchema();

// --- lookups
// The FixtureProfiles rows of exactly that Name (bound), all columns; null when the
// select cannot run.
std::shared_ptr<RecordSet> SelectProfileByName(const QString& name);
bool IsProfileNameInLibrary(const QString& name);
// The WheelLoad rows whose WheelLoad_ProfileName is exactly `name`, all columns, in
// the library's row order; null when the select cannot run.
std::shared_ptr<RecordSet> SelectProfileWheelLoads(const QString& name);
// UUIDs of those rows.
QStringList GetProfileWheelLoadUUIDs(const QString& name);

// Parameter texts joined by ";" (no escaping); none give the empty text.
QString PackParameters(const QStringList& parameters);
// The text split at every ";" (empty items kept); the empty text gives no items.
QStringList UnpackParameters(const QString& packed);

// The number (1 to 20) of the profile's last mode of that name (letter case
// ignored); 0 when none.
int64_t GetDMXModeNumber(const QString& profileName, const QString& modeName);

// True when the profile's default load (read from the library, not the cache) holds
// that item (letter case ignored) at the position. Kinds: 1 gobo, 2 colour, 3 effect.
bool GetDefaultLoadItem(const QString& profileName, int64_t kind, int64_t wheel, int64_t position, const QString& manufacturer,
                        const QString& catalogueID);

} // namespace ProfileDBTools
