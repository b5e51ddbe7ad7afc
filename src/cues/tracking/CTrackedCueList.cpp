/*
 * Stores intensities as steps, one sorted list per channel and fixture pair: a step's level holds
 * from its position in the cue list until the next step's position, and before the first step the
 * level is 0. TrackLevel turns a cue number into a position and rewrites the steps from there on,
 * while the two range queries read them back in a single forward walk. Cues have to be added
 * before levels are written for them, because an unlisted number is ignored. The binary searches
 * rely on positions ascending without repeats.
 */
#include "cues/tracking/CTrackedCueList.h"

#include <algorithm>
#include <functional>

namespace {

using Step = CTrackedLevels::Step;

bool before(const Step& step, size_t position) { return step.position < position; }

// One pair's levels read along ascending positions, each step passed once.
class LevelWalk {
public:
    // A null pointer stands for a pair without steps and reads as 0 everywhere. The steps must not
    // change during the walk.
    explicit LevelWalk(const std::vector<Step>* steps) : mSteps(steps) {}

    double At(size_t position)
    {
        // mNext never moves back, so a call with a lower position than the one before would return
        // the later level.
        while (mSteps && mNext < mSteps->size() && (*mSteps)[mNext].position <= position)
            mLevel = (*mSteps)[mNext++].level;
        return mLevel;
    }

private:
    const std::vector<Step>* mSteps;
    size_t mNext = 0;
    double mLevel = 0;
};

} // namespace

