#pragma once

#include "cues/tracking/CTrackedCue.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// One pair's intensity over a range of a sequence's cues.
struct CTrackStatistics {
    int64_t ActiveCues = 0;
    // "7 (2)": the first active cue in list order and the sequence.
    QString FirstActiveCue;
    // Never below 0.
    double MaximumLevel = 0;
};

// The tracked intensity levels of one sequence: its cues in cue-list order,
// each with one level per channel and fixture pair. Built by the main window
// with the sequence's cues, then filled by the tracking pass.
class CTrackedCueList {
public:
    explicit CTrackedCueList(const QString& sequenceID) : SequenceID(sequenceID) {}
    // The cues read their levels from the list's store, which a move takes
    // along; a copy would leave them reading the original's.
    CTrackedCueList(const CTrackedCueList&) = delete;
    CTrackedCueList& operator=(const CTrackedCueList&) = delete;
    CTrackedCueList(CTrackedCueList&&) = default;
    CTrackedCueList& operator=(CTrackedCueList&&) = default;

    QString SequenceID;
    std::vector<CTrackedCue> CueArray;

    // Appends a cue unless its number is 0 or below or already listed (the
    // first call for a number keeps its part).
    void AddCue(double cueNumber, int64_t part);
    // Sets the level in the cue and every later cue of the list.
    void TrackLevel(int64_t channel, int64_t fixture, double cueNumber, int64_t part, double level);

    // Sets the level in that cue only.
    void SetLevel(int64_t channel, int64_t fixture, double cueNumber, int64_t part, double level);

    // Cues with a level above 0 from the cue numbered exactly `fromCue` to the
    // one numbered exactly `toCue`; the whole list when `fromCue` is 0 or
    // below; 0 when either end is missing.
    int64_t CountCuesAboveZero(int64_t channel, int64_t fixture, double fromCue, double toCue) const;
    // Active cues, the first of them and the highest level from the first cue
    // at or above `fromCue` to the last at or below `toCue` (the ends need not
    // be cues); the whole list when `fromCue` is 0 or below.
    CTrackStatistics GetChannelStatistics(int64_t channel, int64_t fixture, double fromCue, double toCue) const;

private:
    // Position of the cue with that number in CueArray, -1 when none.
    int64_t indexOf(double cueNumber) const;
    QHash<double, size_t> mIndex;
    // Held apart, so that the cues' reference to it outlives a move.
    std::unique_ptr<CTrackedLevels> mLevels = std::make_unique<CTrackedLevels>();
};
