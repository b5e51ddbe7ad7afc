#pragma once

#include <cstdint>

// The five patch points of one fixture as the patch cache keeps them: main,
// intensity, colour, beam and supply, each a universe (0: not patched), a
// start address and a slot count, all in the fixture's one DMX system.
class CDMXPatchEntry {
public:
    int64_t mUniverse = 0;
    int64_t mStartDMXAddress = 0;
    int64_t mSystem = 0;
    int64_t mIntensityStartAddress = 0;
    int64_t mBeamStartAddress = 0;
    int64_t mColourStartAddress = 0;
    int64_t mIntensityUniverse = 0;
    int64_t mColourUniverse = 0;
    int64_t mBeamUniverse = 0;
    int64_t mSupplyStartAddress = 0;
    int64_t mSupplyUniverse = 0;
    int64_t mNumChannels = 0;
    int64_t mIntensityNumChannels = 0;
    int64_t mColourNumChannels = 0;
    int64_t mBeamNumChannels = 0;
    int64_t mSupplyNumChannels = 0;
};
