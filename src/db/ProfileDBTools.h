#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class CFixtureProfile;
class CWheelLoad;
class QComboBox;
class RecordSet;
class SQLiteDatabase;

// The fixture-profile library file "FixtureProfiles.plib" (the application's
// profileDB): creation, version, upgrade driver, lookups by name, the popups filled
// from it and the packing of per-mode parameter lists.
namespace ProfileDBTools {

// The profile library connection; null before start-up opened it. Thread-safe.
std::shared_ptr<SQLiteDatabase> ProfileDB();
void SetProfileDB(std::shared_ptr<SQLiteDatabase> db);

// --- the file
// Creates the connection's file with VersionInfo (version 5), FixtureProfiles and
// WheelLoad. False when the file could not be made (the program must then quit).
bool CreateProfileDatabase();
// ProfileDatabaseVersion of VersionInfo row 1; 0 when it cannot be read.
int64_t GetProfileDatabaseVersion();
// Shows "Profile Database Error: ", the code, two line breaks and the message;
// rolls the connection's open transaction back afterwards when asked.
void DisplayProfileDatabaseError(bool rollback);
// Brings an older file to version 5 step by step; a version that no step takes ends
// with the failure message and leaves the file as it is.
void UpdateProfileDatabaseSchema();

// --- lookups
// The FixtureProfiles rows of exactly that Name (bound), all columns; null when the
// select cannot run.
std::shared_ptr<RecordSet> SelectProfileByName(const QString& name);
bool IsProfileNameInLibrary(const QString& name);
// UUIDs of the WheelLoad rows whose WheelLoad_ProfileName is exactly `name`.
QStringList GetProfileWheelLoadUUIDs(const QString& name);

// Parameter texts joined by ";" (no escaping); none give the empty text.
QString PackParameters(const QStringList& parameters);
// The text split at every ";" (empty items kept); the empty text gives no items.
QStringList UnpackParameters(const QString& packed);

// --- popups (each empties the popup first; a failed lookup leaves it empty)
void FillProfileNamePopup(const QString& manufacturer, QComboBox* popup, const QString& profileName);
void FillManufacturerPopup(QComboBox* popup, const QString& manufacturer);
void FillFrontLensPopup(const QString& profileName, QComboBox* popup, const QString& lens);
void FillInternalLensPopup(const QString& profileName, QComboBox* popup, const QString& lens);
void FillDMXModePopup(const QString& profileName, QComboBox* popup, const QString& modeName);
void FillBay1ItemPopup(const QString& profileName, QComboBox* popup, const QString& item);
void FillBay2ItemPopup(const QString& profileName, QComboBox* popup, const QString& item);
// The number (1 to 20) of the profile's last mode of that name (letter case
// ignored); 0 when none.
int64_t GetDMXModeNumber(const QString& profileName, const QString& modeName);

// The profile of exactly that name as a record of the library's FixtureProfiles, or
// none (also for an empty name, without a query). The caller owns it.
std::unique_ptr<CFixtureProfile> GetProfileForName(const QString& name);
std::unique_ptr<CFixtureProfile> GetProfileForManufacturerName(const QString& manufacturer, const QString& name);
// The profile's default wheel loads in the library, possibly none.
std::vector<std::unique_ptr<CWheelLoad>> GetProfileWheelLoads(const QString& name);

// --- profile cache (shared by the main thread and the report thread)
using CachedProfile = std::shared_ptr<const CFixtureProfile>;
// A new, empty cache in place of any held before.
void CreateProfileCache();
// The cached profile of that name (read from the library on a miss); none without a
// cache or for a name the library does not hold. Entries are shared and never change.
CachedProfile GetCachedProfile(const QString& name);
// Empties the cache (it refills on demand); nothing without a cache.
void ResetProfileCache();
// Drops the cache; from then on every lookup gives none.
void ClearProfileCache();

bool GetProfileHasExternalBeam(const QString& name);
bool GetProfileHasExternalColour(const QString& name);
bool GetProfileHasExternalDimmer(const QString& name);
int64_t GetProfileNumExternalBeamChans(const QString& name);
int64_t GetProfileNumExternalColourChans(const QString& name);
int64_t GetProfileNumExternalDimmerChans(const QString& name);
double GetProfileWeight(const QString& name, bool imperial);
// The weight with " kg" (metric units) or " lbs"; the show's unit setting is passed
// in so that the report thread never reads the document window.
QString GetProfileWeightText(const QString& name, bool unitsAreMeters);
QString GetProfileManufacturer(const QString& name);
QString GetProfileFixturePowerText(const QString& name);
// Channel count of the first mode whose name equals `modeName` (letter case ignored).
int64_t GetDMXModeChannelCount(const QString& name, const QString& modeName);
QString GetLampPowerText(const QString& name, const QString& lampName);

// --- default wheel loads
// The profile's default load (its Wheel_DefaultLoad among its library loads), or none.
std::unique_ptr<CWheelLoad> GetDefaultWheelLoad(const QString& profileName);
// 0: the default load holds this item here; 2: it holds it elsewhere on the same
// wheel and this is the load's first position with it (not on effect wheel 3);
// 1 otherwise, also without a load or default load.
int64_t GetLoadPositionDefaultState(const CWheelLoad* load, const CWheelLoad* defaultLoad, int64_t kind, int64_t wheel,
                                    int64_t position, const QString& manufacturer, const QString& catalogueID);
// True when the profile's default load (read from the library, not the cache) holds
// that item (letter case ignored) at the position. Kinds: 1 gobo, 2 colour, 3 effect.
bool GetDefaultLoadItem(const QString& profileName, int64_t kind, int64_t wheel, int64_t position,
                        const QString& manufacturer, const QString& catalogueID);

} // namespace ProfileDBTools
