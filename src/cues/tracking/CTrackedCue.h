#pragma once

#include <QHash>
#include <cstdint>
#include <utility>

// One cue of a sequence's tracked intensity list: a level per channel and
// fixture pair (channel 12 without a fixture and channel 1 with fixture 20
// are different pairs).
class CTrackedCue {
public:
    using Pair = std::pair<int64_t, int64_t>;

    CTrackedCue(double cueNumber, int64_t part) : CueNumber(cueNumber), Part(part) {}

    double CueNumber = 0;
    QHash<Pair, double> Levels;
    int64_t Part = 0;

    // Adds or replaces the pair's level.
    void SetLevel(int64_t channel, int64_t fixture, double level) { Levels.insert(Pair(channel, fixture), level); }
    // The pair's level; 0 when it was never set.
    double GetLevel(int64_t channel, int64_t fixture) const { return Levels.value(Pair(channel, fixture), 0.0); }
};
