#pragma once

#include "rig/patch/DMXSlotMap.h"

#include <cstdint>
#include <map>
#include <utility>

class SQLiteDatabase;

// How the rig uses each universe, from one pass over the show's fixtures: the
// slots the five patch points of every fixture occupy (main footprint,
// external intensity, colour and beam by the profile's slot counts, supply one
// slot) and how many fixtures have any patch point there. All points lie in
// the fixture's one DMX system. Main thread (the profile cache and the show's
// connection).
namespace UniverseUsage {

struct Usage {
    DMXSlotMap slots;
    int64_t fixtures = 0;
};
// Keyed by (system, universe).
using Map = std::map<std::pair<int64_t, int64_t>, Usage>;

// False (and the map as far as it came) when the show could not be read.
bool Collect(SQLiteDatabase& show, Map& usage);

// The slots the whole rig needs: every fixture's footprint, the external
// blocks its profile has (flag on) and one for a supply address. Patched or
// not, overlapping or not; 0 when the show cannot be read.
int64_t CountTotalRigDMXSlots(SQLiteDatabase& show);

} // namespace UniverseUsage
