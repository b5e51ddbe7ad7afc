#pragma once

#include <QString>
#include <cstdint>
#include <memory>

class CFixtureProfile;

// The fixture profiles of the profile library (ProfileDBTools::ProfileDB) as
// records, and the one cache of them that the rig, the commands and the report
// thread read profile values through. The cache and its lookups are safe from
// any thread. A cache answers only for the library connection it was made
// for: once that library is closed or another one is installed, every lookup
// gives none until a new cache is made.
namespace ProfileCacheTools {

// The profile of exactly that name as a record of the library's FixtureProfiles, or
// none (also for an empty name, without a query). The caller owns it.
std::unique_ptr<CFixtureProfile> GetProfileForName(const QString& name);
std::unique_ptr<CFixtureProfile> GetProfileForManufacturerName(const QString& manufacturer, const QString& name);

using CachedProfile = std::shared_ptr<const CFixtureProfile>;
// A new, empty cache of the library open now, in place of any held before.
void CreateProfileCache();
// The cached profile of that name (read from the library on a miss); none without a
// cache or for a name the library does not hold. Entries are shared and never change.
CachedProfile GetCachedProfile(const QString& name);
// Empties the cache (it refills on demand); nothing without a cache.
void ResetProfileCache();
// Drops the cache; from then on every lookup gives none.
void ClearProfileCache();

// Values of the cached profile; false, 0 or the empty text without one.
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

} // namespace ProfileCacheTools
