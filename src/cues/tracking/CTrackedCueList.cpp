#include "cues/tracking/CTrackedCueList.h"

void CTrackedCueList::AddCue(double cueNumber, int64_t part)
{
    if (!(cueNumber > 0))
        return;
    for (const CTrackedCue& cue : CueArray)
        if (cue.CueNumber == cueNumber)
            return;
    CueArray.emplace_back(cueNumber, part);
}

void CTrackedCueList::TrackLevel(int64_t channel, int64_t fixture, double cueNumber, int64_t part, double level)
{
    (void)part; // a cue is found by its number alone
    size_t start = CueArray.size();
    for (size_t i = 0; i < CueArray.size(); ++i)
        if (CueArray[i].CueNumber == cueNumber)
            start = i;
    for (size_t i = start; i < CueArray.size(); ++i)
        CueArray[i].SetLevel(channel, fixture, level);
}

void CTrackedCueList::SetLevel(int64_t channel, int64_t fixture, double cueNumber, int64_t part, double level)
{
    (void)part;
    for (CTrackedCue& cue : CueArray)
        if (cue.CueNumber == cueNumber)
            cue.SetLevel(channel, fixture, level);
}
