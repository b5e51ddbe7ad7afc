#pragma once

#include <QHash>
#include <QString>
#include <cstdint>

// One cue of a sequence's tracked intensity list: a level per channel and
// fixture pair.
class CTrackedCue {
public:
    CTrackedCue(double cueNumber, int64_t part) : CueNumber(cueNumber), Part(part) {}

    double CueNumber = 0;
    QHash<QString, double> Levels;
    int64_t Part = 0;

    // Adds or replaces the pair's level.
    void SetLevel(int64_t channel, int64_t fixture, double level);
    // The pair's level; 0 when it was never set.
    double GetLevel(int64_t channel, int64_t fixture) const;
    // "12/0" for channel 12 without a fixture, "1/20" for fixture 20 of channel 1.
    static QString LevelKey(int64_t channel, int64_t fixture);
};
