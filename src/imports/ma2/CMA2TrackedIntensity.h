#pragma once

#include <QHash>
#include <cstdint>
#include <utility>

// The dimmer level each channel/fixture has reached so far in one grandMA2
// sequence, so a cue that leaves the dimmer alone still knows its level.
class CMA2TrackedIntensity {
public:
    void SetTrackedIntensity(int64_t channel, int64_t fixture, int64_t level);
    // 0 for a pair never set.
    int64_t GetTrackedIntensity(int64_t channel, int64_t fixture) const;

private:
    QHash<std::pair<int64_t, int64_t>, int64_t> mTrackedIntensityDictionary;
};
