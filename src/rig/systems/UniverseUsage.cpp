/*
 * Works out which slots fixtures occupy, from their Fixtures rows and the cached profiles of their
 * types. For a given AddressKind, FixturesInUniverseSQL builds the select, and FirstSlot and
 * SlotCount read the block from the current row of a record set. CountTotalRigDMXSlots walks all
 * fixtures by itself and needs no address kind.
 */
#include "rig/systems/UniverseUsage.h"

#include "db/RecordSet.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/ProfileCacheTools.h"

namespace UniverseUsage {

namespace {

int64_t integer(RecordSet& row, const char* column)
{
    return ShowDBQuery::RequireField(row, QLatin1String(column)).IntegerValue();
}

QString text(RecordSet& row, const char* column) { return ShowDBQuery::RequireField(row, QLatin1String(column)).StringValue(); }

} // namespace

QString FixturesInUniverseSQL(const AddressKind& kind, int64_t system, int64_t universe)
{
    // System 2 and universe 5 of the main kind end the select in DMXSystem = 2 AND DMXUniverse =
    // 5.
    return QStringLiteral("SELECT * FROM Fixtures WHERE DMXSystem = ") + QString::number(system) + QStringLiteral(" AND ")
           + QLatin1String(kind.universeColumn) + QStringLiteral(" = ") + QString::number(universe);
}

int64_t FirstSlot(const AddressKind& kind, RecordSet& fixture) { return integer(fixture, kind.addressColumn); }

int64_t SlotCount(const AddressKind& kind, RecordSet& fixture)
{
    switch (kind.kind) {
    case Kind::Main: return integer(fixture, "NumDMXChans");
    case Kind::Intensity: return ProfileCacheTools::GetProfileNumExternalDimmerChans(text(fixture, "FixtureType"));
    case Kind::Colour: return ProfileCacheTools::GetProfileNumExternalColourChans(text(fixture, "FixtureType"));
    case Kind::Beam: return ProfileCacheTools::GetProfileNumExternalBeamChans(text(fixture, "FixtureType"));
    case Kind::Supply: return 1;
    }
    // Every enumerator returns above; this answers a Kind value outside them.
    return 0;
}

int64_t CountTotalRigDMXSlots()
{
    // A failed read is logged by the select and counts nothing.
    auto rs = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT * FROM Fixtures"));
    if (!rs || rs->RecordCount() < 1)
        return 0;
    int64_t total = 0;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        total += integer(*rs, "NumDMXChans");
        // Without a cached profile the fixture still counts with NumDMXChans and its supply slot.
        // An external count is added only when its flag is on: NumDMXChans 20, 2 external dimmer
        // channels and a supply universe make 20 + 2 + 1 = 23.
        if (ProfileCacheTools::CachedProfile profile = ProfileCacheTools::GetCachedProfile(text(*rs, "FixtureType"))) {
            if (profile->Control_HasExternalDimmer)
                total += profile->Control_NumExternalDimmerChans;
            if (profile->Control_HasExternalColour)
                total += profile->Control_NumExternalColourChans;
            if (profile->Control_HasExternalBeam)
                total += profile->Control_NumExternalBeamChans;
        }
        if (integer(*rs, "SupplyDMXUniverse") > 0)
            ++total;
    }
    return total;
}

} // namespace UniverseUsage
