#include "cues/tracking/CTrackedCueList.h"

void CTrackedCueList::AddCue(double cueNumber, int64_t part)
{
    if (!(cueNumber > 0) || mIndex.contains(cueNumber))
        return;
    mIndex.insert(cueNumber, CueArray.size());
    CueArray.emplace_back(cueNumber, part);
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
    for (size_t i = size_t(start); i < CueArray.size(); ++i)
        CueArray[i].SetLevel(channel, fixture, level);
}

void CTrackedCueList::SetLevel(int64_t channel, int64_t fixture, double cueNumber, int64_t part, double level)
{
    (void)part;
    if (const int64_t i = indexOf(cueNumber); i >= 0)
        CueArray[size_t(i)].SetLevel(channel, fixture, level);
}

int64_t CTrackedCueList::CountCuesAboveZero(int64_t channel, int64_t fixture, double fromCue, double toCue) const
{
    if (CueArray.empty())
        return 0;
    int64_t first = 0;
    int64_t last = int64_t(CueArray.size()) - 1;
    if (fromCue > 0) {
        first = indexOf(fromCue);
        last = indexOf(toCue);
        if (first < 0 || last < first)
            return 0;
    }
    int64_t count = 0;
    for (int64_t i = first; i <= last; ++i)
        if (CueArray[size_t(i)].GetLevel(channel, fixture) > 0)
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
    for (int64_t i = first; i <= last; ++i) {
        const CTrackedCue& cue = CueArray[size_t(i)];
        const double level = cue.GetLevel(channel, fixture);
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
