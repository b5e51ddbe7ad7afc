#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

// The levels of one sequence's cues. A level carried into every later cue
// would cost an entry per cue if each cue kept its own table: a show of one
// cue per device then holds cues x devices levels, gigabytes at 20,000 of
// each. So each channel and fixture pair keeps only the cue positions where
// its level changes, and memory grows with the levels the cue data store.
// Standard containers: a failed allocation is thrown to the pass, which ends
// with its error, where Qt's hash would end the program.
class CTrackedLevels {
public:
    using Pair = std::pair<int64_t, int64_t>;
    // From `position` up to the next step the pair holds `level`. A position
    // before the first step holds none, and so does the last step, so that a
    // cue added after the levels holds none of them, as one with a table of
    // its own would.
    struct Step {
        size_t position;
        double level;
    };

    // The pair's level at that position; 0 when it holds none.
    double At(const Pair& pair, size_t position) const;
    // The level at that position only.
    void Set(const Pair& pair, size_t position, double level);
    // The level from `position` up to `end` (the number of cues), whatever
    // those positions held; none from `end` on.
    void Track(const Pair& pair, size_t position, size_t end, double level);
    // The pair's steps in ascending positions; null when it never had a level.
    const std::vector<Step>* Steps(const Pair& pair) const;

private:
    struct PairHash {
        size_t operator()(const Pair& pair) const noexcept;
    };
    // A step at `position` holding what the position holds now.
    static std::vector<Step>::iterator split(std::vector<Step>& steps, size_t position);
    std::unordered_map<Pair, std::vector<Step>, PairHash> mSteps;
};

// One cue of a sequence's tracked intensity list: a level per channel and
// fixture pair (channel 12 without a fixture and channel 1 with fixture 20
// are different pairs), kept by its list's CTrackedLevels.
class CTrackedCue {
public:
    using Pair = CTrackedLevels::Pair;

    CTrackedCue(double cueNumber, int64_t part, CTrackedLevels& levels, size_t position)
        : CueNumber(cueNumber), Part(part), mLevels(&levels), mPosition(position)
    {}

    double CueNumber = 0;
    int64_t Part = 0;

    // Adds or replaces the pair's level.
    void SetLevel(int64_t channel, int64_t fixture, double level) { mLevels->Set(Pair(channel, fixture), mPosition, level); }
    // The pair's level; 0 when it was never set.
    double GetLevel(int64_t channel, int64_t fixture) const { return mLevels->At(Pair(channel, fixture), mPosition); }

private:
    CTrackedLevels* mLevels;
    size_t mPosition;
};
