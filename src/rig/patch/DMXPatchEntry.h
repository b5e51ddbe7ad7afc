#pragma once

#include <QString>
#include <cstdint>

// One entry of the main window's patched-fixture list: a fixture's UUID, its
// DMX system and the first and last address of each of its patch points.
class DMXPatchEntry {
public:
    QString mChannelUUID;
    int64_t mUniverse = 0;
    int64_t mStartDMXAddress = 0;
    int64_t mEndDMXAddress = 0;
    int64_t mSystem = 0;
    int64_t mIntensityStartAddress = 0;
    int64_t mBeamStartAddress = 0;
    int64_t mColourStartAddress = 0;
    int64_t mColourEndAddress = 0;
    int64_t mIntensityEndAddress = 0;
    int64_t mBeamEndAddress = 0;
    int64_t mIntensityUniverse = 0;
    int64_t mColourUniverse = 0;
    int64_t mBeamUniverse = 0;
    int64_t mSupplyStartAddress = 0;
    int64_t mSupplyEndAddress = 0;
    int64_t mSupplyUniverse = 0;
};