size_t CTrackedLevels::PairHash::operator()(const Pair& pair) const noexcept
{
    const size_t h = std::hash<int64_t>()(pair.first);
    // The shifts make the order of the halves count: under a plain XOR, (3, 0) and (0, 3) would
    // share a hash.
    return h ^ (std::hash<int64_t>()(pair.second) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

const std::vector<Step>* CTrackedLevels::Steps(const Pair& pair) const
{
    const auto it = mSteps.find(pair);
    return it == mSteps.end() ? nullptr : &it->second;
}

double CTrackedLevels::At(const Pair& pair, size_t position) const
{
    const std::vector<Step>* steps = Steps(pair);
    if (!steps)
        return 0;
    // Finds the first step past the position; the one before it is in force. With steps {2: 50}
    // and {6: 0}, position 4 gives 50, position 6 gives 0 and position 1 gives 0.
    const auto after
        = std::upper_bound(steps->begin(), steps->end(), position, [](size_t p, const Step& step) { return p < step.position; });
    return after == steps->begin() ? 0 : std::prev(after)->level;
}

// Makes sure a step starts exactly at the position. A new one repeats the level already in force
// there, so no reading changes. The returned iterator is good only until the next insertion.
std::vector<Step>::iterator CTrackedLevels::split(std::vector<Step>& steps, size_t position)
{
    const auto it = std::lower_bound(steps.begin(), steps.end(), position, before);
    if (it != steps.end() && it->position == position)
        return it;
    const double level = it == steps.begin() ? 0 : std::prev(it)->level;
    return steps.insert(it, Step{position, level});
}

void CTrackedLevels::Set(const Pair& pair, size_t position, double level)
{
    // Splitting behind the position first confines the change to one cue. With {2: 50} and {10:
    // 0}, setting position 4 to 80 gives {2: 50}, {4: 80}, {5: 50}, {10: 0}.
    std::vector<Step>& steps = mSteps[pair];
    // The next position keeps what it holds.
    split(steps, position + 1);
    split(steps, position)->level = level;
}

void CTrackedLevels::Track(const Pair& pair, size_t position, size_t end, double level)
{
    std::vector<Step>& steps = mSteps[pair];
    // Drops each step from the position on, so levels set earlier for later cues are lost.
    // Tracking 80 from 2 to end 4 over {0: 30}, {4: 0} leaves {0: 30}, {2: 80}, {4: 0}.
    steps.erase(std::lower_bound(steps.begin(), steps.end(), position, before), steps.end());
    steps.push_back(Step{position, level});
    // Closes the run, so a cue appended afterwards at this position reads 0 and does not inherit
    // the level. The position must be below the end to keep the order.
    steps.push_back(Step{end, 0});
}

void CTrackedCueList::AddCue(double cueNumber, int64_t part)
{
    // The negated comparison also refuses NaN, which would never be found again as a key.
    if (!(cueNumber > 0) || mIndex.contains(cueNumber))
        return;
    if (!mLevels)
        mLevels = std::make_unique<CTrackedLevels>(); // a list moved from
    // The index entry comes before the append, while the array's size is still the new cue's
    // position.
    mIndex.insert(cueNumber, CueArray.size());
    CueArray.emplace_back(cueNumber, part, *mLevels, CueArray.size());
}

int64_t CTrackedCueList::indexOf(double cueNumber) const
{
    const auto it = mIndex.constFind(cueNumber);
    return it == mIndex.constEnd() ? -1 : int64_t(it.value());
}

void CTrackedCueList::TrackLevel(int64_t channel, int64_t fixture, double cueNumber, int64_t part, double level)
{
    (void)part; // a cue is found by its number alone
    const int64_t start = indexOf(cueNumber);
    if (start < 0)
        return;
    mLevels->Track(CTrackedLevels::Pair(channel, fixture), size_t(start), CueArray.size(), level);
}

void CTrackedCueList::SetLevel(int64_t channel, int64_t fixture, double cueNumber, int64_t part, double level)
{
    (void)part;
    if (const int64_t i = indexOf(cueNumber); i >= 0)
        CueArray[size_t(i)].SetLevel(channel, fixture, level);
}

int64_t CTrackedCueList::CountCuesAboveZero(int64_t channel, int64_t fixture, double fromCue, double toCue) const
{
    // A list that was moved from has no level store; this check returns before the store is
    // dereferenced.
    if (CueArray.empty())
        return 0;
    int64_t first = 0;
    int64_t last = int64_t(CueArray.size()) - 1;
    if (fromCue > 0) {
        first = indexOf(fromCue);
        last = indexOf(toCue);
        // A missing end cue gives -1, which is below any valid first position, so this covers it
        // too.
        if (first < 0 || last < first)
            return 0;
    }
    int64_t count = 0;
    LevelWalk levels(mLevels->Steps(CTrackedLevels::Pair(channel, fixture)));
    for (int64_t i = first; i <= last; ++i)
        if (levels.At(size_t(i)) > 0)
            ++count;
    return count;
}

CTrackStatistics CTrackedCueList::GetChannelStatistics(int64_t channel, int64_t fixture, double fromCue, double toCue) const
{
    CTrackStatistics stats;
    if (CueArray.empty())
        return stats;
    const int64_t n = int64_t(CueArray.size());
    int64_t first = 0;
    int64_t last = n - 1;
    if (fromCue > 0) {
        first = -1;
        double previous = 0;
        for (int64_t i = 0; i < n; ++i) {
            const double v = CueArray[size_t(i)].CueNumber;
            // Takes the exact cue or else the first one above fromCue, relying on ascending
            // numbers: with cues 1, 2 and 5, a start of 3 selects 5.
            if (v == fromCue || (fromCue > previous && v > fromCue)) {
                first = i;
                break;
            }
            previous = v;
        }
        if (first < 0)
            return stats;
        last = -1;
        previous = 0;
        for (int64_t i = first; i < n; ++i) {
            const double v = CueArray[size_t(i)].CueNumber;
            if (v == toCue) {
                last = i;
                break;
            }
            // The first cue past toCue ends the range one position earlier. With cues 1, 2 and 5,
            // the range 3 to 4 gives first = 2 and last = 1, so the loop below counts nothing.
            if (toCue > previous && v > toCue && i != 0) {
                last = i - 1;
                break;
            }
            if (i == n - 1 && toCue > v) {
                last = i;
                break;
            }
            previous = v;
        }
        if (last < 0)
            return stats;
    }
    LevelWalk levels(mLevels->Steps(CTrackedLevels::Pair(channel, fixture)));
    for (int64_t i = first; i <= last; ++i) {
        const CTrackedCue& cue = CueArray[size_t(i)];
        const double level = levels.At(size_t(i));
        if (level > 0) {
            if (stats.ActiveCues == 0)
                stats.FirstActiveCue = QString::number(cue.CueNumber) + QStringLiteral(" (") + SequenceID + QLatin1Char(')');
            ++stats.ActiveCues;
        }
        if (level > stats.MaximumLevel)
            stats.MaximumLevel = level;
    }
    return stats;
}
