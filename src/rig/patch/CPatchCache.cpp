/*
 * Flattens a fixture's patch fields and its profile's external channel counts into one entry per
 * UUID. PatchInCache writes entries and GetPatchEntry only looks them up, so an entry is as
 * current as the last PatchInCache for that fixture.
 */
#include "rig/patch/CPatchCache.h"

#include "records/rig/CFixture.h"
#include "records/profiles/ProfileCacheTools.h"
#include "rig/patch/CDMXPatchEntry.h"

CPatchCache::CPatchCache() = default;
CPatchCache::~CPatchCache() = default;

void CPatchCache::ClearCache() { mPatchDictionary.clear(); }

CPatchCache::EntryPtr CPatchCache::PatchInCache(const CFixture* fixture)
{
    if (!fixture)
        return nullptr;
    // operator[] inserts a null pointer for a new UUID, which is replaced at once. A known entry
    // is refilled in place, so callers already holding it see the new values.
    EntryPtr& slot = mPatchDictionary[fixture->UUID];
    if (!slot)
        slot = std::make_shared<CDMXPatchEntry>();
    CDMXPatchEntry& e = *slot;
    e.mSystem = fixture->DMXSystem;
    e.mUniverse = fixture->DMXUniverse;
    e.mStartDMXAddress = fixture->DMXAddress;
    e.mNumChannels = fixture->NumDMXChans;
    e.mIntensityUniverse = fixture->IntensityDMXUniverse;
    e.mIntensityStartAddress = fixture->IntensityDMXAddress;
    e.mIntensityNumChannels = ProfileCacheTools::GetProfileNumExternalDimmerChans(fixture->FixtureType);
    e.mColourUniverse = fixture->ColourDMXUniverse;
    e.mColourStartAddress = fixture->ColourDMXAddress;
    e.mColourNumChannels = ProfileCacheTools::GetProfileNumExternalColourChans(fixture->FixtureType);
    e.mBeamUniverse = fixture->BeamDMXUniverse;
    e.mBeamStartAddress = fixture->BeamDMXAddress;
    e.mBeamNumChannels = ProfileCacheTools::GetProfileNumExternalBeamChans(fixture->FixtureType);
    e.mSupplyUniverse = fixture->SupplyDMXUniverse;
    e.mSupplyStartAddress = fixture->SupplyDMXAddress;
    // Supply has no count in the profile lookups used here; it takes one slot.
    e.mSupplyNumChannels = 1;
    return slot;
}

// value() returns a null pointer for an unknown UUID and, unlike operator[], inserts nothing.
CPatchCache::EntryPtr CPatchCache::GetPatchEntry(const QString& uuid) const { return mPatchDictionary.value(uuid); }
