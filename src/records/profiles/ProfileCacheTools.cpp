/*
 * Looks up fixture profiles by name in the profile library and answers questions about them from
 * one shared cache. The value getters go through cached() and GetCachedProfile() to cache(), which
 * hands out the cache only while the library it was made for is still the open one. On a miss the
 * cache calls GetProfileForName(), which finds the row and loads the record by its UUID.
 * CreateProfileCache() has to run before the getters give anything but their empty values, and
 * again after the library changes.
 */
#include "records/profiles/ProfileCacheTools.h"

#include "db/DatabaseField.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/CProfileCache.h"

#include <mutex>

namespace ProfileCacheTools {

namespace {

std::mutex gMutex;
// Both under gMutex; callers work on their own reference to the cache.
std::shared_ptr<CProfileCache> gProfileCache;
// Weak, so that the cache does not keep a closed library alive; lock() then gives null.
std::weak_ptr<SQLiteDatabase> gCachedLibrary;

// Gives the cache if it belongs to the open library, else null. The test for a null library is
// needed: null would equal an expired gCachedLibrary, and a stale cache would pass.
std::shared_ptr<CProfileCache> cache()
{
    // Read the connection first: ProfileDB takes a lock of its own.
    const std::shared_ptr<SQLiteDatabase> library = ProfileDBTools::ProfileDB();
    std::lock_guard lock(gMutex);
    // Profiles of a library that was closed or replaced would be stale.
    if (!library || library != gCachedLibrary.lock())
        return nullptr;
    return gProfileCache;
}

QString numbered(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

// Null for a failed query and for one without rows. With several matches the first row counts, and
// only its UUID is taken from the set.
std::unique_ptr<CFixtureProfile> loadProfileFrom(RecordSetPtr rs)
{
    if (!rs || rs->RecordCount() < 1)
        return nullptr;
    const QString uuid = rs->FieldText(QStringLiteral("UUID"));
    rs->Close();
    // A load error is kept in the record; callers see it through Error().
    return std::make_unique<CFixtureProfile>(uuid, ProfileDBTools::RequireProfileDB("ProfileCacheTools"),
                                             QStringLiteral("FixtureProfiles"));
}

// The returned pointer keeps the profile alive while a getter reads it, even if another thread
// empties the cache meanwhile.
CachedProfile cached(const QString& name) { return name.isEmpty() ? nullptr : GetCachedProfile(name); }

QVariant field(const CFixtureProfile& p, const QString& column) { return p.GetFieldValue(column); }

} // namespace

std::unique_ptr<CFixtureProfile> GetProfileForName(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    return loadProfileFrom(ProfileDBTools::SelectProfileByName(name));
}

std::unique_ptr<CFixtureProfile> GetProfileForManufacturerName(const QString& manufacturer, const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    auto stmt = ProfileDBTools::RequireProfileDB("ProfileCacheTools")
                    ->Prepare(QStringLiteral("SELECT * FROM FixtureProfiles WHERE Manufacturer = ? AND Name = ?"));
    return loadProfileFrom(stmt ? stmt->SQLSelect({manufacturer, name}) : nullptr);
}

void CreateProfileCache()
{
    try {
        // The loader captures no connection; each miss asks for the library open at that moment.
        auto fresh = std::make_shared<CProfileCache>(
            [](const QString& name) -> CachedProfile { return CachedProfile(GetProfileForName(name)); });
        const std::shared_ptr<SQLiteDatabase> library = ProfileDBTools::ProfileDB();
        // Cache and library change under one lock, so that a reader cannot pair the new cache with
        // the old library. Without an open library the lookups go on giving none.
        std::lock_guard lock(gMutex);
        gProfileCache = std::move(fresh);
        gCachedLibrary = library;
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("ProfileCacheTools.CreateProfileCache"));
        throw;
    }
}

CachedProfile GetCachedProfile(const QString& name)
{
    auto c = cache();
    if (!c)
        return nullptr;
    // gMutex is already released here, so a library read on a miss does not hold up other threads
    // at it.
    return c->GetFixtureProfile(name);
}

void ResetProfileCache()
{
    if (auto c = cache())
        c->ClearCache();
}

// Unlike ResetProfileCache(), this also drops a cache whose library is no longer the open one.
void ClearProfileCache()
{
    std::lock_guard lock(gMutex);
    gProfileCache.reset();
    gCachedLibrary.reset();
}

bool GetProfileHasExternalBeam(const QString& name)
{
    auto p = cached(name);
    return p && p->Control_HasExternalBeam;
}

bool GetProfileHasExternalColour(const QString& name)
{
    auto p = cached(name);
    return p && p->Control_HasExternalColour;
}

bool GetProfileHasExternalDimmer(const QString& name)
{
    auto p = cached(name);
    return p && p->Control_HasExternalDimmer;
}

int64_t GetProfileNumExternalBeamChans(const QString& name)
{
    auto p = cached(name);
    return p ? p->Control_NumExternalBeamChans : 0;
}

int64_t GetProfileNumExternalColourChans(const QString& name)
{
    auto p = cached(name);
    return p ? p->Control_NumExternalColourChans : 0;
}

int64_t GetProfileNumExternalDimmerChans(const QString& name)
{
    auto p = cached(name);
    return p ? p->Control_NumExternalDimmerChans : 0;
}

double GetProfileWeight(const QString& name, bool imperial)
{
    auto p = cached(name);
    if (!p)
        return 0.0;
    return imperial ? p->Physical_Weight_Imperial : p->Physical_Weight_Metric;
}

// An unknown profile gives an empty text, not a zero weight with a unit.
QString GetProfileWeightText(const QString& name, bool unitsAreMeters)
{
    auto p = cached(name);
    if (!p)
        return QString();
    if (unitsAreMeters)
        return fw::Str(p->Physical_Weight_Metric) + QStringLiteral(" kg");
    return fw::Str(p->Physical_Weight_Imperial) + QStringLiteral(" lbs");
}

QString GetProfileManufacturer(const QString& name)
{
    auto p = cached(name);
    return p ? p->Manufacturer : QString();
}

QString GetProfileFixturePowerText(const QString& name)
{
    auto p = cached(name);
    return p ? QString::number(p->Electrical_FixturePower) : QString();
}

int64_t GetDMXModeChannelCount(const QString& name, const QString& modeName)
{
    auto p = cached(name);
    if (!p)
        return 0;
    // Modes are tried from 1 up: if Control_DMXModeName2 is the first match and
    // Control_DMXModeChans2 is 24, the result is 24.
    for (int n = 1; n <= 20; ++n)
        if (fw::TextEquals(field(*p, numbered("Control_DMXModeName", n)).toString(), modeName))
            return field(*p, numbered("Control_DMXModeChans", n)).toLongLong();
    return 0;
}

QString GetLampPowerText(const QString& name, const QString& lampName)
{
    auto p = cached(name);
    if (!p)
        return QString();
    // A remote ballast or dimmer decides first, whatever the lamp name. Otherwise the watts come
    // from the matching lamp, and only if the profile allows deriving them.
    if (p->Electrical_UseRemoteBallastDimmer)
        return QString::number(p->Electrical_LampPower);
    if (!p->Electrical_DeriveLampPowerFromLampChoice)
        return QString();
    for (int n = 1; n <= 20; ++n)
        if (fw::TextEquals(field(*p, numbered("Optical_LampName", n)).toString(), lampName))
            return QString::number(field(*p, numbered("Optical_LampWatts", n)).toLongLong());
    return QString();
}

} // namespace ProfileCacheTools
