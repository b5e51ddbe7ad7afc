#include "rig/systems/UniverseUsage.h"

#include "db/SQLiteDatabase.h"
#include "db/ShowDBQuery.h"
#include "db/SQLiteRow.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/ProfileCacheTools.h"

#include <QHash>
#include <algorithm>

namespace UniverseUsage {

namespace {

struct ExternalSlots {
    int64_t dimmer = 0, colour = 0, beam = 0;
};

// The profile's external slot counts, looked up once per fixture type in a pass.
class ExternalSlotsByType {
public:
    const ExternalSlots& operator()(const QString& type)
    {
        auto it = mByType.find(type);
        if (it == mByType.end())
            it = mByType.insert(type, {ProfileCacheTools::GetProfileNumExternalDimmerChans(type),
                                       ProfileCacheTools::GetProfileNumExternalColourChans(type),
                                       ProfileCacheTools::GetProfileNumExternalBeamChans(type)});
        return *it;
    }

private:
    QHash<QString, ExternalSlots> mByType;
};

} // namespace

bool Collect(SQLiteDatabase& show, Map& usage)
{
    ExternalSlotsByType external;
    const QString sql
        = QStringLiteral("SELECT DMXSystem, FixtureType, NumDMXChans, DMXUniverse, DMXAddress, IntensityDMXUniverse, "
                         "IntensityDMXAddress, ColourDMXUniverse, ColourDMXAddress, BeamDMXUniverse, BeamDMXAddress, "
                         "SupplyDMXUniverse, SupplyDMXAddress FROM Fixtures");
    const bool read = show.SelectEach(sql, {}, [&](const SQLiteRow& r) {
        const int64_t system = r.Integer(0);
        const ExternalSlots& slots = external(r.Text(1));
        const struct {
            int64_t universe, address, count;
        } points[] = {
            {r.Integer(3), r.Integer(4), r.Integer(2)}, {r.Integer(5), r.Integer(6), slots.dimmer},
            {r.Integer(7), r.Integer(8), slots.colour}, {r.Integer(9), r.Integer(10), slots.beam},
            {r.Integer(11), r.Integer(12), 1},
        };
        // A fixture counts once in each universe it has a point in.
        std::pair<int64_t, int64_t> counted[5];
        int countedSize = 0;
        for (const auto& p : points) {
            if (p.universe <= 0)
                continue;
            const auto key = std::make_pair(system, p.universe);
            Usage& u = usage[key];
            u.slots.Patch(p.address, p.count);
            if (std::find(counted, counted + countedSize, key) == counted + countedSize) {
                counted[countedSize++] = key;
                ++u.fixtures;
            }
        }
        return true;
    });
    if (!read)
        ShowDBQuery::LogSelectError(show, sql);
    return read;
}

int64_t CountTotalRigDMXSlots(SQLiteDatabase& show)
{
    int64_t total = 0;
    const QString sql = QStringLiteral("SELECT FixtureType, NumDMXChans, SupplyDMXUniverse FROM Fixtures");
    const bool read = show.SelectEach(sql, {}, [&total](const SQLiteRow& r) {
        total += r.Integer(1);
        if (ProfileCacheTools::CachedProfile profile = ProfileCacheTools::GetCachedProfile(r.Text(0))) {
            if (profile->Control_HasExternalDimmer)
                total += profile->Control_NumExternalDimmerChans;
            if (profile->Control_HasExternalColour)
                total += profile->Control_NumExternalColourChans;
            if (profile->Control_HasExternalBeam)
                total += profile->Control_NumExternalBeamChans;
        }
        if (r.Integer(2) > 0)
            ++total;
        return true;
    });
    // A failed read counts nothing and says so only in the debug log.
    if (!read) {
        ShowDBQuery::LogSelectError(show, sql);
        return 0;
    }
    return total;
}

} // namespace UniverseUsage
