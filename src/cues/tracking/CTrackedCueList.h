#pragma once

#include "cues/tracking/CTrackedCue.h"

#include <QString>
#include <cstdint>
#include <vector>

// The tracked intensity levels of one sequence: its cues in cue-list order,
// each with one level per channel and fixture pair. Built by the main window
// with the sequence's cues, then filled by the tracking pass.
class CTrackedCueList {
public:
    explicit CTrackedCueList(const QString& sequenceID) : SequenceID(sequenceID) {}

    QString SequenceID;
    std::vector<CTrackedCue> CueArray;

    // Appends a cue unless its number is 0 or below or already listed (the
    // first call for a number keeps its part).
    void AddCue(double cueNumber, int64_t part);
    // Sets the level in the cue and every later cue of the list.
    void TrackLevel(int64_t channel, int64_t fixture, double cueNumber, int64_t part, double level);
    // Sets the level in that cue only.
    void SetLevel(int64_t channel, int64_t fixture, double cueNumber, int64_t part, double level);
};
